// Whole deals between computer seats: over many seeds and every table kind,
// every deal ends after thirteen tricks, every card is played once, the tens
// add up, and every card played is one the human seat's rule would allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bots/rules/PlainDeal.h"
#include "engine/Random.h"
#include "table/rules/HumanRules.h"

namespace bots::test {
namespace {

using Enums::GameMode;

struct Oracle {
  int illegal = 0;
  int turns = 0;
  int reveals = 0;
  int declarations = 0;
  std::string firstFault;

  void check(const PlainTurn& turn) {
    ++turns;
    const BotDecision& d = *turn.decision;
    if (d.logDropped != 0) fault(turn, "log lines dropped");
    if (d.openHiddenCard) {
      ++reveals;
      return;
    }
    if (d.declaredHakam != 0) ++declarations;
    const HumanRules::Hand hand(turn.hand.data(), turn.hand.size());
    HumanRules::CardMask allowed;
    if (turn.answersReveal) {
      allowed = HumanRules::afterHiddenCardOpened(hand, turn.Hakam);
    } else {
      const HumanRules::TurnCards legal = HumanRules::legalCards(hand, turn.trick, turn.Hakam, turn.mode);
      allowed = legal.playable;
      // A seat that cannot follow before any trump either declares (katte),
      // even with jokers only, or has the hidden card opened; it never just
      // plays on.
      if (turn.Hakam == 0 && (legal.owesHakam || legal.openHiddenCard) && turn.trick.front().CV->Suit != 0) {
        if (turn.mode == GameMode::Katte && d.declaredHakam == 0) fault(turn, "no declaration");
      }
    }
    if (d.handIndex < 0 || !allowed.test(std::size_t(d.handIndex))) fault(turn, "illegal card");
  }
  void fault(const PlainTurn& turn, const char* what) {
    ++illegal;
    if (firstFault.empty())
      firstFault = std::string(what) + " by seat " + std::to_string(turn.seat) + " in trick " +
                   std::to_string(turn.trickIndex) + " (" + turn.decision->strategy + ")";
  }
};

struct TableKind {
  int deckCount;
  bool hasJoker;
  GameMode mode;
};

std::string describe(const TableKind& k) {
  return std::to_string(k.deckCount) + " packs" + (k.hasJoker ? " with jokers" : "") +
         (k.mode == GameMode::Hide ? ", hide" : ", katte");
}

TEST(PlainDeal, InvariantsOverManySeedsForEveryTable) {
  std::vector<TableKind> kinds;
  for (int packs = 1; packs <= 4; ++packs)
    for (bool joker : {false, true})
      for (GameMode mode : {GameMode::Hide, GameMode::Katte}) kinds.push_back({packs, joker, mode});

  constexpr int kDeals = 1500;
  PlainDealer dealer;
  for (const TableKind& kind : kinds) {
    SCOPED_TRACE(describe(kind));
    Oracle oracle;
    int trumpFixed = 0;
    int stalls = 0;
    for (int i = 0; i < kDeals; ++i) {
      engine::Random::seed(uint64_t(i) * 7919u + uint64_t(kind.deckCount));
      PlainDealConfig config;
      config.deckCount = kind.deckCount;
      config.hasJoker = kind.hasJoker;
      config.mode = kind.mode;
      config.dealer = 1 + i % 8;
      config.recordMoves = true;
      config.observer = [&](const PlainTurn& t) { oracle.check(t); };
      const PlainDealResult r = dealer.play(config);

      const int n = r.N;
      ASSERT_EQ(n, kind.deckCount == 3 ? 6 : kind.deckCount == 4 ? 8 : 4);
      ASSERT_EQ(r.tricksPlayed, 13);
      ASSERT_EQ(r.tricks[0] + r.tricks[1], 13);
      ASSERT_EQ(r.tens[0] + r.tens[1], 4 * kind.deckCount);
      ASSERT_EQ(r.cardsPlayed, 13 * n);
      ASSERT_EQ(r.remainingAfter, 0);
      stalls += r.stalls;

      // Every card of the stock exactly once, each seat once per trick.
      ASSERT_EQ(int(r.moves.size()), 13 * n);
      std::vector<int> ids;
      for (const PlainMove& m : r.moves) ids.push_back(m.cardId);
      std::sort(ids.begin(), ids.end());
      for (int c = 0; c < 13 * n; ++c) ASSERT_EQ(ids[std::size_t(c)], c);
      for (int t = 0; t < 13; ++t) {
        std::set<int> seats;
        for (const PlainMove& m : r.moves)
          if (m.trick == t) seats.insert(m.seat);
        ASSERT_EQ(int(seats.size()), n);
      }
      ASSERT_EQ(r.moves.front().seat, r.dealer);

      if (r.Hakam != 0) ++trumpFixed;
      if (kind.mode == GameMode::Hide) {
        // The hidden card always comes back: at the latest its hider plays it
        // in the last trick, and its suit is then the trump.
        ASSERT_EQ(r.hideCardPlayer, r.dealer);
        ASSERT_GE(r.Hakam, 1);
      }
    }
    EXPECT_EQ(stalls, 0);
    EXPECT_EQ(oracle.illegal, 0) << oracle.firstFault;
    EXPECT_EQ(oracle.turns, oracle.reveals + 13 *
                                                 (kind.deckCount == 3   ? 6
                                                  : kind.deckCount == 4 ? 8
                                                                        : 4) *
                                                 kDeals);
    if (kind.mode == GameMode::Hide) {
      EXPECT_EQ(oracle.reveals, kDeals);
    }
    // Somebody fails to follow in almost every deal.
    EXPECT_GT(trumpFixed, kDeals * 9 / 10);
  }
}

TEST(PlainDeal, SameSeedSameDeal) {
  PlainDealConfig config;
  config.deckCount = 3;
  config.hasJoker = true;
  config.mode = GameMode::Hide;
  config.dealer = 4;
  config.recordMoves = true;
  engine::Random::seed(42);
  const PlainDealResult a = PlayPlainDeal(config);
  engine::Random::seed(42);
  const PlainDealResult b = PlayPlainDeal(config);
  ASSERT_EQ(a.moves.size(), b.moves.size());
  for (std::size_t i = 0; i < a.moves.size(); ++i) {
    EXPECT_EQ(a.moves[i].cardId, b.moves[i].cardId);
    EXPECT_EQ(a.moves[i].seat, b.moves[i].seat);
  }
  EXPECT_EQ(a.tens, b.tens);
  EXPECT_EQ(a.Hakam, b.Hakam);
}

TEST(PlainDeal, DealerIsWrappedIntoTheTable) {
  for (const int dealer : {0, 5, 9, -3}) {
    PlainDealConfig config;
    config.dealer = dealer;
    config.recordMoves = true;
    const PlainDealResult r = PlayPlainDeal(config);
    EXPECT_GE(r.dealer, 1);
    EXPECT_LE(r.dealer, 4);
    EXPECT_EQ(r.moves.front().seat, r.dealer);
  }
}

TEST(PlainDeal, JokersInTheTrickWhenTheTrumpIsFixedLoseTheirPower) {
  // Seen by the seats that choose after the trump is fixed in a trick: the
  // jokers played before that moment are dead, those played after are live.
  // (In katte mode no seat after the declarer plays a joker in that trick:
  // nobody else has shown a void yet, so no step leads there.)
  int checkedDead = 0;
  int checkedLive = 0;
  for (const GameMode mode : {GameMode::Katte, GameMode::Hide}) {
    SCOPED_TRACE(mode == GameMode::Hide ? "hide" : "katte");
    for (uint64_t seed = 1; seed <= 4000; ++seed) {
      engine::Random::seed(seed);
      int fixTrick = -1;
      std::size_t fixLength = 0;
      PlainDealConfig config;
      config.deckCount = 4;
      config.hasJoker = true;
      config.mode = mode;
      config.observer = [&](const PlainTurn& t) {
        if (fixTrick == t.trickIndex) {
          for (std::size_t i = 0; i < t.trick.size(); ++i) {
            const CardValue& c = *t.trick[i].CV;
            if (i < fixLength) {
              EXPECT_FALSE(c.isJoker()) << "seed " << seed;
              if (c.Suit == -1) ++checkedDead;
            } else {
              EXPECT_NE(c.Suit, -1) << "seed " << seed;
              if (c.isJoker()) ++checkedLive;
            }
          }
        }
        const BotDecision& d = *t.decision;
        if (d.openHiddenCard) {
          fixTrick = t.trickIndex;
          fixLength = t.trick.size();
        } else if (d.declaredHakam != 0) {
          fixTrick = t.trickIndex;
          fixLength = t.trick.size() + 1;  // the declaring card itself
        }
      };
      PlayPlainDeal(config);
    }
  }
  EXPECT_GT(checkedDead, 0);
  EXPECT_GT(checkedLive, 0);
}

}  // namespace
}  // namespace bots::test
