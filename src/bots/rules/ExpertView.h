#pragma once
// The table as one seat sees it, for the expert player: the seat's own hand
// and the facts every seat at the table has seen (the cards played and by
// whom, the trump and who fixed it, the hidden card once shown, the suits
// each seat has failed to follow, the tricks and tens each team has taken).
//
// A value type on purpose: it holds no pointer and no reference, so nothing
// of the table, and no other seat's hand, can be reached from it. A view can
// be copied to another thread and outlive the table it was taken from.
#include <array>
#include <cstdint>
#include <vector>

#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"

namespace bots {

// One played card: who played it and the card as it reads now (a joker that
// lost its power when the trump was declared reads -1/-1).
struct ExpertPlay {
  int8_t seat = 0;
  int8_t suit = 0;
  int8_t rank = 0;

  CardValue card() const { return CardValue(suit, rank); }
  friend bool operator==(const ExpertPlay&, const ExpertPlay&) = default;
};

struct ExpertView {
  // --- the table ----------------------------------------------------------
  // The seat choosing (1 to N) and the number of seats (4, 6 or 8).
  int seat = 0;
  int N = 4;
  // Packs (1 to 4) and jokers: together they give the stock's cards.
  int deckCount = 1;
  bool hasJoker = false;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // The seat that dealt (and, in hide mode, hid a card).
  int dealer = 1;

  // --- the seat's own cards ----------------------------------------------
  // Its hand, any order. Its hidden card is not in it while it lies hidden.
  std::vector<CardValue> hand;
  // Hide mode: this seat's own hidden card while it lies hidden (the seat
  // knows it); hasOwnHidden false otherwise.
  bool hasOwnHidden = false;
  CardValue ownHidden;

  // --- what the whole table has seen ---------------------------------------
  // Every card played, in play order: completed tricks first (N cards each),
  // then the trick in progress.
  std::vector<ExpertPlay> plays;
  // Completed tricks (plays.size() - trickCards == handsPlayed * N).
  int handsPlayed = 0;
  // The trump, 0 while none is fixed; the seat that fixed it (opened the
  // hidden card or declared) and the trick (0-based) in which it was fixed.
  int Hakam = 0;
  int hakamSeat = 0;
  int hakamTrick = -1;
  // Hide mode: the seat that hid a card (0 for none), and the hidden card once
  // it was turned over (hiddenShown); until then nobody else knows it.
  int hideCardPlayer = 0;
  bool hiddenShown = false;
  CardValue shownHidden;
  // The seat leading the trick in progress.
  int leader = 1;
  // Per seat (index seat - 1): the suits it has failed to follow (bit s for
  // suit s, 1 to 4) and the suit it asked for on its first lead (0: none yet).
  std::array<uint8_t, 8> voids{};
  std::array<int8_t, 8> askedSuit{};
  // Index 0: the even seats' team; index 1: the odd seats' team.
  std::array<int, 2> tricks{};
  std::array<int, 2> tens{};
  // Bit s - 1 set: seat s plays by the classic players' rules (the table's
  // choice of computer players, known to everyone at it), so its plays tell
  // something about its hand. The seat's own bit is not read.
  uint8_t classicSeats = 0xff;

  // The trick in progress: the last `trickCards()` entries of plays.
  int trickCards() const { return int(plays.size()) - handsPlayed * N; }
  bool isVoid(int s, int suit) const { return suit >= 1 && suit <= 4 && (voids[std::size_t(s - 1)] >> suit) & 1u; }
  int teamIndex(int s) const { return s & 1; }
};

}  // namespace bots
