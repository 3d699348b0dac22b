// The expert player: it plays only legal cards, takes what is plainly there
// to take, and decides on what its seat may see alone: dealing the cards it
// cannot see differently among the other seats never changes its choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "bots/rules/DealState.h"
#include "bots/rules/ExpertLayouts.h"
#include "bots/rules/ExpertMatch.h"
#include "bots/rules/ExpertPlayer.h"
#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace bots::test {
namespace {

using Enums::GameMode;

struct TableKind {
  int deckCount;
  bool hasJoker;
  GameMode mode;
};

constexpr TableKind kTables[] = {
    {1, false, GameMode::Katte}, {1, false, GameMode::Hide}, {2, true, GameMode::Katte},
    {2, true, GameMode::Hide},   {3, true, GameMode::Hide},  {4, true, GameMode::Katte},
};

ExpertBudget smallBudget() {
  ExpertBudget b;
  b.playouts = 60;
  b.firstLayouts = 6;
  b.maxLayouts = 12;
  return b;
}

DealState freshDeal(const TableKind& t, uint64_t seed) {
  engine::ScopedRandomSeed scope(seed);
  RemainingCards lists;
  Deck deck(t.deckCount, t.hasJoker, lists);
  std::vector<CardValue> stock;
  for (const CardValue* c : deck.cardValuesList()) stock.push_back(*c);
  DealState d;
  d.deal(t.deckCount, t.hasJoker, t.mode, int(seed % 4) + 1, stock);
  return d;
}

int indexOf(const DealState& d, int seat, const CardValue& card) {
  const auto hand = d.hand(seat);
  for (std::size_t i = 0; i < hand.size(); ++i)
    if (*hand[i] == card) return int(i);
  return -1;
}

// Plays the expert's choice for the seat in turn, checking it is legal.
void playExpert(DealState& d, uint64_t seed, const ExpertBudget& budget) {
  const int seat = d.toPlay();
  ExpertDecision e = ExpertChooseCard(d.view(seat), seed, budget);
  if (e.openHiddenCard) {
    ASSERT_TRUE(d.legal().openHiddenCard);
    d.openHidden();
    e = ExpertChooseCard(d.view(seat), seed, budget);
  }
  ASSERT_TRUE(e.hasCard);
  const int at = indexOf(d, seat, e.card);
  ASSERT_GE(at, 0) << "a card the seat does not hold";
  const HumanRules::TurnCards legal = d.legal();
  ASSERT_TRUE(legal.playable.test(std::size_t(at))) << "an illegal card";
  if (legal.owesHakam) {
    EXPECT_EQ(e.declaredHakam, e.card.isJoker() ? e.declaredHakam : e.card.Suit);
    EXPECT_EQ(e.reason, ExpertReason::CallsTrump);
  }
  d.play(at, e.declaredHakam);
}

TEST(ExpertPlayer, PlaysOnlyLegalCardsAndEveryDealEnds) {
  for (const TableKind& t : kTables) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      DealState d = freshDeal(t, seed * 7919);
      if (d.mustHide()) {
        const ExpertDecision h = ExpertChooseCardToHide(d.view(d.dealer()), seed, smallBudget());
        ASSERT_TRUE(h.hasCard);
        EXPECT_FALSE(h.card.isJoker());
        d.hide(indexOf(d, d.dealer(), h.card));
      }
      // The odd seats play as experts, the even ones as the classic players.
      while (!d.over()) {
        if (d.toPlay() & 1)
          playExpert(d, seed, smallBudget());
        else
          d.playClassic();
        if (HasFatalFailure()) return;
      }
      EXPECT_EQ(d.tricks()[0] + d.tricks()[1], 13);
      EXPECT_EQ(d.tens()[0] + d.tens()[1], 4 * t.deckCount);
    }
  }
}

