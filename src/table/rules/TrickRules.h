#pragma once
// The trick-winner rule and the other questions asked of the trick in play.
#include <span>

#include "table/rules/CardValue.h"

namespace TrickRules {

// Index in `trick` of the card that currently wins it; -1 for an empty trick.
//  1. With jokers at the table, the last live joker played wins.
//  2. Otherwise, with a trump fixed, the highest trump wins (a later equal one
//     beats an earlier one).
//  3. Otherwise the highest card of the led suit wins (later equal beats earlier).
int winnerIndex(std::span<const Move> trick, int hakam, bool hasJoker);

// The Move that currently wins the trick, by the rule above
// (GetMaxTrickMove); nullptr for an empty trick.
const Move* GetMaxTrickMove(std::span<const Move> trick, int hakam, bool hasJoker);

// Seat id of the card that currently wins the trick (getTrickWinner); 0 for
// an empty trick.
int getTrickWinner(std::span<const Move> trick, int hakam, bool hasJoker);

// True when any card of the trick is a ten.
bool containsMindi(std::span<const Move> trick);

// Neutralises, in place, every live joker of the trick (suit and rank -1).
// Only a table with jokers does this when the trump is declared; the caller
// checks. A dead joker wins nothing by itself, but when it was led no other
// suit follows it, so its player keeps the trick unless a trump or a live
// joker comes (or another dead joker, which, played later, is the one kept).
void ignoreJokers(std::span<Move> trick);

// Sets the jokers of `trick` as they stood when `takerSeat` took it: the
// first k of them neutralised (played before the declaration reached the
// trick), the rest live, for the k nearest to the trick as it stands that
// gives the trick to that seat (none die while no trump is fixed). True at
// once when the trick is that seat's as it stands; false, with the trick
// left as it was, when no such k gives it to that seat.
bool settleJokers(std::span<Move> trick, int hakam, int takerSeat);

}  // namespace TrickRules
