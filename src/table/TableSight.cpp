#include "table/TableSight.h"

#include <algorithm>

#include "table/BoardManager.h"
#include "table/Dealer.h"

namespace tablesight {
namespace {

std::vector<SightPlay> plays(const std::vector<Move>& moves) {
  std::vector<SightPlay> out;
  out.reserve(moves.size());
  for (const Move& m : moves)
    if (m.CV) out.push_back({m.playerID, *m.CV});
  return out;
}

}  // namespace

SeatSight Of(int seat, std::span<const CardValue* const> hand, const CardValue* ownHidden, bool answersReveal,
             bool owesHakam) {
  SeatSight s;
  const BoardManager* board = BoardManager::instance;
  if (!board) return s;
  s.seat = seat;
  s.seats = int32_t(board->Players.size());
  s.deckCount = Dealer::deckCount;
  s.hasJoker = Dealer::hasJoker;
  s.mode = BoardManager::gameMode;
  s.Hakam = board->Hakam;
  for (const CardValue* c : hand)
    if (c) s.hand.push_back(*c);
  std::stable_sort(s.hand.begin(), s.hand.end(), ArrangeCardValues{});
  s.played = plays(board->playedTricks);
  s.trickWinners = board->trickWinners;
  s.trick = plays(board->currentTrick);
  s.hider = board->hideCardPlayer;
  if (ownHidden) s.ownHidden = *ownHidden;
  s.shownHidden = board->shownHiddenCard;
  s.answersReveal = answersReveal;
  s.owesHakam = owesHakam;
  return s;
}

}  // namespace tablesight
