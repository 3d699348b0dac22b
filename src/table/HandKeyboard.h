#pragma once
// Keyboard play for the human seat: the arrow keys move a highlight over the
// cards that may be clicked now, Enter (or Space) plays the highlighted one
// through the same click path as the mouse. The highlight shows only once a
// key was used: a halo behind the chosen card (the hand's look raises that
// card), and never while the in-game menu or the quit prompt is open.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Card;

class HandKeyboard : public engine::Component {
 public:
  // The halo placed behind the chosen card: an object drawn before the hand.
  engine::GameObject* marker = nullptr;
  // How much larger than the card the halo is (canvas units).
  static constexpr engine::Vec2 kMarkerMargin{100, 100};

  // The card highlighted now, or none.
  Card* focused() const;

 protected:
  void Update() override;
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override { map.remap(marker); }

 private:
  void place(Card* card);
  int focus_ = -1;  // position among the clickable cards
  bool keyboardInUse_ = false;
};
