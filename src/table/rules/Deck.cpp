#include "table/rules/Deck.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"

namespace {

constexpr int32_t kJokerSuit = 0;
constexpr int32_t kJokerRank = 0;
constexpr int32_t kClub = 1;
constexpr int32_t kSpade = 4;
constexpr int32_t kHeart = 3;
constexpr int32_t kAce = 14;

}  // namespace

Deck::Deck(int deckCount, bool hasJoker, RemainingCards& remainingCards)
    : Deck(deckCount, hasJoker, remainingCards, true) {}

Deck Deck::Unshuffled(int deckCount, bool hasJoker, RemainingCards& remainingCards) {
  return Deck(deckCount, hasJoker, remainingCards, false);
}

Deck::Deck(int deckCount, bool hasJoker, RemainingCards& remainingCards, bool shuffled)
    : pool_(std::make_unique<Pool>()) {
  cardValuesList_.reserve(kPoolCapacity);
  switch (deckCount) {
    case 2:
      create2Deck(hasJoker, remainingCards);
      break;
    case 3:
      create3Deck(hasJoker, remainingCards);
      break;
    case 4:
      create4Deck(hasJoker, remainingCards);
      break;
    default:
      create1Deck(remainingCards);
      break;
  }
  if (shuffled) shuffleDeck();
}

CardValue* Deck::dealCardValue() {
  if (cardValuesList_.empty()) return nullptr;
  CardValue* top = cardValuesList_.front();
  cardValuesList_.erase(cardValuesList_.begin());
  return top;
}

void Deck::shuffleDeck() { shuffle(cardValuesList_); }

void Deck::shuffle(std::span<CardValue*> cards) {
  const int n = int(cards.size());
  if (n < 2) return;
  for (int i = n - 1; i >= 1; --i) {
    const int j = engine::Random::Range(0, i);
    std::swap(cards[std::size_t(i)], cards[std::size_t(j)]);
  }
}

CardValue* Deck::append(int32_t suit, int32_t rank, RemainingCards& remaining) {
  CardValue* cv = &(*pool_)[std::size_t(poolUsed_++)];
  *cv = CardValue(suit, rank);
  cardValuesList_.push_back(cv);
  remaining.add(cv);
  return cv;
}

void Deck::appendPack(int32_t fromRank, RemainingCards& remaining) {
  for (int32_t suit = kClub; suit <= kSpade; ++suit)
    for (int32_t rank = fromRank; rank <= kAce; ++rank) append(suit, rank, remaining);
}

void Deck::removeAt(int index, RemainingCards& remaining) {
  CardValue* cv = cardValuesList_[std::size_t(index)];
  cardValuesList_.erase(cardValuesList_.begin() + index);
  auto& list = remaining[cv->Suit];
  // The same object, not merely an equal card: another pack's copy stays.
  if (auto it = std::find(list.begin(), list.end(), cv); it != list.end()) list.erase(it);
}

// One pack of 2 to Ace; there is no joker at a one-pack table.
void Deck::create1Deck(RemainingCards& remaining) {
  appendPack(2, remaining);
}

// Pack A of 8 to Ace, pack B of 9 to Ace. With jokers the Club 8 of pack A
// gives way to a single joker.
void Deck::create2Deck(bool hasJoker, RemainingCards& remaining) {
  appendPack(8, remaining);
  appendPack(9, remaining);
  if (hasJoker) {
    removeAt(0, remaining);
    append(kJokerSuit, kJokerRank, remaining);
  }
}

// Pack A of 8 to Ace, packs B and C of 9 to Ace, then two jokers or, without
// jokers, a Heart 8 and a Spade 8.
void Deck::create3Deck(bool hasJoker, RemainingCards& remaining) {
  appendPack(8, remaining);
  appendPack(9, remaining);
  appendPack(9, remaining);
  if (hasJoker) {
    append(kJokerSuit, kJokerRank, remaining);
    append(kJokerSuit, kJokerRank, remaining);
  } else {
    append(kHeart, 8, remaining);
    append(kSpade, 8, remaining);
  }
}

// Packs A and B of 8 to Ace, packs C and D of 9 to Ace. With jokers, stock
// entries 0, 6 and 12 of the shrinking list (the Club, Diamond and Heart 8 of
// pack A) give way to three jokers.
void Deck::create4Deck(bool hasJoker, RemainingCards& remaining) {
  appendPack(8, remaining);
  appendPack(8, remaining);
  appendPack(9, remaining);
  appendPack(9, remaining);
  if (hasJoker) {
    removeAt(0, remaining);
    removeAt(6, remaining);
    removeAt(12, remaining);
    for (int k = 0; k < 3; ++k) append(kJokerSuit, kJokerRank, remaining);
  }
}
