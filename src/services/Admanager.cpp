/*
 * Runs every ad request and show of the game, with the primary network first and the secondary one
 * as fallback. Awake claims the shared instance, reads the stored settings, chooses ids and starts
 * both networks; Start then asks for the first interstitial and rewarded ads. The full-screen
 * formats share one path: request loads the id at the format's index, loadFailed moves the index
 * on or starts a timed wait, and a loaded ad is stored and given its show-time handlers. Work that
 * outlives a call holds the weak `life_` and checks it before touching the component.
 */
#include "services/Admanager.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "services/HouseAdOffers.h"
#include "services/SecondaryInterstitialAds.h"
#include "services/SecondaryReportRelay.h"
#include "services/SecondaryRewardedAds.h"
#include "shell/Loading.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"

using engine::ads::AdError;
using engine::ads::InterstitialAd;
using engine::ads::RewardedAd;

namespace {

// The primary network's published test ad units: "lr-test-<format>-0" for
// the first platform and "-1" for the second; the splash interstitial shares
// the interstitial's.
const char* const kTestBanner0 = "lr-test-banner-0";
const char* const kTestBanner1 = "lr-test-banner-1";
const char* const kTestInterstitial0 = "lr-test-interstitial-0";
const char* const kTestInterstitial1 = "lr-test-interstitial-1";
const char* const kTestRewarded0 = "lr-test-rewarded-0";
const char* const kTestRewarded1 = "lr-test-rewarded-1";

// The app's own ad units of a format: "lanternrook-<format>-1" .. "-<count>".
std::vector<std::string> ownUnits(const std::string& format, int count) {
  // Numbering starts at 1 while the waterfall index starts at 0: for "banner" and 3, index 0 is
  // "lanternrook-banner-1" and index 2 is "lanternrook-banner-3". A count of zero gives an empty
  // list.
  std::vector<std::string> units;
  for (int i = 1; i <= count; ++i) units.push_back("lanternrook-" + format + "-" + std::to_string(i));
  return units;
}

// An absent key leaves the list as it was. A key that is present replaces the whole list, even
// when its text holds no id, and the format is then left without primary ids.
void readList(const char* key, std::vector<std::string>& into) {
  if (engine::Settings::HasKey(key)) into = Admanager::ParseIdList(engine::Settings::GetString(key));
}

void readFlag(const char* key, bool& into) {
  if (engine::Settings::HasKey(key)) into = engine::Settings::GetInt(key) != 0;
}

void readText(const char* key, std::string& into) {
  if (engine::Settings::HasKey(key)) into = engine::Settings::GetString(key);
}

// Keeps at most one id. The empty case is tested because front() on an empty vector is undefined.
std::vector<std::string> firstOf(const std::vector<std::string>& list) {
  return list.empty() ? std::vector<std::string>{} : std::vector<std::string>{list.front()};
}

// The secondary network's second game id is for this platform.
bool usesTheSecondGameId() { return engine::Application::platform() == Admanager::kIOSPlatform; }

}  // namespace

// The lists get their defaults here so that readSettings, called later from Awake, can replace
// just those that have a stored value. `life_` is set before any request can copy it into a
// handler.
Admanager::Admanager()
    : banner_id(ownUnits("banner", 3)),
      splash_interstitial_id(ownUnits("splash", 3)),
      interstitial_id(ownUnits("interstitial", 3)),
      rewareded_id(ownUnits("rewarded", 3)),
      test_banner_id{kTestBanner0, kTestBanner1},
      test_splash_interstitial_id{kTestInterstitial0, kTestInterstitial1},
      test_interstitial_id{kTestInterstitial0, kTestInterstitial1},
      test_rewareded_id{kTestRewarded0, kTestRewarded1},
      life_(lifetime()),
      relay_(SecondaryReportRelay::Attach(this, nullptr, nullptr)) {}

// The relay is detached first, whichever instance this is. The shared hooks are removed only by
// the holder of Instance: a duplicate that gave up in Awake never installed them and would
// otherwise take them from the surviving component.
Admanager::~Admanager() {
  relay_->Detach();
  if (Instance == this) {
    houseoffers::Remove();
    AdCalls::Uninstall(this);
  }
}

std::string Admanager::MainStorePrefix(std::string_view host) {
  return "https://" + std::string(host) + "/store/apps/details?id=";
}

