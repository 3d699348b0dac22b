#include "table/CardModel.h"

#include "progress/CardSpriteHolder.h"
#include "table/rules/CardNames.h"

void CardModel::Awake() { MakeSingleton(this); }

// The art is taken on the first frame, once the holder reflects the choices.
void CardModel::Start() { loadArt(); }

void CardModel::loadArt() {
  cardFaces = CardSpriteHolder::GetFaceSprite();
  cardBack = CardSpriteHolder::GetBackSprite();
}

engine::SpriteRef CardModel::getCardFace(int suite, int rank) const {
  const int i = CardNames::getCardFace(suite, rank);
  if (i < 0 || i >= int(cardFaces.size())) return nullptr;
  return cardFaces[std::size_t(i)];
}
