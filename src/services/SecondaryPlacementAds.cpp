/*
 * Drives one full-screen placement through load, show and reload. Requests go out with the relay
 * as their listener, and the network's reports come back through it. The handlers that have work
 * to do copy their arguments and queue it for the main thread, where the subclass hooks run if the
 * component still lives. A finished or failed show leads back to LoadAd.
 */
#include "services/SecondaryPlacementAds.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/SecondaryReportRelay.h"

// The lifetime is held weakly, so a queued task can tell that the component is gone without
// keeping it alive. The relay gets no initialization listener, as this class is none.
SecondaryPlacementAds::SecondaryPlacementAds(const char* placementKey, LoadFailureWording wording)
    : placementKey_(placementKey),
      wording_(wording),
      life_(lifetime()),
      relay_(SecondaryReportRelay::Attach(nullptr, this, this)) {}

SecondaryPlacementAds::~SecondaryPlacementAds() { detachReports(); }

// Detaching waits for a report being passed on by another thread; after it none reaches this
// object. Tasks already queued are stopped by their own check of life_.
void SecondaryPlacementAds::detachReports() { relay_->Detach(); }

void SecondaryPlacementAds::Awake() {
  if (engine::Settings::HasKey(placementKey_)) adUnitId() = engine::Settings::GetString(placementKey_);
}

void SecondaryPlacementAds::LoadAd() {
  engine::Log::Write("Loading Ad: " + adUnitId());
  engine::ads::Networks::secondary().Load(adUnitId(), relay_);
}

void SecondaryPlacementAds::ShowAd() {
  engine::Log::Write("Showing Ad: " + adUnitId());
  engine::ads::Networks::secondary().Show(adUnitId(), relay_);
}

void SecondaryPlacementAds::OnAdLoaded(const std::string& placementId) {
  engine::MainThreadDispatcher::Enqueue([this, life = life_, placementId] {
    // The component may have been destroyed while the task waited, so this comes before any use of
    // its members.
    if (life.expired()) return;
    engine::Log::Write("Ad Loaded: " + placementId);
    adLoaded(placementId);
  });
}

void SecondaryPlacementAds::OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                                             const std::string& message) {
  // Only copies are captured, not the component, so the failure is logged even after it has gone.
  // No new load is started.
  engine::MainThreadDispatcher::Enqueue([wording = wording_, placementId, error, message] {
    const std::string unit =
        wording == LoadFailureWording::ColonBeforeId ? ": " + placementId + " - " : " " + placementId + ": ";
    engine::Log::Write("Error loading Ad Unit" + unit + std::to_string(int(error)) + " - " + message);
  });
}

void SecondaryPlacementAds::OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                                          const std::string& message) {
  engine::MainThreadDispatcher::Enqueue([this, life = life_, placementId, error, message] {
    engine::Log::Write("Error showing Ad Unit " + placementId + ": " + std::to_string(int(error)) + " - " +
                       message);
    // The log line above needs only the copies; the reload needs the component, so the check
    // guards that alone.
    if (!life.expired()) loadNextAfterShow(placementId);
  });
}

void SecondaryPlacementAds::loadNextAfterShow(const std::string& placementId) {
  // A report for an id other than the one in use loads nothing.
  if (placementId == adUnitId()) LoadAd();
}

void SecondaryPlacementAds::OnShowStart(const std::string&) {}

void SecondaryPlacementAds::OnShowClick(const std::string&) {}

void SecondaryPlacementAds::OnShowComplete(const std::string& placementId,
                                           engine::ads::ShowCompletionState state) {
  engine::MainThreadDispatcher::Enqueue([this, life = life_, placementId, state] {
    if (life.expired()) return;
    // The hook runs before the reload, so whatever it starts comes ahead of the next load request.
    showCompleted(placementId, state);
    loadNextAfterShow(placementId);
  });
}
