#include "shell/Settings.h"

#include "engine/Log.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

void Settings::Start() {
  setupAudio();
  setLangButtons();
}

void Settings::OnCloned(const engine::CloneMap& map) {
  map.remap(animator);
  map.remap(audioToggle);
  for (engine::Button*& b : languageBtn) map.remap(b);
}

void Settings::setupAudio() {
  const bool on = UserPrefs::Sound != 0;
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
  for (size_t i = 0; i < languageBtn.size(); ++i)
    if (languageBtn[i]) languageBtn[i]->interactable = !language || size_t(*language) != i;
}

void Settings::setFonts(int i) {
  Enums::Language language = Enums::Language::English;
  if (i == 2) language = Enums::Language::Hindi;
  if (i == 3) language = Enums::Language::Gujarati;
  UserPrefs::Language = LocalizationManager::LanguageName(language);
  LocalizationManager::OnFontsChanged();
  if (SceneController::instance) SceneController::instance->fontsChanged();
  SceneController::LoadScene(SceneController::MAINMENU);
  setLangButtons();
}