std::string Admanager::SecondStorePrefix(std::string_view host) {
  return "https://" + std::string(host) + "/detail/";
}

// Cuts one part per round at the next comma and trims spaces and tabs. " a, ,b " gives "a" and
// "b": the middle part is blank and is skipped, so the result never contains an empty id.
std::vector<std::string> Admanager::ParseIdList(std::string_view text) {
  std::vector<std::string> ids;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    // The rest is taken before the part is trimmed or skipped, so the loop moves on in both cases.
    // After a trailing comma, comma + 1 equals the length, which substr accepts, and the empty
    // rest ends the loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t first = part.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
    ids.emplace_back(part);
  }
  return ids;
}

// Must run before Awake picks the test ids and the game id, since both choices depend on values
// read here.
void Admanager::readSettings() {
  readList(kBannerIdsKey, banner_id);
  readList(kSplashInterstitialIdsKey, splash_interstitial_id);
  readList(kInterstitialIdsKey, interstitial_id);
  readList(kRewardedIdsKey, rewareded_id);
  readList(kTestBannerIdsKey, test_banner_id);
  readList(kTestSplashInterstitialIdsKey, test_splash_interstitial_id);
  readList(kTestInterstitialIdsKey, test_interstitial_id);
  readList(kTestRewardedIdsKey, test_rewareded_id);
  readFlag(kTestAdsKey, TestAds);
  readText(kAndroidGameIdKey, _androidGameId);
  readText(kIOSGameIdKey, _iOSGameId);
  readFlag(kTestModeKey, _testMode);
  readFlag(kSecondStoreKey, isSamsung);
}

// The order matters: a duplicate leaves before it touches shared state, the settings are read
// before they are used, and the id lists are final before the first load is requested.
void Admanager::Awake() {
  if (!MakeSingleton(this)) return;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  AdCalls::Install(this);
  houseoffers::Install();
  readSettings();
  // The player's (or the tester's) switch; the remote settings may turn ads
  // off later too.
  if (engine::Settings::GetInt(kAdsEnabledKey, 1) == 0) Adsenabled = false;
  // The primary network raises its events on the main thread.
  engine::ads::Networks::primary().Initialize([] {});
  // Each list shrinks to a single test id, so with TestAds one failed load already ends a pass and
  // starts the wait. An empty test list leaves its format without primary ids.
  if (TestAds) {
    banner_id = firstOf(test_banner_id);
    splash_interstitial_id = firstOf(test_splash_interstitial_id);
    interstitial_id = firstOf(test_interstitial_id);
    rewareded_id = firstOf(test_rewareded_id);
  }
  _gameId = usesTheSecondGameId() ? _iOSGameId : _androidGameId;
  engine::ads::Networks::secondary().Initialize(_gameId, _testMode, relay_);
  // The adapters are optional, hence the null tests here and wherever they are used.
  if (interstitial) interstitial->LoadAd();
  RequestSplashInterstitial();
  updatedpackage = engine::Application::identifier();
  engine::Application::setTargetFrameRate(kTargetFrameRate);
  engine::Application::setScreenNeverSleeps(true);
  url = isSamsung
            ? SecondStorePrefix(engine::Settings::GetString(kSecondStoreHostKey, kDefaultSecondStoreHost))
            : MainStorePrefix(engine::Settings::GetString(kMainStoreHostKey, kDefaultMainStoreHost));
  engine::Log::SetEnabled(false);
  ProbeConnectivity();
}

// Requests are made only by the component that holds Instance; a duplicate may still reach this
// point after its Awake returned early.
void Admanager::Start() {
  if (Instance != this) return;
  // The first read sees the result held before any probe finished.
  if (isInternetAvailabel()) {
    RequestInterstitial();
    RequestRewardedvedio();
    if (rewarded) rewarded->LoadAd();
  }
}

// ---- connectivity

void Admanager::noteInternetAvailable(bool available) { _isNetAvailable = available; }

// The sequence runs on this component, so an inactive object starts none and the flag keeps its
// last result. The lambda writes a static flag and captures nothing, so it needs no lifetime
// check.
void Admanager::ProbeConnectivity() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  StartSequence(checkInternetConnection([](bool available) { _isNetAvailable = available; }));
}

engine::Sequence Admanager::checkInternetConnection(std::function<void(bool)> callback) {
  return Loading::Probe(std::move(callback));
}

