#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"

TEST(FirstLaunchTest, WritesTheStartingValuesOnceAndNeverAgain) {
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 0) << "a fresh install reads 0 coins until the first launch";
  EXPECT_TRUE(WriteFirstLaunchValues());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 10000);
  EXPECT_EQ(std::string(UserPrefs::UserName), "Guest");
  EXPECT_EQ(int32_t(UserPrefs::Sound), 1);
  UserPrefs::Coins = 250;
  EXPECT_FALSE(WriteFirstLaunchValues());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 250) << "a later launch keeps the balance";
  engine::Settings::SetStore(previous);
}
