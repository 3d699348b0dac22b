#pragma once
// The player's hint: at the player's turn its button, or the H key, asks the
// expert (table/ExpertAdvice) which card it would play from the player's
// hand, seeing only what the player sees. The card is marked with a halo
// and a line above it says why. Outside the player's turn the button is
// greyed and does nothing; the mark goes when the turn ends. It works at
// every table, whatever its computer players.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "table/ExpertAdvice.h"

class Card;

class ExpertHint : public engine::Component {
 public:
  engine::Button* button = nullptr;
  // The halo behind the marked card (drawn before the hand) and the frame
  // round it (drawn over the hand): four bars, top, bottom, left, right, as
  // its first children.
  engine::GameObject* marker = nullptr;
  engine::GameObject* markerEdge = nullptr;
  // The line above the marked card, and its text.
  engine::GameObject* reasonPlate = nullptr;
  engine::Text* reasonText = nullptr;
  // While any of these is shown no hint is given (the in-game menu, the quit prompt).
  std::vector<engine::GameObject*> covers;

  // How much larger than the card the halo is (canvas units).
  static constexpr engine::Vec2 kMarkerMargin{110, 110};
  static constexpr engine::Vec2 kEdgeMargin{14, 14};
  static constexpr float kEdgeWidth = 7;

  // Whether a hint may be asked now: the player is to play and has not.
  bool canAsk() const;
  // Asks for a hint (nothing outside the player's turn).
  void Ask();
  // The card marked now, or none; why.
  Card* marked() const { return marked_; }
  bots::ExpertReason reason() const { return reason_; }

 protected:
  void Update() override;
  // Follows the turn, the H key and the answer, which the dispatcher's
  // hand-over brings in with a frame of its own.
  bool followsOnly() const override { return true; }
  // It keeps up the button's look and answers the player's own asks (the
  // button, the H key): no one asks in a run no one watches.
  bool presentsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void clear();
  void show();

  std::shared_ptr<ExpertAsk> ask_;
  // The turn the ask and the mark belong to (tricks done, cards in the trick, cards in hand).
  int askedTurn_ = -1;
  int turnKey() const;
  Card* marked_ = nullptr;
  bots::ExpertReason reason_ = bots::ExpertReason::OnlyCard;
};
