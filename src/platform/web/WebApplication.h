#pragma once
// The application services of the page in a browser: an address opens in a
// new tab (window.open; http and https only; a blocked pop-up runs `failed`),
// sharing goes to the system's share sheet where the browser has one
// (navigator.share, on phones) and to the clipboard otherwise, reachability
// is navigator.onLine, and the screen is kept awake through the wake-lock
// interface where there is one. A page cannot end itself: canQuit() is false,
// and quit() only stops the frame loop (the autoplayer's end of a run).
#include <functional>
#include <string>

#include "engine/Application.h"

namespace platform::web {

class WebApplication : public engine::ApplicationBackend {
 public:
  explicit WebApplication(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

  void openURL(const std::string& url, std::function<void()> failed) override;
  void quit() override {
    if (onQuit_) onQuit_();
  }
  bool canQuit() const override { return false; }
  engine::NetworkReachability reachability() const override;
  engine::ShareResult share(const engine::ShareContent& content) override;
  void setScreenNeverSleeps(bool neverSleeps) override;

 private:
  std::function<void()> onQuit_;
};

}  // namespace platform::web
