#pragma once
// A localised label with fonts of its own: like LocalizedText, but the font of
// each language comes from `customeFonts` and the size is never changed.
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "shell/LocalizationManager.h"

class LocalizedTextEdited : public engine::Component {
 public:
  std::string key;
  // Font family names for English, Hindi and Gujarati, in that order.
  std::array<std::string, 3> customeFonts{LocalizationManager::kDefaultFontEnglish,
                                          LocalizationManager::kDefaultFontHindi,
                                          LocalizationManager::kDefaultFontGujarati};

  LocalizedTextEdited() = default;
  LocalizedTextEdited(const LocalizedTextEdited&) = default;
  ~LocalizedTextEdited() override;

  // The font of the stored language (English without one), then setText.
  void setFonts();
  // The text of `key` in the stored language (nothing for an empty key).
  void setText();
  bool ReceiveMessage(std::string_view name) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { setFonts(); }
};
