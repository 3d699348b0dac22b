#pragma once
// A card as suit and rank, and one played card. These are plain values shared
// by every part of the card table and the computer players.
//
// Suit: 0 joker, 1 Club, 2 Diamond, 3 Heart, 4 Spade; -1 for a joker that lost
// its power when the trump suit was declared. Rank: 2..14 (Ace 14), joker 0.
//
// The card objects of one deal live in one place (the deck's pool) and every
// holder (hands, the trick, the remaining-card lists, the card on screen)
// refers to the same object, so a change made in place (a joker neutralised)
// is seen by all of them.
#include <cstdint>

struct CardValue {
  int32_t Suit = 0;
  int32_t Rank = 0;

  constexpr CardValue() = default;
  constexpr CardValue(int32_t suit, int32_t rank) : Suit(suit), Rank(rank) {}

  // The tens are the counting cards.
  constexpr bool isMindi() const { return Rank == 10; }
  // A live joker; a neutralised one (-1/-1) is not.
  constexpr bool isJoker() const { return Suit == 0 && Rank == 0; }
  // Of the trump suit `hakam` (0 while none is fixed, so a joker then answers true).
  constexpr bool isHakam(int32_t hakam) const { return Suit == hakam; }

  // Equal when suit and rank are equal.
  friend constexpr bool operator==(const CardValue& a, const CardValue& b) {
    return a.Suit == b.Suit && a.Rank == b.Rank;
  }
  // Ordering operators compare the rank only: a Club 9 is below a Spade 10.
  friend constexpr bool operator<(const CardValue& a, const CardValue& b) { return a.Rank < b.Rank; }
  friend constexpr bool operator>(const CardValue& a, const CardValue& b) { return a.Rank > b.Rank; }
  friend constexpr bool operator<=(const CardValue& a, const CardValue& b) { return a.Rank <= b.Rank; }
  friend constexpr bool operator>=(const CardValue& a, const CardValue& b) { return a.Rank >= b.Rank; }

  // Suit ascending, then rank ascending: the order of sorted hands.
  constexpr int CompareTo(const CardValue& other) const {
    if (Suit != other.Suit) return Suit < other.Suit ? -1 : 1;
    if (Rank != other.Rank) return Rank < other.Rank ? -1 : 1;
    return 0;
  }
};

// Strict-weak-order functor for sorting by CompareTo (the board's ArrangeCardValues).
struct ArrangeCardValues {
  constexpr bool operator()(const CardValue& a, const CardValue& b) const { return a.CompareTo(b) < 0; }
  constexpr bool operator()(const CardValue* a, const CardValue* b) const { return a->CompareTo(*b) < 0; }
};

struct Move {
  int32_t playerID = 0;
  CardValue* CV = nullptr;

  Move() = default;
  Move(CardValue* cv, int32_t pID) : playerID(pID), CV(cv) {}
};
