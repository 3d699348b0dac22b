#include "table/TableSight.h"

#include "shell/TableChoice.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"

namespace tablesight {
namespace {

bots::ExpertPlay playOf(const Move& m) {
  return {int8_t(m.playerID), int8_t(m.CV->Suit), int8_t(m.CV->Rank)};
}

bool validSeat(int seat, int n) { return seat >= 1 && seat <= n; }

// What a trick shows: the suit its leader asked for on a first lead, and
// the seats that played a card of another suit (a joker, live or dead,
// shows nothing: it may be played on any suit).
void noteTrick(std::span<const bots::ExpertPlay> trick, bots::ExpertView& v) {
  if (trick.empty()) return;
  const bots::ExpertPlay& lead = trick.front();
  if (validSeat(lead.seat, v.N) && v.askedSuit[std::size_t(lead.seat - 1)] == 0 && lead.suit >= 1 &&
      lead.suit <= 4)
    v.askedSuit[std::size_t(lead.seat - 1)] = lead.suit;
  if (lead.suit < 1 || lead.suit > 4) return;
  for (const bots::ExpertPlay& p : trick.subspan(1))
    if (validSeat(p.seat, v.N) && p.suit >= 1 && p.suit != lead.suit)
      v.voids[std::size_t(p.seat - 1)] = uint8_t(v.voids[std::size_t(p.seat - 1)] | (1u << lead.suit));
}

}  // namespace

bots::ExpertView Of(int seat, std::span<const CardValue* const> hand, const CardValue* ownHidden) {
  bots::ExpertView v;
  const BoardManager* board = BoardManager::instance;
  if (!board) {
    v.seat = 0;
    return v;
  }
  v.seat = seat;
  v.N = int(board->Players.size());
  v.deckCount = Dealer::deckCount;
  v.hasJoker = Dealer::hasJoker;
  v.mode = BoardManager::gameMode;
  v.dealer = Dealer::dealerPlyayerId;
  for (const CardValue* c : hand)
    if (c) v.hand.push_back(*c);
  if (ownHidden) {
    v.hasOwnHidden = true;
    v.ownHidden = *ownHidden;
  }
  for (const Move& m : board->playedTricks)
    if (m.CV) v.plays.push_back(playOf(m));
  v.handsPlayed = int(board->trickWinners.size());
  for (const Move& m : board->currentTrick)
    if (m.CV) v.plays.push_back(playOf(m));
  v.Hakam = board->Hakam;
  v.hakamSeat = board->hakamSeat;
  v.hakamTrick = board->hakamTrick;
  v.hideCardPlayer = board->hideCardPlayer;
  v.hiddenShown = board->shownHiddenCard.Suit != 0;
  v.shownHidden = board->shownHiddenCard;
  // Everyone at the table knows its computer players: at a classic table
  // they play by the classic rules (their plays tell about their hands), at
  // an expert one nobody does; the player's own seat never does.
  v.classicSeats = 0;
  if (TableChoice::botLevel == Enums::BotLevel::Classic)
    for (int s = 1; s < v.N && s <= 8; ++s) v.classicSeats = uint8_t(v.classicSeats | (1u << (s - 1)));

  const std::size_t n = std::size_t(v.N > 0 ? v.N : 1);
  const std::span<const bots::ExpertPlay> plays(v.plays);
  for (std::size_t at = 0; at < plays.size(); at += n)
    noteTrick(plays.subspan(at, std::min(n, plays.size() - at)), v);
  // Hide mode: the seat that opened the hidden card did so because it could
  // not follow; the table saw it, whatever card it played then. (A katte
  // call owed since a joker may come later, on a suit the seat follows.)
  if (v.mode == Enums::GameMode::Hide && validSeat(v.hakamSeat, v.N) && v.hakamTrick >= 0) {
    const std::size_t lead = std::size_t(v.hakamTrick) * n;
    if (lead < plays.size() && plays[lead].seat != v.hakamSeat && plays[lead].suit >= 1 &&
        plays[lead].suit <= 4)
      v.voids[std::size_t(v.hakamSeat - 1)] =
          uint8_t(v.voids[std::size_t(v.hakamSeat - 1)] | (1u << plays[lead].suit));
  }
  const int inTrick = v.trickCards();
  if (inTrick > 0)
    v.leader = v.plays[plays.size() - std::size_t(inTrick)].seat;
  else
    v.leader = board->trickWinners.empty() ? v.dealer : board->trickWinners.back();
  for (std::size_t k = 0; k < board->trickWinners.size(); ++k) {
    const int team = board->trickWinners[k] & 1;
    ++v.tricks[std::size_t(team)];
    for (std::size_t i = k * n; i < (k + 1) * n && i < plays.size(); ++i)
      if (plays[i].rank == 10) ++v.tens[std::size_t(team)];
  }
  return v;
}

}  // namespace tablesight
