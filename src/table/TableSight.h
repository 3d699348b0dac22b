#pragma once
// The table as one seat sees it (SeatSight), read from the board: its own
// hand and the facts the whole table has seen. The board's own records (the
// remaining cards, the other seats' hands) are never read.
#include <span>

#include "table/rules/SeatSight.h"

namespace tablesight {

// Seat `seat` holding `hand` (its own hidden card, while it lies hidden, in
// `ownHidden`, else null). `answersReveal` and `owesHakam` as in SeatSight.
// Empty (seat 0) without a board.
SeatSight Of(int seat, std::span<const CardValue* const> hand, const CardValue* ownHidden, bool answersReveal,
             bool owesHakam);

}  // namespace tablesight
