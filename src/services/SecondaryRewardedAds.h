#pragma once
// The secondary network's rewarded placement, the fall-back of the rewarded
// video. A loaded ad of its placement is reported to the advertising
// component (`rew_loaded`); a view of its placement that ends completed sets
// `isrewarded` and runs the rewarded callback of the current show request; a
// skipped view and failures are only logged. After every view the placement
// is loaded again.
#include <string>

#include "services/SecondaryPlacementAds.h"

class SecondaryRewardedAds : public SecondaryPlacementAds {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementRewarded";

  // The placement id, the same on every platform.
  std::string _adUnitId = "lr-rewarded";

  SecondaryRewardedAds();
  ~SecondaryRewardedAds() override;

 protected:
  std::string& adUnitId() override { return _adUnitId; }
  void adLoaded(const std::string& placementId) override;
  void showCompleted(const std::string& placementId, engine::ads::ShowCompletionState state) override;
};
