#pragma once
// How the human's hand shows the turn: a "Your turn" label while the seat is
// to act, the cards that may be played raised out of the hand, the one under
// the pointer or the keyboard's highlight raised further, and the whole hand
// shaded while the in-game menu or the quit prompt covers the table. The
// raise is an offset across the hand (the layout owns the other axis), added
// and taken back by this component alone.
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class Card;
class Player;

class HandLook : public engine::Component {
 public:
  // Shown while the seat is to act.
  engine::GameObject* turnLabel = nullptr;
  // While any of these is shown the hand is shaded and nothing is raised.
  std::vector<engine::GameObject*> covers;

  // Canvas units.
  static constexpr float kPlayableLift = 26;
  static constexpr float kPointedLift = 30;

  bool covered() const;
  // The card under the pointer among the cards that may be clicked now.
  Card* pointed() const { return pointed_; }
  // How far a hand card is raised now (0 for a card not in the hand).
  float liftOf(const Card* card) const;

 protected:
  void Update() override;
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  Card* cardUnderPointer(const Player& seat) const;
  // Only compared and looked up: a card that left the hand is never followed.
  std::unordered_map<const Card*, float> lifts_;
  Card* pointed_ = nullptr;
};
