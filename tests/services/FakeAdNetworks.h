#pragma once
// Scripted ad networks for the advertising tests. The primary one fills the
// ids it is told to and fails every other load ("No fill"), answering a later
// dispatcher pass as a real network would; its ads and banners are driven by
// the test (close, earn, fail to show). The secondary one records what it is
// asked and keeps the listeners it is given, so that a test can report to
// them, from another thread if it likes.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ads.h"
#include "engine/Dispatcher.h"
#include "engine/Time.h"

namespace fakeads {

using namespace engine::ads;

class FakeInterstitial : public InterstitialAd {
 public:
  explicit FakeInterstitial(std::string id, bool canShow) : canShow(canShow), id_(std::move(id)) {}
  const std::string& adUnitId() const override { return id_; }
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show() override { ++shows; }
  void Destroy() override { destroyed = true; }
  void close() {
    if (events.closed) events.closed();
  }
  void failToShow() {
    if (events.failedToShow) events.failedToShow(AdError{1, "show failed"});
  }

  bool canShow;
  bool destroyed = false;
  int shows = 0;

 private:
  std::string id_;
};

class FakeRewarded : public RewardedAd {
 public:
  explicit FakeRewarded(std::string id, bool canShow) : canShow(canShow), id_(std::move(id)) {}
  const std::string& adUnitId() const override { return id_; }
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void(const Reward&)> onReward) override {
    ++shows;
    onReward_ = std::move(onReward);
  }
  void Destroy() override { destroyed = true; }
  // The video was watched far enough for its reward.
  void earn() {
    if (onReward_) onReward_(Reward{"coins", 1});
  }
  void close() {
    if (events.closed) events.closed();
  }

  bool canShow;
  bool destroyed = false;
  int shows = 0;

 private:
  std::string id_;
  std::function<void(const Reward&)> onReward_;
};

class FakePrimary;

class FakeBanner : public BannerView {
 public:
  FakeBanner(std::string id, AdSize size, AdPosition position, FakePrimary* network)
      : size(size), position(position), id_(std::move(id)), network_(network) {}
  const std::string& adUnitId() const override { return id_; }
  void LoadAd(const AdRequest&) override;
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void Destroy() override {
    destroyed = true;
    visible = false;
  }

  AdSize size;
  AdPosition position;
  bool visible = true;
  bool destroyed = false;

 private:
  std::string id_;
  FakePrimary* network_;
};

class FakePrimary : public PrimaryNetwork {
 public:
  // Ids that fill; a filled full-screen ad can be shown unless its id is in
  // `unshowable`.
  std::set<std::string> filling;
  std::set<std::string> unshowable;
  // Every load in order: "interstitial:<id>", "rewarded:<id>", "banner:<id>".
  std::vector<std::string> requests;
  std::vector<double> times;  // the real time of each load
  std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
  std::vector<std::shared_ptr<FakeRewarded>> rewardeds;
  std::vector<std::shared_ptr<FakeBanner>> banners;

  void Initialize(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override {
    banners.push_back(std::make_shared<FakeBanner>(adUnitId, size, position, this));
    return banners.back();
  }
  void LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                        std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)> done) override {
    record("interstitial:" + adUnitId);
    std::shared_ptr<FakeInterstitial> ad;
    if (filling.count(adUnitId)) {
      ad = std::make_shared<FakeInterstitial>(adUnitId, unshowable.count(adUnitId) == 0);
      interstitials.push_back(ad);
    }
    answer(ad, done);
  }
  void LoadRewarded(const std::string& adUnitId, const AdRequest&,
                    std::function<void(std::shared_ptr<RewardedAd>, const AdError*)> done) override {
    record("rewarded:" + adUnitId);
    std::shared_ptr<FakeRewarded> ad;
    if (filling.count(adUnitId)) {
      ad = std::make_shared<FakeRewarded>(adUnitId, unshowable.count(adUnitId) == 0);
      rewardeds.push_back(ad);
    }
    answer(ad, done);
  }

  void record(const std::string& load) {
    requests.push_back(load);
    times.push_back(engine::Time::realtimeSinceStartup());
  }
  // The ids of the loads of one kind ("interstitial:"), in order.
  std::vector<std::string> loads(const std::string& prefix) const {
    std::vector<std::string> ids;
    for (const std::string& r : requests)
      if (r.rfind(prefix, 0) == 0) ids.push_back(r.substr(prefix.size()));
    return ids;
  }
  // The times of those loads.
  std::vector<double> loadTimes(const std::string& prefix) const {
    std::vector<double> when;
    for (size_t i = 0; i < requests.size(); ++i)
      if (requests[i].rfind(prefix, 0) == 0) when.push_back(times[i]);
    return when;
  }

 private:
  template <class Ad, class Done>
  static void answer(std::shared_ptr<Ad> ad, Done done) {
    engine::MainThreadDispatcher::Enqueue([ad, done] {
      const AdError noFill{3, "No fill"};
      done(ad, ad ? nullptr : &noFill);
    });
  }
};

inline void FakeBanner::LoadAd(const AdRequest&) {
  network_->record("banner:" + id_);
  const bool fills = network_->filling.count(id_) > 0;
  // Answered later, as the stand-in network does: to the handlers the view
  // had when it was loaded, even when it has been disposed since.
  auto onLoaded = loaded;
  auto onFailed = loadFailed;
  engine::MainThreadDispatcher::Enqueue([onLoaded, onFailed, fills] {
    if (fills && onLoaded) onLoaded();
    if (!fills && onFailed) onFailed(AdError{3, "No fill"});
  });
}

class FakeSecondary : public SecondaryNetwork {
 public:
  std::string gameId;
  bool testMode = false;
  InitializationListener* initListener = nullptr;
  std::vector<std::string> loads;  // placement ids, in order
  std::vector<std::string> shows;
  std::map<std::string, LoadListener*> loadListeners;
  std::map<std::string, ShowListener*> showListeners;

  void Initialize(const std::string& id, bool test, InitializationListener* listener) override {
    gameId = id;
    testMode = test;
    initListener = listener;
  }
  void Load(const std::string& placementId, LoadListener* listener) override {
    loads.push_back(placementId);
    loadListeners[placementId] = listener;
  }
  void Show(const std::string& placementId, ShowListener* listener) override {
    shows.push_back(placementId);
    showListeners[placementId] = listener;
  }
  void LoadBanner(const std::string&, std::function<void()>,
                  std::function<void(const std::string&)>) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(bool) override {}

  // Runs `report` on a thread of its own and waits for it.
  static void fromAnotherThread(const std::function<void()>& report) { std::thread(report).join(); }
};

}  // namespace fakeads
