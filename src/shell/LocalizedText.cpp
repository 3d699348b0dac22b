#include "shell/LocalizedText.h"

#include "engine/ui/Widgets.h"
#include "shell/LocalizationManager.h"

LocalizedText::~LocalizedText() { LocalizationManager::OnChangeFonts.RemoveListener(this); }

void LocalizedText::OnEnable() {
  LocalizationManager::OnChangeFonts.RemoveListener(this);
  LocalizationManager::OnChangeFonts.AddListener(this, &LocalizedText::setFonts);
  // Right in the frame it is shown: a label hidden while the language changed,
  // or built before the scene's translation manager was in place, would
  // otherwise show its old text until its first step.
  setFonts();
}

void LocalizedText::OnDisable() { LocalizationManager::OnChangeFonts.RemoveListener(this); }

void LocalizedText::Start() {
  if (auto* label = GetComponent<engine::Text>()) {
    recordBase(*label);
    fontSize = baseSize_;
  }
  setFonts();
}

void LocalizedText::recordBase(const engine::Text& label) {
  // A language change can reach a label before its first frame: the size it
  // has then is still its base.
  if (hasBase_) return;
  baseSize_ = label.fontSize;
  hasBase_ = true;
}

void LocalizedText::setFonts() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  recordBase(*label);
  const std::optional<Enums::Language> language = LocalizationManager::StoredLanguage();
  label->font = LocalizationManager::FontFor(language);
  if (language) label->fontSize = baseSize_ + (*language == Enums::Language::English ? 0 : kScriptExtraSize);
  setText();
}

void LocalizedText::setText() {
  if (key.empty()) return;
  if (auto* label = GetComponent<engine::Text>()) label->text = LocalizationManager::Say(key);
}

bool LocalizedText::ReceiveMessage(std::string_view name) {
  if (name != "setFonts") return false;
  setFonts();
  return true;
}
