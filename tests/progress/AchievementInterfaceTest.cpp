/*
 * Checks how achievement counters change the JSON record stored under their key. Each case writes
 * a record to the settings, calls Increment or Decrement and compares the stored text character by
 * character, so key order and the quoted values matter too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Settings.h"
#include "progress/panels/AchievementInterface.h"

namespace {

class AchievementInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty in-memory store replaces the current one, which TearDown puts back, so records do
    // not pass between tests.
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(AchievementInterfaceTest, CounterWithoutRecordStaysAbsent) {
  // Neither call may create a record where there was none.
  AchievementInterface::Increment("welcome");
  AchievementInterface::Decrement("welcome");
  EXPECT_FALSE(engine::Settings::HasKey("welcome"));
}

TEST_F(AchievementInterfaceTest, RecordsAreRewrittenInTheirExactForm) {
  struct Case {
    const char* stored;
    bool increment;
    const char* expected;
  };
  // An increment adds 1 and keeps the claimed state. A decrement takes 10, stops at 0 and clears
  // the claim: 25 becomes 15, and 4 becomes 0 rather than -6. A progress that is a bare number
  // instead of a string counts as unreadable.
  const Case cases[] = {
      {R"({"progress":"3","isClaimed":"False"})", true, R"({"progress":"4","isClaimed":"False"})"},
      // Anything but "False" counts as claimed.
      {R"({"progress":"9","isClaimed":"yes"})", true, R"({"progress":"10","isClaimed":"True"})"},
      {R"({"progress":"25","isClaimed":"True"})", false, R"({"progress":"15","isClaimed":"False"})"},
      {R"({"progress":"4","isClaimed":"True"})", false, R"({"progress":"0","isClaimed":"False"})"},
      // Unreadable records are left as they were.
      {"not json", true, "not json"},
      {R"({"progress":3,"isClaimed":"False"})", true, R"({"progress":3,"isClaimed":"False"})"},
  };
  for (const Case& c : cases) {
    engine::Settings::SetString("won10", c.stored);
    if (c.increment)
      AchievementInterface::Increment("won10");
    else
      AchievementInterface::Decrement("won10");
    EXPECT_EQ(engine::Settings::GetString("won10"), c.expected) << c.stored;
  }
}

}  // namespace
