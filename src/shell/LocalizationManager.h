#pragma once
// The translation table and the fonts of the interface languages. Every
// localised label looks its text up here by key, in the stored language
// (UserPrefs::Language), and takes that language's font. A language change
// raises OnChangeFonts, which every enabled label listens to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LocalizationData.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Event.h"

namespace Enums {

enum class Language : int32_t {
  English = 0,
  Hindi = 1,
  Gujarati = 2,
};

}  // namespace Enums

class LocalizationManager : public engine::Component, public engine::Singleton<LocalizationManager> {
 public:
  // What a label shows for a key without a row, or before a language is chosen.
  static constexpr const char* kNoString = "No string Found";
  static constexpr const char* kDefaultFontEnglish = "Noto Sans";
  static constexpr const char* kDefaultFontHindi = "Noto Sans Devanagari";
  static constexpr const char* kDefaultFontGujarati = "Noto Sans Gujarati";

  // The translation table, filled by the scene; while it is empty, the
  // shared table given to UseTable (if any) is read in its place.
  std::vector<LocalizationData> dataDictionary;
  // Reads `rows` (which outlives the manager) while dataDictionary is empty:
  // the game's own table, without a copy per scene.
  void UseTable(const std::vector<LocalizationData>& rows) { sharedRows_ = &rows; }
  // The rows looked up: dataDictionary, or the shared table while it is empty.
  const std::vector<LocalizationData>& Rows() const {
    return dataDictionary.empty() && sharedRows_ ? *sharedRows_ : dataDictionary;
  }
  // Font family names (engine::Text::font) of each language.
  std::string fontEnglish = kDefaultFontEnglish;
  std::string fontHindi = kDefaultFontHindi;
  std::string fontGujarati = kDefaultFontGujarati;

  // Raised when the language changes; enabled labels re-apply font and text.
  static inline engine::Event<> OnChangeFonts;

  // The text of `key` in the stored language: the first row with exactly that
  // key; kNoString without such a row or without a stored language.
  std::string GetStringFromKey(std::string_view key) const;
  // GetStringFromKey on the shared instance; kNoString when there is none.
  static std::string Text(std::string_view key);
  // What the interface shows for `key`: its text in the stored language, and
  // its English text while no language is chosen (kNoString for a key without
  // a row). Say reads the game's own table when no manager is in the scene.
  std::string DisplayText(std::string_view key) const;
  static std::string Say(std::string_view key);
  // Say(key) with each "{0}", "{1}", ... replaced by args[0], args[1], ...
  static std::string Format(std::string_view key, const std::vector<std::string>& args);
  // A whole number as the interface writes it, with the stored language's
  // digit grouping: "1,234,567" in English (and before a language is chosen),
  // "12,34,567" in Hindi and Gujarati.
  static std::string Number(int64_t value);
  // Raises OnChangeFonts.
  static void OnFontsChanged();

  // The stored language; none while the player has not chosen (or the stored
  // name is not one of the three).
  static std::optional<Enums::Language> StoredLanguage();
  // "English", "Hindi" or "Gujarati": the stored form of a language.
  static const char* LanguageName(Enums::Language language);
  // The font of `language` (English without one), from the shared instance or,
  // without one, the default families.
  static std::string FontFor(std::optional<Enums::Language> language);

 protected:
  void Awake() override;

 private:
  const std::vector<LocalizationData>* sharedRows_ = nullptr;
};
