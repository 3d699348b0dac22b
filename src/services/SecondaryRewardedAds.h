#pragma once
// The secondary network's rewarded placement, the fall-back of the rewarded
// video. A loaded ad of its placement is reported to the advertising
// component (`rew_loaded`); a view of its placement that ends completed sets
// `isrewarded`, runs the rewarded callback of the current show request and
// loads the placement again. A skipped view and failures are only logged.
#include <string>

#include "services/SecondaryPlacementAds.h"

class SecondaryRewardedAds : public SecondaryPlacementAds {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementRewarded";

  // The placement id (the Android one, used on every platform).
  std::string _adUnitId = "Rewarded_Android";

  SecondaryRewardedAds();
  ~SecondaryRewardedAds() override;

 protected:
  std::string& adUnitId() override { return _adUnitId; }
  void adLoaded(const std::string& placementId) override;
  void showCompleted(const std::string& placementId, engine::ads::ShowCompletionState state) override;
};
