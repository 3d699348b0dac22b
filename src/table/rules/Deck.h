#pragma once
// The stock of one deal: built from the number of packs, registered card by
// card in the board's remaining-card lists, shuffled once, dealt from the top.
//
// The deck owns the card objects of the deal. Hands, the trick, the
// remaining-card lists and the card on screen all hold pointers into that
// storage, so the deck must outlive every one of them (the dealer keeps it for
// the whole deal). Moving a deck keeps every pointer valid; copying is refused.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "table/rules/CardValue.h"
#include "table/rules/RemainingCards.h"

class Deck {
 public:
  // The most card objects one deal creates: four packs append 104 cards and,
  // with jokers, three more (the three 8s they replace stay unused).
  static constexpr int kPoolCapacity = 107;

  // Builds the stock for `deckCount` packs (2, 3 or 4; any other value is one
  // pack, whose builder ignores `hasJoker`), appends every card to the list of
  // its suit in `remainingCards` in the order it enters the stock, and
  // shuffles. `remainingCards` is expected to hold no cards yet.
  Deck(int deckCount, bool hasJoker, RemainingCards& remainingCards);
  // The same stock left in the order it was built, with no draw made: a
  // pattern whose copies are shuffled with shuffle() (the bulk dealer).
  static Deck Unshuffled(int deckCount, bool hasJoker, RemainingCards& remainingCards);

  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;
  Deck(Deck&&) noexcept = default;
  Deck& operator=(Deck&&) noexcept = default;

  // Removes and returns the top card (entry 0); nullptr when the stock is
  // empty, which the dealing never reaches.
  CardValue* dealCardValue();
  // Cards left in the stock.
  int getDeckCount() const { return int(cardValuesList_.size()); }
  bool hasCardValues() const { return !cardValuesList_.empty(); }
  // The stock in order; entry 0 is the next card dealt.
  const std::vector<CardValue*>& cardValuesList() const { return cardValuesList_; }

  // Sattolo's shuffle of the stock: every card leaves its position and the
  // permutation is a single cycle. Applied once by the constructor.
  void shuffleDeck();
  // The same shuffle over any list: for i from n - 1 down to 1 it swaps entry
  // i with entry j drawn from [0, i) by the global generator. Lists of fewer
  // than two entries are left as they are.
  static void shuffle(std::span<CardValue*> cards);

 private:
  using Pool = std::array<CardValue, kPoolCapacity>;

  Deck(int deckCount, bool hasJoker, RemainingCards& remainingCards, bool shuffled);

  // The builders, one per pack count.
  void create1Deck(RemainingCards& remaining);
  void create2Deck(bool hasJoker, RemainingCards& remaining);
  void create3Deck(bool hasJoker, RemainingCards& remaining);
  void create4Deck(bool hasJoker, RemainingCards& remaining);

  // Creates a card in the pool and appends it to the stock and to its list.
  CardValue* append(int32_t suit, int32_t rank, RemainingCards& remaining);
  // Appends suits 1 to 4 x ranks fromRank to 14 (one pack, Clubs first).
  void appendPack(int32_t fromRank, RemainingCards& remaining);
  // Takes stock entry `index` out of the stock and out of its suit's list.
  void removeAt(int index, RemainingCards& remaining);

  std::unique_ptr<Pool> pool_;
  int poolUsed_ = 0;
  std::vector<CardValue*> cardValuesList_;
};
