#pragma once
// The secondary network's rewarded placement, the fall-back of the rewarded
// video. A loaded ad of its placement is reported to the advertising
// component (`rew_loaded`); a view of its placement that ends completed sets
// `isrewarded`, runs the rewarded callback of the current show request and
// loads the placement again. A skipped view and failures are only logged.
//
// The network reports on any thread: every reaction is moved to the main
// thread before it touches anything.
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "engine/Component.h"

class SecondaryReportRelay;

class SecondaryRewardedAds : public engine::Component,
                             public engine::ads::LoadListener,
                             public engine::ads::ShowListener {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementRewarded";

  // The placement id (the Android one, used on every platform).
  std::string _adUnitId = "Rewarded_Android";

  SecondaryRewardedAds();
  SecondaryRewardedAds(const SecondaryRewardedAds&) = delete;
  ~SecondaryRewardedAds() override;

  void LoadAd();
  void ShowAd();

  // Reports of the network (any thread).
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, engine::ads::ShowCompletionState state) override;

 protected:
  void Awake() override;

 private:
  std::weak_ptr<const engine::Component* const> life_;
  SecondaryReportRelay* relay_ = nullptr;
};
