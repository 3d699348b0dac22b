/*
 * Plays an ad network without a server: requests are answered after a configured delay, and the
 * ads are cards and strips from HouseAds. The network keeps the only lasting reference to its
 * AdBehaviour; loads, ads and banner views hold it weakly, so destroying the network silently
 * cancels whatever is still loading. A filled full-screen load hands out a new ad object that is
 * good for a single show, while a banner view is made at once and can load again and again into
 * the same strip.
 */
#include "platform/ads/SimulatedPrimary.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "platform/ads/HouseAds.h"

namespace platform::ads {
namespace {

using engine::ads::AdError;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::AdValue;

// Calls a copy: a handler may replace itself while it runs.
template <class F, class... A>
void raise(const F& handler, const A&... args) {
  // An empty handler is skipped, so the callers below need no check of their own.
  if (auto h = handler) h(args...);
}

// Micros are millionths of the currency unit, so 1000 of them report 0.001 USD per impression.
AdValue impressionValue() { return {SimulatedPrimary::kImpressionMicros, "USD"}; }

// What an interstitial and a rewarded ad share: a single show, the checks
// before it and the card it puts on screen.
template <class Interface, class Self>
class HouseFullScreen : public Interface, public std::enable_shared_from_this<Self> {
 public:
  HouseFullScreen(std::string id, std::weak_ptr<AdBehaviour> behaviour)
      : id_(std::move(id)), behaviour_(std::move(behaviour)) {}

  const std::string& adUnitId() const override { return id_; }
  // Covers the ad's own state only: it can be true while Show still fails, for instance with error
  // 2 because another card is up.
  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Destroy() override { destroyed_ = true; }

 protected:
  // Puts the card on screen, with `card` and the ad's click and close, and
  // raises opened; raises failedToShow instead when the show cannot go on.
  bool present(CardKind kind, CardCallbacks card) {
    if (const auto error = refusal()) {
      raise(this->events.failedToShow, *error);
      return false;
    }
    // Both handlers share ownership of the ad, so it outlives the caller's last pointer for as
    // long as the card keeps them.
    auto self = this->shared_from_this();
    card.clicked = [self] { raise(self->events.clicked); };
    card.closed = [self](bool) { raise(self->events.closed); };
    AdCard::Show(kind, std::move(card));
    raise(this->events.opened);
    return true;
  }

 private:
  // Why the show cannot go on, or none; a show that goes on (or fails as
  // the unit is set to) uses the ad up.
  std::optional<AdError> refusal() {
    if (destroyed_) return AdError{1, "The ad was destroyed"};
    if (shown_) return AdError{1, "The ad has already been shown"};
    if (!engine::Engine::exists()) return AdError{0, "No screen to show the ad on"};
    if (AdCard::OnScreen()) return AdError{2, "Another ad is on screen"};
    // The refusals above leave the ad unused, so a show turned down because of another card can be
    // tried again. From here on it is spent: after "Show failed" a second try gets error 1.
    shown_ = true;
    // Read at show time, so a change made after the load counts. With the network gone there is
    // nothing to ask and the show goes on.
    const auto behaviour = behaviour_.lock();
    if (behaviour && behaviour->resolve(id_).showFails) return AdError{0, "Show failed"};
    return std::nullopt;
  }

  std::string id_;
  std::weak_ptr<AdBehaviour> behaviour_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class HouseInterstitial final : public HouseFullScreen<engine::ads::InterstitialAd, HouseInterstitial> {
 public:
  using HouseFullScreen::HouseFullScreen;
  void Show() override {
    // present has raised opened by the time it returns true, which fixes the order opened,
    // impression, paid.
    if (!present(CardKind::Interstitial, {})) return;
    raise(events.impression);
    raise(events.paid, impressionValue());
  }
};

class HouseRewarded final : public HouseFullScreen<engine::ads::RewardedAd, HouseRewarded> {
 public:
  using HouseFullScreen::HouseFullScreen;
  void Show(std::function<void(const engine::ads::Reward&)> onReward) override {
    CardCallbacks card;
    // Impression and payment wait for the reward here, unlike the interstitial's. If present
    // refuses, this handler is dropped with the card and onReward is not called.
    card.rewardEarned = [self = shared_from_this(), onReward] {
      raise(self->events.impression);
      raise(self->events.paid, impressionValue());
      raise(onReward, engine::ads::Reward{"coins", 1});
    };
    present(CardKind::Rewarded, std::move(card));
  }
};

class HouseBannerView final : public engine::ads::BannerView,
                              public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(std::string id, AdSize size, AdPosition position, std::weak_ptr<AdBehaviour> behaviour)
      : id_(std::move(id)), size_(size), position_(position), behaviour_(std::move(behaviour)) {}
  // A strip left on screen by a view dropped without Destroy removes itself.
  ~HouseBannerView() override = default;

  const std::string& adUnitId() const override { return id_; }