// ---- banner

void Admanager::RequestBanner() {
  // An index outside the list restarts at the first id. The old view is removed before the
  // empty-list test, so a request without ids still takes the current banner away.
  if (_bannerIndex < 0 || _bannerIndex >= int32_t(banner_id.size())) _bannerIndex = 0;
  if (_bannerView) {
    _bannerView->Destroy();
    _bannerView.reset();
  }
  if (banner_id.empty()) return;
  _bannerView =
      engine::ads::Networks::primary().CreateBanner(banner_id[size_t(_bannerIndex)], bannersize, bannerpos);
  if (!_bannerView) return;
  // The handlers are set before LoadAd, so that a report made during the load call finds them in
  // place.
  attachBannerReactions(_bannerView);
  _bannerView->LoadAd(createAdRequest());
}

// The handlers are stored in the view itself, so they hold it weakly; a shared pointer inside them
// would keep the view alive for ever.
void Admanager::attachBannerReactions(const std::shared_ptr<engine::ads::BannerView>& view) {
  std::weak_ptr<engine::ads::BannerView> weak = view;
  auto life = life_;
  // Reports of a view that has been replaced or disposed since are dropped.
  auto current = [this, life, weak] {
    // The returned pointer also keeps the view alive while a handler runs. The failure handler
    // calls RequestBanner, which drops `_bannerView` and could otherwise destroy the function
    // being executed.
    std::shared_ptr<engine::ads::BannerView> keep = life.expired() ? nullptr : weak.lock();
    return keep && keep == _bannerView ? keep : nullptr;
  };
  view->loaded = [this, current] {
    auto keep = current();
    if (!keep) return;
    engine::Log::Write("Banner view loaded an ad with response : " + keep->adUnitId());
    _bannerIndex = 0;
    OnAdLoadedEvent.Invoke();
  };
  view->loadFailed = [this, current](const AdError& error) {
    auto keep = current();
    if (!keep) return;
    engine::Log::Write("Banner view failed to load an ad with error : " + error.message);
    // Advanced before RequestBanner, which reads it. With three ids, failures at 0 and 1 request
    // the next id; the failure at 2 gives 3, so the index returns to 0 and nothing more is
    // requested. Unlike the full-screen formats, the banner has no timed retry and waits for the
    // next RequestBanner.
    ++_bannerIndex;
    if (_bannerIndex < int32_t(banner_id.size())) {
      RequestBanner();
      OnAdFailedToLoadEvent.Invoke();
    } else {
      _bannerIndex = 0;
    }
  };
  view->events.opened = [this, current] {
    if (current()) OnAdOpeningEvent.Invoke();
  };
  view->events.closed = [this, current] {
    if (current()) OnAdClosedEvent.Invoke();
  };
  view->events.impression = [] { engine::Log::Write("Banner view recorded an impression."); };
  view->events.clicked = [] { engine::Log::Write("Banner view was clicked."); };
  view->events.paid = [](const engine::ads::AdValue& value) {
    engine::Log::Write("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
                       ".");
  };
}

void Admanager::ShowBanner() {
  if (_bannerView) _bannerView->Show();
}

void Admanager::HideBanner() {
  if (_bannerView) _bannerView->Hide();
}

// Clearing the pointer also silences the old view: its later load, open and close reports no
// longer match `_bannerView` and are dropped.
void Admanager::DestroyBanner() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

// ---- full-screen waterfalls

std::vector<std::string>& Admanager::ids(Format f) {
  switch (f) {
    case Format::Splash:
      return splash_interstitial_id;
    case Format::Interstitial:
      return interstitial_id;
    case Format::Rewarded:
      break;
  }
  return rewareded_id;
}

int32_t& Admanager::index(Format f) {
  switch (f) {
    case Format::Splash:
      return _splashInterstitialIndex;
    case Format::Interstitial:
      return _interstitialIndex;
    case Format::Rewarded:
      break;
  }
  return _rewardedIndex;
}

namespace {
// The order of the names must follow the values of Format, and `f` must be 0 to 2 because the
// array is read without a range test.
const char* formatName(int f) {
  static const char* const names[] = {"splash interstitial", "interstitial", "rewarded"};
  return names[f];
}
}  // namespace

