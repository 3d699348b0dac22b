#pragma once
// One strategy example as a row of a table: the table, the expected card, the
// strategy that picked it, the exact debug-log lines and the effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bots/rules/BotTestTable.h"

namespace bots::test {

struct StrategyCase {
  const char* name;
  int n = 4;
  int seat = 1;
  char trump = '-';
  const char* hand = "";
  // 0: the bot leads; otherwise the seat that led `trick`.
  int leader = 0;
  const char* trick = "";
  const char* unplayed = "";
  // "2:H 4:HS": seat 2 failed to follow hearts, seat 4 hearts and spades.
  const char* voids = "";
  // "3:D": seat 3 asked for diamonds.
  const char* asked = "";
  int handsPlayed = 1;
  Enums::GameMode mode = Enums::GameMode::Katte;

  const char* card = "-";
  const char* strategy = "";
  std::vector<std::string> log = {};
  int askedSuit = 0;
  int missingSuit = BotDecision::kNoSuit;
  int declaredHakam = 0;
  bool chat = false;
  bool openHiddenCard = false;
};

inline void setUpTable(BotTestTable& t, const StrategyCase& c) {
  t.hand(c.hand);
  if (c.leader == 0)
    t.leads();
  else
    t.trick(c.leader, c.trick);
  t.unplayed(c.unplayed);
  for (const auto& w : words(c.voids)) t.voids(w[0] - '0', std::string_view(w).substr(2));
  for (const auto& w : words(c.asked)) t.asked(w[0] - '0', w[2]);
  t.hakam = c.trump == '-' ? 0 : suitOf(c.trump);
  t.handsPlayed = c.handsPlayed;
  t.mode = c.mode;
  if (c.mode == Enums::GameMode::Hide && t.hideCardPlayer == 0) t.hideCardPlayer = 3;
}

inline void expectDecision(const StrategyCase& c, const BotDecision& d) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(cardName(d.card), c.card);
  EXPECT_STREQ(d.strategy, c.strategy);
  EXPECT_EQ(d.logText(), c.log);
  EXPECT_EQ(d.askedSuit, c.askedSuit);
  EXPECT_EQ(d.missingSuit, c.missingSuit);
  EXPECT_EQ(d.declaredHakam, c.declaredHakam);
  EXPECT_EQ(d.chat != nullptr, c.chat);
  if (c.chat && d.chat != nullptr) {
    EXPECT_STREQ(d.chat, "It's Time For Hakam");
  }
  EXPECT_EQ(d.openHiddenCard, c.openHiddenCard);
  EXPECT_EQ(d.logDropped, 0);
}

// Runs ChooseCard (or another entry) on the row's table and checks the row.
inline void runCases(std::span<const StrategyCase> cases,
                     const std::function<BotDecision(const BotView&)>& decide = ChooseCard) {
  for (const auto& c : cases) {
    BotTestTable t(c.n, c.seat);
    setUpTable(t, c);
    expectDecision(c, decide(t.view()));
  }
}

}  // namespace bots::test
