/*
 * Adds a finished trick to the team of its winning seat, then reads both totals to decide the
 * deal. updateScore picks the team and leaves the counting to addTrick; checkWinner answers
 * undecided until all thirteen tricks are in, so it can be asked after any trick. The rest keep no
 * state and turn the winner into coin amounts and text keys.
 */
#include "table/rules/ScoreRules.h"

#include "table/rules/TableRules.h"

namespace ScoreRules {

int32_t totalMindi(int deckCount) { return 4 * TableRules::tableShape(deckCount).deckCount; }

// Three packs hold 12 tens, so a majority is 7.
int32_t reqWinMindi(int deckCount) { return 2 * TableRules::tableShape(deckCount).deckCount + 1; }

int addTrick(Score& score, std::span<const Move> trick) {
  score.hand += 1;
  // Counted without a branch per card: whether a card is a ten is as good as
  // random. No ten lies outside the four suits.
  int32_t bySuit[4] = {0, 0, 0, 0};
  for (const Move& m : trick) {
    const int32_t ten = m.CV->isMindi() ? 1 : 0;
    // Both operands are 0 or 1, so the AND adds 1 just for a ten of the matching suit: a ten of
    // suit 3 raises bySuit[2] alone.
    for (int32_t suit = 1; suit <= 4; ++suit) bySuit[suit - 1] += ten & int32_t(m.CV->Suit == suit);
  }
  score.clubMindi += bySuit[0];
  score.dimondMindi += bySuit[1];
  score.heartMindi += bySuit[2];
  score.spadeMindi += bySuit[3];
  return bySuit[0] + bySuit[1] + bySuit[2] + bySuit[3];
}

TrickScore updateScore(Score& team1, Score& team2, int winnerSeat, std::span<const Move> trick) {
  const int team = TableRules::teamOf(winnerSeat);
  const int tens = addTrick(team == TableRules::kTeamHuman ? team1 : team2, trick);
  return {team, tens};
}

DealResult checkWinner(const Score& team1, const Score& team2, int32_t totalMindi, int32_t reqWinMindi) {
  DealResult result;
  if (team1.hand + team2.hand != TableRules::kTricksPerDeal) return result;
  const int32_t m1 = team1.mindi();
  const int32_t m2 = team2.mindi();
  const int32_t r = reqWinMindi;
  const int32_t t = totalMindi;
  // The test m2 != 0 keeps a sweep out of this branch: with T = 4 and R = 3, 3 to 1 wins here,
  // while 4 to 0 falls through to the mindikot branch.
  if (m1 >= r && m2 != 0 && m2 < r) {
    result.winnerTeam = 1;
  } else if (m1 != 0 && m1 < r && m2 >= r) {
    result.winnerTeam = 2;
  } else if (m1 == t / 2 && m2 == t / 2) {
    // Thirteen tricks cannot split evenly, so exactly one of these two tests holds.
    if (team1.hand >= 7) result.winnerTeam = 1;
    if (team2.hand >= 7) result.winnerTeam = 2;
  } else if (m1 == t / 2 && m2 != 0 && team1.hand >= 7) {
    result.winnerTeam = 1;
  } else if (m2 == t / 2 && m1 != 0 && team2.hand >= 7) {
    result.winnerTeam = 2;
  } else if (m1 == t && m2 == 0) {
    result.winnerTeam = 1;
    result.isMindiKot = true;
    result.countsMindikotAchievement = true;
  } else if (m2 == t && m1 == 0) {
    result.winnerTeam = 2;
    result.isMindiKot = true;
  }
  return result;
}

int64_t playerCoinsChange(int winnerTeam, int32_t betAmount) {
  // Widened before doubling, so a stake of 2000000000 gives 4000000000 instead of overflowing 32
  // bits.
  return winnerTeam == TableRules::kTeamHuman ? 2 * int64_t(betAmount) : 0;
}

int64_t seatLineAmount(int seatId, int winnerTeam, int32_t betAmount) {
  return seatLineWinnerRing(seatId, winnerTeam) ? int64_t(betAmount) : -int64_t(betAmount);
}

bool seatLineWinnerRing(int seatId, int winnerTeam) { return TableRules::teamOf(seatId) == winnerTeam; }

std::string seatLineCoinText(int64_t amount) {
  return amount >= 0 ? "+ " + std::to_string(amount) : std::to_string(amount);
}

std::string_view teamResultKey(int team, int winnerTeam) {
  return team == winnerTeam ? "result_winner" : "result_loser";
}

std::string_view headlineKey(int winnerTeam, bool isMindiKot) {
  if (isMindiKot) return "result_mindikot";
  return winnerTeam == TableRules::kTeamHuman ? "result_won" : "result_lost";
}

std::string_view winnerDetailKey(int winnerTeam) {
  return winnerTeam == TableRules::kTeamHuman ? "result_we_took" : "result_they_took";
}

}  // namespace ScoreRules
