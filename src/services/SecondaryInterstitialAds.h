#pragma once
// The secondary network's interstitial placement, the fall-back of both
// interstitial formats. A loaded ad is reported to the advertising component
// (`int_loaded`); failures and the end of a show are only logged.
//
// The network reports on any thread: every reaction is moved to the main
// thread before it touches anything.
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "engine/Component.h"

class SecondaryReportRelay;

class SecondaryInterstitialAds : public engine::Component,
                                 public engine::ads::LoadListener,
                                 public engine::ads::ShowListener {
 public:
  // Stored setting replacing the placement id.
  static constexpr const char* kPlacementKey = "AdsPlacementInterstitial";

  // The placement id (the Android one, used on every platform).
  std::string _adUnitId = "Interstitial_Android";

  SecondaryInterstitialAds();
  SecondaryInterstitialAds(const SecondaryInterstitialAds&) = delete;
  ~SecondaryInterstitialAds() override;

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
