#pragma once
// The controller of one deal: the trick loop (thirteen tricks, one turn per
// seat from the leader on, each awaited), the winner of every trick, the
// cards not yet played, the trump declaration's table side and the end of
// the deal. It owns the deal's deck: every card object points into it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "shell/TableChoice.h"
#include "table/rules/CardValue.h"
#include "table/rules/Deck.h"
#include "table/rules/GameMode.h"
#include "table/rules/RemainingCards.h"

class BoardManager : public engine::Component, public engine::Singleton<BoardManager> {
 public:
  using ArrangeCardValues = ::ArrangeCardValues;

  // Table configuration, chosen in the menu (`TableChoice`).
  static inline Enums::GameMode& gameMode = TableChoice::gameMode;
  static inline int32_t& betAmount = TableChoice::betAmount;

  engine::GameObject* overlay = nullptr;
  engine::Text* betCoins = nullptr;
  engine::GameObject* rateUsPopup = nullptr;
  // Seat id k at position k - 1: the bots, then the human.
  std::vector<engine::GameObject*> Players;
  int32_t Hakam = 0;
  int32_t currentTurn = 0;
  int32_t hideCardPlayer = 0;
  int32_t handsPlayed = 0;
  std::vector<Move> currentTrick;
  // The last completed trick, in play order, and the seat that took it
  // (empty and 0 before the first trick ends). Its cards live in the deck.
  std::vector<Move> lastTrick;
  int32_t lastTrickWinner = 0;
  // Every completed trick of the deal in play order (trick k is entries
  // k * N to k * N + N - 1) and the seat that took each: what every seat saw.
  std::vector<Move> playedTricks;
  std::vector<int32_t> trickWinners;
  // Hide mode: the hidden card once it has been turned over ({0, 0} before).
  CardValue shownHiddenCard{};
  // The seat that fixed the trump (opened the hidden card or declared) and
  // the trick, from 0, in which: 0 and -1 until it is fixed.
  int32_t hakamSeat = 0;
  int32_t hakamTrick = -1;
  // Notes that `seat` has just fixed the trump (the first time counts).
  void trumpFixedBy(int seat) {
    if (hakamSeat != 0) return;
    hakamSeat = seat;
    hakamTrick = handsPlayed;
  }
  RemainingCards remainingCards;

  // A fresh deck for this deal; it fills remainingCards.
  Deck& newDeck(int deckCount, bool hasJoker);
  Deck* deck() const { return deck_.get(); }

  // Dealer.OnCardDealt listener.
  void OnCardDealt();
  engine::Sequence StartGame();
  engine::Sequence TurnHandler();
  engine::Sequence EvaluateTrick();
  engine::Sequence GameOver();
  engine::Sequence showTrickAnimation(int winner);

  void addToTrick(engine::GameObject* c, int pId);
  int getTrickWinner() const;
  // Only asked while the trick holds a card.
  const Move* GetMaxTrickMove() const;
  bool TrickContainsMindi() const;
  CardValue GetMaxCardFromRemainingCards(int suit) const { return remainingCards.maxOf(suit); }
  void removeFromRemainCards(const CardValue& cv);
  void SortRemaingCard() { remainingCards.sort(); }

  // Trump declaration.
  engine::Sequence HideCard();
  void OpenHiddenCard();
  // The opened hidden card shown to the table: its spin stops, it goes in
  // front of the stock and flies there under the dimming overlay, turns face
  // up and grows to `grow` over `growTime` seconds; then the overlay goes.
  engine::Sequence PresentHiddenCard(engine::GameObject* g, engine::Vec3 grow, float growTime);
  engine::Sequence ShowHakam();
  void IgnoreJokers();

  void PauseGame();
  void HideBotsCard();
  // The prompt's "Rate Us": opens the app's store page (a toast tells when it
  // cannot be opened), remembers the rating and closes the prompt.
  void RateUs();

  // The rate-us prompt after a deal: every 5th deal until the player rated,
  // and again every 100th deal after rating (clearing the flag). Returns
  // whether to show it and writes the flag to keep.
  static bool shouldShowRateUs(int gamesPlayed, int& rateUsFlag);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Whether the seat `currentTurn` has its seat object and its Player or
  // TableSeat; else the log says what is missing (for `step`).
  bool seatCanAct(std::string_view step) const;

  engine::UncopiedPtr<Deck> deck_;
};
