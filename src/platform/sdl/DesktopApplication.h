#pragma once
// The application services of the desktop: opening a web address in the
// user's browser (xdg-open, started without a shell with the address as a
// single argument, http and https only; a refused address, an opener that
// does not start or one that exits with a failure is reported), quitting the loop, and network
// reachability from the machine's network interfaces. Sharing puts the text
// and the link on the clipboard (the desktop has no share sheet); the screen
// saver stays off while the game asks for it.
#include <functional>
#include <string>

#include "engine/Application.h"

namespace platform::sdl {

class DesktopApplication : public engine::ApplicationBackend {
 public:
  explicit DesktopApplication(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

  void openURL(const std::string& url, std::function<void()> failed) override;
  void quit() override {
    if (onQuit_) onQuit_();
  }
  engine::NetworkReachability reachability() const override;
  engine::ShareResult share(const engine::ShareContent& content) override;
  void setScreenNeverSleeps(bool neverSleeps) override;

  // An absolute http or https address without spaces or control characters.
  static bool IsOpenableUrl(const std::string& url);
  // The program the address is handed to ("xdg-open"; tests put another).
  std::string opener = "xdg-open";

 private:
  std::function<void()> onQuit_;
};

}  // namespace platform::sdl
