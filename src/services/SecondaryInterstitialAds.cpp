#include "services/SecondaryInterstitialAds.h"

#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/Admanager.h"
#include "services/SecondaryReportRelay.h"

SecondaryInterstitialAds::SecondaryInterstitialAds()
    : life_(lifetime()), relay_(SecondaryReportRelay::Attach(nullptr, this, this)) {}

SecondaryInterstitialAds::~SecondaryInterstitialAds() { relay_->Detach(); }

void SecondaryInterstitialAds::Awake() {
  if (engine::Settings::HasKey(kPlacementKey)) _adUnitId = engine::Settings::GetString(kPlacementKey);
}

void SecondaryInterstitialAds::LoadAd() {
  engine::Log::Write("Loading Ad: " + _adUnitId);
  engine::ads::Networks::secondary().Load(_adUnitId, relay_);
}

void SecondaryInterstitialAds::ShowAd() {
  engine::Log::Write("Showing Ad: " + _adUnitId);
  engine::ads::Networks::secondary().Show(_adUnitId, relay_);
}

void SecondaryInterstitialAds::OnAdLoaded(const std::string& placementId) {
  engine::MainThreadDispatcher::Enqueue([life = life_, placementId] {
    if (life.expired()) return;
    engine::Log::Write("Ad Loaded: " + placementId);
    if (Admanager* ads = Admanager::Instance) ads->int_loaded = true;
  });
}

void SecondaryInterstitialAds::OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                                                const std::string& message) {
  engine::MainThreadDispatcher::Enqueue([placementId, error, message] {
    engine::Log::Write("Error loading Ad Unit: " + placementId + " - " + std::to_string(int(error)) + " - " +
                       message);
  });
}

void SecondaryInterstitialAds::OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                                             const std::string& message) {
  engine::MainThreadDispatcher::Enqueue([placementId, error, message] {
    engine::Log::Write("Error showing Ad Unit " + placementId + ": " + std::to_string(int(error)) + " - " +
                       message);
  });
}

void SecondaryInterstitialAds::OnShowStart(const std::string&) {}

void SecondaryInterstitialAds::OnShowClick(const std::string&) {}

void SecondaryInterstitialAds::OnShowComplete(const std::string& placementId,
                                              engine::ads::ShowCompletionState state) {
  engine::MainThreadDispatcher::Enqueue([placementId, state] {
    engine::Log::Write("Ad Unit " + placementId + " shown, state " + std::to_string(int(state)));
  });
}