// Last to play to a trick that holds an enemy's ten, with the Ace and a low
// card of the led suit: it takes the ten.
TEST(ExpertPlayer, TakesATenItCanWinLast) {
  ExpertView v;
  v.seat = 4;
  v.N = 4;
  v.deckCount = 1;
  v.mode = GameMode::Katte;
  v.dealer = 1;
  v.leader = 1;
  v.Hakam = 4;
  v.hakamSeat = 1;
  v.hakamTrick = 2;
  v.handsPlayed = 11;
  // Eleven tricks played; the other seats hold one card each, this one two.
  const CardValue trick[3] = {CardValue(1, 10), CardValue(1, 2), CardValue(1, 3)};
  v.hand = {CardValue(1, 4), CardValue(1, 14)};
  const CardValue others[3] = {CardValue(2, 2), CardValue(2, 3), CardValue(2, 4)};
  std::vector<CardValue> played;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r) {
      const CardValue c(s, r);
      if (std::find(std::begin(trick), std::end(trick), c) == std::end(trick) &&
          std::find(v.hand.begin(), v.hand.end(), c) == v.hand.end() &&
          std::find(std::begin(others), std::end(others), c) == std::end(others))
        played.push_back(c);
    }
  ASSERT_EQ(played.size(), 44u);
  for (int i = 0; i < 44; ++i)
    v.plays.push_back(ExpertPlay{int8_t(i % 4 + 1), int8_t(played[std::size_t(i)].Suit), int8_t(played[std::size_t(i)].Rank)});
  for (int i = 0; i < 3; ++i) v.plays.push_back(ExpertPlay{int8_t(i + 1), int8_t(trick[i].Suit), int8_t(trick[i].Rank)});
  v.tens = {1, 2};
  v.tricks = {6, 5};
  const ExpertDecision e = ExpertChooseCard(v, 1, smallBudget());
  ASSERT_TRUE(e.hasCard);
  EXPECT_EQ(e.card, CardValue(1, 14));
  EXPECT_EQ(e.reason, ExpertReason::TakesTen);
  EXPECT_GT(e.winChance, 0.99);
}

// The view is a value: these are its members, each a plain value or a list
// of plain values. A member added to it fails this binding until it is
// looked at here.
TEST(ExpertPlayer, ViewHoldsOnlyPlainValues) {
  ExpertView v;
  auto& [seat, n, deckCount, hasJoker, mode, dealer, hand, hasOwnHidden, ownHidden, plays, handsPlayed, hakam,
         hakamSeat, hakamTrick, hider, hiddenShown, shownHidden, leader, voids, asked, tricks, tens, classicSeats] = v;
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(hand)>, std::vector<CardValue>>);
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(plays)>, std::vector<ExpertPlay>>);
  static_assert(std::is_trivially_copyable_v<CardValue> && std::is_trivially_copyable_v<ExpertPlay>);
  static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(voids)>>);
  static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(asked)>>);
  static_assert(std::is_arithmetic_v<std::remove_cvref_t<decltype(seat)>> &&
                std::is_arithmetic_v<std::remove_cvref_t<decltype(leader)>>);
  (void)seat, (void)n, (void)deckCount, (void)hasJoker, (void)mode, (void)dealer, (void)hasOwnHidden;
  (void)ownHidden, (void)handsPlayed, (void)hakam, (void)hakamSeat, (void)hakamTrick, (void)hider;
  (void)hiddenShown, (void)shownHidden, (void)tricks, (void)tens, (void)classicSeats;
}

}  // namespace
}  // namespace bots::test

