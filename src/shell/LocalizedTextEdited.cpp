/*
 * Keeps a label's font and text in step with the stored language, listening to OnChangeFonts while
 * enabled. Start, the event and a "setFonts" message all lead to setFonts.
 */
#include "shell/LocalizedTextEdited.h"

#include "engine/ui/Widgets.h"

// The event is static and outlives the label, so a leftover registration would call a destroyed
// object.
LocalizedTextEdited::~LocalizedTextEdited() { LocalizationManager::OnChangeFonts.RemoveListener(this); }

void LocalizedTextEdited::OnEnable() {
  // Removing first prevents a double registration.
  LocalizationManager::OnChangeFonts.RemoveListener(this);
  LocalizationManager::OnChangeFonts.AddListener(this, &LocalizedTextEdited::setFonts);
}

void LocalizedTextEdited::OnDisable() { LocalizationManager::OnChangeFonts.RemoveListener(this); }

void LocalizedTextEdited::setFonts() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  const Enums::Language language = LocalizationManager::StoredLanguage().value_or(Enums::Language::English);
  label->font = customeFonts[size_t(language)];
  setText();
}

void LocalizedTextEdited::setText() {
  if (key.empty()) return;
  if (auto* label = GetComponent<engine::Text>()) label->text = LocalizationManager::Say(key);
}

bool LocalizedTextEdited::ReceiveMessage(std::string_view name) {
  if (name != "setFonts") return false;
  setFonts();
  return true;
}
