/*
 * Decides when a rewarded view earns its reward: a load raises the flag if the placement matches,
 * and a completed show sets isrewarded, then runs the callback held by the advertising component.
 */
#include "services/SecondaryRewardedAds.h"

#include "engine/Log.h"
#include "services/Admanager.h"

SecondaryRewardedAds::SecondaryRewardedAds()
    : SecondaryPlacementAds(kPlacementKey, LoadFailureWording::ColonAfterId) {}

SecondaryRewardedAds::~SecondaryRewardedAds() { detachReports(); }

void SecondaryRewardedAds::adLoaded(const std::string& placementId) {
  if (placementId != _adUnitId) return;
  if (Admanager* ads = Admanager::Instance) ads->rew_loaded = true;
}

void SecondaryRewardedAds::showCompleted(const std::string& placementId,
                                         engine::ads::ShowCompletionState state) {
  // Both must match: a completed view under another id gives no reward either.
  if (placementId != _adUnitId || state != engine::ads::ShowCompletionState::Completed) {
    engine::Log::Write("Ad Unit " + placementId + " shown, not completed");
    return;
  }
  engine::Log::Write("Rewarded Ad Completed: " + placementId);
  // Set before the callback runs, so the callback finds it true; it is set even with no
  // advertising component present.
  Admanager::isrewarded = true;
  if (Admanager* ads = Admanager::Instance) {
    // A copy: the callback may start another show that replaces it.
    Admanager::Callback callback = ads->_rewardedcallback;
    if (callback) callback();
  }
}
