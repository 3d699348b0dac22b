// The secondary network's reports arriving from worker threads at random
// moments, while the game shows ads, tears its objects down and makes them
// again, and after everything is gone: every callback body of the game runs
// on the main thread, the stored settings are touched from no other thread,
// and a reward is paid only for a completed view.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/ShellObjects.h"
#include "services/Admanager.h"
#include "services/FakeAdNetworks.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;
using namespace engine::ads;

// A memory store that counts every use from a thread other than the one that
// made it.
class MainThreadStore final : public engine::SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override {
    check();
    return values_.get(key);
  }
  void set(std::string_view key, const Value& value) override {
    check();
    values_.set(key, value);
  }
  void remove(std::string_view key) override {
    check();
    values_.remove(key);
  }
  void beginBatch() override { check(); }
  void endBatch() override { check(); }

  mutable std::atomic<int> offMain{0};

 private:
  void check() const {
    if (std::this_thread::get_id() != main_) ++offMain;
  }
  std::thread::id main_ = std::this_thread::get_id();
  engine::MemorySettingsStore values_;
};

// Reports every load and show on one of several worker threads after a random
// 0-20 ms: loaded or not, a view completed, skipped or failed. It keeps the
// listeners it was given and reports to them again at random while it is
// told to, as a network may whose reports were already on their way.
class ChaoticSecondary final : public SecondaryNetwork {
 public:
  explicit ChaoticSecondary(uint64_t seed) : random_(seed) {
    for (int i = 0; i < 4; ++i) workers_.emplace_back([this] { work(); });
  }
  ~ChaoticSecondary() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  void Initialize(const std::string&, bool, InitializationListener* listener) override {
    post([listener] { listener->OnInitializationComplete(); });
  }
  void Load(const std::string& placementId, LoadListener* listener) override {
    const bool fills = draw(0, 3) != 0;
    post([=] {
      if (fills)
        listener->OnAdLoaded(placementId);
      else
        listener->OnAdFailedToLoad(placementId, LoadError::NoFill, "No fill");
    });
    std::lock_guard lock(mutex_);
    loadListeners_.push_back({placementId, listener});
  }
  void Show(const std::string& placementId, ShowListener* listener) override {
    ++shows;
    const int end = draw(0, 3);
    post([=] {
      if (end == 3) {
        listener->OnShowFailure(placementId, ShowError::InternalError, "failed");
        return;
      }
      listener->OnShowStart(placementId);
      listener->OnShowComplete(placementId, end == 2 ? ShowCompletionState::Skipped : ShowCompletionState::Completed);
    });
    std::lock_guard lock(mutex_);
    showListeners_.push_back({placementId, listener});
  }
  void LoadBanner(const std::string&, std::function<void()> onLoad,
                  std::function<void(const std::string&)> onError) override {
    const bool fills = draw(0, 1) != 0;
    post([=] {
      if (fills && onLoad) onLoad();
      if (!fills && onError) onError("No fill");
    });
  }
  void ShowBanner(const std::string&) override {}
  void HideBanner(bool) override {}

  // Reports once more to `count` listeners given earlier, drawn at random: a
  // late load, a late completed view.
  void replayOld(int count) {
    for (int i = 0; i < count; ++i) {
      std::lock_guard lock(mutex_);
      if (!loadListeners_.empty()) {
        const auto [id, listener] = loadListeners_[drawLocked(0, int(loadListeners_.size()) - 1)];
        postLocked([id, listener] { listener->OnAdLoaded(id); });
      }
      if (!showListeners_.empty()) {
        const auto [id, listener] = showListeners_[drawLocked(0, int(showListeners_.size()) - 1)];
        postLocked([id, listener] { listener->OnShowComplete(id, ShowCompletionState::Completed); });
      }
    }
  }
  // Waits until every report posted so far has been delivered.
  void drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
  }

  std::atomic<int> shows{0};
  std::atomic<int> delivered{0};

 private:
  struct Report {
    std::chrono::steady_clock::time_point due;
    std::function<void()> deliver;
  };
  int draw(int a, int b) {
    std::lock_guard lock(mutex_);
    return drawLocked(a, b);
  }
  int drawLocked(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }
  void post(std::function<void()> deliver) {
    std::lock_guard lock(mutex_);
    postLocked(std::move(deliver));
  }
  void postLocked(std::function<void()> deliver) {
    queue_.push_back({std::chrono::steady_clock::now() + std::chrono::microseconds(drawLocked(0, 20000)),
                      std::move(deliver)});
    wake_.notify_one();
  }
  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      if (queue_.empty()) continue;
      // The first report that is due, any of them: reports overtake each other.
      const auto now = std::chrono::steady_clock::now();
      std::size_t pick = queue_.size();
      for (std::size_t i = 0; i < queue_.size(); ++i)
        if (queue_[i].due <= now) {
          pick = i;
          break;
        }
      if (pick == queue_.size()) continue;
      std::function<void()> deliver = std::move(queue_[pick].deliver);
      queue_.erase(queue_.begin() + long(pick));
      ++busy_;
      lock.unlock();
      deliver();
      ++delivered;
      lock.lock();
      --busy_;
      if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::mt19937_64 random_;
  std::vector<Report> queue_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::pair<std::string, LoadListener*>> loadListeners_;
  std::vector<std::pair<std::string, ShowListener*>> showListeners_;
  std::vector<std::thread> workers_;
};

