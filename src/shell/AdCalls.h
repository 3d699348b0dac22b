#pragma once
// What the shell asks of the advertising, which lives above it: the
// full-screen ads at its scene changes, the banner's end when the menu goes
// and a fresh connectivity probe; and the advertising's state the shell reads
// (kept here for the whole run). The advertising component implements the
// calls and installs itself while it is the game's one instance; with none
// installed (headless runs and most tests) the shell shows no ad:
//   if (auto* ads = AdCalls::Installed(); ads && AdCalls::adsEnabled) ads->ShowInterstitial();
#include <functional>
#include <string>

class AdCalls {
 public:
  using Callback = std::function<void()>;

  virtual ~AdCalls() = default;

  // The installed advertising, or none.
  static AdCalls* Installed() { return installed_; }
  static void Install(AdCalls* calls) { installed_ = calls; }
  // Removes `calls` when it is the one installed.
  static void Uninstall(const AdCalls* calls) {
    if (installed_ == calls) installed_ = nullptr;
  }

  // The callback runs as the advertising's show calls say.
  virtual void ShowInterstitial(Callback callback = {}) = 0;
  virtual void ShowSplashInterstitial(Callback callback = {}) = 0;
  virtual void DestroyBanner() = 0;
  // Starts a connectivity probe whose result the next read sees.
  virtual void ProbeConnectivity() = 0;

  // ---- state written by the advertising (and the start-up screen)
  // Remote switch: no ad is shown while it is false.
  static inline bool adsEnabled = true;
  // The installed app must be updated or replaced (remote settings).
  static inline bool needsUpdate = false;
  // Package the force-update button opens; this app's own from start-up on.
  static inline std::string updatedPackage;
  // Store prefix of an app page: an app's page is this followed by its
  // package identifier.
  static inline std::string storeUrl = "https://store.lanternrook.example/store/apps/details?id=";
  // Result of the last finished connectivity probe: the start-up screen's
  // (`Loading::Probe`), then the advertising's fresh probes.
  static inline bool internetAvailable = true;

  // The result held before this read; asks the installed advertising for a
  // fresh probe (its result is seen by the next read).
  static bool InternetAvailable();

  // Opens the store page of `package` (`storeUrl` followed by it). When the
  // page cannot be opened the player is told with the toast keyed
  // kStorePageUnavailableKey, in the chosen language.
  static void OpenStorePage(const std::string& package);
  static constexpr const char* kStorePageUnavailableKey = "store_unavailable";

 private:
  static inline AdCalls* installed_ = nullptr;
};
