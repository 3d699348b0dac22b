#pragma once
// The dealer: the table configuration's pack count, jokers and seat count,
// the rotating dealer seat, the stock on the table and the dealing of
// thirteen cards to every seat. Raises OnCardDealt once the last card is out.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "shell/TableChoice.h"

class Deck;

// A notification without arguments that listeners join and leave by key
// (their component), so that a listener can leave when it is disabled.
class CardDealtEvent {
 public:
  void add(const void* key, std::function<void()> fn);
  void remove(const void* key);
  // Runs the listeners in the order they joined.
  void Invoke() const;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};

class Dealer : public engine::Component, public engine::Singleton<Dealer> {
 public:
  // Table configuration, chosen in the menu (`TableChoice`).
  static inline int32_t& deckCount = TableChoice::deckCount;
  static inline bool& hasJoker = TableChoice::hasJoker;
  // Derived from deckCount when the dealer is created.
  static inline int32_t noOfPlayer = 4;
  // The seat that deals (receives the first card, leads the first trick);
  // 0 until the first deal of the run has drawn one.
  static inline int32_t dealerPlyayerId = 0;

  static inline CardDealtEvent OnCardDealt;

  // The deck of this deal (owned by the board).
  Deck* deck = nullptr;
  // The stock on the table; also the parent of the trick area.
  engine::GameObject* deckTransform = nullptr;
  // Image + Button + Card.
  engine::GameObject* cardTemplate = nullptr;

  // A face-down card at the stock, at local position zero and unit scale.
  engine::GameObject* createCard();
  // Builds the deck and deals; raises OnCardDealt at the end.
  engine::Sequence DistributeToAll();

  // The hand container of a seat (where dealt cards fly to).
  static engine::GameObject* handOfSeat(int seatId);

 protected:
  void Awake() override;

 private:
  engine::Sequence dealCards();
};
