#include "progress/CardSpriteHolder.h"

#include <string>

#include "progress/UserPrefs.h"

namespace {
constexpr int kFacesPerSet = 53;
constexpr int kFaceSets = 7;
}  // namespace

void CardSpriteHolder::Awake() {
  if (!MakeSingleton(this)) return;
  cardFace = UserPrefs::CardFace;
  cardBack = UserPrefs::CardBack;
}

std::vector<engine::SpriteRef> CardSpriteHolder::GetFaceSprite() {
  // Sets 1 to 7 are the art's face sets 1 to 6 and then 0.
  const int set = (cardFace >= 1 && cardFace <= 6 ? cardFace + 1 : 1) % kFaceSets;
  std::vector<engine::SpriteRef> faces;
  faces.reserve(kFacesPerSet);
  for (int i = 0; i < kFacesPerSet; ++i)
    faces.push_back(engine::MakeSprite("face/" + std::to_string(set) + "/" + std::to_string(i)));
  return faces;
}

engine::SpriteRef CardSpriteHolder::GetBackSprite() {
  return engine::MakeSprite("back/" + std::to_string(cardBack));
}
