#include "progress/CardSpriteHolder.h"

#include <string>

#include "content/ThemeCatalogues.h"
#include "engine/Log.h"
#include "progress/UserPrefs.h"
#include "progress/rules/ThemeRules.h"

namespace {
constexpr int kFacesPerSet = 53;

// The choice to show of a kind: the given one, or the first item when it is
// outside the kind's catalogue.
int shown(int choice, Enums::ThemeItem kind) {
  return ThemeRules::ChoiceOrDefault(choice, ThemeCatalogue(kind).size());
}

// The stored choice of a kind, said in the debug log when it is not shown.
int stored(int choice, Enums::ThemeItem kind) {
  const size_t count = ThemeCatalogue(kind).size();
  if (ThemeRules::CheckedChoice(choice, count)) return choice;
  engine::Log::Write("The chosen " + std::string(ThemeRules::KindName(kind)) + " " + std::to_string(choice) +
                     " is not one of the " + std::to_string(count) + ": the first is shown");
  return 0;
}
}  // namespace

void CardSpriteHolder::Awake() {
  if (!MakeSingleton(this)) return;
  cardFace = stored(UserPrefs::CardFace, Enums::ThemeItem::CardFace);
  cardBack = stored(UserPrefs::CardBack, Enums::ThemeItem::CardBack);
  background = stored(UserPrefs::Background, Enums::ThemeItem::Background);
}

std::vector<engine::SpriteRef> CardSpriteHolder::GetFaceSprite() {
  const int set = ThemeRules::FaceArtSet(shown(cardFace, Enums::ThemeItem::CardFace));
  std::vector<engine::SpriteRef> faces;
  faces.reserve(kFacesPerSet);
  for (int i = 0; i < kFacesPerSet; ++i)
    faces.push_back(engine::MakeSprite("face/" + std::to_string(set) + "/" + std::to_string(i)));
  return faces;
}

engine::SpriteRef CardSpriteHolder::GetBackSprite() {
  return engine::MakeSprite("back/" + std::to_string(shown(cardBack, Enums::ThemeItem::CardBack)));
}
