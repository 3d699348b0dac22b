#pragma once
// A banner of the secondary network, for scene controls to bind to (no flow
// of the game calls it). LoadBanner loads the banner and shows it at once;
// its load and error reports are only logged. HideBannerAd hides it and keeps
// it.
#include <string>

#include "engine/Component.h"

class SecondaryBannerAds : public engine::Component {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementBanner";

  // The placement id, the same on every platform.
  std::string _adUnitId = "lr-banner";

  void LoadBanner();
  void HideBannerAd();

 protected:
  void Awake() override;
};
