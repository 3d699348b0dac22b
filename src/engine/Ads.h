#pragma once
// The two advertising networks as the game sees them. The host installs the
// networks (the desktop's simulated ones, a test's scripted ones); without
// them every load fails with "no ad network" and nothing is shown.
//
// Primary network: banner views, interstitial and rewarded ad objects by ad
// unit id. Its events are raised on the main thread (a network that hears
// them elsewhere queues them on the main-thread dispatcher first).
//
// Secondary network: initialised with a game id; placements that load and
// show. Its reports may arrive on any thread: receivers move their work to
// the main thread themselves.
#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

// ---- primary network

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  int width = 320;  // density-independent pixels of a phone screen
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
};

// Keywords and extras of a request: none are used.
struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

// The events every full-screen ad object and banner view raises.
struct AdEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToShow;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void(const AdValue&)> paid;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  AdEvents events;
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  virtual const std::string& adUnitId() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Removes it from the screen for good; later calls do nothing.
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  AdEvents events;
  virtual const std::string& adUnitId() const = 0;
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  AdEvents events;
  virtual const std::string& adUnitId() const = 0;
  virtual bool CanShowAd() const = 0;
  // `onReward` runs when the video was watched far enough to earn it.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
  virtual void Destroy() = 0;
};

class PrimaryNetwork {
 public:
  virtual ~PrimaryNetwork() = default;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
  // `done` gets the ad, or none and the error. Called later, never inside Load.
  virtual void LoadInterstitial(
      const std::string& adUnitId, const AdRequest& request,
      std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)> done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                            std::function<void(std::shared_ptr<RewardedAd>, const AdError*)> done) = 0;
};

// ---- secondary network

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, Initializing, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
  Unknown,
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError,
  Timeout
};
enum class ShowCompletionState { Completed, Skipped, Unknown };

class InitializationListener {
 public:
  virtual ~InitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, LoadError error,
                                const std::string& message) = 0;
};

class ShowListener {
 public:
  virtual ~ShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class SecondaryNetwork {
 public:
  virtual ~SecondaryNetwork() = default;
  // Listeners are not owned; they must outlive the calls they are given to
  // (the game's adapters live for the whole run).
  virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) = 0;
  virtual void Load(const std::string& placementId, LoadListener* listener) = 0;
  virtual void Show(const std::string& placementId, ShowListener* listener) = 0;
  // A banner of the secondary network: loaded, then shown; hidden keeps it.
  virtual void LoadBanner(const std::string& placementId, std::function<void()> onLoad,
                          std::function<void(const std::string&)> onError) = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  virtual void HideBanner(bool destroy) = 0;
};

// ---- the game under a full-screen ad

// A network adds a cover when its full-screen ad goes on screen and removes it
// when the ad has gone: while one is up, game time stands still (whatever the
// time scale), so the table waits under the ad; real time goes on. Main
// thread only; without an engine these do nothing.
class Cover {
 public:
  static void Add();
  static void Remove();
  static bool shown();
};

// ---- what a house ad offers

// The networks' own "house ads" advertise parts of the game. The game says
// which it can open at the moment and opens them; an ad shows its action, and
// a click on it does something, only for an offer that is available. Without
// a game nothing is.
enum class Offer { BigTable, Shop, TableChoice, FreeCoins };

class Offers {
 public:
  static void Set(std::function<bool(Offer)> available, std::function<void(Offer)> open);
  static bool available(Offer offer);
  // Opens it when it is available; else does nothing.
  static void open(Offer offer);
};

// The installed networks. Without one (or after Set with null) a stand-in
// answers: its loads fail with "no ad network" (later, through the main-thread
// dispatcher), its ads never show, its initialisation fails.
class Networks {
 public:
  static void Set(std::shared_ptr<PrimaryNetwork> primary, std::shared_ptr<SecondaryNetwork> secondary);
  static PrimaryNetwork& primary();
  static SecondaryNetwork& secondary();
};

}  // namespace engine::ads
