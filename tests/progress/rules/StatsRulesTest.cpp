/*
 * Follows the player's statistics from single deals to the stored line and back. Deals are folded
 * one after another into a Statistics value, which is then compared, encoded to one line of text
 * or turned into the tens average. Wins are those of team 1. Outcomes that cannot be counted leave
 * the value as it was, and lines that cannot be read give empty statistics with a problem text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/rules/StatsRules.h"

namespace {

using StatsRules::DealOutcome;
using StatsRules::Statistics;

DealOutcome deal(int seats, int mode, int winner, int32_t tens, int64_t stake, bool mindikot = false) {
  // Designated initializers have to stand in the order in which DealOutcome declares its fields,
  // so a new field goes in at its own place.
  return {.seats = seats, .mode = mode, .winnerTeam = winner, .mindikot = mindikot, .tensTaken = tens,
          .stake = stake};
}

Statistics play(const std::vector<DealOutcome>& deals) {
  Statistics s;
  // Recorded hands back the new statistics and the result is fed into the next call, so the order
  // of the deals matters for the runs.
  for (const DealOutcome& d : deals) s = StatsRules::Recorded(s, d);
  return s;
}

TEST(StatsRules, EachDealCountsUnderItsTableAndMode) {
  const Statistics s = play({deal(4, StatsRules::kHide, 1, 3, 100), deal(4, StatsRules::kHide, 2, 1, 100),
                             deal(6, StatsRules::kKatte, 1, 7, 500), deal(8, StatsRules::kHide, 2, 4, 1000),
                             deal(8, StatsRules::kKatte, 1, 16, 1000, true)});
  // The first index is the table: 0, 1 and 2 for 4, 6 and 8 seats. A TableRecord is deals played,
  // then deals won: two Hide deals at four seats with one won give {2, 1}.
  EXPECT_EQ(s.tables[0][StatsRules::kHide], (StatsRules::TableRecord{2, 1}));
  EXPECT_EQ(s.tables[0][StatsRules::kKatte], (StatsRules::TableRecord{0, 0}));
  EXPECT_EQ(s.tables[1][StatsRules::kKatte], (StatsRules::TableRecord{1, 1}));
  EXPECT_EQ(s.tables[2][StatsRules::kHide], (StatsRules::TableRecord{1, 0}));
  EXPECT_EQ(s.tables[2][StatsRules::kKatte], (StatsRules::TableRecord{1, 1}));
  EXPECT_EQ(s.played(), 5);
  EXPECT_EQ(s.won(), 3);
  // 3 + 1 + 7 + 4 + 16 = 31: tens taken in lost deals count too. The coins split by result: 100 +
  // 500 + 1000 won, 100 + 1000 lost.
  EXPECT_EQ(s.tensTaken, 31);
  EXPECT_EQ(s.coinsWon, 1600) << "the stake won on each won deal";
  EXPECT_EQ(s.coinsLost, 1100) << "the stake lost on each lost deal";
  EXPECT_EQ(s.mindikotsFor, 1);
  EXPECT_EQ(s.mindikotsAgainst, 0);
}

TEST(StatsRules, MindikotsCountForTheTeamThatMadeThem) {
  // The winner decides whose mindikot it is: two deals won by team 2 count against the player, the
  // one won by team 1 counts for.
  const Statistics s = play({deal(4, 0, 2, 0, 10, true), deal(4, 0, 2, 0, 10, true), deal(4, 0, 1, 4, 10, true)});
  EXPECT_EQ(s.mindikotsFor, 1);
  EXPECT_EQ(s.mindikotsAgainst, 2);
}

TEST(StatsRules, TheLongestRunOutlivesTheLossThatEndsIt) {
  // W W W L W W L W: runs of 3, 2 and 1.
  struct Step {
    int winner;
    int64_t current;
    int64_t longest;
  };
  const Step steps[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 0, 3}, {1, 1, 3}, {1, 2, 3}, {2, 0, 3}, {1, 1, 3}};
  Statistics s;
  for (const Step& step : steps) {
    // Only the winner changes from step to step, so the runs cannot depend on tens or stake. A
    // loss sets the current run to 0 and leaves the longest at 3.
    s = StatsRules::Recorded(s, deal(6, 1, step.winner, 3, 50));
    EXPECT_EQ(s.currentRun, step.current);
    EXPECT_EQ(s.longestRun, step.longest);
  }
}

TEST(StatsRules, AnOutcomeThatIsNoFinishedDealOfAKnownTableChangesNothing) {
  // The starting value already holds a deal, so an outcome that wiped the statistics would show up
  // as well as one that was added.
  const Statistics before = play({deal(4, 0, 1, 3, 100)});
  // Each outcome breaks a single field: seats, mode, winning team, tens or stake. Zero is no
  // winner either, as in a deal that has not ended.
  const DealOutcome bad[] = {deal(5, 0, 1, 3, 100), deal(2, 0, 1, 3, 100), deal(4, 2, 1, 3, 100),
                             deal(4, -1, 1, 3, 100), deal(4, 0, 0, 3, 100), deal(4, 0, 3, 3, 100),
                             deal(4, 0, 1, -1, 100), deal(4, 0, 1, 3, -5)};
  for (const DealOutcome& d : bad) {
    EXPECT_FALSE(StatsRules::IsCountable(d)) << d.seats << " " << d.mode << " " << d.winnerTeam;
    EXPECT_EQ(StatsRules::Recorded(before, d), before);
  }
}

TEST(StatsRules, TheStoredLineReadsBackAsWritten) {
  // The stake of 3,000,000,000 is beyond 32 bits, so the coins must be summed, written and read as
  // 64-bit numbers.
  const Statistics s =
      play({deal(4, 0, 1, 3, 100), deal(6, 1, 2, 2, 250, true), deal(8, 1, 1, 9, 3'000'000'000LL)});
  const std::string line = StatsRules::Encode(s);
  // After the version come played and won for each table and mode (twelve numbers), mindikots for
  // and against, tens (3 + 2 + 9 = 14), current and longest run, coins won and coins lost. A
  // change to this order makes lines already stored read wrongly.
  EXPECT_EQ(line, "1:1,1,0,0,0,0,1,0,0,0,1,1,0,1,14,1,1,3000000100,250");
  const StatsRules::Read read = StatsRules::Decode(line);
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.stats, s);
  EXPECT_EQ(StatsRules::Decode("").stats, Statistics{});
  EXPECT_EQ(StatsRules::Decode("").problem, "");
}

TEST(StatsRules, ALineNotInTheStoredFormReadsAsNoDealsAndSaysSo) {
  const std::string good = StatsRules::Encode(play({deal(4, 0, 1, 3, 100)}));
  // substr(2) cuts off the version with its colon, substr(3) the first number as well, so those
  // lines differ from a good one in a single place. The long number does not fit 64 bits.
  const std::string bad[] = {"garbage",
                             "2:" + good.substr(2),
                             "1:",
                             "1:1,2,3",
                             good + ",7",
                             good + ",",
                             "1:-1" + good.substr(3),
                             "1: 1" + good.substr(3),
                             "1:x" + good.substr(3),
                             "1:99999999999999999999" + good.substr(3)};
  for (const std::string& line : bad) {
    const StatsRules::Read read = StatsRules::Decode(line);
    EXPECT_EQ(read.stats, Statistics{}) << line;
    EXPECT_NE(read.problem, "") << line;
  }
}

TEST(StatsRules, TensPerDealHaveOneDecimalRoundedHalfUp) {
  struct Case {
    std::vector<int32_t> tens;
    const char* text;
  };
  // 4 / 3 gives 1.3 and 5 / 3 gives 1.7. One ten in 20 deals is exactly 0.05 and must go up to
  // 0.1, while 1 / 8 = 0.125 also ends at 0.1. No deals must give 0.0 without a division by zero.
  const Case cases[] = {{{}, "0.0"},     {{3}, "3.0"},        {{3, 2}, "2.5"},         {{1, 1, 2}, "1.3"},
                        {{2, 2, 1}, "1.7"}, {{0, 0, 0}, "0.0"}, {{16, 16, 16}, "16.0"}, {{1, 0, 0, 0, 0, 0, 0, 0}, "0.1"},
                        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0.1"}};
  for (const Case& c : cases) {
    Statistics s;
    for (int32_t t : c.tens) s = StatsRules::Recorded(s, deal(4, 0, 2, t, 10));
    EXPECT_EQ(StatsRules::TensPerDealText(s), c.text) << c.tens.size();
  }
}

}  // namespace
