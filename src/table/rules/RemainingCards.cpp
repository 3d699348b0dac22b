/*
 * Files the unplayed cards into five vectors of pointers; add only appends, so sort has to run
 * before maxOf may take a list's last entry as its highest.
 */
#include "table/rules/RemainingCards.h"

#include <algorithm>

void RemainingCards::add(CardValue* cv) { lists[std::size_t(cv->Suit == -1 ? 0 : cv->Suit)].push_back(cv); }

void RemainingCards::sort() {
  for (auto& l : lists) std::stable_sort(l.begin(), l.end(), ArrangeCardValues{});
}

bool RemainingCards::remove(const CardValue& cv) {
  // Turns away a neutralised joker, whose suit -1 would become a huge index.
  if (cv.Suit < 0 || cv.Suit > 4) return false;
  auto& l = lists[std::size_t(cv.Suit)];
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (*it == &cv) {
      // Erasing invalidates the iterator, so the loop must end here.
      l.erase(it);
      return true;
    }
  }
  for (auto it = l.begin(); it != l.end(); ++it) {
    if ((*it)->Suit == cv.Suit && (*it)->Rank == cv.Rank) {
      l.erase(it);
      return true;
    }
  }
  return false;
}

CardValue RemainingCards::maxOf(int suit) const {
  if (suit < 0 || suit > 4) return CardValue(suit, 0);
  const auto& l = lists[std::size_t(suit)];
  if (l.empty()) return CardValue(suit, 0);
  return *l.back();
}

void RemainingCards::clear() {
  for (auto& l : lists) l.clear();
}
