/*
 * Checks the saved player preferences from both sides: the UserPrefs properties that are read and
 * assigned like variables, and the Settings keys their values lie under. A test writes through one
 * side and reads through the other, so a wrong key, kind or conversion shows up. Settings is
 * global, so the fixture swaps in a memory store around each test and no value passes to the next.
 * The later tests pin down the coin balance: how a write is held between 0 and the largest 32-bit
 * value, and how a float found under the same key is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/Settings.h"
#include "progress/UserPrefs.h"

namespace {

using engine::Settings;

// Each test starts from an empty store.
class UserPrefsTest : public ::testing::Test {
 protected:
  // SetStore hands back the store it replaces. It is kept so that TearDown can reinstall it;
  // otherwise later tests would run on this one.
  void SetUp() override { previous_ = Settings::SetStore(std::make_shared<engine::MemorySettingsStore>()); }
  void TearDown() override { Settings::SetStore(previous_); }

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

struct IntProperty {
  // A reference to the real property. It can be const and still be assigned, because assigning
  // changes the store and not the property object.
  const prefs::IntPref& pref;
  const char* key;
};

// The keys are the save data's format: a property reading another key would
// lose the player's stored value.
const IntProperty kIntProperties[] = {
    {UserPrefs::CardFace, "card_Face"},
    {UserPrefs::CardBack, "card_Back"},
    {UserPrefs::Background, "bg"},
    {UserPrefs::Tabel, "table"},
    {UserPrefs::GamesPlayed, "games_played"},
    {UserPrefs::GamesWon, "games_won"},
    {UserPrefs::Sound, "sound"},
    {UserPrefs::Notification, "notification"},
    {UserPrefs::RateUs, "rate"},
    {UserPrefs::LastRewardedDay, "LastRewardedDay"},
};

TEST_F(UserPrefsTest, FreshStoreReadsZeroAndEmpty) {
  for (const auto& p : kIntProperties) EXPECT_EQ(int32_t(p.pref), 0) << p.key;
  EXPECT_EQ(std::string(UserPrefs::UserName), "");
  EXPECT_EQ(std::string(UserPrefs::Language), "");
  const int64_t coins = UserPrefs::Coins;
  EXPECT_EQ(coins, 0);
  EXPECT_FALSE(Settings::HasKey("coin")) << "reading must not write";
}

TEST_F(UserPrefsTest, EachPropertyUsesItsKeyAndKind) {
  // The values run from 11 to 20, all different and none equal to the 0 of an unset key. If
  // CardBack shared CardFace's key, CardFace would read 12 in the second loop instead of 11.
  int32_t value = 11;
  for (const auto& p : kIntProperties) {
    p.pref = value;
    EXPECT_EQ(Settings::GetInt(p.key), value) << p.key;
    ++value;
  }
  // Written last: no property overwrote another one's key.
  value = 11;
  for (const auto& p : kIntProperties) EXPECT_EQ(int32_t(p.pref), value++) << p.key;

  UserPrefs::UserName = "Guest";
  UserPrefs::Language = "Gujarati";
  EXPECT_EQ(Settings::GetString("name"), "Guest");
  EXPECT_EQ(Settings::GetString("language"), "Gujarati");
  EXPECT_TRUE(UserPrefs::UserName == "Guest");

  UserPrefs::Coins = Constants::INIT_CHIPS;
  EXPECT_EQ(Settings::GetInt("coin"), 10000) << "the balance is stored as an exact integer";
  EXPECT_FALSE(Settings::HasKey("Coins"));
}

TEST_F(UserPrefsTest, AssigningOnePropertyToAnotherCopiesTheValue) {
  UserPrefs::CardFace = 5;
  // The assignment has to pass the stored number on, not copy the property object. The write of 2
  // then shows that the two are still separate.
  UserPrefs::CardBack = UserPrefs::CardFace;
  UserPrefs::CardBack = 2;
  EXPECT_EQ(int32_t(UserPrefs::CardFace), 5);
  EXPECT_EQ(Settings::GetInt("card_Back"), 2);

  UserPrefs::UserName = "Asha";
  UserPrefs::Language = UserPrefs::UserName;
  EXPECT_EQ(Settings::GetString("language"), "Asha");
}

TEST_F(UserPrefsTest, ReadAddWriteChangesCounters) {
  UserPrefs::GamesPlayed = UserPrefs::GamesPlayed + 1;
  UserPrefs::GamesPlayed = UserPrefs::GamesPlayed + 1;
  EXPECT_EQ(Settings::GetInt("games_played"), 2);

  UserPrefs::Coins = 50;
  UserPrefs::Coins = UserPrefs::Coins + Constants::AD_REWARD;
  const int64_t coins = UserPrefs::Coins;
  EXPECT_EQ(coins, 550);
}

TEST_F(UserPrefsTest, CoinsWrites) {
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int64_t balance;
    int64_t change;
    int64_t reads;
  };
  // A float cannot hold 2^24 + 1, and near 2^27 its steps are 16 wide, so these sums would be
  // rounded if the balance passed through one. Cut to 32 bits, both 2^32 + 5 and -2^32 + 5 would
  // become 5.
  const Case cases[] = {
      {"a spend larger than the balance leaves 0", 50, -100, 0},
      {"spending exactly the balance leaves 0", 100, -100, 0},
      {"one coin above 2^24 is kept", 1 << 24, 1, (1 << 24) + 1},
      {"a thousand coins on 2^27 are kept", 134217728, 1000, 134218728},
      {"a thousand coins on a billion are kept", 1000000000, 1000, 1000001000},
      {"the largest 32-bit value", 0, kInt32Max, kInt32Max},
      {"past the 32-bit range is held, not wrapped to a loss", kInt32Max, 1000, kInt32Max},
      {"far past the range is held, not reduced to its low bits", 0, (int64_t(1) << 32) + 5, kInt32Max},
      {"far below the range is 0, not its low bits", 0, -(int64_t(1) << 32) + 5, 0},
      {"spending from the held maximum", kInt32Max, -1000, kInt32Max - 1000},
  };
  for (const auto& c : cases) {
    UserPrefs::Coins = c.balance;
    UserPrefs::Coins = UserPrefs::Coins + c.change;
    const int64_t coins = UserPrefs::Coins;
    EXPECT_EQ(coins, c.reads) << c.what;
    EXPECT_EQ(Settings::GetInt("coin"), c.reads) << c.what;
  }
}

TEST_F(UserPrefsTest, ABalanceStoredAsAFloatIsReadTruncatedTowardZero) {
  struct Case {
    float stored;
    int64_t reads;
  };
  // Reading does not clamp at 0 as writing does: -3.7 gives -3. Converting NaN or an out-of-range
  // float to an integer is undefined in C++, so those need fixed results.
  const Case cases[] = {
      {12.9f, 12},
      {0.99f, 0},
      {-3.7f, -3},  // toward zero, not down
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<int64_t>::max()},
      {-3e38f, std::numeric_limits<int64_t>::min()},
  };
  for (const auto& c : cases) {
    Settings::SetFloat("coin", c.stored);
    const int64_t coins = UserPrefs::Coins;
    EXPECT_EQ(coins, c.reads) << "stored " << c.stored;
  }

  // The next change stores the balance as an integer.
  Settings::SetFloat("coin", 16777216.0f);
  UserPrefs::Coins = UserPrefs::Coins + 1;
  EXPECT_EQ(Settings::GetInt("coin"), 16777217);
}

}  // namespace