namespace bots::test {
namespace {

// The cards `seat` cannot see, dealt again among the other seats by random
// swaps that keep every hand's size, every void the table has seen and the
// hidden card out of reach (a joker is never hidden). Returns false when no
// swap could be made.
bool reshuffleUnseen(const DealState& d, int seat, uint64_t seed, DealState& out) {
  const ExpertView v = d.view(seat);
  std::array<std::vector<CardValue>, 8> hands;
  for (int s = 1; s <= d.N(); ++s)
    if (s != seat)
      for (const CardValue* c : d.hand(s)) hands[std::size_t(s - 1)].push_back(*c);
  // The hidden card, while it lies hidden with another seat, is slot 8.
  std::vector<CardValue> hidden;
  ExpertView full = d.view(v.hideCardPlayer > 0 ? v.hideCardPlayer : seat);
  const bool lying = v.hideCardPlayer != 0 && v.hideCardPlayer != seat && full.hasOwnHidden;
  if (lying) hidden.push_back(full.ownHidden);
  const auto holder = [&](int s) -> std::vector<CardValue>& { return s == 0 ? hidden : hands[std::size_t(s - 1)]; };
  const auto fits = [&](int s, const CardValue& c) { return s == 0 ? !c.isJoker() : !v.isVoid(s, c.Suit); };
  std::vector<int> seats;
  for (int s = 1; s <= d.N(); ++s)
    if (s != seat) seats.push_back(s);
  if (lying) seats.push_back(0);
  engine::ScopedRandomSeed scope(seed);
  int swaps = 0;
  for (int k = 0; k < 400; ++k) {
    const int a = seats[std::size_t(engine::Random::Range(0, int(seats.size())))];
    const int b = seats[std::size_t(engine::Random::Range(0, int(seats.size())))];
    if (a == b || holder(a).empty() || holder(b).empty()) continue;
    CardValue& x = holder(a)[std::size_t(engine::Random::Range(0, int(holder(a).size())))];
    CardValue& y = holder(b)[std::size_t(engine::Random::Range(0, int(holder(b).size())))];
    if (x == y || !fits(a, y) || !fits(b, x)) continue;
    std::swap(x, y);
    ++swaps;
  }
  std::array<std::span<const CardValue>, 8> spans{};
  for (int s = 0; s < 8; ++s) spans[std::size_t(s)] = hands[std::size_t(s)];
  out.rebuild(v, spans, lying ? &hidden.front() : nullptr);
  return swaps > 0;
}

bool sameView(const ExpertView& a, const ExpertView& b) {
  return a.seat == b.seat && a.hand == b.hand && a.plays == b.plays && a.Hakam == b.Hakam &&
         a.hakamSeat == b.hakamSeat && a.hakamTrick == b.hakamTrick && a.hideCardPlayer == b.hideCardPlayer &&
         a.hiddenShown == b.hiddenShown && a.shownHidden == b.shownHidden && a.hasOwnHidden == b.hasOwnHidden &&
         a.ownHidden == b.ownHidden && a.leader == b.leader && a.voids == b.voids && a.askedSuit == b.askedSuit &&
         a.tricks == b.tricks && a.tens == b.tens && a.handsPlayed == b.handsPlayed;
}

// For positions all through classic deals at every table kind: the unseen
// cards dealt differently among the other seats give the seat the same view,
// and the same search seed gives the same decision.
TEST(ExpertFairness, ReshufflingTheUnseenCardsNeverChangesTheDecision) {
  int positions = 0;
  int changedLayouts = 0;
  for (const TableKind& t : kTables) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      DealState d = freshDeal(t, seed * 104729 + uint64_t(t.deckCount));
      if (d.mustHide()) d.classicHide();
      // Stop at a different card of the deal each time.
      const int stopAt = int((seed * 37 + uint64_t(t.deckCount) * 11) % uint64_t(13 * d.N() - 2));
      for (int k = 0; k < stopAt && !d.over(); ++k) d.playClassic();
      if (d.over()) continue;
      const int seat = d.toPlay();
      DealState other;
      if (reshuffleUnseen(d, seat, seed, other)) ++changedLayouts;
      ASSERT_TRUE(sameView(d.view(seat), other.view(seat))) << "the view shows an unseen card";
      const ExpertDecision a = ExpertChooseCard(d.view(seat), 99 + seed, smallBudget());
      const ExpertDecision b = ExpertChooseCard(other.view(seat), 99 + seed, smallBudget());
      EXPECT_EQ(a.hasCard, b.hasCard);
      EXPECT_EQ(a.card, b.card) << "at " << t.deckCount << " packs, seed " << seed;
      EXPECT_EQ(a.declaredHakam, b.declaredHakam);
      EXPECT_EQ(a.openHiddenCard, b.openHiddenCard);
      EXPECT_EQ(a.reason, b.reason);
      EXPECT_EQ(a.playouts, b.playouts);
      ++positions;
    }
  }
  EXPECT_GE(positions, 20);
  EXPECT_GE(changedLayouts, positions * 3 / 4) << "the reshuffle left most layouts as they were";
}

// The calling thread's own random sequence goes on as if the search had not
// run.
TEST(ExpertFairness, TheSearchLeavesTheThreadsRandomSequenceAlone) {
  DealState d = freshDeal(kTables[2], 5);
  engine::Random::seed(42);
  const uint64_t expected = engine::Random::next();
  engine::Random::seed(42);
  (void)ExpertChooseCard(d.view(d.toPlay()), 7, smallBudget());
  EXPECT_EQ(engine::Random::next(), expected);
}

