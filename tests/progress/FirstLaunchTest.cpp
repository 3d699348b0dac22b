#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"

namespace {

using Values = std::map<std::string, engine::SettingsStore::Value, std::less<>>;

// Records what a store would hold on disk after each durable step: a write
// outside a batch, or a whole batch when it ends.
class StepRecorder final : public engine::SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override {
    auto it = live_.find(key);
    return it == live_.end() ? std::nullopt : std::optional<Value>(it->second);
  }
  void set(std::string_view key, const Value& value) override {
    live_.insert_or_assign(std::string(key), value);
    if (depth_ == 0) steps.push_back(live_);
  }
  void remove(std::string_view key) override {
    if (auto it = live_.find(key); it != live_.end()) live_.erase(it);
    if (depth_ == 0) steps.push_back(live_);
  }
  void beginBatch() override { ++depth_; }
  void endBatch() override {
    if (--depth_ == 0) steps.push_back(live_);
  }

  std::vector<Values> steps;

 private:
  Values live_;
  int depth_ = 0;
};

class FirstLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(FirstLaunchTest, WritesTheStartingValuesOnceAndNeverAgain) {
  EXPECT_EQ(int64_t(UserPrefs::Coins), 0) << "a fresh install reads 0 coins until the first launch";
  EXPECT_TRUE(WriteFirstLaunchValues());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 10000);
  EXPECT_EQ(std::string(UserPrefs::UserName), "Guest");
  EXPECT_EQ(int32_t(UserPrefs::Sound), 1);
  UserPrefs::Coins = 250;
  EXPECT_FALSE(WriteFirstLaunchValues());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 250) << "a later launch keeps the balance";
}

// The process may be killed after any durable step of the first launch: the
// next start must still end with the starting coins.
TEST_F(FirstLaunchTest, AKillAtAnyPointStillEndsWithTheStartingCoins) {
  auto recorder = std::make_shared<StepRecorder>();
  engine::Settings::SetStore(recorder);
  ASSERT_TRUE(WriteFirstLaunchValues());
  std::vector<Values> onDisk = {Values{}};  // killed before the first step
  onDisk.insert(onDisk.end(), recorder->steps.begin(), recorder->steps.end());

  for (std::size_t k = 0; k < onDisk.size(); ++k) {
    auto restarted = std::make_shared<engine::MemorySettingsStore>();
    for (const auto& [key, value] : onDisk[k]) restarted->set(key, value);
    engine::Settings::SetStore(restarted);
    WriteFirstLaunchValues();
    EXPECT_EQ(int64_t(UserPrefs::Coins), 10000) << "killed after durable step " << k;
    EXPECT_EQ(std::string(UserPrefs::UserName), "Guest") << "killed after durable step " << k;
  }
}

}  // namespace
