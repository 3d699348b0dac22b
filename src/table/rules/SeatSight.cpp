/*
 * Works out what a seat may play and conclude from its copied facts, without changing them.
 * shownVoids and tensTaken cut the flat list of played cards into tricks of one entry per seat,
 * while legalCards passes pointers to the cards on to HumanRules.
 */
#include "table/rules/SeatSight.h"

#include <span>

namespace sight {
namespace {

void noteVoids(std::span<const SightPlay> trick, std::array<uint8_t, 8>& voids) {
  if (trick.empty()) return;
  const int led = trick.front().card.Suit;
  // A joker (live or dead) leads no suit to follow.
  if (led < 1 || led > 4) return;
  // With suit 2 led, seat 3 playing suit 4 sets bit 1 << 2 in voids[2]. Jokers prove nothing, and
  // the seat check keeps the index within the eight entries.
  for (const SightPlay& p : trick.subspan(1))
    if (p.card.Suit != led && !(p.card.Suit == 0 && p.card.Rank == 0) && p.card.Suit != -1 && p.seat >= 1 &&
        p.seat <= 8)
      voids[std::size_t(p.seat - 1)] = uint8_t(voids[std::size_t(p.seat - 1)] | (1u << led));
}

}  // namespace

HumanRules::CardMask legalCards(const SeatSight& s) {
  std::array<const CardValue*, HumanRules::kMaxHandCards> cards{};
  std::size_t n = 0;
  for (const CardValue& c : s.hand)
    if (n < cards.size()) cards[n++] = &c;
  const HumanRules::Hand hand(cards.data(), n);
  if (s.answersReveal) return HumanRules::afterHiddenCardOpened(hand, s.Hakam);
  std::vector<CardValue> values;
  std::vector<Move> trick;
  values.reserve(s.trick.size());
  // All values are in place before the next loop takes their addresses; a later push_back could
  // move them.
  for (const SightPlay& p : s.trick) values.push_back(p.card);
  for (std::size_t i = 0; i < s.trick.size(); ++i) trick.emplace_back(&values[i], s.trick[i].seat);
  return HumanRules::legalCards(hand, trick, s.Hakam, s.mode).playable;
}

std::array<uint8_t, 8> shownVoids(const SeatSight& s) {
  std::array<uint8_t, 8> voids{};
  const std::size_t n = std::size_t(s.seats > 0 ? s.seats : 1);
  const std::span<const SightPlay> played(s.played);
  // Steps by whole tricks; a trailing partial one is left out.
  for (std::size_t at = 0; at + n <= played.size(); at += n) noteVoids(played.subspan(at, n), voids);
  noteVoids(s.trick, voids);
  return voids;
}

std::array<int, 2> tricksTaken(const SeatSight& s) {
  std::array<int, 2> taken{};
  // This teamOf gives 0 or 1, ready as an index, unlike the 1 or 2 of TableRules.
  for (int32_t w : s.trickWinners) ++taken[std::size_t(teamOf(w))];
  return taken;
}

std::array<int, 2> tensTaken(const SeatSight& s) {
  std::array<int, 2> tens{};
  const std::size_t n = std::size_t(s.seats > 0 ? s.seats : 1);
  for (std::size_t k = 0; k < s.trickWinners.size(); ++k)
    for (std::size_t i = k * n; i < (k + 1) * n && i < s.played.size(); ++i)
      if (s.played[i].card.isMindi()) ++tens[std::size_t(teamOf(s.trickWinners[k]))];
  return tens;
}

}  // namespace sight