class AdCallbackThreads : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    previous_ = engine::Settings::SetStore(store);
    engine::MainThreadDispatcher::RunPending();
    engine::Http::SetBackend(nullptr);
    Admanager::Adsenabled = true;
    Admanager::isrewarded = false;
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Coins = 1000;
    // No primary ad units: every full-screen ad comes from the secondary network.
    for (const char* key : {Admanager::kSplashInterstitialIdsKey, Admanager::kInterstitialIdsKey,
                            Admanager::kRewardedIdsKey, Admanager::kBannerIdsKey})
      engine::Settings::SetString(key, "");
  }
  void TearDown() override {
    engine::ads::Networks::Set(nullptr, nullptr);
    engine::MainThreadDispatcher::RunPending();
    Admanager::Adsenabled = true;
    Admanager::isrewarded = false;
    engine::Settings::SetStore(previous_);
    ShellTest::TearDown();
  }

  std::shared_ptr<MainThreadStore> store = std::make_shared<MainThreadStore>();

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(AdCallbackThreads, EveryCallbackBodyRunsOnTheMainThreadAlsoAfterTheObjectsAreGone) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> offMain{0};
  int callbacks = 0;
  const auto body = [&] {
    if (std::this_thread::get_id() != main) ++offMain;
    ++callbacks;
  };
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto secondary = std::make_shared<ChaoticSecondary>(seed);
    engine::ads::Networks::Set(std::make_shared<fakeads::FakePrimary>(), secondary);
    std::mt19937_64 random(seed);
    const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    int64_t paid = 0;
    int64_t expected = UserPrefs::Coins;
    for (int i = 0; i < 400; ++i) {
      if (!Admanager::Instance) {
        shellobjects::EnsureAdmanager();
        GameObject::Create("Profile")->AddComponent<UserProfileManager>();
      }
      Admanager* ads = Admanager::Instance;
      if (chance(20)) ads->ShowRewardedvideo(body);
      if (chance(10)) ads->ShowInterstitial(body);
      if (chance(10) && UserProfileManager::instance) {
        // The profile's free coins: its own callback pays on the main thread.
        const int64_t before = UserPrefs::Coins;
        UserProfileManager::instance->RewardWatchVideoAd();
        paid += int64_t(UserPrefs::Coins) - before;
      }
      if (chance(3)) secondary->replayOld(2);
      if (chance(4)) {
        // The objects go as a scene change takes them; reports keep coming.
        GameObject::DestroyImmediate(Admanager::Instance->gameObject());
        if (UserProfileManager::instance) GameObject::DestroyImmediate(UserProfileManager::instance->gameObject());
      }
      const int64_t before = UserPrefs::Coins;
      step(std::uniform_int_distribution<int>(1, 40)(random) / 1000.0);
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
      const int64_t won = int64_t(UserPrefs::Coins) - before;
      EXPECT_EQ(won % Constants::AD_REWARD, 0) << "coins moved by " << won;
      expected += won;
    }
    // Everything is torn down; the last reports, and old ones again, arrive.
    if (Admanager::Instance) GameObject::DestroyImmediate(Admanager::Instance->gameObject());
    if (UserProfileManager::instance) GameObject::DestroyImmediate(UserProfileManager::instance->gameObject());
    secondary->replayOld(20);
    secondary->drain();
    const int64_t beforeLast = UserPrefs::Coins;
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(int64_t(UserPrefs::Coins), beforeLast) << "a reward paid after its panel was gone";
    EXPECT_GT(secondary->shows.load(), 10);
    EXPECT_GT(secondary->delivered.load(), 50);
    EXPECT_EQ(int64_t(UserPrefs::Coins), expected + paid);
    engine::ads::Networks::Set(nullptr, nullptr);
  }
  EXPECT_GT(callbacks, 10) << "too few callbacks ran to show anything";
  EXPECT_EQ(offMain.load(), 0) << "callback bodies ran off the main thread";
  EXPECT_EQ(store->offMain.load(), 0) << "the stored settings were used off the main thread";
}

}  // namespace
