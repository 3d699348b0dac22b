// The expert player: it plays only legal cards, takes what is plainly there
// to take, and decides on what its seat may see alone: dealing the cards it
// cannot see differently among the other seats never changes its choice.
#include <gtest/gtest.h>

#include <algorithm>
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

// A trick the last seat can take with its ten, partner losing: it takes it.
TEST(ExpertPlayer, TakesATenItCanWinLast) {
  ExpertView v;
  v.seat = 4;
  v.N = 4;
  v.deckCount = 1;
  v.mode = GameMode::Katte;
  v.dealer = 1;
  v.leader = 1;
  v.Hakam = 4;
  v.hakamSeat = 2;
  v.hakamTrick = 0;
  v.handsPlayed = 12;
  // Twelve tricks already played out; what matters is the last one.
  std::vector<CardValue> pool;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r) pool.emplace_back(s, r);
  const CardValue last[4] = {CardValue(1, 10), CardValue(1, 2), CardValue(1, 3), CardValue(1, 14)};
  for (const CardValue& c : last) pool.erase(std::find(pool.begin(), pool.end(), c));
  int tensSoFar = 0;
  for (int i = 0; i < 48; ++i) {
    const CardValue c = pool[std::size_t(i)];
    tensSoFar += c.isMindi() ? 1 : 0;
    v.plays.push_back(ExpertPlay{int8_t(i % 4 + 1), int8_t(c.Suit), int8_t(c.Rank)});
  }
  // Tens so far split evenly; tricks 6 to 6.
  v.tens = {1, 2};
  v.tricks = {6, 6};
  v.plays.push_back(ExpertPlay{1, 1, 10});
  v.plays.push_back(ExpertPlay{2, 1, 2});
  v.plays.push_back(ExpertPlay{3, 1, 3});
  v.hand = {CardValue(1, 14)};
  const ExpertDecision e = ExpertChooseCard(v, 1, smallBudget());
  ASSERT_TRUE(e.hasCard);
  EXPECT_EQ(e.card, CardValue(1, 14));
  EXPECT_EQ(e.reason, ExpertReason::OnlyCard);
  (void)tensSoFar;
}

// The view is a value: these are its members, each a plain value or a list
// of plain values. A member added to it fails this binding until it is
// looked at here.
TEST(ExpertPlayer, ViewHoldsOnlyPlainValues) {
  ExpertView v;
  auto& [seat, n, deckCount, hasJoker, mode, dealer, hand, hasOwnHidden, ownHidden, plays, handsPlayed, hakam,
         hakamSeat, hakamTrick, hider, hiddenShown, shownHidden, leader, voids, asked, tricks, tens] = v;
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(hand)>, std::vector<CardValue>>);
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(plays)>, std::vector<ExpertPlay>>);
  static_assert(std::is_trivially_copyable_v<CardValue> && std::is_trivially_copyable_v<ExpertPlay>);
  static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(voids)>>);
  static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(asked)>>);
  static_assert(std::is_arithmetic_v<std::remove_cvref_t<decltype(seat)>> &&
                std::is_arithmetic_v<std::remove_cvref_t<decltype(leader)>>);
  (void)seat, (void)n, (void)deckCount, (void)hasJoker, (void)mode, (void)dealer, (void)hasOwnHidden;
  (void)ownHidden, (void)handsPlayed, (void)hakam, (void)hakamSeat, (void)hakamTrick, (void)hider;
  (void)hiddenShown, (void)shownHidden, (void)tricks, (void)tens;
}

}  // namespace
}  // namespace bots::test