  void LoadAd(const engine::ads::AdRequest&) override {
    if (destroyed_) return;
    const auto behaviour = behaviour_.lock();
    const ResolvedBehaviour r = behaviour ? behaviour->resolve(id_) : ResolvedBehaviour{};
    // Only the newest load counts. After two calls in a row the first carries serial 1 while
    // loads_ is already 2, so it ends without loaded or loadFailed.
    const int serial = ++loads_;
    RunAfterRealtime(r.loadLatencySeconds,
                     [view = weak_from_this(), network = behaviour_, serial, fill = r.fill] {
                       const auto self = view.lock();
                       if (!self || network.expired() || self->destroyed_ || serial != self->loads_) return;
                       self->finishLoad(fill);
                     });
  }

  void Show() override {
    if (destroyed_) return;
    // Kept even when there is no strip yet; finishLoad applies it once a load fills.
    wantShown_ = true;
    if (BannerStrip* strip = strip_.get(); strip && loaded_) {
      strip->SetShown(true);
      countImpression();
    }
  }

  void Hide() override {
    wantShown_ = false;
    if (BannerStrip* strip = strip_.get()) strip->SetShown(false);
  }

  void Destroy() override {
    // Also stops a load still under way, which checks this flag before it finishes.
    destroyed_ = true;
    if (BannerStrip* strip = strip_.get()) strip->Remove();
    strip_ = {};
  }

 private:
  void finishLoad(bool fill) {
    // Leaves strip_ and loaded_ alone, so a strip from an earlier load stays usable.
    if (!fill) {
      raise(loadFailed, AdError{SimulatedPrimary::kNoFillCode, "No fill"});
      return;
    }
    BannerStrip* strip = strip_.get();
    if (strip) {
      strip->NextCreative();
    } else {
      // The click handler holds the view weakly, so the strip cannot keep a dropped view alive.
      strip = BannerStrip::Create(size_, position_, weak_from_this(), [view = weak_from_this()] {
        if (const auto self = view.lock()) raise(self->events.clicked);
      });
      strip_ = Held<BannerStrip>(strip);
    }
    loaded_ = true;
    impressionDue_ = true;
    strip->SetShown(wantShown_);
    raise(loaded);
    // The loaded handler may have called Hide or Destroy, hence the fresh look at both flags. If
    // it called Show, the impression is already counted and this call does nothing.
    if (wantShown_ && !destroyed_) countImpression();
  }

  // One impression for each load, when it is first seen.
  void countImpression() {
    if (!impressionDue_) return;
    // Cleared before the events, so a handler that calls Show again does not count twice. Show,
    // Hide, Show after one load gives one impression.
    impressionDue_ = false;
    raise(events.impression);
    raise(events.paid, impressionValue());
  }

  std::string id_;
  AdSize size_;
  AdPosition position_;
  std::weak_ptr<AdBehaviour> behaviour_;
  Held<BannerStrip> strip_;
  int loads_ = 0;
  bool loaded_ = false;
  // True from the start, so a first load becomes visible without a call to Show.
  bool wantShown_ = true;
  bool impressionDue_ = false;
  bool destroyed_ = false;
};

template <class Ad, class Done>
void load(const std::shared_ptr<AdBehaviour>& behaviour, const std::string& id, Done done) {
  const ResolvedBehaviour r = behaviour->resolve(id);
  RunAfterRealtime(r.loadLatencySeconds, [network = std::weak_ptr<AdBehaviour>(behaviour), id, fill = r.fill,
                                          done = std::move(done)] {
    if (network.expired() || !done) return;
    if (!fill) {
      // Lives only for the length of the call: a receiver that wants the error later has to copy
      // it.
      const AdError error{SimulatedPrimary::kNoFillCode, "No fill"};
      done(nullptr, &error);
      return;
    }
    done(std::make_shared<Ad>(id, network), nullptr);
  });
}

}  // namespace

SimulatedPrimary::SimulatedPrimary() : SimulatedPrimary(AdBehaviour::LoadFromDataFolder()) {}

SimulatedPrimary::SimulatedPrimary(AdBehaviour behaviour)
    : behaviour_(std::make_shared<AdBehaviour>(std::move(behaviour))) {}

// Frees the behaviour that pending loads depend on. Ads already handed out can still show, then
// without any configured failure.
SimulatedPrimary::~SimulatedPrimary() = default;

void SimulatedPrimary::Initialize(std::function<void()> onComplete) {
  RunAfterRealtime(0, std::move(onComplete));
}

std::shared_ptr<engine::ads::BannerView> SimulatedPrimary::CreateBanner(const std::string& adUnitId,
                                                                        AdSize size, AdPosition position) {
  return std::make_shared<HouseBannerView>(adUnitId, size, position, behaviour_);
}

void SimulatedPrimary::LoadInterstitial(
    const std::string& adUnitId, const engine::ads::AdRequest&,
    std::function<void(std::shared_ptr<engine::ads::InterstitialAd>, const AdError*)> done) {
  load<HouseInterstitial>(behaviour_, adUnitId, std::move(done));
}

void SimulatedPrimary::LoadRewarded(
    const std::string& adUnitId, const engine::ads::AdRequest&,
    std::function<void(std::shared_ptr<engine::ads::RewardedAd>, const AdError*)> done) {
  load<HouseRewarded>(behaviour_, adUnitId, std::move(done));
}

}  // namespace platform::ads
