#pragma once
// The secondary network's interstitial placement, the fall-back of both
// interstitial formats. A loaded ad is reported to the advertising component
// (`int_loaded`); failures and the end of a show are only logged.
#include <string>

#include "services/SecondaryPlacementAds.h"

class SecondaryInterstitialAds : public SecondaryPlacementAds {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementInterstitial";

  // The placement id, the same on every platform.
  std::string _adUnitId = "lr-interstitial";

  SecondaryInterstitialAds();
  ~SecondaryInterstitialAds() override;

 protected:
  std::string& adUnitId() override { return _adUnitId; }
  void adLoaded(const std::string& placementId) override;
  void showCompleted(const std::string& placementId, engine::ads::ShowCompletionState state) override;
};
