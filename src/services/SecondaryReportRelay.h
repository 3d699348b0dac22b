#pragma once
// What the secondary network is given as its listener. The network keeps
// plain pointers to its listeners and may report from any thread, and later
// than the receiver lives (a report already queued when a scene is torn down,
// a test's engine gone): a relay is never freed while the process runs, and
// once its receiver has detached it passes nothing on.
//
// The receiver's listener methods are called on the reporting thread; they
// must only hand their work to the main thread (MainThreadDispatcher).
#include <mutex>
#include <string>

#include "engine/Ads.h"

class SecondaryReportRelay final : public engine::ads::InitializationListener,
                                   public engine::ads::LoadListener,
                                   public engine::ads::ShowListener {
 public:
  // A new relay for these receivers (any may be null); kept until the process
  // ends.
  static SecondaryReportRelay* Attach(engine::ads::InitializationListener* init,
                                      engine::ads::LoadListener* load, engine::ads::ShowListener* show);
  // Stops passing reports on (the receiver is going away).
  void Detach();

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::ads::InitializationError error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, engine::ads::ShowCompletionState state) override;

 private:
  SecondaryReportRelay() = default;

  std::recursive_mutex mutex_;
  engine::ads::InitializationListener* init_ = nullptr;
  engine::ads::LoadListener* load_ = nullptr;
  engine::ads::ShowListener* show_ = nullptr;
};
