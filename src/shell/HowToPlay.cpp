/*
 * Hides every page first, then shows the one whose index equals the stored language's enum value.
 */
#include "shell/HowToPlay.h"

#include "shell/LocalizationManager.h"

void HowToPlay::OnEnable() {
  for (engine::GameObject* page : texts)
    if (page) page->SetActive(false);
  const size_t shown = size_t(LocalizationManager::StoredLanguage().value_or(Enums::Language::English));
  if (texts[shown]) texts[shown]->SetActive(true);
}
