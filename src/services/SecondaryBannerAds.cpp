/*
 * Loads and shows one banner placement of the secondary network, under an id that a stored setting
 * may replace when the component wakes.
 */
#include "services/SecondaryBannerAds.h"

#include "engine/Ads.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"

void SecondaryBannerAds::Awake() {
  if (engine::Settings::HasKey(kPlacementKey)) _adUnitId = engine::Settings::GetString(kPlacementKey);
}

void SecondaryBannerAds::LoadBanner() {
  engine::ads::SecondaryNetwork& network = engine::ads::Networks::secondary();
  // The reports may come on any thread; they are only logged, on the main one.
  network.LoadBanner(
      _adUnitId, [] { engine::MainThreadDispatcher::Enqueue([] { engine::Log::Write("Banner loaded"); }); },
      [](const std::string& message) {
        // The message is copied because the task may run after the callback's reference has ended.
        engine::MainThreadDispatcher::Enqueue([message] { engine::Log::Write("Banner Error: " + message); });
      });
  // Asked for without waiting for the load report.
  network.ShowBanner(_adUnitId);
}

void SecondaryBannerAds::HideBannerAd() { engine::ads::Networks::secondary().HideBanner(false); }
