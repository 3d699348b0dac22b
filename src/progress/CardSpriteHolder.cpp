/*
 * Turns the chosen card face and back into sprites, with or without a holder in the scene. Awake
 * fills the empty art lists and copies the stored choices into the class-level fields;
 * GetFaceSprite and GetBackSprite read those fields on each call, so a later change shows at the
 * next call. Both check the choice against its catalogue and fall back to sprites made by name
 * when the holder's art cannot serve.
 */
#include "progress/CardSpriteHolder.h"

#include <array>
#include <string>

#include "content/ThemeCatalogues.h"
#include "engine/Log.h"
#include "progress/UserPrefs.h"
#include "progress/rules/ThemeRules.h"

namespace {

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
  // Only the value in use becomes 0; the stored choice is not rewritten.
  return 0;
}

// The drawn faces of a choice's set, made once per art set: the sprites are
// only names, and every table reads the same ones.
const std::vector<engine::SpriteRef>& drawnFaces(int choice) {
  // Static, so the references handed out stay valid for the rest of the run.
  static std::array<std::vector<engine::SpriteRef>, 7> made;  // by art set, 0 to 6
  const int art = ThemeRules::FaceArtSet(choice);
  std::vector<engine::SpriteRef>& faces = made[std::size_t(art)];
  // An empty list means this art set has not been made yet; the sprites are created at its first
  // use.
  if (!faces.empty()) return faces;
  const std::string set = std::to_string(art);
  faces.reserve(CardSpriteHolder::kFacesPerSet);
  for (size_t i = 0; i < CardSpriteHolder::kFacesPerSet; ++i)
    faces.push_back(engine::MakeSprite("face/" + set + "/" + std::to_string(i)));
  return faces;
}

engine::SpriteRef drawnBack(int choice) { return engine::MakeSprite("back/" + std::to_string(choice)); }

}  // namespace

void CardSpriteHolder::Awake() {
  // When MakeSingleton refuses this holder, its lists stay unfilled and the class-level choices
  // are left alone.
  if (!MakeSingleton(this)) return;
  std::vector<engine::SpriteRef>* sets[] = {&CardFaceSprite_1, &CardFaceSprite_2, &CardFaceSprite_3,
                                            &CardFaceSprite_4, &CardFaceSprite_5, &CardFaceSprite_6,
                                            &CardFaceSprite_7};
  // Lists that already hold sprites are kept, so `i` is the choice whose drawn art fills set i +
  // 1.
  for (int i = 0; i < 7; ++i)
    if (sets[i]->empty()) *sets[i] = drawnFaces(i);
  if (CardBackSprite.empty())
    for (size_t i = 0; i < ThemeCatalogue(Enums::ThemeItem::CardBack).size(); ++i)
      CardBackSprite.push_back(drawnBack(int(i)));
  cardFace = stored(UserPrefs::CardFace, Enums::ThemeItem::CardFace);
  cardBack = stored(UserPrefs::CardBack, Enums::ThemeItem::CardBack);
  background = stored(UserPrefs::Background, Enums::ThemeItem::Background);
}

std::vector<engine::SpriteRef> CardSpriteHolder::GetFaceSprite() {
  // cardFace is a public field that can change after Awake checked it, so it is checked again
  // here.
  const int choice = shown(cardFace, Enums::ThemeItem::CardFace);
  if (!instance) return drawnFaces(choice);
  const std::vector<engine::SpriteRef>* sets[] = {&instance->CardFaceSprite_1, &instance->CardFaceSprite_2,
                                                  &instance->CardFaceSprite_3, &instance->CardFaceSprite_4,
                                                  &instance->CardFaceSprite_5, &instance->CardFaceSprite_6,
                                                  &instance->CardFaceSprite_7};
  // Choices count from 0 and the lists from 1: choice 3 takes CardFaceSprite_4.
  const std::vector<engine::SpriteRef>& faces = *sets[choice >= 1 && choice <= 6 ? choice : 0];
  // Only a full set is handed out, so a caller can index the result by any of the 53 faces.
  if (faces.size() == kFacesPerSet) return faces;
  engine::Log::Write("Card face set " + std::to_string(choice + 1) + " holds " +
                     std::to_string(faces.size()) + " pictures, not 53: the drawn set is shown");
  return drawnFaces(choice);
}

engine::SpriteRef CardSpriteHolder::GetBackSprite() {
  const int choice = shown(cardBack, Enums::ThemeItem::CardBack);
  // The holder's list may be shorter than the catalogue, so the choice is checked a second time
  // against the list: with three backs in it, choice 5 gives the first.
  if (!instance || instance->CardBackSprite.empty()) return drawnBack(choice);
  return instance
      ->CardBackSprite[size_t(ThemeRules::ChoiceOrDefault(choice, instance->CardBackSprite.size()))];
}