void Admanager::RequestSplashInterstitial() { request(Format::Splash); }
void Admanager::RequestInterstitial() { request(Format::Interstitial); }
void Admanager::RequestRewardedvedio() { request(Format::Rewarded); }

// Starts one load for the id at the format's index; the answer goes on to loaded or loadFailed.
// Both explicit requests and the waterfall's own retries come through here.
void Admanager::request(Format f) {
  Waterfall& w = waterfalls_[int(f)];
  // A request during a wait replaces it, so that the waiting sequence does not ask a second time
  // later. The length of the next wait is left as it is; only a loaded ad resets it.
  if (w.pausing) {
    w.pausing = false;
    StopSequence(w.pause);
  }
  std::vector<std::string>& list = ids(f);
  int32_t& i = index(f);
  // An empty list always enters here, since 0 >= 0, so each of its requests asks the secondary
  // adapter for an ad. After a full failed pass, loadFailed has already put the index back to 0
  // and this branch is not taken.
  if (i < 0 || i >= int32_t(list.size())) {
    if (f == Format::Rewarded) {
      if (rewarded) rewarded->LoadAd();
    } else if (interstitial) {
      interstitial->LoadAd();
    }
    i = 0;
  }
  // An empty list: the secondary ad stands in for the format.
  if (list.empty()) return;
  const std::string& id = list[size_t(i)];
  engine::ads::PrimaryNetwork& network = engine::ads::Networks::primary();
  auto life = life_;
  if (f == Format::Rewarded) {
    network.LoadRewarded(id, createAdRequest(),
                         [this, life](std::shared_ptr<RewardedAd> ad, const AdError* error) {
                           // The answer may arrive after the component is gone, so this test comes
                           // before any member is used.
                           if (life.expired()) return;
                           if (!ad) return loadFailed(Format::Rewarded, error ? error->message : "no ad");
                           engine::Log::Write("Rewarded ad loaded with response : " + ad->adUnitId());
                           _rewardedAd = ad;
                           _rewardedIndex = 0;
                           loaded(Format::Rewarded);
                           attachRewardedReactions(ad);
                         });
    return;
  }
  std::shared_ptr<InterstitialAd>& slot = f == Format::Splash ? _splashInterstitialAd : _interstitialAd;
  // The old ad is destroyed but its pointer stays in the slot until a new one arrives. The show
  // calls therefore still find an object and let CanShowAd decide.
  if (slot) slot->Destroy();
  network.LoadInterstitial(
      id, createAdRequest(), [this, life, f](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
        if (life.expired()) return;
        if (!ad) return loadFailed(f, error ? error->message : "no ad");
        engine::Log::Write(std::string(formatName(int(f))) + " ad loaded with response : " + ad->adUnitId());
        (f == Format::Splash ? _splashInterstitialAd : _interstitialAd) = ad;
        index(f) = 0;
        loaded(f);
        if (f == Format::Splash)
          attachSplashReactions(ad);
        else
          attachInterstitialReactions(ad);
      });
}

// Called on success only, so the next pass that fails completely waits 5 seconds again, however
// long the last wait was.
void Admanager::loaded(Format f) { waterfalls_[int(f)].nextPause = kFirstPassPauseSeconds; }

// The next step is queued, so a retry never runs inside the network's own failure callback. With
// three ids, indexes 0 and 1 lead straight to the next id; a failure at 2 makes the index 3, which
// ends the pass.
void Admanager::loadFailed(Format f, const std::string& message) {
  engine::Log::Write(std::string(formatName(int(f))) + " ad failed to load an ad with error : " + message);
  engine::MainThreadDispatcher::Enqueue([this, life = life_, f] {
    if (life.expired()) return;
    int32_t& i = index(f);
    ++i;
    if (i < int32_t(ids(f).size())) return request(f);
    // A whole pass failed: the next one waits.
    i = 0;
    Waterfall& w = waterfalls_[int(f)];
    // Each format has one pause handle, so a wait still running is stopped before its handle is
    // overwritten.
    if (w.pausing) StopSequence(w.pause);
    const float seconds = w.nextPause;
    // The current wait was copied to `seconds` first, so doubling affects only the following pass:
    // 5, 10, 20, 40, 80, 160, then 300 because 320 exceeds the cap.
    w.nextPause = std::min(seconds * 2, kMaxPassPauseSeconds);
    w.pausing = true;
    w.pause = StartSequence(passPause(f, seconds));
  });
}

