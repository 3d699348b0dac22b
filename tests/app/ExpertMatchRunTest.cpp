// The expert's matches over worker threads: pair k plays from its own seed,
// so the figures are the same whatever the number of threads.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ExpertMatchRun.h"

namespace {

TEST(ExpertMatchRun, TheFiguresAreTheSameWhateverTheThreads) {
  ExpertMatchOptions options;
  options.table.deckCount = 1;
  options.table.budget.playouts = 200;
  options.table.budget.maxLayouts = 40;
  options.pairs = 6;
  options.seed = 11;
  std::ostringstream one, three;
  options.jobs = 1;
  const bots::MatchSummary a = RunExpertMatch(options, one);
  options.jobs = 3;
  const bots::MatchSummary b = RunExpertMatch(options, three);
  EXPECT_EQ(a.pairs, 6);
  EXPECT_EQ(b.pairs, a.pairs);
  EXPECT_EQ(b.dealShare, a.dealShare);
  EXPECT_EQ(b.tenShare, a.tenShare);
  EXPECT_EQ(b.coinShare, a.coinShare);
  EXPECT_EQ(b.moves, a.moves);
  EXPECT_EQ(b.playoutsPerMove, a.playoutsPerMove);
}

}  // namespace
