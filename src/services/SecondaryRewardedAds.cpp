#include "services/SecondaryRewardedAds.h"

#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/Admanager.h"
#include "services/SecondaryReportRelay.h"

SecondaryRewardedAds::SecondaryRewardedAds()
    : life_(lifetime()), relay_(SecondaryReportRelay::Attach(nullptr, this, this)) {}

SecondaryRewardedAds::~SecondaryRewardedAds() { relay_->Detach(); }

void SecondaryRewardedAds::Awake() {
  if (engine::Settings::HasKey(kPlacementKey)) _adUnitId = engine::Settings::GetString(kPlacementKey);
}

void SecondaryRewardedAds::LoadAd() {
  engine::Log::Write("Loading Ad: " + _adUnitId);
  engine::ads::Networks::secondary().Load(_adUnitId, relay_);
}

void SecondaryRewardedAds::ShowAd() {
  engine::Log::Write("Showing Ad: " + _adUnitId);
  engine::ads::Networks::secondary().Show(_adUnitId, relay_);
}

void SecondaryRewardedAds::OnAdLoaded(const std::string& placementId) {
  engine::MainThreadDispatcher::Enqueue([this, life = life_, placementId] {
    if (life.expired()) return;
    engine::Log::Write("Ad Loaded: " + placementId);
    if (placementId != _adUnitId) return;
    if (Admanager* ads = Admanager::Instance) ads->rew_loaded = true;
  });
}

void SecondaryRewardedAds::OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                                            const std::string& message) {
  engine::MainThreadDispatcher::Enqueue([placementId, error, message] {
    engine::Log::Write("Error loading Ad Unit " + placementId + ": " + std::to_string(int(error)) + " - " +
                       message);
  });
}

void SecondaryRewardedAds::OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                                         const std::string& message) {
  engine::MainThreadDispatcher::Enqueue([placementId, error, message] {
    engine::Log::Write("Error showing Ad Unit " + placementId + ": " + std::to_string(int(error)) + " - " +
                       message);
  });
}

void SecondaryRewardedAds::OnShowStart(const std::string&) {}

void SecondaryRewardedAds::OnShowClick(const std::string&) {}

void SecondaryRewardedAds::OnShowComplete(const std::string& placementId,
                                          engine::ads::ShowCompletionState state) {
  engine::MainThreadDispatcher::Enqueue([this, life = life_, placementId, state] {
    if (life.expired()) return;
    if (placementId != _adUnitId || state != engine::ads::ShowCompletionState::Completed) {
      engine::Log::Write("Ad Unit " + placementId + " shown, not completed");
      return;
    }
    engine::Log::Write("Rewarded Ad Completed: " + placementId);
    Admanager::isrewarded = true;
    if (Admanager* ads = Admanager::Instance) {
      // A copy: the callback may start another show that replaces it.
      Admanager::Callback callback = ads->_rewardedcallback;
      if (callback) callback();
    }
    LoadAd();
  });
}
