/*
 * Runs the rate-us decision over a table of game counts and flags, checking both the answer and
 * the flag it leaves behind.
 */
#include <gtest/gtest.h>

#include "table/BoardManager.h"

namespace {

TEST(RateUsPrompt, EveryFifthDealUntilRatedThenEveryHundredth) {
  struct Case {
    int gamesPlayed;
    int flag;
    bool shown;
    int flagAfter;
  };
  // With the flag at 1, 99 games show nothing and keep it, while 100 games show the prompt and
  // reset it to 0.
  const Case cases[] = {
      {4, 0, false, 0},  {5, 0, true, 0},   {10, 0, true, 0},  {5, 1, false, 1},
      {99, 1, false, 1}, {100, 1, true, 0}, {200, 1, true, 0}, {100, 0, true, 0},
  };
  for (const Case& c : cases) {
    // A copy, because the call may change the flag and the messages print the starting value.
    int flag = c.flag;
    EXPECT_EQ(BoardManager::shouldShowRateUs(c.gamesPlayed, flag), c.shown) << c.gamesPlayed << " " << c.flag;
    EXPECT_EQ(flag, c.flagAfter) << c.gamesPlayed << " " << c.flag;
  }
}

}  // namespace
