#pragma once
// What one seat sees of the deal in progress, held by value: its own hand and
// the facts every seat has seen (each card played and by whom, the trick in
// progress, the trump once fixed, the mode, the hidden card once it has been
// turned over, the tricks and tens each team has taken). Nothing of another
// seat's hand is in it, so it may be copied to another thread and thought
// over there while the table goes on.
#include <array>
#include <cstdint>
#include <vector>

#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"
#include "table/rules/HumanRules.h"

struct SightPlay {
  int32_t seat = 0;
  // The card as it lies now (a joker that lost its power reads -1/-1).
  CardValue card;

  friend bool operator==(const SightPlay&, const SightPlay&) = default;
};

struct SeatSight {
  // The seat that looks, 1 to N.
  int32_t seat = 0;
  int32_t seats = 4;
  int32_t deckCount = 1;
  bool hasJoker = false;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // The trump, 0 while none is fixed.
  int32_t Hakam = 0;
  // The seat's own hand, sorted by suit then rank (jokers first).
  std::vector<CardValue> hand;
  // Every completed trick in play order: trick k is entries k * seats on.
  std::vector<SightPlay> played;
  // The seat that took each completed trick.
  std::vector<int32_t> trickWinners;
  // The trick in progress, in play order.
  std::vector<SightPlay> trick;
  // Hide mode: the seat that hid a card (0 for none); this seat's own card
  // while it lies hidden ({0, 0} otherwise); the hidden card once it has
  // been turned over ({0, 0} before).
  int32_t hider = 0;
  CardValue ownHidden{};
  CardValue shownHidden{};
  // This seat has just turned the hidden card over by not following suit:
  // it must play a trump (or a joker) when it holds one.
  bool answersReveal = false;
  // Katte mode: this seat owes the trump call; its next card that is not a
  // joker fixes the trump.
  bool owesHakam = false;

  friend bool operator==(const SeatSight&, const SeatSight&) = default;
};

namespace sight {

// Tricks completed so far.
inline int tricksDone(const SeatSight& s) { return s.seats > 0 ? int(s.played.size()) / s.seats : 0; }
// The team of a seat: 0 for the even seats (the human's), 1 for the odd ones.
inline int teamOf(int seat) { return seat & 1; }
// The hand cards the seat may play now, by the table's rules.
HumanRules::CardMask legalCards(const SeatSight& s);
// The suits (1 to 4) each seat has shown it lacks by not following the led
// suit, as bits 1 << suit, indexed by seat id - 1.
std::array<uint8_t, 8> shownVoids(const SeatSight& s);
// Tricks and tens taken by each team (index as teamOf).
std::array<int, 2> tricksTaken(const SeatSight& s);
std::array<int, 2> tensTaken(const SeatSight& s);

}  // namespace sight