// The flag is cleared before the request; otherwise request would see a wait in progress and stop
// the very sequence that is calling it. Real time keeps the wait running while game time is
// paused.
engine::Sequence Admanager::passPause(Format f, float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  waterfalls_[int(f)].pausing = false;
  request(f);
}

// ---- show-time reactions

namespace {

// The name is copied into each handler because the handlers stay in the ad long after this call
// has returned.
void logOnly(engine::ads::AdEvents& events, const std::string& what) {
  events.impression = [what] { engine::Log::Write(what + " ad recorded an impression."); };
  events.clicked = [what] { engine::Log::Write(what + " ad was clicked."); };
  events.paid = [what](const engine::ads::AdValue& value) {
    engine::Log::Write(what + " ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
                       ".");
  };
}

// When the work after a close or a failed show is done: at once, the ad held
// meanwhile (the work may replace it), or in the next dispatcher pass.
enum class Run { AtOnce, NextPass };

// How a full-screen format reacts while its ad is shown. Opened and closed
// raise the component's events. After the close the format's index goes back
// to the first id and its callback runs; after a failed show (logged) only the
// index goes back; both then ask for the next ad when `requestAgain` is set.
struct ShowReactions {
  const char* name;  // in the log texts
  // Pointers to members let one template serve all three formats: the values are read from the
  // component when the event happens, not when the handlers are attached.
  int32_t Admanager::*index;
  Admanager::Callback Admanager::*callback;
  void (Admanager::*requestAgain)();  // or none
  Run afterClose;
  Run afterFailure;
};

using Life = std::weak_ptr<const engine::Component* const>;

// AtOnce needs no lifetime test because its callers have just made one. NextPass tests again,
// since the component may be destroyed before the dispatcher runs the work.
void runAfter(Run when, const Life& life, std::function<void()> work) {
  if (when == Run::AtOnce) return work();
  engine::MainThreadDispatcher::Enqueue([life, work = std::move(work)] {
    if (!life.expired()) work();
  });
}

// Sets the handlers on an ad that has just loaded. They live in the ad, so they refer to it weakly
// and carry their own copy of `how`, whose original is a temporary of the caller.
template <class Ad>
void attachShowReactions(Admanager* ads, const Life& life, const std::shared_ptr<Ad>& ad,
                         const ShowReactions& how) {
  std::weak_ptr<Ad> weak = ad;
  ad->events.opened = [ads, life] {
    if (!life.expired()) ads->OnAdOpeningEvent.Invoke();
  };
  ad->events.closed = [ads, life, weak, how] {
    if (life.expired()) return;
    // Work done at once may replace the last owner of this ad while its own handler is still
    // running, so the ad is held until the handler ends. Deferred work runs after the handler has
    // returned and needs no such hold.
    const auto keep = how.afterClose == Run::AtOnce ? weak.lock() : nullptr;
    ads->OnAdClosedEvent.Invoke();
    runAfter(how.afterClose, life, [ads, how] {
      ads->*how.index = 0;
      // A copy: the callback may start another show that replaces it.
      Admanager::Callback callback = ads->*how.callback;
      if (callback) callback();
      // The request comes last, after the index reset, so it begins with the first id, and after
      // the callback has finished.
      if (how.requestAgain) (ads->*how.requestAgain)();
    });
  };
  ad->events.failedToShow = [ads, life, weak, how](const AdError& error) {
    if (life.expired()) return;
    const auto keep = how.afterFailure == Run::AtOnce ? weak.lock() : nullptr;
    engine::Log::Write(std::string(how.name) +
                       " ad failed to open full screen content with error : " + error.message);
    runAfter(how.afterFailure, life, [ads, how] {
      ads->*how.index = 0;
      if (how.requestAgain) (ads->*how.requestAgain)();
    });
  };
  logOnly(ad->events, how.name);
}

}  // namespace

// No further splash ad is requested after a close or a failed show. The callback runs directly
// inside the close event, after OnAdClosedEvent.
void Admanager::attachSplashReactions(const std::shared_ptr<InterstitialAd>& ad) {
  attachShowReactions(this, life_, ad,
                      {"Splash interstitial", &Admanager::_splashInterstitialIndex,
                       &Admanager::_splashinterstitialcallback, nullptr, Run::AtOnce, Run::NextPass});
}

