#pragma once
// A seat at the table as the table sees it: the human's seat (Player) and
// the computer seats are both one. The table deals to a seat, gives it its
// turn, asks it to hide a card and to turn its hidden card over, and shows
// its name, avatar, team ring, turn marker and chat bubble. How a seat
// chooses its cards is its own.
//
// The seat listens to Dealer::OnCardDealt while enabled.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/ui/Widgets.h"
#include "table/rules/CardValue.h"

class Card;

class TableSeat : public engine::Component {
 public:
  // Orders two cards by suit, then rank.
  struct SortCards {
    bool operator()(const Card* a, const Card* b) const;
  };

  engine::GameObject* handTransform = nullptr;
  engine::Text* playerName = nullptr;
  engine::Image* playerImage = nullptr;
  engine::GameObject* turnStatus = nullptr;
  // Tinted in the colour of the seat's team (computer seats).
  engine::Image* groupRing = nullptr;
  engine::GameObject* chatBox = nullptr;
  int32_t playerId = 0;
  // The card this seat laid face down while it lies hidden, else null.
  engine::GameObject* hiddenCard = nullptr;
  // The seat is choosing the card to hide.
  bool hideCard = false;
  // The seat has played its card of the current turn.
  bool isPlayed;

  // One card dealt to this seat: a card object in the hand for `cv`.
  virtual void addCard(CardValue* cv) = 0;
  // Dealer::OnCardDealt: the last card of the deal is out.
  virtual void OnCardDealt() = 0;
  // The seat's turn in a trick; ends once its card is on its way to the trick.
  virtual engine::Sequence turnHandler() = 0;
  // As hider in hide mode: lays one card face down; ends once it is hidden.
  virtual engine::Sequence HideCard() = 0;
  // Turns this seat's hidden card over (its suit becomes the trump) and
  // brings it back to the hand.
  virtual void OpenHiddenCard() = 0;

  // The name and avatar of computer player `dp` (RandomPlayerManager).
  void updatePlayer(int dp);
  // The chat bubble with `msg`, for 1.25 s.
  void ShowChatBox(const std::string& msg);
  // Shows the hand when hidden, hides it when shown.
  void HideCards();

 protected:
  // `playedAtStart`: isPlayed from creation until the seat's first turn.
  explicit TableSeat(bool playedAtStart) : isPlayed(playedAtStart) {}
  TableSeat(const TableSeat&) = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Sequence WaitAndDo(float time, std::function<void()> callback);
};
