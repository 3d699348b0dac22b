/*
 * Checks who takes a trick, how jokers are neutralised or revived, and how the list of remaining
 * cards behaves. Tricks are built as moves that point to card objects, and TrickRules judges them
 * by suit, rank and order of play. Neutralising rewrites the card object itself, so the change
 * shows through each pointer to it, in the trick as well as in RemainingCards. Several tests
 * therefore depend on the order of calls: a joker added after ignoreJokers stays live, while one
 * already in the trick dies.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "table/rules/RemainingCards.h"
#include "table/rules/TrickRules.h"

namespace {

// Short suit names for the case tables. Suit 0 is kept for live jokers, and a hakam of 0 means
// that no trump is set.
constexpr int C = 1, D = 2, H = 3, S = 4;

// The field order matters to the brace lists below: {H, 9, 2} is the nine of hearts from seat 2,
// {0, 0, 2} a live joker and {-1, -1, 2} a neutralised one.
struct Played {
  int suit;
  int rank;
  int seat;
};

// A trick over card objects it owns, as the board holds it.
struct Trick {
  // A deque keeps its elements in place when it grows at the end. In a vector, a reallocation
  // would leave the pointers in moves dangling.
  std::deque<CardValue> cards;
  std::vector<Move> moves;

  Trick() = default;
  // A copied trick would have moves pointing into the cards of the original.
  Trick(const Trick&) = delete;
  explicit Trick(std::initializer_list<Played> played) {
    for (const Played& p : played) add(p);
  }
  void add(const Played& p) {
    // The card has to be stored first, because the move takes its address.
    cards.emplace_back(p.suit, p.rank);
    moves.emplace_back(&cards.back(), p.seat);
  }
};

struct WinnerCase {
  const char* name;
  std::vector<Played> trick;
  int hakam;
  bool hasJoker;
  int winnerSeat;
};

TEST(TrickWinner, JokersThenTrumpThenLedSuitWithTheLaterOfEqualCards) {
  // The winner is a seat, not a position. In FullEightSeatTrick seat 5 leads diamonds with spades
  // as trump; the spades are 14 from seat 7, 8 from seat 2 and 14 from seat 4, and the later 14
  // wins, so seat 4 takes it from the last position.
  const std::vector<WinnerCase> cases = {
      {"SecondOfTwoEqualAcesWins", {{S, 14, 1}, {S, 14, 2}, {S, 9, 3}, {S, 13, 4}}, 0, false, 2},
      {"OffSuitAceNeverWins", {{C, 9, 1}, {H, 14, 2}, {C, 10, 3}, {D, 14, 4}}, 0, false, 3},
      {"LeaderKeepsTrickNobodyFollows", {{C, 2, 1}, {H, 14, 2}, {D, 14, 3}, {S, 14, 4}}, 0, true, 1},
      {"TrumpCutBeatsLedAce", {{S, 14, 1}, {H, 9, 2}, {S, 13, 3}, {S, 12, 4}}, H, false, 2},
      {"LaterEqualTrumpTakesOver", {{S, 14, 1}, {H, 9, 2}, {S, 13, 3}, {H, 9, 4}}, H, false, 4},
      {"HigherTrumpBeatsLowerTrump", {{S, 14, 1}, {H, 12, 2}, {H, 9, 3}, {S, 13, 4}}, H, false, 2},
      {"TrumpLedHighestTrumpWins", {{H, 9, 1}, {H, 11, 2}, {S, 14, 3}, {H, 10, 4}}, H, false, 2},
      {"NoTrumpPlayedLedSuitDecides", {{S, 10, 1}, {S, 11, 2}, {C, 14, 3}, {S, 9, 4}}, H, false, 2},
      {"JokerLedBeatsLaterTrumps", {{0, 0, 1}, {H, 14, 2}, {H, 13, 3}, {S, 14, 4}}, H, true, 1},
      {"JokerPlayedLateBeatsEverything", {{S, 14, 1}, {H, 14, 2}, {0, 0, 3}, {S, 13, 4}}, H, true, 3},
      {"LaterOfTwoJokersWins", {{0, 0, 1}, {S, 14, 2}, {0, 0, 3}, {S, 13, 4}}, 0, true, 3},
      // Neutralised jokers: dead cards of no suit.
      {"DeadJokerLedKeepsTrickWithoutTrump", {{-1, -1, 1}, {C, 14, 2}, {D, 14, 3}, {S, 14, 4}}, H, true, 1},
      {"DeadJokerLedLosesToTrump", {{-1, -1, 1}, {C, 14, 2}, {H, 2, 3}, {S, 14, 4}}, H, true, 3},
      {"DeadJokerLedLosesToLiveJoker", {{-1, -1, 1}, {C, 14, 2}, {0, 0, 3}, {S, 14, 4}}, H, true, 3},
      {"DeadJokerFollowingNeverWins", {{C, 5, 1}, {-1, -1, 2}, {C, 4, 3}, {D, 14, 4}}, H, true, 1},
      {"LaterOfTwoDeadJokersLedKeepsTrick", {{-1, -1, 1}, {C, 14, 2}, {-1, -1, 3}, {S, 14, 4}}, H, true, 3},
      {"FullEightSeatTrick",
       {{D, 10, 5}, {D, 14, 6}, {S, 14, 7}, {D, 14, 8}, {C, 14, 1}, {S, 8, 2}, {D, 9, 3}, {S, 14, 4}},
       S,
       true,
       4},
      {"FullEightSeatTrickWithJoker",
       {{D, 10, 5}, {0, 0, 6}, {S, 14, 7}, {D, 14, 8}, {C, 14, 1}, {0, 0, 2}, {D, 9, 3}, {S, 14, 4}},
       S,
       true,
       2},
  };
  for (const WinnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Trick t;
    for (const Played& p : c.trick) t.add(p);
    EXPECT_EQ(TrickRules::getTrickWinner(t.moves, c.hakam, c.hasJoker), c.winnerSeat);
    const Move* best = TrickRules::GetMaxTrickMove(t.moves, c.hakam, c.hasJoker);
    ASSERT_NE(best, nullptr);
    // Compares addresses: the returned pointer must refer to the move inside the trick, not to a
    // copy.
    EXPECT_EQ(best, &t.moves[std::size_t(TrickRules::winnerIndex(t.moves, c.hakam, c.hasJoker))]);
    EXPECT_EQ(best->playerID, c.winnerSeat);
  }
}

TEST(TrickWinner, EmptyTrickHasNoWinner) {
  EXPECT_EQ(TrickRules::winnerIndex({}, 0, true), -1);
  EXPECT_EQ(TrickRules::GetMaxTrickMove({}, 0, true), nullptr);
  // Seats count from 1, so 0 cannot be mistaken for a player.
  EXPECT_EQ(TrickRules::getTrickWinner({}, 0, true), 0);
}

TEST(TrickWinner, JokerBeforeTheDeclarationDiesAndOneAfterItStillWins) {
  // Seat 1 leads a joker; seat 2 cannot follow and declares Hearts with its card.
  Trick t({{0, 0, 1}, {H, 5, 2}});
  EXPECT_EQ(TrickRules::getTrickWinner(t.moves, 0, true), 1);
  // Turns the led joker into (-1, -1) in place, so the five of hearts now wins as a trump. The
  // joker added afterwards is untouched and beats it.
  TrickRules::ignoreJokers(t.moves);
  EXPECT_EQ(t.cards[0], CardValue(-1, -1));
  EXPECT_EQ(t.cards[1], CardValue(H, 5));
  EXPECT_EQ(TrickRules::getTrickWinner(t.moves, H, true), 2);
  t.add({0, 0, 3});
  EXPECT_EQ(TrickRules::getTrickWinner(t.moves, H, true), 3);
}

TEST(TrickWinner, NeutralisingReachesEveryHolderOfTheCard) {
  CardValue joker(0, 0);
  RemainingCards remaining;
  remaining.add(&joker);
  std::vector<Move> trick{Move(&joker, 4)};
  TrickRules::ignoreJokers(trick);
  // The card stays listed under suit 0 although its own suit now reads -1, since changing the
  // object does not move it within the list.
  EXPECT_FALSE(remaining[0].front()->isJoker());
  EXPECT_EQ(*remaining[0].front(), CardValue(-1, -1));
}

// A replay sets the trick's jokers as they stood when the recorded seat took
// it: those played before the declaration dead, the later ones live.
TEST(TrickSettle, JokersAreSetSoThatTheRecordedSeatTakesTheTrick) {
  struct Case {
    const char* name;
    std::vector<Played> trick;
    int hakam;
    int taker;
    // The expected return value: true if the recorded seat has the trick afterwards, even when no
    // joker had to change; false if no setting gives it the trick, and then the cards stay as they
    // were.
    bool settles;
    std::vector<CardValue> jokersAfter;  // the jokers, in trick order
  };
  const CardValue live(0, 0), dead(-1, -1);
  // In BothDieForTheTrump seat 2 holds the three of diamonds, the only trump. While either joker
  // lives it wins, so both must die. With seat 3 as taker the same cards need no change, because
  // the later joker already wins.
  const std::vector<Case> cases = {
      // The declaration by the trick's last card came before the trick was taken.
      {"LiveJokerDiesForTheTrump", {{C, 5, 1}, {0, 0, 2}, {C, 9, 3}, {D, 11, 4}}, D, 4, true, {dead}},
      // The trick was taken before the declaration reached it.
      {"DeadJokerComesBackToLife", {{C, 5, 1}, {-1, -1, 2}, {C, 9, 3}, {D, 11, 4}}, D, 2, true, {live}},
      // Already the recorded seat's: nothing changes.
      {"AlreadyTheTakersTrick", {{C, 5, 1}, {0, 0, 2}, {C, 9, 3}, {D, 11, 4}}, D, 2, true, {live}},
      // Two jokers: the one played after the declaration took the trick.
      {"TheLaterLiveJokerTakesAsItStands", {{0, 0, 1}, {D, 3, 2}, {0, 0, 3}, {C, 9, 4}}, D, 3, true, {live, live}},
      {"TheEarlierJokerDiesAndTheLaterTakes", {{0, 0, 1}, {D, 3, 2}, {-1, -1, 3}, {C, 9, 4}}, D, 3, true,
       {dead, live}},
      {"BothDieForTheTrump", {{0, 0, 1}, {D, 3, 2}, {0, 0, 3}, {C, 9, 4}}, D, 2, true, {dead, dead}},
      // No trump yet: no joker can have died, so seat 4 cannot take it.
      {"NoTrumpNoDeadJoker", {{C, 5, 1}, {0, 0, 2}, {C, 9, 3}, {C, 11, 4}}, 0, 4, false, {live}},
      // Seat 3 could take it in no setting: the trick stays as it was.
      {"ImpossibleTakerLeavesTheTrick", {{C, 5, 1}, {-1, -1, 2}, {C, 4, 3}, {D, 11, 4}}, D, 3, false, {dead}},
      {"NoJokerNoChange", {{C, 5, 1}, {C, 9, 2}}, D, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trick t;
    for (const Played& p : c.trick) t.add(p);
    EXPECT_EQ(TrickRules::settleJokers(t.moves, c.hakam, c.taker), c.settles);
    if (c.settles) {
      EXPECT_EQ(TrickRules::getTrickWinner(t.moves, c.hakam, true), c.taker);
    }
    // Jokers are picked by the rank they were played with, 0 or -1, as c.trick keeps the starting
    // values while settleJokers may rewrite t.cards. Both lists share the same order.
    std::vector<CardValue> jokers;
    for (std::size_t i = 0; i < t.cards.size(); ++i)
      if (c.trick[i].rank <= 0) jokers.push_back(t.cards[i]);
    EXPECT_EQ(jokers, c.jokersAfter);
  }
}

TEST(TrickMindi, AnyTenOfAnySuitCounts) {
  EXPECT_FALSE(TrickRules::containsMindi({}));
  // The temporary trick lives until the whole expression ends, so its moves still point to
  // existing cards during the call.
  EXPECT_FALSE(TrickRules::containsMindi(Trick({{S, 11, 1}, {S, 9, 2}, {0, 0, 3}}).moves));
  EXPECT_TRUE(TrickRules::containsMindi(Trick({{S, 11, 1}, {D, 10, 2}}).moves));
}

TEST(RemainingCardsMax, ExhaustedSuitAnswersRankZero) {
  CardValue c9(C, 9), c14(C, 14), h10(H, 10);
  RemainingCards remaining;
  for (CardValue* cv : {&c14, &h10, &c9}) remaining.add(cv);
  remaining.sort();
  EXPECT_EQ(remaining.maxOf(C), CardValue(C, 14));
  ASSERT_TRUE(remaining.remove(CardValue(H, 10)));
  // An exhausted suit keeps its own suit number and gets rank 0, which lies below the lowest real
  // rank, so callers can compare ranks without a separate check for emptiness.
  EXPECT_EQ(remaining.maxOf(H), CardValue(H, 0));
  EXPECT_EQ(remaining.maxOf(S), CardValue(S, 0));
}

}  // namespace

TEST(RemainingCardsTest, RemovingAPlayedJokerTakesThatJokerNotItsTwin) {
  CardValue a(0, 0), b(0, 0);
  RemainingCards remaining;
  remaining.add(&a);
  remaining.add(&b);
  remaining.sort();
  // Both jokers compare equal at this point, so the match has to be made by identity. Were a
  // dropped instead, the list would keep b, which dies two lines later. The heart removed above
  // through an equal temporary shows that matching by value has to work as well.
  ASSERT_TRUE(remaining.remove(b));  // b is played...
  Move trick[] = {Move(&b, 1)};
  TrickRules::ignoreJokers(trick);  // ...and dies when the trump is declared
  ASSERT_EQ(remaining[0].size(), 1u);
  EXPECT_EQ(remaining[0][0], &a) << "the unplayed twin stays listed";
  EXPECT_TRUE(remaining.remove(a)) << "and can still be removed when it is played";
  EXPECT_TRUE(remaining[0].empty());
}