void Admanager::attachInterstitialReactions(const std::shared_ptr<InterstitialAd>& ad) {
  attachShowReactions(this, life_, ad,
                      {"Interstitial", &Admanager::_interstitialIndex, &Admanager::_interstitialcallback,
                       &Admanager::RequestInterstitial, Run::NextPass, Run::NextPass});
}

// The callback runs one dispatcher pass after the close, so a reward reported before then is
// already visible in `isrewarded`.
void Admanager::attachRewardedReactions(const std::shared_ptr<RewardedAd>& ad) {
  attachShowReactions(this, life_, ad,
                      {"Rewarded", &Admanager::_rewardedIndex, &Admanager::_rewardedcallback,
                       &Admanager::RequestRewardedvedio, Run::NextPass, Run::AtOnce});
}

// ---- show operations

void Admanager::ShowSplashInterstitial(Callback callback) {
  _splashinterstitialcallback = std::move(callback);
  _splashInterstitialIndex = 0;
  if (!_splashInterstitialAd) return;
  if (_splashInterstitialAd->CanShowAd()) {
    _splashInterstitialAd->Show();
  } else if (int_loaded && interstitial) {
    showSecondaryInterstitial();
  } else {
    // A copy is run, because the callback may call this method again and replace the stored
    // function while it is executing.
    Callback run = _splashinterstitialcallback;
    if (run) run();
    RequestSplashInterstitial();
  }
}

void Admanager::ShowInterstitial(Callback callback) {
  _interstitialcallback = std::move(callback);
  _interstitialIndex = 0;
  if (!_interstitialAd) {
    engine::Log::Write("StackTraceError: ShowInterstitial: no interstitial ad has loaded yet");
    return;
  }
  if (_interstitialAd->CanShowAd()) {
    _interstitialAd->Show();
    RequestInterstitial();
  } else if (int_loaded && interstitial) {
    showSecondaryInterstitial();
  } else {
    Callback run = _interstitialcallback;
    if (run) run();
    RequestInterstitial();
  }
}

void Admanager::ShowRewardedvideo(Callback callback) {
  _rewardedcallback = std::move(callback);
  _rewardedIndex = 0;
  // Cleared before any route is chosen, so a callback run inside this call reads false and grants
  // nothing.
  isrewarded = false;
  // A missing ad and one that cannot be shown are treated alike here: both go on to the secondary
  // video, and failing that to the toast and the callback.
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    _rewardedAd->Show([](const engine::ads::Reward&) { isrewarded = true; });
    RequestRewardedvedio();
  } else if (rew_loaded && rewarded) {
    // Shown once: the adapter loads the next one whatever the view's end.
    rew_loaded = false;
    rewarded->ShowAd();
  } else {
    Toast::ShowToast(LocalizationManager::Say(kNoRewardedToastKey), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    Callback run = _rewardedcallback;
    if (run) run();
    RequestRewardedvedio();
  }
}

void Admanager::showSecondaryInterstitial() {
  // Shown once: the adapter loads the next one whatever the show's end.
  int_loaded = false;
  interstitial->ShowAd();
}

// The pointer is kept, so a later ShowSplashInterstitial still gets past its null test and can use
// the secondary ad or run its callback.
void Admanager::DestroySplashInterstitialAd() {
  if (_splashInterstitialAd) _splashInterstitialAd->Destroy();
}

void Admanager::DestroyInterstitialAd() {
  if (_interstitialAd) _interstitialAd->Destroy();
}

// Every primary load takes its request from here, so a setting added here would apply to the
// banner and all full-screen formats.
engine::ads::AdRequest Admanager::createAdRequest() const { return {}; }

// ---- secondary network initialisation (reported on any thread)

void Admanager::OnInitializationComplete() {
  engine::MainThreadDispatcher::Enqueue([life = life_] {
    if (!life.expired()) engine::Log::Write("Secondary ad network initialization complete.");
  });
}

void Admanager::OnInitializationFailed(engine::ads::InitializationError error, const std::string& message) {
  // The error and the text are copied into the queued work, because the referenced message may be
  // gone when the main thread gets to it. A failure is logged and starts no retry.
  engine::MainThreadDispatcher::Enqueue([life = life_, error, message] {
    if (!life.expired())
      engine::Log::Write("Secondary ad network initialization failed: " + std::to_string(int(error)) + " - " +
                         message);
  });
}
