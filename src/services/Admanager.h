#pragma once
// Advertising. No ad network is wired in yet: ads are off and every request
// is accepted and does nothing. The app-wide flags the menu reads live here.
#include <functional>
#include <string>

class Admanager {
 public:
  Admanager() = delete;

  static inline bool Adsenabled = false;
  // Set by the remote settings when this version must be updated.
  static inline bool isnotUpdated = false;
  // Whether the last rewarded video was watched to the end.
  static inline bool isrewarded = false;
  static inline std::string updatedpackage;
  // Store-page prefix; the app identifier follows it.
  static inline std::string url = "https://play.google.com/store/apps/details?id=";

  // The connectivity result held before this read (false until a probe
  // finished).
  static bool isInternetAvailabel();
  static void noteInternetAvailable(bool available);

  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowInterstitial();
  static void ShowSplashInterstitial();
  // Shows a rewarded video; `callback` runs when it is over (isrewarded says
  // how it ended). With no ad network nothing is watched.
  static void ShowRewardedvideo(std::function<void()> callback);

 private:
  static inline bool internet_ = false;
};
