/*
 * Checks the scoring of a deal from the single trick to the final texts. Each trick adds to the
 * winning team's Score, tens being counted by suit, and after 13 tricks the two Scores decide the
 * deal. The winning team then sets the coins and the translation keys. Even seats belong to team
 * 1, the human's, and odd seats to team 2.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "table/rules/ScoreRules.h"

namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

// A team's score with `tens` spread over the suits and `hands` tricks.
Score scoreOf(int tens, int hands) {
  Score s;
  s.hand = hands;
  int32_t* counters[] = {&s.clubMindi, &s.dimondMindi, &s.heartMindi, &s.spadeMindi};
  // Tens are dealt out in turn, so 5 tens make 2 Clubs and 1 of each other suit. Only the sum
  // matters to the winner rules.
  for (int i = 0; i < tens; ++i) ++*counters[i % 4];
  return s;
}

// The tens in play are 4 per pack and the majority is half of them plus one: 8 tens need 5. Pack
// counts of 0 and 5 fall back to one pack.
TEST(ScoreTotals, TensInPlayAndMajorityFollowThePackCount) {
  struct Case {
    int packs, total, required;
  };
  for (const Case& c :
       std::vector<Case>{{1, 4, 3}, {2, 8, 5}, {3, 12, 7}, {4, 16, 9}, {0, 4, 3}, {5, 4, 3}}) {
    EXPECT_EQ(ScoreRules::totalMindi(c.packs), c.total) << c.packs;
    EXPECT_EQ(ScoreRules::reqWinMindi(c.packs), c.required) << c.packs;
  }
}

TEST(ScoreTrick, WinnerTeamGainsTheTrickAndEveryTenUnderItsSuit) {
  std::deque<CardValue> cards{{D, 10}, {D, 14}, {S, 10}, {D, 10}, {0, 0}, {-1, -1}};
  std::vector<Move> trick;
  for (std::size_t i = 0; i < cards.size(); ++i) trick.emplace_back(&cards[i], int(i) + 1);
  Score team1, team2;
  // Seat 3 is odd, so team 2 scores: two Diamond tens and one Spade ten make 3. The joker and the
  // neutralised card add nothing.
  const ScoreRules::TrickScore odd = ScoreRules::updateScore(team1, team2, 3, trick);
  EXPECT_EQ(odd.team, 2);
  EXPECT_EQ(odd.tens, 3);
  EXPECT_EQ(team2.hand, 1);
  EXPECT_EQ(team2.dimondMindi, 2);
  EXPECT_EQ(team2.spadeMindi, 1);
  EXPECT_EQ(team2.clubMindi + team2.heartMindi, 0);
  EXPECT_EQ(team2.mindi(), 3);
  EXPECT_EQ(team1.hand, 0);

  std::deque<CardValue> plain{{C, 9}, {H, 14}};
  std::vector<Move> noTens{Move(&plain[0], 1), Move(&plain[1], 2)};
  // The same two Scores are passed again, since updateScore adds to what they hold.
  const ScoreRules::TrickScore even = ScoreRules::updateScore(team1, team2, 8, noTens);
  EXPECT_EQ(even.team, 1);
  EXPECT_EQ(even.tens, 0);
  EXPECT_EQ(team1.hand, 1);
  EXPECT_EQ(team1.mindi(), 0);

  team2.init();
  EXPECT_EQ(team2.hand + team2.mindi(), 0);
}

// More tens win, however few tricks the team took. An even split, possible at every pack count,
// goes to the team with more tricks: at 4-4, 7 tricks win for team 1 and 6 lose. Holding all the
// tens is a mindikot.
TEST(ScoreWinner, SevenRulesAtEveryPackCount) {
  struct Case {
    int packs, m1, m2, h1;
    int winner;
    bool mindikot;
  };
  const std::vector<Case> cases = {
      // one pack: T 4, R 3
      {1, 3, 1, 2, 1, false},
      {1, 1, 3, 12, 2, false},
      {1, 2, 2, 7, 1, false},
      {1, 2, 2, 6, 2, false},
      {1, 4, 0, 1, 1, true},
      {1, 0, 4, 12, 2, true},
      // two packs: T 8, R 5
      {2, 5, 3, 0, 1, false},
      {2, 3, 5, 13, 2, false},
      {2, 7, 1, 6, 1, false},
      {2, 1, 7, 9, 2, false},
      {2, 4, 4, 7, 1, false},
      {2, 4, 4, 6, 2, false},
      {2, 8, 0, 2, 1, true},
      {2, 0, 8, 13, 2, true},
      // three packs: T 12, R 7
      {3, 7, 5, 1, 1, false},
      {3, 5, 7, 12, 2, false},
      {3, 6, 6, 8, 1, false},
      {3, 6, 6, 5, 2, false},
      {3, 12, 0, 4, 1, true},
      // four packs: T 16, R 9
      {4, 9, 7, 3, 1, false},
      {4, 7, 9, 10, 2, false},
      {4, 8, 8, 13, 1, false},
      {4, 8, 8, 0, 2, false},
      {4, 0, 16, 7, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.packs << " packs " << c.m1 << "-" << c.m2 << " tricks " << c.h1);
    // The 13 tricks of a deal are shared out, so team 2 gets whatever team 1 did not take.
    const ScoreRules::DealResult r =
        ScoreRules::checkWinner(scoreOf(c.m1, c.h1), scoreOf(c.m2, 13 - c.h1),
                                ScoreRules::totalMindi(c.packs), ScoreRules::reqWinMindi(c.packs));
    EXPECT_EQ(r.winnerTeam, c.winner);
    EXPECT_EQ(r.isMindiKot, c.mindikot);
    // A mindikot by team 2 is still reported as one but does not count towards the achievement.
    EXPECT_EQ(r.countsMindikotAchievement, c.mindikot && c.winner == 1);
  }
}

TEST(ScoreWinner, NothingIsDecidedBeforeTheThirteenthTrick) {
  // Team 1 holds all 8 tens, well past the 5 required, yet 12 tricks are not a finished deal, so
  // the winner stays 0.
  const ScoreRules::DealResult r = ScoreRules::checkWinner(scoreOf(8, 12), scoreOf(0, 0), 8, 5);
  EXPECT_EQ(r.winnerTeam, 0);
  EXPECT_FALSE(r.isMindiKot);
}

TEST(ScoreSettlement, HumanTeamWinPaysTwiceTheStakeAndLinesShowPlusOrMinus) {
  EXPECT_EQ(ScoreRules::playerCoinsChange(1, 500), 1000);
  EXPECT_EQ(ScoreRules::playerCoinsChange(2, 500), 0);
  // Twice this stake exceeds a 32-bit integer, so the doubling must be done in a wider type.
  EXPECT_EQ(ScoreRules::playerCoinsChange(1, 2'000'000'000), 4'000'000'000LL);
  for (int winner : {1, 2}) {
    for (int seat = 1; seat <= 8; ++seat) {
      // A seat wins when its parity matches the winning team: even seats with team 1, odd seats
      // with team 2.
      const bool won = (seat % 2 == 0) == (winner == 1);
      EXPECT_EQ(ScoreRules::seatLineAmount(seat, winner, 250), won ? 250 : -250) << seat;
      EXPECT_EQ(ScoreRules::seatLineWinnerRing(seat, winner), won) << seat;
    }
  }
}

TEST(ScoreTexts, ResultTextsReadExactly) {
  EXPECT_EQ(ScoreRules::seatLineCoinText(250), "+ 250");
  EXPECT_EQ(ScoreRules::seatLineCoinText(0), "+ 0");
  // The plus sign is followed by a space while a negative amount is just the number, and zero
  // takes the plus.
  EXPECT_EQ(ScoreRules::seatLineCoinText(-250), "-250");
  // The words themselves are rows of the translation table.
  EXPECT_EQ(ScoreRules::teamResultKey(1, 1), "result_winner");
  EXPECT_EQ(ScoreRules::teamResultKey(2, 1), "result_loser");
  EXPECT_EQ(ScoreRules::headlineKey(1, false), "result_won");
  EXPECT_EQ(ScoreRules::headlineKey(2, false), "result_lost");
  // A mindikot has one headline for both outcomes, so it takes precedence over the winning team.
  EXPECT_EQ(ScoreRules::headlineKey(1, true), "result_mindikot");
  EXPECT_EQ(ScoreRules::headlineKey(2, true), "result_mindikot");
  EXPECT_EQ(ScoreRules::winnerDetailKey(1), "result_we_took");
  EXPECT_EQ(ScoreRules::winnerDetailKey(2), "result_they_took");
}

}  // namespace
