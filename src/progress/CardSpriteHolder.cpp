#include "progress/CardSpriteHolder.h"

#include <string>

#include "progress/UserPrefs.h"

namespace {
constexpr int kFacesPerSet = 53;
}

void CardSpriteHolder::Awake() {
  if (!MakeSingleton(this)) return;
  cardFace = UserPrefs::CardFace;
  cardBack = UserPrefs::CardBack;
}

std::vector<engine::SpriteRef> CardSpriteHolder::GetFaceSprite() {
  const int set = cardFace >= 1 && cardFace <= 6 ? cardFace + 1 : 1;
  std::vector<engine::SpriteRef> faces;
  faces.reserve(kFacesPerSet);
  for (int i = 0; i < kFacesPerSet; ++i)
    faces.push_back(engine::MakeSprite("face/" + std::to_string(set) + "/" + std::to_string(i)));
  return faces;
}

engine::SpriteRef CardSpriteHolder::GetBackSprite() {
  return engine::MakeSprite("back/" + std::to_string(cardBack));
}
