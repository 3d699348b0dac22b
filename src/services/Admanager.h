#pragma once
// Advertising: the one component through which the game shows ads. It drives
// the primary network (banner, splash interstitial, interstitial, rewarded
// video, each from an ordered list of ad unit ids tried one after the other,
// a waterfall) and falls back on the secondary network when a full-screen ad
// is wanted and the primary one is not ready. It also applies a few app-wide
// settings when created (frame rate, screen sleep, debug log), probes the
// connectivity for the main menu, holds the store link and the flags the
// remote ad settings write.
//
// One instance lives for the whole run (`Instance`, kept across scene loads);
// a later one removes its own object. The instance is the shell's `AdCalls`
// while it lives; the app-wide flags below are the shell's state under the
// advertising's names. Callers reach it only through
// `Instance` and must allow for none (headless runs and most tests have no
// advertising): `if (auto* ads = Admanager::Instance) ads->HideBanner();`.
// Every show call and the banner request are guarded by `Adsenabled` in the
// caller.
//
// Waterfall of the full-screen formats: a failed load moves on to the next id
// of the list at once (through the main-thread dispatcher). When the last id
// has failed too, the index goes back to the first id and the next pass waits
// first: 5 s after the first failed pass, then 10 s, 20 s, ... at most 5 min,
// in real time on this component (a headless run jumps over the wait). A
// loaded ad of the format resets the wait to 5 s; an explicit request of the
// format during a wait ends the wait and asks at once.
//
// Callback of the show calls (the rewarded callers rely on it):
//   - stored by the call, replacing the earlier one of the format;
//   - run inside the call when nothing can be shown (rewarded: no primary
//     video ready and none of the secondary network; interstitials: the held
//     primary ad cannot be shown and no secondary one is loaded); never when
//     no primary interstitial object is held at all;
//   - run after the primary ad has closed;
//   - secondary rewarded video: run when the view was completed, never when
//     skipped or failed; secondary interstitial: not run;
//   - not run when a primary ad fails to show.
// A rewarded caller reads `isrewarded` in its callback: true grants the
// reward.
//
// Settings read when the component is created (a stored value replaces what
// the scene set): the four unit-id lists and their test lists (ids separated
// by commas), TestAds, the secondary game ids and test mode, the second-store
// build switch and the two store hosts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Event.h"
#include "shell/AdCalls.h"

class SecondaryInterstitialAds;
class SecondaryRewardedAds;
class SecondaryReportRelay;

