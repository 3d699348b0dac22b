#pragma once
// The table as one seat sees it (bots::ExpertView), read from the board: its
// own hand and what the whole table has seen. The board's remaining cards and
// the other seats' hands are never read: a seat's lacking a suit is taken
// from the plays that showed it, not from any record of the hands. Which
// seats play by the classic rules follows from the table's choice of
// computer players (never the player's seat).
#include <span>

#include "bots/rules/ExpertView.h"

namespace tablesight {

// Seat `seat` holding `hand`, with its own hidden card, while that lies
// hidden, in `ownHidden` (else null). An empty view (seat 0) without a board.
bots::ExpertView Of(int seat, std::span<const CardValue* const> hand, const CardValue* ownHidden);

}  // namespace tablesight
