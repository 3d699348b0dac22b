#pragma once
// Keyboard play for the human seat: the arrow keys move a highlight over the
// cards that may be clicked now, Enter (or Space) plays the highlighted one
// through the same click path as the mouse. The highlight shows only once a
// key was used.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Card;

class HandKeyboard : public engine::Component {
 public:
  // The highlight laid over the chosen card (a child of it while shown).
  engine::GameObject* marker = nullptr;

  // The card highlighted now, or none.
  Card* focused() const;

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.remap(marker); }

 private:
  void place(Card* card);
  int focus_ = -1;  // position among the clickable cards
  bool keyboardInUse_ = false;
};
