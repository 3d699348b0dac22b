#pragma once
// A localised label: on an object with an engine::Text, shows the text of
// `key` in the stored language with that language's font. Devanagari and
// Gujarati glyphs read small next to Latin ones at the same size, so those two
// languages draw the label 12 points larger than its base size.
//
// Each label keeps its own base size (its font size when it was first shown), so a
// language change re-sizes every label from its own base. The class-level
// `fontSize` holds the base size of the label recorded last.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Text;
}

class LocalizedText : public engine::Component {
 public:
  // Points added to the base size for Hindi and Gujarati.
  static constexpr float kScriptExtraSize = 12;

  // Empty: only the font is managed, the text is left as it is.
  std::string key;
  // The base size recorded last (by any label).
  static inline float fontSize = 0;

  LocalizedText() = default;
  LocalizedText(const LocalizedText&) = default;
  ~LocalizedText() override;

  // Font and size of the stored language, then setText.
  void setFonts();
  // The text of `key` in the stored language (nothing for an empty key).
  void setText();
  // "setFonts" (sent by the scene controller on a language change).
  bool ReceiveMessage(std::string_view name) override;

  // This label's own base size; 0 until it is known.
  float baseSize() const { return baseSize_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void recordBase(const engine::Text& label);
  float baseSize_ = 0;
  bool hasBase_ = false;
};
