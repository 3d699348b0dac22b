#pragma once
// The human seat, always the last seat (team 1). On each turn it makes
// exactly the legal cards clickable, waits for a click and plays the clicked
// card; it also hides a card as dealer in hide mode and declares the trump
// in katte mode.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "table/TableSeat.h"
#include "table/rules/CardValue.h"
#include "table/rules/HumanRules.h"

class Card;

class Player : public TableSeat, public engine::Singleton<Player> {
 public:
  // isPlayed is true outside the seat's turns (from creation on), so that a
  // click before the first turn (the dealer's seat in the moment after the
  // dealing) plays nothing.
  Player() : TableSeat(true) {}

  engine::GameObject* hiddenCardTransform = nullptr;

  // The hand in display order.
  std::vector<Card*> handCards;
  bool hakamPadvani = false;

  void OnCardDealt() override;
  void addCard(CardValue* cv) override;
  engine::Sequence turnHandler() override;
  void OnCardClick(engine::GameObject* g);

  // Trump declaration.
  engine::Sequence HideCard() override;
  engine::Sequence Hide();
  void OnHideCard(engine::GameObject* g);
  void OpenHiddenCard() override;
  void ChooseHakam(engine::GameObject* g);

  bool isMyTurn() const;
  bool hasThisSuitCard(int suit) const;
  Card* GetAnyCardThanJoker() const;

  void SortHand();
  engine::Sequence OpenCards();
  void ChangeCardState();
  void enableCards(bool enableJoker);
  void disableCards();
  void enableOnlyThis(int suit);
  void addInfo(int suit);

  // Whether the seat is between the start of its turn and its card.
  bool acting() const { return acting_; }

  // With the forced-card setting on, a turn whose only playable card is
  // known this long (game seconds) after it starts plays that card.
  static constexpr float kForcedCardBeat = 0.6f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The hand's values in display order, without allocating.
  struct HandValues {
    std::array<const CardValue*, HumanRules::kMaxHandCards> cards{};
    std::size_t size = 0;
    bool empty() const { return size == 0; }
    operator HumanRules::Hand() const { return {cards.data(), size}; }
  };
  HandValues handValues() const;
  void applyMask(const HumanRules::CardMask& mask);
  engine::Sequence Play();
  engine::Sequence showAnimation(engine::GameObject* g);
  engine::Sequence animateHiddenCard(engine::GameObject* g);
  engine::Sequence animateHiddenCardOpen();
  engine::Sequence playForcedCard();

  bool acting_ = false;
  // This seat opened the hidden card on the current turn and owes a trump.
  bool answersOpening_ = false;
};
