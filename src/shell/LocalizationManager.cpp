#include "shell/LocalizationManager.h"

#include "progress/UserPrefs.h"

void LocalizationManager::Awake() { MakeSingleton(this); }

std::string LocalizationManager::GetStringFromKey(std::string_view key) const {
  const std::optional<Enums::Language> language = StoredLanguage();
  if (!language) return kNoString;
  for (const LocalizationData& row : dataDictionary) {
    if (row.Key != key) continue;
    switch (*language) {
      case Enums::Language::English:
        return row.ValueE;
      case Enums::Language::Hindi:
        return row.ValueH;
      case Enums::Language::Gujarati:
        return row.ValueG;
    }
  }
  return kNoString;
}

std::string LocalizationManager::Text(std::string_view key) {
  return instance ? instance->GetStringFromKey(key) : std::string(kNoString);
}

void LocalizationManager::OnFontsChanged() { OnChangeFonts.Invoke(); }

std::optional<Enums::Language> LocalizationManager::StoredLanguage() {
  const std::string stored = UserPrefs::Language;
  for (Enums::Language language :
       {Enums::Language::English, Enums::Language::Hindi, Enums::Language::Gujarati})
    if (stored == LanguageName(language)) return language;
  return std::nullopt;
}

const char* LocalizationManager::LanguageName(Enums::Language language) {
  switch (language) {
    case Enums::Language::Hindi:
      return "Hindi";
    case Enums::Language::Gujarati:
      return "Gujarati";
    case Enums::Language::English:
      break;
  }
  return "English";
}

std::string LocalizationManager::FontFor(std::optional<Enums::Language> language) {
  const Enums::Language l = language.value_or(Enums::Language::English);
  if (instance) {
    switch (l) {
      case Enums::Language::Hindi:
        return instance->fontHindi;
      case Enums::Language::Gujarati:
        return instance->fontGujarati;
      case Enums::Language::English:
        break;
    }
    return instance->fontEnglish;
  }
  switch (l) {
    case Enums::Language::Hindi:
      return kDefaultFontHindi;
    case Enums::Language::Gujarati:
      return kDefaultFontGujarati;
    case Enums::Language::English:
      break;
  }
  return kDefaultFontEnglish;
}
