/*
 * Checks the chest's stage steps, stage lists and time texts with fixed inputs and no setup, so
 * the tests share nothing; a stored value out of range must still give a usable one, plus a
 * problem text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progress/rules/ChestRules.h"

namespace {

TEST(ChestRules, StoredStagesOutsideTheSixReadAsTheNearestAndSaySo) {
  struct Case {
    int32_t stored;
    int32_t stage;
    bool problem;
  };
  // 5 and 6 stand on both sides of the last stage: 5 is taken as it is, 6 and 1000 read as 5 with
  // a problem. INT32_MIN must come out as 0 just like -1.
  const Case cases[] = {{0, 0, false},   {3, 3, false}, {5, 5, false},       {6, 5, true},
                        {1000, 5, true}, {-1, 0, true}, {INT32_MIN, 0, true}};
  for (const Case& c : cases) {
    const ChestRules::Stage s = ChestRules::CheckedStage(c.stored);
    EXPECT_EQ(s.stage, c.stage) << c.stored;
    EXPECT_EQ(!s.problem.empty(), c.problem) << c.stored;
  }
}

TEST(ChestRules, TheStagesRiseAndTheLastOneRepeats) {
  std::vector<int32_t> seen;
  int32_t stage = 0;
  for (int i = 0; i < 8; ++i) {
    seen.push_back(stage);
    stage = ChestRules::NextStage(stage);
  }
  // The last stage leads to itself: after 4 comes 5, and the two further steps stay at 5.
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 5, 5}));
}

TEST(ChestRules, StageListsThatAreNotSixPositiveEntriesEachGiveTheDefaults) {
  const std::vector<int32_t> six = {10, 20, 30, 40, 50, 60};
  const ChestRules::Stages own = ChestRules::CheckedStages(six, six);
  EXPECT_EQ(own.rewards, six);
  EXPECT_EQ(own.problem, "");
  const std::vector<int32_t> five = {10, 20, 30, 40, 50};
  const std::vector<int32_t> zero = {10, 20, 0, 40, 50, 60};
  // One faulty list replaces both: with {five, six} the sound minutes are dropped too, so rewards
  // and minutes come from the same set.
  const std::pair<std::vector<int32_t>, std::vector<int32_t>> bad[] = {
      {five, six}, {six, five}, {{}, {}}, {zero, six}, {six, zero}};
  for (const auto& [rewards, minutes] : bad) {
    const ChestRules::Stages s = ChestRules::CheckedStages(rewards, minutes);
    EXPECT_EQ(s.rewards, (std::vector<int32_t>{50, 100, 150, 200, 400, 800}));
    EXPECT_EQ(s.minutes, (std::vector<int32_t>{1, 2, 3, 5, 10, 20}));
    EXPECT_FALSE(s.problem.empty());
  }
}

TEST(ChestRules, TheCountdownAndTheTilesWriteMinutesAndSeconds) {
  EXPECT_EQ(ChestRules::TimeLeftText(300), "05:00");
  EXPECT_EQ(ChestRules::TimeLeftText(59), "00:59");
  EXPECT_EQ(ChestRules::TimeLeftText(0), "00:00");
  EXPECT_EQ(ChestRules::TimeLeftText(-3), "00:00");
  // 1199 = 19 * 60 + 59.
  EXPECT_EQ(ChestRules::TimeLeftText(1199), "19:59");
  EXPECT_EQ(ChestRules::StageWaitText(1), "1:00");
  EXPECT_EQ(ChestRules::StageWaitText(20), "20:00");
}

}  // namespace
