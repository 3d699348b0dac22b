/*
 * Keeps the panel's widgets in step with UserPrefs, which holds the truth. Start pushes the stored
 * values into the widgets; a press writes the preference first and then refreshes the widgets from
 * it. Setting a toggle from code may call its handler again, so the handlers are written to settle
 * when the toggle already matches the store. TablePace reads the stored speed separately when it
 * is created.
 */
#include "shell/Settings.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

void Settings::Start() {
  setupAudio();
  setLangButtons();
  setSpeedButtons();
  setupTableSwitches();
}

// Points the clone at its own widgets; a reference left out here would still lead to the
// original's. A new widget field needs a line of its own.
void Settings::OnCloned(const engine::CloneMap& map) {
  map.remap(animator);
  map.remap(audioToggle);
  for (engine::Button*& b : languageBtn) map.remap(b);
  for (engine::Button*& b : speedBtn) map.remap(b);
  map.remap(forcedCardToggle);
  map.remap(fourColourToggle);
  map.remap(largeCardsToggle);
}

// The stored number is checked before it indexes kPace: 2 gives 2.5, while 7 or -1 gives 1.0.
float Settings::StoredPace() {
  const int32_t speed = UserPrefs::GameSpeed;
  return speed >= 0 && speed < int32_t(kPace.size()) ? kPace[size_t(speed)] : kPace[0];
}

void Settings::setSpeed(int i) {
  UserPrefs::GameSpeed = i >= 0 && i < int(kPace.size()) ? i : 0;
  setSpeedButtons();
}

void Settings::setSpeedButtons() {
  const int32_t speed = UserPrefs::GameSpeed;
  // A stored speed outside 0 to 2 matches no index, which leaves every speed button pressable.
  for (size_t i = 0; i < speedBtn.size(); ++i)
    if (speedBtn[i]) speedBtn[i]->interactable = int32_t(i) != speed;
}

void Settings::toggleForcedCard() {
  if (forcedCardToggle) UserPrefs::ForcedCard = forcedCardToggle->isOn ? 1 : 0;
}

void Settings::toggleFourColour() {
  if (!fourColourToggle) return;
  // Off goes back to the first set, and only from the four-colour one.
  const bool chosen = UserPrefs::CardFace == kFourColourFace;
  // Ends a report that changes nothing. With face 3 stored the switch shows off, and without this
  // test that report would overwrite 3 with 0.
  if (fourColourToggle->isOn == chosen) return;
  const int face = fourColourToggle->isOn ? kFourColourFace : 0;
  UserPrefs::CardFace = face;
  // The holder keeps its own copy of the face, so both are written together.
  CardSpriteHolder::cardFace = face;
}

void Settings::toggleLargeCards() {
  if (largeCardsToggle) UserPrefs::LargeCards = largeCardsToggle->isOn ? 1 : 0;
}

void Settings::setupTableSwitches() {
  // Each toggle may report its change back; the stored value is already its state then.
  if (forcedCardToggle) forcedCardToggle->SetIsOn(UserPrefs::ForcedCard != 0);
  if (fourColourToggle) fourColourToggle->SetIsOn(UserPrefs::CardFace == kFourColourFace);
  if (largeCardsToggle) largeCardsToggle->SetIsOn(UserPrefs::LargeCards != 0);
}

void TablePace::Awake() { engine::Time::setPace(Settings::StoredPace()); }
// The pace outlives this object, so it is put back to 1 for the scenes that follow.
void TablePace::OnDestroy() { engine::Time::setPace(1); }

void Settings::setupAudio() {
  const bool on = UserPrefs::Sound != 0;
  // Any non-zero value counts as on: a stored 7 is rewritten as 1.
  UserPrefs::Sound = on ? 1 : 0;
  SoundManager::soundStatus = on;
  // The toggle may report its change back to toggleAudio; it is already in
  // this state by then, so that ends there.
  if (audioToggle) audioToggle->SetIsOn(on);
}

void Settings::toggleAudio() {
  if (!audioToggle) {
    engine::Log::Write("Settings: no sound toggle");
    return;
  }
  UserPrefs::Sound = audioToggle->isOn ? 1 : 0;
  setupAudio();
}

void Settings::TogglePanel(bool state) {
  if (animator) animator->SetBool(SlideIn, state);
}

void Settings::setLangButtons() {
  const std::optional<Enums::Language> language = LocalizationManager::StoredLanguage();
  // Compares the enum's number with the array index, so languageBtn must stay in the order of
  // Enums::Language.
  for (size_t i = 0; i < languageBtn.size(); ++i)
    if (languageBtn[i]) languageBtn[i]->interactable = !language || size_t(*language) != i;
}

void Settings::setFonts(int i) {
  Enums::Language language = Enums::Language::English;
  if (i == 2) language = Enums::Language::Hindi;
  if (i == 3) language = Enums::Language::Gujarati;
  // Stored before the font calls and the reload, so that whatever reads the language from here on
  // finds the new one.
  UserPrefs::Language = LocalizationManager::LanguageName(language);
  LocalizationManager::OnFontsChanged();
  if (SceneController::instance) SceneController::instance->fontsChanged();
  SceneController::LoadScene(SceneController::MAINMENU);
  setLangButtons();
}