// Late in classic deals, the layouts keep every fact of the view (hand sizes,
// voids, no joker hidden), and weighing them by the classic seats' plays puts
// more unseen cards with their true holders than dealing them blindly; the
// walk from layout to layout, which keeps to layouts that explain the plays,
// more than drawing each afresh.
TEST(ExpertLayouts, TheWalkKeepsTheFactsAndPlacesMoreCardsWithTheirHolders) {
  struct Way {
    int draws;
    int steps;
  };
  constexpr Way kWays[] = {{1, 0}, {12, 0}, {12, 12}};
  std::array<int, 3> placed{};
  int unseen = 0;
  for (const TableKind& t : {kTables[0], kTables[3]}) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      DealState d = freshDeal(t, seed * 15485863);
      if (d.mustHide()) d.classicHide();
      const int stopAt = int(d.N() * (5 + seed % 3));
      for (int k = 0; k < stopAt && !d.over(); ++k) d.playClassic();
      const int seat = d.toPlay();
      const ExpertView v = d.view(seat);
      for (std::size_t w = 0; w < 3; ++w) {
        engine::ScopedRandomSeed scope(seed + 100 * w);
        ExpertLayouts layouts(v);
        layouts.setInference(kWays[w].draws, 0.03, kWays[w].steps);
        for (int k = 0; k < 40; ++k) {
          DealState layout;
          double weight = 0;
          ASSERT_TRUE(layouts.deal(layout, weight));
          for (int s = 1; s <= d.N(); ++s) {
            ASSERT_EQ(layout.hand(s).size(), d.hand(s).size()) << "seat " << s;
            std::vector<CardValue> truth;
            for (const CardValue* c : d.hand(s)) truth.push_back(*c);
            for (const CardValue* c : layout.hand(s)) {
              ASSERT_FALSE(s != seat && v.isVoid(s, c->Suit)) << "a card of a suit seat " << s << " lacks";
              auto it = std::find(truth.begin(), truth.end(), *c);
              if (s == seat || it == truth.end()) continue;
              truth.erase(it);
              ++placed[w];
            }
            if (w == 0 && k == 0 && s != seat) unseen += int(d.hand(s).size());
          }
        }
      }
    }
  }
  ASSERT_GT(unseen, 0);
  EXPECT_GT(placed[1], placed[0] * 21 / 20) << "weighing did not help";
  EXPECT_GT(placed[2], placed[1] * 21 / 20) << "the walk did not help";
}

TEST(ExpertMatch, BothDealsOfAPairHaveTheSameCardsAndTheExpertOnEachSide) {
  MatchTable table;
  table.deckCount = 1;
  table.budget = smallBudget();
  const MatchPair a = PlayMatchPair(table, MatchPairSeed(3, 1));
  const MatchPair b = PlayMatchPair(table, MatchPairSeed(3, 2));
  EXPECT_EQ(a.deals[0].stockPrint, a.deals[1].stockPrint);
  EXPECT_EQ(a.deals[0].dealer, a.deals[1].dealer);
  EXPECT_NE(a.deals[0].stockPrint, b.deals[0].stockPrint);
  // Every ten goes to one side or the other in each deal.
  for (const MatchDeal& m : a.deals) EXPECT_EQ(m.totalTens, 4);
  // The same seed plays the same pair.
  const MatchPair again = PlayMatchPair(table, MatchPairSeed(3, 1));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(again.deals[std::size_t(i)].expertTens, a.deals[std::size_t(i)].expertTens);
    EXPECT_EQ(again.deals[std::size_t(i)].expertWon, a.deals[std::size_t(i)].expertWon);
  }
  EXPECT_EQ(again.playouts, a.playouts);
}

MatchPair pairWon(int deals) {
  MatchPair p;
  for (int i = 0; i < 2; ++i) {
    p.deals[std::size_t(i)].expertWon = i < deals;
    p.deals[std::size_t(i)].expertTens = i < deals ? 3 : 1;
    p.deals[std::size_t(i)].totalTens = 4;
  }
  p.moveMs = {1, 2, 2, 2, 100};
  p.playouts = 40;
  return p;
}

// The interval is taken over pairs: pairs that all split 1 to 1 measure 50 %
// exactly; pairs won 2-0 and lost 0-2 in equal number measure 50 % with a
// wide interval, 1.96 standard errors either side.
TEST(ExpertMatch, TheIntervalIsTakenOverPairs) {
  MatchTally even;
  MatchTally swings;
  constexpr int kPairs = 100;
  for (int i = 0; i < kPairs; ++i) {
    even.add(pairWon(1));
    swings.add(pairWon(i % 2 == 0 ? 2 : 0));
  }
  const MatchSummary e = even.summary();
  EXPECT_DOUBLE_EQ(e.dealShare, 0.5);
  EXPECT_DOUBLE_EQ(e.ciLow, 0.5);
  EXPECT_DOUBLE_EQ(e.ciHigh, 0.5);
  EXPECT_DOUBLE_EQ(e.tenShare, 0.5);
  const MatchSummary s = swings.summary();
  EXPECT_DOUBLE_EQ(s.dealShare, 0.5);
  const double half = 1.96 * 0.5 * std::sqrt(double(kPairs) / (kPairs - 1)) / std::sqrt(double(kPairs));
  EXPECT_NEAR(s.ciHigh - s.dealShare, half, 1e-9);
  EXPECT_NEAR(s.dealShare - s.ciLow, half, 1e-9);
  EXPECT_DOUBLE_EQ(s.medianMoveMs, 2.0);
  EXPECT_DOUBLE_EQ(s.p99MoveMs, 100.0);
  EXPECT_DOUBLE_EQ(s.playoutsPerMove, 8.0);
}

}  // namespace
}  // namespace bots::test
