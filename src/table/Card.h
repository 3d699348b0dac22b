#pragma once
// The component on every card object: the value it shows, face up or down,
// and the click that hands it to the human seat. The object also carries the
// Image that shows the face or the back and the Button that makes it
// clickable. Tests and comparisons apply to the card's value; two Card
// components are the same card only when they are the same object.
#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "table/rules/CardValue.h"

class Card : public engine::Component {
 public:
  engine::Image* cardImage = nullptr;
  // Points into the deal's deck, which outlives every card object.
  CardValue* CV = nullptr;
  bool isFaceUp = false;

  bool isMindi() const { return CV->isMindi(); }
  bool isJoker() const { return CV->isJoker(); }
  // Of the current trump suit (a joker answers true while none is fixed).
  bool isHakam() const;

  friend bool operator==(const Card& a, const Card& b) { return *a.CV == *b.CV; }
  friend bool operator<(const Card& a, const Card& b) { return *a.CV < *b.CV; }
  friend bool operator>(const Card& a, const Card& b) { return *a.CV > *b.CV; }
  friend bool operator<=(const Card& a, const Card& b) { return *a.CV <= *b.CV; }
  friend bool operator>=(const Card& a, const Card& b) { return *a.CV >= *b.CV; }
  int CompareTo(const Card& other) const { return CV->CompareTo(*other.CV); }

  // Draws the face when face up, else the shared back.
  void ShowCard();
  // Bound to the card's button.
  void OnCardClick();

  // The look of a clickable card and of a card that may not be played.
  static constexpr engine::Color kPlayableColour{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kLockedColour{0.7058824f, 0.7058824f, 0.7058824f, 1.0f};
  static constexpr engine::Color cardColour(bool playable) {
    return playable ? kPlayableColour : kLockedColour;
  }

  // Clickable (white) or locked (greyed).
  void setPlayable(bool playable);
  bool clickable() const;
  // Drawn darker on top of the playable look, while something covers the
  // table (the in-game menu, the quit prompt).
  void setShaded(bool shaded);
  static constexpr float kShade = 0.45f;
  bool shaded() const { return shaded_; }
  // The object's Button (found once).
  engine::Button* button() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    map.remap(cardImage);
    map.remap(button_);
  }

 private:
  void applyLook();
  mutable engine::Button* button_ = nullptr;
  bool playable_ = true;
  bool shaded_ = false;
};
