/*
 * Checks three separate steps of the quests: turning a stored record and a goal into what a row
 * shows, drawing random positions from a pool, and writing and reading the drawn list as text.
 * Positions count from 0 and stay below the pool size. The reader has to accept what the writer
 * makes and refuse text that does not fit the current pool.
 */
#include "progress/rules/QuestRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace {

using QuestRules::Record;

TEST(QuestRules, RowShowsTheCounterUpToItsGoalAndOffersTheClaimOnlyWhenDoneAndUnclaimed) {
  struct Case {
    const char* what;
    std::optional<Record> stored;
    int32_t goal;
    int32_t shown;
    bool done, claimable;
    std::optional<Record> rewrite;
  };
  // A rewrite is wanted when the stored record is missing or out of range. 12 of 10 gives back
  // {10, false}; 14 of 10 gives {10, true}, so the claim mark outlives the correction. An empty
  // rewrite means the store can stay as it is.
  const Case cases[] = {
      {"no record yet", std::nullopt, 5, 0, false, false, Record{0, false}},
      {"under way", Record{3, false}, 10, 3, false, false, std::nullopt},
      {"at the goal", Record{10, false}, 10, 10, true, true, std::nullopt},
      {"12 of 10", Record{12, false}, 10, 10, true, true, Record{10, false}},
      {"claimed, counted on", Record{14, true}, 10, 10, true, false, Record{10, true}},
      {"a goal of 0 is never reached at 0", Record{0, false}, 0, 0, false, false, std::nullopt},
      {"a negative counter reads 0", Record{-4, true}, 5, 0, false, false, Record{0, true}},
  };
  for (const Case& c : cases) {
    const QuestRules::RowState row = QuestRules::RowFor(c.stored, c.goal);
    EXPECT_EQ(row.shown, c.shown) << c.what;
    EXPECT_EQ(row.isDone, c.done) << c.what;
    EXPECT_EQ(row.claimable, c.claimable) << c.what;
    // This has to be an ASSERT: the lines below dereference row.rewrite, which may be done only
    // when it holds a record.
    ASSERT_EQ(row.rewrite.has_value(), c.rewrite.has_value()) << c.what;
    if (c.rewrite) {
      EXPECT_EQ(row.rewrite->progress, c.rewrite->progress) << c.what;
      EXPECT_EQ(row.rewrite->isClaimed, c.rewrite->isClaimed) << c.what;
    }
  }
}

TEST(QuestRules, DrawTakesDifferentPositionsOfThePoolAndEndsForSmallPools) {
  // The fixed seed keeps the 200 draws the same from run to run, so the check that all eight
  // positions turn up does not depend on luck.
  engine::Random::seed(11);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const std::vector<int32_t> d = QuestRules::Draw(8);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(std::set<int32_t>(d.begin(), d.end()).size(), 3u);
    for (int32_t p : d) {
      EXPECT_GE(p, 0);
      EXPECT_LT(p, 8);
      seen.insert(p);
    }
  }
  EXPECT_EQ(seen.size(), 8u) << "every position can be drawn";
  EXPECT_EQ(QuestRules::Draw(2).size(), 2u);
  EXPECT_TRUE(QuestRules::Draw(0).empty());
}

TEST(QuestRules, StoredListIsReadInItsOrderAndRefusedWhenItCannotNameThreeQuests) {
  EXPECT_EQ(QuestRules::ListText({4, 0, 7}), "4,0,7");
  struct Case {
    const char* text;
    int32_t pool;
    std::vector<int32_t> positions;  // empty: refused
  };
  // The pool sets how many entries are needed: "1,0" is enough for a pool of 2, "4,0" is too short
  // for a pool of 8. A fourth entry is left out, and 8 is refused because positions end at 7.
  const Case cases[] = {
      {"4,0,7", 8, {4, 0, 7}},
      {"4,0,7,2", 8, {4, 0, 7}},
      {"1,0", 2, {1, 0}},
      {"4,0", 8, {}},
      {"", 8, {}},
      {"4,x,7", 8, {}},
      {"4, 0,7", 8, {}},
      {"4,0,8", 8, {}},
      {"-1,0,7", 8, {}},
      {"4,4,7", 8, {}},
      {"99999999999,0,7", 8, {}},
  };
  for (const Case& c : cases) {
    const QuestRules::ParsedList parsed = QuestRules::ParseList(c.text, c.pool);
    EXPECT_EQ(parsed.positions, c.positions) << c.text;
    EXPECT_EQ(parsed.problem.empty(), !c.positions.empty()) << c.text << ": " << parsed.problem;
  }
}

}  // namespace
