#include "engine/Ads.h"

#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"

namespace engine::ads {
namespace {

const char* const kNoNetwork = "no ad network";

class NoBanner : public BannerView {
 public:
  explicit NoBanner(std::string id) : id_(std::move(id)) {}
  const std::string& adUnitId() const override { return id_; }
  void LoadAd(const AdRequest&) override {
    // Copied so that the queued call does not touch the banner, which may be gone by then. A
    // handler assigned after LoadAd is not used for that load.
    auto fail = loadFailed;
    if (fail) MainThreadDispatcher::Enqueue([fail] { fail(AdError{0, kNoNetwork}); });
  }
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}

 private:
  std::string id_;
};

class NoPrimary : public PrimaryNetwork {
 public:
  void Initialize(std::function<void()> onComplete) override {
    // This callback has no way to carry an error, so it reports completion; the lack of a network
    // shows in the loads that follow.
    if (onComplete) MainThreadDispatcher::Enqueue(std::move(onComplete));
  }
  std::shared_ptr<BannerView> CreateBanner(const std::string& id, AdSize, AdPosition) override {
    return std::make_shared<NoBanner>(id);
  }
  void LoadInterstitial(const std::string&, const AdRequest&,
                        std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)> done) override {
    MainThreadDispatcher::Enqueue([done] {
      // The error lives only for the length of the callback, so a receiver that wants it later
      // must copy it.
      const AdError error{0, kNoNetwork};
      done(nullptr, &error);
    });
  }
  void LoadRewarded(const std::string&, const AdRequest&,
                    std::function<void(std::shared_ptr<RewardedAd>, const AdError*)> done) override {
    MainThreadDispatcher::Enqueue([done] {
      const AdError error{0, kNoNetwork};
      done(nullptr, &error);
    });
  }
};

class NoSecondary : public SecondaryNetwork {
 public:
  void Initialize(const std::string&, bool, InitializationListener* listener) override {
    if (listener)
      MainThreadDispatcher::Enqueue(
          [listener] { listener->OnInitializationFailed(InitializationError::InternalError, kNoNetwork); });
  }
  void Load(const std::string& placementId, LoadListener* listener) override {
    if (listener)
      MainThreadDispatcher::Enqueue([listener, placementId] {
        // The listener is held as a bare pointer until the dispatcher runs this, so it must still
        // exist then.
        listener->OnAdFailedToLoad(placementId, LoadError::InternalError, kNoNetwork);
      });
  }
  void Show(const std::string& placementId, ShowListener* listener) override {
    if (listener)
      MainThreadDispatcher::Enqueue([listener, placementId] {
        listener->OnShowFailure(placementId, ShowError::NotInitialized, kNoNetwork);
      });
  }
  void LoadBanner(const std::string&, std::function<void()>,
                  std::function<void(const std::string&)> onError) override {
    if (onError) MainThreadDispatcher::Enqueue([onError] { onError(kNoNetwork); });
  }
  void ShowBanner(const std::string&) override {}
  void HideBanner(bool) override {}
};

struct Installed {
  std::shared_ptr<PrimaryNetwork> primary = std::make_shared<NoPrimary>();
  std::shared_ptr<SecondaryNetwork> secondary = std::make_shared<NoSecondary>();
};

Installed& installed() {
  static Installed s;
  return s;
}

}  // namespace

void Networks::Set(std::shared_ptr<PrimaryNetwork> primary, std::shared_ptr<SecondaryNetwork> secondary) {
  installed().primary = primary ? std::move(primary) : std::make_shared<NoPrimary>();
  installed().secondary = secondary ? std::move(secondary) : std::make_shared<NoSecondary>();
}

// The reference may dangle after the next Set, so fetch it anew for each use.
PrimaryNetwork& Networks::primary() { return *installed().primary; }
SecondaryNetwork& Networks::secondary() { return *installed().secondary; }

namespace {
struct OfferHandlers {
  std::function<bool(Offer)> available;
  std::function<void(Offer)> open;
};
OfferHandlers& offerHandlers() {
  static OfferHandlers h;
  return h;
}
}  // namespace

void Offers::Set(std::function<bool(Offer)> available, std::function<void(Offer)> open) {
  offerHandlers() = {std::move(available), std::move(open)};
}
bool Offers::available(Offer offer) {
  const auto& h = offerHandlers();
  // Both handlers must be present, so an offer that could be asked about but not opened counts as
  // unavailable.
  return h.available && h.open && h.available(offer);
}
void Offers::open(Offer offer) {
  if (!available(offer)) return;
  auto open = offerHandlers().open;  // a copy: opening may set new handlers
  open(offer);
}

void Cover::Add() {
  if (Engine::exists()) Engine::current().addCover();
}
void Cover::Remove() {
  if (Engine::exists()) Engine::current().removeCover();
}
bool Cover::shown() { return Engine::exists() && Engine::current().covered(); }

}  // namespace engine::ads
