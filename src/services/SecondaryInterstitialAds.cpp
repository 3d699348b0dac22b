/*
 * Adds the interstitial's own part to the shared placement code: a load raises a flag on the
 * advertising component, and the end of a show is written to the log.
 */
#include "services/SecondaryInterstitialAds.h"

#include "engine/Log.h"
#include "services/Admanager.h"

SecondaryInterstitialAds::SecondaryInterstitialAds()
    : SecondaryPlacementAds(kPlacementKey, LoadFailureWording::ColonBeforeId) {}

SecondaryInterstitialAds::~SecondaryInterstitialAds() { detachReports(); }

void SecondaryInterstitialAds::adLoaded(const std::string&) {
  // The id is not compared, so a load reported under another id sets the flag too.
  if (Admanager* ads = Admanager::Instance) ads->int_loaded = true;
}

void SecondaryInterstitialAds::showCompleted(const std::string& placementId,
                                             engine::ads::ShowCompletionState state) {
  engine::Log::Write("Ad Unit " + placementId + " shown, state " + std::to_string(int(state)));
}
