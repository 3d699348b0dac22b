#pragma once
// The score of a deal: tricks and tens per team, the winner after the
// thirteenth trick, the stake settlement and the texts of the result.
//
// Team 1 is the human's team (even seats), team 2 the other (odd seats).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "table/rules/CardValue.h"

// One team's tricks (`hand`) and tens won, per suit.
struct Score {
  int32_t hand = 0;
  int32_t clubMindi = 0;
  int32_t dimondMindi = 0;
  int32_t heartMindi = 0;
  int32_t spadeMindi = 0;

  void init() { *this = Score{}; }
  int32_t mindi() const { return clubMindi + dimondMindi + heartMindi + spadeMindi; }
};

namespace ScoreRules {

// Achievement ids: the human's team took every ten; the human's team won.
inline constexpr std::string_view kMindikotAchievement = "mindikot";
inline constexpr std::array<std::string_view, 5> kWinAchievements = {"won10", "won50", "won100", "won250",
                                                                     "won500"};

// Tens in the stock (4 per pack) and the tens a majority needs (2 per pack
// plus 1). The pack count is taken as the table takes it: anything outside
// 1 to 4 is one pack.
int32_t totalMindi(int deckCount);
int32_t reqWinMindi(int deckCount);

// Adds a won trick to a team: one more hand and every ten counted under its
// suit. Returns the number of tens in the trick.
int addTrick(Score& score, std::span<const Move> trick);

// A trick handed to the score: which team took it and how many tens.
struct TrickScore {
  int team = 0;
  int tens = 0;
};
// Adds the trick to the winner's team (odd seat: team 2, even: team 1).
TrickScore updateScore(Score& team1, Score& team2, int winnerSeat, std::span<const Move> trick);

// The decision after the deal.
struct DealResult {
  // 0 while undecided, then 1 or 2.
  int winnerTeam = 0;
  bool isMindiKot = false;
  // Only the human's team's mindikot advances the "mindikot" achievement.
  bool countsMindikotAchievement = false;
};
// Nothing is decided until the two teams hold 13 tricks. Then, with m1, m2
// the tens, R the majority and T the total, the first matching rule decides:
//  1. m1 >= R, m2 != 0, m2 < R: team 1.
//  2. m1 != 0, m1 < R, m2 >= R: team 2.
//  3. m1 = m2 = T/2: the team with 7 or more tricks.
//  4. m1 = T/2, m2 != 0, team 1 has 7 or more tricks: team 1.
//  5. m2 = T/2, m1 != 0, team 2 has 7 or more tricks: team 2.
//  6. m1 = T, m2 = 0: team 1, mindikot.
//  7. m2 = T, m1 = 0: team 2, mindikot.
DealResult checkWinner(const Score& team1, const Score& team2, int32_t totalMindi, int32_t reqWinMindi);

// Change of the player's coins at the end of the deal: twice the stake when
// the human's team won (the stake taken at the start plus the win), else 0.
int64_t playerCoinsChange(int winnerTeam, int32_t betAmount);
// The amount on a seat's line of the result: +stake for the winning team,
// -stake for the other.
int64_t seatLineAmount(int seatId, int winnerTeam, int32_t betAmount);
// Whether a seat's line lights its winner ring.
bool seatLineWinnerRing(int seatId, int winnerTeam);
// "+ 500" for an amount of 0 or more, "-500" below.
std::string seatLineCoinText(int64_t amount);

// The result's texts are rows of the translation table; these name them.
// "result_winner" ("Winner") or "result_loser" ("Loser") for a team's label.
std::string_view teamResultKey(int team, int winnerTeam);
// The headline: "result_mindikot" ("Mindikot !!!!") for a mindikot, else
// "result_won" / "result_lost" ("You Won" / "You Lost").
std::string_view headlineKey(int winnerTeam, bool isMindiKot);
// The detail under the headline, filled with the winning team's mindi and
// hands: "result_we_took" when the human's team won, else "result_they_took".
std::string_view winnerDetailKey(int winnerTeam);

}  // namespace ScoreRules
