/*
 * Turns keys, numbers and languages into what the interface shows. StoredLanguage reads the saved
 * name, and lookups scan the rows in order and take the first match. Before a language is chosen,
 * GetStringFromKey and Text give kNoString, while DisplayText, Say and Format fall back to
 * English. Say and FontFor also work without an instance, from TranslationTable and the default
 * families.
 */
#include "shell/LocalizationManager.h"

#include "content/Translations.h"
#include "progress/UserPrefs.h"

void LocalizationManager::Awake() { MakeSingleton(this); }

namespace {

// A row's text in `language`.
const std::string& valueIn(const LocalizationData& row, Enums::Language language) {
  switch (language) {
    case Enums::Language::Hindi:
      return row.ValueH;
    case Enums::Language::Gujarati:
      return row.ValueG;
    // English leaves the switch and shares the final return with any value outside the enum, so
    // there is a result for every input.
    case Enums::Language::English:
      break;
  }
  return row.ValueE;
}

}  // namespace

std::string LocalizationManager::GetStringFromKey(std::string_view key) const {
  const std::optional<Enums::Language> language = StoredLanguage();
  if (!language) return kNoString;
  for (const LocalizationData& row : Rows())
    if (row.Key == key) return valueIn(row, *language);
  return kNoString;
}

std::string LocalizationManager::Text(std::string_view key) {
  return instance ? instance->GetStringFromKey(key) : std::string(kNoString);
}

namespace {

// The text of `key` in `rows`: in the stored language, or in English while
// none is chosen.
std::string displayText(const std::vector<LocalizationData>& rows, std::string_view key) {
  const Enums::Language language = LocalizationManager::StoredLanguage().value_or(Enums::Language::English);
  for (const LocalizationData& row : rows)
    if (row.Key == key) return valueIn(row, language);
  return LocalizationManager::kNoString;
}

}  // namespace

std::string LocalizationManager::DisplayText(std::string_view key) const {
  return displayText(Rows(), key);
}

std::string LocalizationManager::Say(std::string_view key) {
  return instance ? instance->DisplayText(key) : displayText(TranslationTable(), key);
}

std::string LocalizationManager::Format(std::string_view key, const std::vector<std::string>& args) {
  std::string text = Say(key);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument containing its own mark is not
    // expanded again and the loop ends. Arguments go in by rising index: "{0} of {1}" with 3 and
    // 10 becomes "3 of {1}", then "3 of 10".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

std::string LocalizationManager::Number(int64_t value) {
  const std::optional<Enums::Language> language = StoredLanguage();
  const bool indian = language && *language != Enums::Language::English;
  // The magnitude as unsigned, so the smallest value has one too.
  const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t left = n - i;  // digits from here to the end
    // A comma goes before the last three digits, then before every two further left in Indian
    // grouping, or every three otherwise. For 100000, Indian grouping puts commas where left is 5
    // and 3, giving "1,00,000"; English has one at 3, giving "100,000". There left is 6 at the
    // first digit, and i > 0 prevents a leading comma.
    if (i > 0 && (left == 3 || (left > 3 && (indian ? (left - 3) % 2 == 0 : left % 3 == 0)))) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

void LocalizationManager::OnFontsChanged() { OnChangeFonts.Invoke(); }

std::optional<Enums::Language> LocalizationManager::StoredLanguage() {
  const std::string stored = UserPrefs::Language;
  // The match is exact, case included, against LanguageName. Changing those strings would make
  // choices already saved read as no language.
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
