// The expert's matches over worker threads: pair k plays from its own seed,
// so the figures are the same whatever the number of threads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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

// The last line is one JSON object that names the figures.
TEST(ExpertMatchRun, TheLastLineNamesTheFigures) {
  ExpertMatchOptions options;
  options.table.deckCount = 1;
  options.table.mode = Enums::GameMode::Hide;
  options.table.budget.playouts = 80;
  options.table.budget.maxLayouts = 16;
  options.pairs = 3;
  options.seed = 5;
  std::ostringstream out;
  RunExpertMatch(options, out);
  const std::string text = out.str();
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  const nlohmann::json j = nlohmann::json::parse(text.substr(start + 1, end - start));
  for (const char* key : {"pairs", "expertDealShare", "ciLow", "ciHigh", "expertTenShare", "medianMoveMs", "p99MoveMs"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["pairs"], 3);
  EXPECT_LE(j["ciLow"].get<double>(), j["expertDealShare"].get<double>());
  EXPECT_GE(j["ciHigh"].get<double>(), j["expertDealShare"].get<double>());
}

}  // namespace
