#pragma once
// The cards of the deal not yet played, one list per suit (index 0: jokers),
// each sorted ascending once the cards are dealt. Removals keep the order.
// The lists hold the same card objects as the deck and the hands.
#include <array>
#include <cstddef>
#include <vector>

#include "table/rules/CardValue.h"

struct RemainingCards {
  std::array<std::vector<CardValue*>, 5> lists;

  // Appends a card to the list of its suit (a joker to list 0).
  void add(CardValue* cv);
  // Sorts every list by suit, then rank (SortRemaingCard).
  void sort();
  // Removes a played card from its suit's list (removeFromRemainCards): the
  // very card object when the list holds it, else the first entry equal in
  // suit and rank. Taking the object itself matters for twins: were an equal
  // twin taken instead, the played joker would stay listed and, neutralised
  // in place when the trump is declared, the twin could never be removed.
  // Returns false when no such entry exists.
  bool remove(const CardValue& cv);
  // The highest card of that suit not yet played, or (suit, 0) when none is
  // left (GetMaxCardFromRemainingCards).
  CardValue maxOf(int suit) const;
  void clear();

  std::vector<CardValue*>& operator[](int suit) { return lists[std::size_t(suit)]; }
  const std::vector<CardValue*>& operator[](int suit) const { return lists[std::size_t(suit)]; }
};
