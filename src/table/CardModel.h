#pragma once
// The faces and the back of the chosen card art, looked up by suit and rank.
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class CardModel : public engine::Component, public engine::Singleton<CardModel> {
 public:
  // 53 faces: Clubs 2..Ace, Diamonds, Hearts, Spades, then the joker.
  std::vector<engine::SpriteRef> cardFaces;
  engine::SpriteRef cardBack;

  // The face of a card; none for a suit outside 0 to 4.
  engine::SpriteRef getCardFace(int suite, int rank) const;
  engine::SpriteRef getCardBack() const { return cardBack; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void loadArt();
};
