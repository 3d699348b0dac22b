// The shared knowledge and the card queries the strategies are written with.
#include <gtest/gtest.h>

#include "bots/rules/BotBrain.h"
#include "bots/rules/BotTestTable.h"
#include "engine/Random.h"

namespace bots::test {
namespace {

std::vector<int> ids(const SeatList& l) { return {l.begin(), l.end()}; }

TEST(BotKnowledge, SetUpMakesTeamsByParityAndNothingKnown) {
  BotKnowledge k;
  k.setUp(6);
  EXPECT_EQ(ids(k.Teams[0]), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(ids(k.Teams[1]), (std::vector<int>{1, 3, 5}));
  for (int pid = 1; pid <= 6; ++pid) {
    EXPECT_EQ(k.GetMangeliUttr(pid), 0);
    EXPECT_TRUE(k.noCards[std::size_t(pid - 1)].empty());
  }
  k.addToMangeliUtter(3, 5);
  EXPECT_EQ(k.GetMangeliUttr(5), 3);
  // Seat ids outside the table read as nothing and write nothing.
  k.addToMangeliUtter(2, 0);
  k.addInfo(2, 9);
  EXPECT_EQ(k.GetMangeliUttr(0), 0);
  EXPECT_EQ(k.GetMangeliUttr(9), 0);
}

TEST(BotKnowledge, AddInfoKeepsEachSuitOnceAndIgnoresTheDeadSuit) {
  BotKnowledge k;
  k.setUp(4);
  k.addInfo(3, 2);
  k.addInfo(3, 2);
  k.addInfo(0, 2);
  k.addInfo(-1, 2);
  EXPECT_EQ(k.noCards[1].size(), 2);
  EXPECT_TRUE(k.noCards[1].contains(3));
  EXPECT_TRUE(k.noCards[1].contains(0));
  EXPECT_FALSE(k.noCards[1].contains(-1));
}

TEST(BotKnowledge, IsKape) {
  BotKnowledge k;
  k.setUp(4);
  k.addInfo(3, 1);  // seat 1: void in hearts only
  k.addInfo(3, 2);  // seat 2: void in hearts and in spades
  k.addInfo(4, 2);
  const int spades = 4, hearts = 3;
  EXPECT_TRUE(k.isKape(hearts, 1, spades));
  EXPECT_FALSE(k.isKape(hearts, 2, spades));  // void in trump too
  EXPECT_FALSE(k.isKape(hearts, 1, hearts));  // hearts is trump: nobody trumps it
  EXPECT_FALSE(k.isKape(hearts, 3, spades));  // no void shown
  EXPECT_FALSE(k.isKape(hearts, 0, spades));  // no seat
  // Nobody holds the suit of a dead joker: every seat can trump it unless it
  // has shown a void in trump.
  EXPECT_TRUE(k.isKape(-1, 3, spades));
  EXPECT_FALSE(k.isKape(-1, 2, spades));
}

TEST(BotQueries, RemainingPartnersAndEnemiesWalkToTheLeader) {
  BotTestTable t(4, 1);
  t.hand("C2").leads();
  {
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    EXPECT_EQ(ids(b.GetRemainingPartnerIds(1)), (std::vector<int>{3}));
    EXPECT_EQ(ids(b.GetRemainingEnemyIds(1)), (std::vector<int>{2, 4}));
  }
  t.trick(3, "C5 C6");  // order 3, 4, 1, 2: after seat 1 only seat 2 is left
  {
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    EXPECT_EQ(ids(b.GetRemainingPartnerIds(1)), (std::vector<int>{}));
    EXPECT_EQ(ids(b.GetRemainingEnemyIds(1)), (std::vector<int>{2}));
    // From seat 0 the walk starts at seat 1 and stops before the leader.
    EXPECT_EQ(ids(b.GetRemainingPartnerIds(0)), (std::vector<int>{1}));
    EXPECT_EQ(ids(b.GetRemainingEnemyIds(0)), (std::vector<int>{2}));
  }
  // A leader id outside the table cannot make the walk endless.
  t.helper.firstPid = 0;
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_EQ(ids(b.GetRemainingEnemyIds(1)), (std::vector<int>{2, 4}));
  EXPECT_EQ(ids(b.GetRemainingPartnerIds(1)), (std::vector<int>{3}));  // one lap, without the bot itself
}

TEST(BotQueries, KapeOfSeatsStillToPlaySkipsTheBotItself) {
  BotTestTable t(6, 1);
  t.hand("C2").leads().trump('S').voids(1, "H").voids(4, "H").voids(3, "HS").voids(5, "H");
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_EQ(b.EnemyKape(3, 1), 4);    // seat 2 shows nothing, 4 can trump
  EXPECT_EQ(b.PartnerKape(3, 1), 5);  // seat 3 is void in trump too
  EXPECT_EQ(b.PartnerKape(3, 3), 5);
  EXPECT_EQ(b.EnemyKape(3, 4), 0);  // seat 6 shows nothing

  // Trick led by seat 3: from seat 0 the walk is seats 1 and 2, and the bot
  // itself (seat 1, void in hearts) is never the partner who trumps.
  BotTestTable led(6, 1);
  led.hand("C2").trump('S').voids(1, "H").trick(3, "H4 H5 H6 H7");
  BotDecision d2;
  const BotView ledView = led.view();
  BotBrain b2(ledView, d2);
  EXPECT_EQ(ids(b2.GetRemainingPartnerIds(0)), (std::vector<int>{1}));
  EXPECT_EQ(b2.PartnerKape(3, 0), 0);
}

struct CardQueryCase {
  const char* name;
  const char* hand;
  const char* expected;
};

TEST(BotQueries, GetMinCardNotMindiOf) {
  const CardQueryCase cases[] = {
      {"tens only: a ten", "H10 H10", "H10"},
      {"lowest that is not a ten", "H2 H10 HA", "H2"},
      {"the ten is skipped", "H10 HJ", "HJ"},
  };
  for (const auto& c : cases) {
    BotTestTable t;
    t.hand(c.hand);
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    EXPECT_EQ(cardName(b.GetMinCardNotMindiOf(3)), c.expected) << c.name;
    EXPECT_EQ(d.logCount, 0) << c.name;
  }
}

TEST(BotQueries, GetMaxCardThanTakesTheCheapestEqualOrHigher) {
  BotTestTable t;
  t.hand("H9 HQ HA");
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_EQ(cardName(b.GetMaxCardThan(CardValue(3, 11))), "HQ");
  EXPECT_EQ(cardName(b.GetMaxCardThan(CardValue(3, 12))), "HQ");  // an equal card played later wins

  BotTestTable low;
  low.hand("H9");
  BotDecision d2;
  const BotView lowView = low.view();
  BotBrain b2(lowView, d2);
  EXPECT_EQ(b2.GetMaxCardThan(CardValue(3, 11)), nullptr);
  EXPECT_EQ(b2.GetMaxCardThan(CardValue(2, 11)), nullptr);
  EXPECT_EQ(d2.logText(), (std::vector<std::string>{
                              "No Max Card Found Than 11 of 3",
                              "Trying To Choose Card Of Suit Than Does Not Exist : at GetMaxCardThan 2",
                          }));
}

TEST(BotQueries, CardQueriesOnAMissingSuitLogAndGiveNothing) {
  BotTestTable t;
  t.hand("C2 C5 H9");
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_EQ(b.GetMinCardOf(2), nullptr);
  EXPECT_EQ(b.GetMaxCardOf(2), nullptr);
  EXPECT_EQ(b.GetMinCardNotMindiOf(-1), nullptr);
  EXPECT_EQ(b.GetMindiOf(2), nullptr);
  EXPECT_EQ(b.GetMindiOf(1), nullptr);
  EXPECT_EQ(b.GetAnyCardOfSuit(0), nullptr);
  EXPECT_EQ(b.GetAnyMindi(), nullptr);  // no line
  EXPECT_EQ(d.logText(), (std::vector<std::string>{
                             "Trying To Choose Card Of Suit Than Does Not Exist : at GetMinCardOf 2",
                             "Trying To Choose Card Of Suit Than Does Not Exist : 2",
                             "Trying To Choose Card Of Suit Than Does Not Exist : at GetMinCardOf -1",
                             "Don't have this suit: 2",
                             "Don't have mindi of this suit: 1",
                             "Trying To Choose Card Of Suit Than Does Not Exist : 0",
                         }));
  EXPECT_EQ(cardName(b.GetMinCardOf(1)), "C2");
  EXPECT_EQ(cardName(b.GetMaxCardOf(1)), "C5");
}

TEST(BotQueries, MindiQueries) {
  BotTestTable t;
  t.hand("C4 D10 H10 H10");
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_EQ(cardName(b.GetMindiOf(3)), "H10");
  EXPECT_EQ(cardName(b.GetAnyMindi()), "D10");  // suits scanned from Clubs up
  EXPECT_EQ(cardName(b.GetMindi(3, true)), "H10");
  EXPECT_EQ(cardName(b.GetMindi(1, false)), "D10");
  EXPECT_TRUE(b.isAllMindiIn(3));
  EXPECT_TRUE(b.isAllMindiIn(4));  // not held
  EXPECT_FALSE(b.isAllMindiIn(1));
}

struct SuitQueryCase {
  const char* name;
  const char* hand;
  char trump;
  int minWithMindi, minNotMindi, minSuit;
};

TEST(BotQueries, ShortestSuitChoices) {
  const SuitQueryCase cases[] = {
      // Only the non-trump suit is made of tens: the passes part ways.
      {"tens-only side suit", "C10 S3 S8", 'S', 1, 4, 1},
      {"tie goes to the lower suit", "C2 C3 D4 D5 H6 H7 H8", 'C', 1, 2, 2},
      {"trump skipped while a side suit is left", "C2 S3 S4 S5", 'C', 1, 4, 4},
      {"jokers only", "X X", 'S', 0, 0, 0},
      {"no trump yet", "D3 D4 H9", '?', 3, 3, 3},
  };
  for (const auto& c : cases) {
    BotTestTable t;
    t.hand(c.hand).trump(c.trump);
    if (c.trump == '?') t.hakam = 0;
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    EXPECT_EQ(b.GetMinCardWithMindiSuit(), c.minWithMindi) << c.name;
    EXPECT_EQ(b.GetMinCardSuitNotMindi(), c.minNotMindi) << c.name;
    EXPECT_EQ(b.GetMinCardSuit(), c.minSuit) << c.name;
  }
}

struct LowestCase {
  const char* name;
  const char* hand;
  char trump;
  const char* expected;
};

TEST(BotQueries, GetLowestCardNotMindi) {
  const LowestCase cases[] = {
      {"cheapest plain card outside trump", "C9 D4 H7 S2", 'S', "D4"},
      {"equal ranks: lower suit", "C5 D5 S2", 'S', "C5"},
      {"an ace only when nothing cheaper outside trump (step 2)", "CA D10 S4", 'S', "CA"},
      {"highest side suit's ace", "CA DA S4", 'S', "DA"},
      {"then a low trump (step 3)", "C10 D10 S4", 'S', "S4"},
      {"a ten only when all are tens (step 4)", "C10 D10 D10 S10", 'S', "C10"},
      {"jokers only: a joker", "X", 'S', "X"},
      {"tens and jokers: a ten", "X H10", 'S', "H10"},
  };
  for (const auto& c : cases) {
    BotTestTable t;
    t.hand(c.hand).trump(c.trump);
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    EXPECT_EQ(cardName(b.GetLowestCardNotMindi()), c.expected) << c.name;
    EXPECT_EQ(d.logCount, 0) << c.name;
  }
}

TEST(BotQueries, AskedSuitQueries) {
  // Four seats, bot 1 leads: partner 3, enemies 2 and 4.
  BotTestTable t(4, 1);
  t.hand("C2 C3 C4 D5 D6 H7 H8 H9 S2").leads().asked(3, 'D').asked(2, 'H').asked(4, 'S');
  BotDecision d;
  const BotView view = t.view();
  BotBrain b(view, d);
  EXPECT_TRUE(b.PartnerMangeliContaints(2, 1));
  EXPECT_FALSE(b.PartnerMangeliContaints(3, 1));
  EXPECT_TRUE(b.isEnemyMageliUttr(3));
  EXPECT_TRUE(b.isEnemyMageliUttr(4));
  EXPECT_FALSE(b.isEnemyMageliUttr(2));
  EXPECT_EQ(b.GetPartersMangeliUtterSuit(), 2);
  // Shortest suit no enemy asked for: spades (1 card) and hearts are asked.
  EXPECT_EQ(b.GetMinCardSuitNotEnemyMageliUttr(), 2);
  BotTestTable t2(4, 1);
  t2.hand("C2 C3 C4 D5 D6 H7 H8 H9 S2").leads().asked(3, 'S');
  BotDecision d2;
  const BotView t2View = t2.view();
  BotBrain b2(t2View, d2);
  EXPECT_EQ(b2.GetPartersMangeliUtterSuit(), 4);  // highest suit a partner asked for
}

TEST(BotQueries, PartnerKapeSuitByTableSize) {
  // Six seats, no voids: nothing for the partners, the lowest side suit is safe.
  BotTestTable six(6, 1);
  six.hand("D4 D9 H2 S5").leads().trump('S');
  BotDecision d;
  const BotView view = six.view();
  BotBrain b(view, d);
  EXPECT_EQ(b.GetPartnerKapeSuit(), 0);
  EXPECT_EQ(b.GetEnemyNotKapeSuit(), 2);

  // Six seats, order after the bot: E0=2, P0=3, E1=4, P1=5, E2=6.
  BotTestTable a(6, 1);
  a.hand("D4 H2 S5").leads().trump('S').voids(3, "H").voids(3, "D").voids(4, "D");
  BotDecision da;
  const BotView aView = a.view();
  BotBrain ba(aView, da);
  // Hearts: P0 trumps and no enemy after P0 can (first pass).
  EXPECT_EQ(ba.GetPartnerKapeSuit6Player(), 3);
  // Diamonds: enemy 4 can trump it, so the lowest safe side suit is hearts.
  EXPECT_EQ(ba.GetEnemyNotKapeSuit(), 3);

  BotTestTable p1(6, 1);
  p1.hand("D4 H2 S5").leads().trump('S').voids(5, "D").voids(4, "H").voids(3, "H");
  BotDecision dp;
  const BotView p1View = p1.view();
  BotBrain bp(p1View, dp);
  // Hearts fails the first pass (E1 trumps after P0); diamonds passes the
  // second: P1 trumps and E2 cannot.
  EXPECT_EQ(bp.GetPartnerKapeSuit6Player(), 2);

  // Eight seats: never a partner suit.
  BotTestTable eight(8, 1);
  eight.hand("D4 H2 S5").leads().trump('S').voids(3, "H").voids(5, "H").voids(7, "H");
  BotDecision d8;
  const BotView eightView = eight.view();
  BotBrain b8(eightView, d8);
  EXPECT_EQ(b8.GetPartnerKapeSuit(), 0);
}

TEST(BotQueries, RandomPicksDrawInOrderAndNeverHideAJoker) {
  BotTestTable t;
  t.hand("X C2 C3 H4");
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::seed(seed);
    BotDecision d;
    const BotView view = t.view();
    BotBrain b(view, d);
    const CardValue* c = b.GetAnyCardThanJoker();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isJoker());
    // Suit first (two non-empty suits), then a card of it.
    engine::Random::seed(seed);
    const int suitPick = engine::Random::Range(0, 2);
    const int cardPick = engine::Random::Range(0, suitPick == 0 ? 2 : 1);
    EXPECT_EQ(cardName(c), suitPick == 0 ? (cardPick == 0 ? "C2" : "C3") : "H4");
  }
  BotTestTable jokers;
  jokers.hand("X X");
  BotDecision d;
  const BotView view = jokers.view();
  BotBrain b(view, d);
  EXPECT_EQ(b.GetAnyCardThanJoker(), nullptr);
  EXPECT_EQ(d.logText(), std::vector<std::string>{"No Cards Found at GetAnyCardThanJoker"});
  EXPECT_TRUE(b.GetAnyCard()->isJoker());
}

}  // namespace
}  // namespace bots::test
