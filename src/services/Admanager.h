#pragma once
// Advertising. No ad network is wired in yet: ads are off and every request
// is accepted and does nothing.
#include <string>

class Admanager {
 public:
  Admanager() = delete;

  static inline bool Adsenabled = false;
  // Store-page prefix; the app identifier follows it.
  static inline std::string url = "https://play.google.com/store/apps/details?id=";

  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowInterstitial();
};
