#pragma once
// The primary ad network of the desktop: banners, interstitials and rewarded
// videos by ad unit id, served from the game's own house ads (HouseAds.h).
// Every event and completion is raised on the main thread, from a frame after
// the call that caused it or from the player's click.
//
// Loads finish after the unit's latency in real time: the ad, or the error
// {3, "No fill"} for a unit set not to fill. An interstitial or rewarded ad
// shows once:
//   interstitial  opened, impression, paid (1000 micros "USD") at once;
//                 the close button appears after 3 s; closed on it.
//   rewarded      opened at once; the close button is there from the start.
//                 Closed early: closed only. Played to the end (5 s):
//                 impression, paid, the reward {"coins", 1}; closed on the
//                 close button.
//   a click on the ad's body raises clicked and nothing else.
// Show raises failedToShow instead for a unit set to fail ({0, "Show
// failed"}), an ad already shown or destroyed ({1, ...}) and while another
// full-screen ad is on screen ({2, ...}). Destroy on an ad that is on screen
// leaves it there until the player closes it (its events still come).
//
// A banner view is created hidden; once loaded it is visible at its position
// (impression and paid with it) until Hide or Destroy; Show and Hide toggle
// it, also before the load finished. A load that does not fill raises
// loadFailed and leaves a shown banner as it was.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "platform/ads/AdBehaviour.h"

namespace platform::ads {

class SimulatedPrimary final : public engine::ads::PrimaryNetwork {
 public:
  static constexpr int kNoFillCode = 3;
  static constexpr long long kImpressionMicros = 1000;

  // With the behaviour of "ads.json" in the app data folder.
  SimulatedPrimary();
  explicit SimulatedPrimary(AdBehaviour behaviour);
  ~SimulatedPrimary() override;
  SimulatedPrimary(const SimulatedPrimary&) = delete;
  SimulatedPrimary& operator=(const SimulatedPrimary&) = delete;

  // Applies to every request made after a change (and to shows of ads
  // already loaded). Loads not finished when the network goes are dropped.
  AdBehaviour& behaviour() { return *behaviour_; }

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<engine::ads::BannerView> CreateBanner(const std::string& adUnitId, engine::ads::AdSize size,
                                                        engine::ads::AdPosition position) override;
  void LoadInterstitial(
      const std::string& adUnitId, const engine::ads::AdRequest& request,
      std::function<void(std::shared_ptr<engine::ads::InterstitialAd>, const engine::ads::AdError*)> done)
      override;
  void LoadRewarded(const std::string& adUnitId, const engine::ads::AdRequest& request,
                    std::function<void(std::shared_ptr<engine::ads::RewardedAd>, const engine::ads::AdError*)>
                        done) override;

 private:
  std::shared_ptr<AdBehaviour> behaviour_;
};

}  // namespace platform::ads