class Admanager : public engine::Component,
                  public engine::Singleton<Admanager>,
                  public engine::ads::InitializationListener,
                  public AdCalls {
 public:
  using Callback = std::function<void()>;

  // Stored-setting keys.
  static constexpr const char* kBannerIdsKey = "AdUnitsBanner";
  static constexpr const char* kSplashInterstitialIdsKey = "AdUnitsSplashInterstitial";
  static constexpr const char* kInterstitialIdsKey = "AdUnitsInterstitial";
  static constexpr const char* kRewardedIdsKey = "AdUnitsRewarded";
  static constexpr const char* kTestBannerIdsKey = "AdUnitsTestBanner";
  static constexpr const char* kTestSplashInterstitialIdsKey = "AdUnitsTestSplashInterstitial";
  static constexpr const char* kTestInterstitialIdsKey = "AdUnitsTestInterstitial";
  static constexpr const char* kTestRewardedIdsKey = "AdUnitsTestRewarded";
  static constexpr const char* kTestAdsKey = "AdsTestAds";  // int, 1: test ids
  static constexpr const char* kAndroidGameIdKey = "AdsSecondaryGameIdAndroid";
  static constexpr const char* kIOSGameIdKey = "AdsSecondaryGameIdIos";
  static constexpr const char* kTestModeKey = "AdsSecondaryTestMode";    // int, 1: test mode
  static constexpr const char* kSecondStoreKey = "AdsSecondStoreBuild";  // int, 1: the second store
  static constexpr const char* kMainStoreHostKey = "StoreHostMain";
  static constexpr const char* kSecondStoreHostKey = "StoreHostSecond";
  // Stored switch: 0 turns ads off for the run (absent: on).
  static constexpr const char* kAdsEnabledKey = "AdsEnabled";
  static constexpr const char* kDefaultMainStoreHost = "store.lanternrook.example";
  static constexpr const char* kDefaultSecondStoreHost = "apps.lanternrook.example";

  // The platform (engine::Application::platform()) that uses the second
  // game id of the secondary network; every other uses the first.
  static constexpr const char* kIOSPlatform = "ios";
  static constexpr int kTargetFrameRate = 60;
  // The wait after a failed pass through a list: doubled after each further
  // failed pass, up to the cap.
  static constexpr float kFirstPassPauseSeconds = 5;
  static constexpr float kMaxPassPauseSeconds = 300;
  // The translation-table row of the toast "Rewarded Video not Available".
  static constexpr const char* kNoRewardedToastKey = "no_rewarded_video";

  // The shared instance (the same as `instance`).
  static inline Admanager*& Instance = engine::Singleton<Admanager>::instance;

  // ---- app-wide flags, read without an instance
  // Remote switch: callers show no ad while it is false.
  static inline bool& Adsenabled = AdCalls::adsEnabled;
  // The current rewarded show earned its reward; cleared by ShowRewardedvideo.
  static inline bool isrewarded = false;
  // The installed app must be updated or replaced (remote settings).
  static inline bool& isnotUpdated = AdCalls::needsUpdate;
  // Package the force-update button opens; this app's own from start-up on.
  static inline std::string& updatedpackage = AdCalls::updatedPackage;
  // Distributed through the second store rather than the main one.
  static inline bool isSamsung = false;
  // Store prefix of an app page: an app's page is this followed by its
  // package identifier.
  static inline std::string& url = AdCalls::storeUrl;
  // Result of the last finished connectivity probe.
  static inline bool& _isNetAvailable = AdCalls::internetAvailable;

  // ---- primary network
  std::shared_ptr<engine::ads::BannerView> _bannerView;
  std::shared_ptr<engine::ads::InterstitialAd> _splashInterstitialAd;
  std::shared_ptr<engine::ads::InterstitialAd> _interstitialAd;
  std::shared_ptr<engine::ads::RewardedAd> _rewardedAd;
  // Ad unit ids of each format in waterfall order.
  std::vector<std::string> banner_id;
  std::vector<std::string> splash_interstitial_id;
  std::vector<std::string> interstitial_id;
  std::vector<std::string> rewareded_id;
  // Position of the id to request next.
  int32_t _bannerIndex = 0;
  int32_t _splashInterstitialIndex = 0;
  int32_t _interstitialIndex = 0;
  int32_t _rewardedIndex = 0;
  // Replace the four lists by the first ids of the test lists.
  bool TestAds = false;
  // The primary network's published test ids: the first platform's, then the
  // second's ("lr-test-<format>-0", "-1").
  std::vector<std::string> test_banner_id;
  std::vector<std::string> test_splash_interstitial_id;
  std::vector<std::string> test_interstitial_id;
  std::vector<std::string> test_rewareded_id;
  // Where and how large the next banner is made (set before RequestBanner).
  engine::ads::AdPosition bannerpos = engine::ads::AdPosition::Bottom;
  engine::ads::AdSize bannersize = engine::ads::AdSize::Banner();
  // What to run after the ad of the current show request.
  Callback _splashinterstitialcallback;
  Callback _interstitialcallback;
  Callback _rewardedcallback;

  // ---- secondary network
  std::string _androidGameId = "lanternrook-android";
  std::string _iOSGameId = "lanternrook-ios";
  std::string _gameId;  // the one in use
  bool _testMode = false;
  SecondaryInterstitialAds* interstitial = nullptr;
  SecondaryRewardedAds* rewarded = nullptr;
  // The secondary network has reported a loaded ad; cleared when that ad is
  // shown (the adapter loads the next one after the show, however it ends).
  bool int_loaded = false;
  bool rew_loaded = false;

  // Raised by the banner (loaded, failed with another id left) and by the
  // full-screen ads (opened, closed).
  engine::Event<> OnAdLoadedEvent;
  engine::Event<> OnAdFailedToLoadEvent;
  engine::Event<> OnAdOpeningEvent;
  engine::Event<> OnAdClosedEvent;

  Admanager();
  Admanager(const Admanager&) = delete;
  ~Admanager() override;

  // The probe result held before this read; starts a new probe when an
  // instance exists (its result is seen by the next read).
  static bool isInternetAvailabel() { return AdCalls::InternetAvailable(); }
  // Records a probe result made elsewhere (the start-up screen's).
  static void noteInternetAvailable(bool available);
  // The game's one connectivity probe (Loading::Probe): true when a GET of
  // the stored probe address finished without a transfer error and with a
  // 2xx status.
  engine::Sequence checkInternetConnection(std::function<void(bool)> callback);

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner() override;

  void RequestSplashInterstitial();
  void RequestInterstitial();
  void RequestRewardedvedio();

  void ShowSplashInterstitial(Callback callback = {}) override;
  void ShowInterstitial(Callback callback = {}) override;
  void ShowRewardedvideo(Callback callback = {});

  void DestroySplashInterstitialAd();
  void DestroyInterstitialAd();

  engine::ads::AdRequest createAdRequest() const;

  // The secondary network's initialisation reports (only logged).
  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::ads::InitializationError error, const std::string& message) override;

  // `OpenStorePage(package)` and `kStorePageUnavailableKey` are the shell's
  // (AdCalls).

  // "https://<host>/store/apps/details?id=" and "https://<host>/detail/".
  static std::string MainStorePrefix(std::string_view host);
  static std::string SecondStorePrefix(std::string_view host);
  // Ids separated by commas, blanks around them dropped.
  static std::vector<std::string> ParseIdList(std::string_view text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  enum class Format { Splash = 0, Interstitial = 1, Rewarded = 2 };
  struct Waterfall {
    float nextPause = kFirstPassPauseSeconds;
    bool pausing = false;
    engine::SequenceHandle pause;
  };

  void readSettings();
  std::vector<std::string>& ids(Format f);
  int32_t& index(Format f);
  void request(Format f);
  void loadFailed(Format f, const std::string& message);
  void loaded(Format f);
  engine::Sequence passPause(Format f, float seconds);
  void attachSplashReactions(const std::shared_ptr<engine::ads::InterstitialAd>& ad);
  void attachInterstitialReactions(const std::shared_ptr<engine::ads::InterstitialAd>& ad);
  void attachRewardedReactions(const std::shared_ptr<engine::ads::RewardedAd>& ad);
  void attachBannerReactions(const std::shared_ptr<engine::ads::BannerView>& view);
  // A fresh probe on this kept component (none while it is inactive).
  void ProbeConnectivity() override;
  void showSecondaryInterstitial();

  std::weak_ptr<const engine::Component* const> life_;
  Waterfall waterfalls_[3];
  SecondaryReportRelay* relay_ = nullptr;
};
