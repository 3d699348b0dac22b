#pragma once
// The plain text side of drawing words: markup into styled spans and lines,
// and a string into runs by script, so that each run can be drawn with the
// font that has its letters (the Devanagari and Gujarati fonts carry no Latin
// letters, and SDL_ttf has no font fallback). No SDL here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace platform::sdl {

enum class Script : uint8_t { Latin, Devanagari, Gujarati };

// The ISO 15924 tag HarfBuzz shapes the script by: "Latn", "Deva", "Gujr".
const char* ScriptTag(Script script);

struct ScriptRun {
  Script script = Script::Latin;
  std::string text;
  bool operator==(const ScriptRun&) const = default;
};

// Splits UTF-8 text into runs: U+0900–U+097F (and the Devanagari extensions)
// Devanagari, U+0A80–U+0AFF Gujarati, everything else Latin. Characters every
// font has (spaces, digits, common punctuation, joiners) stay in the run they
// follow, or join the first run when they lead, so "खेल 2" is one run. The
// danda (U+0964, U+0965) stays in a Gujarati run. Invalid bytes become U+FFFD.
std::vector<ScriptRun> SplitByScript(std::string_view utf8);

struct TextStyle {
  bool bold = false;
  float scale = 1;  // of the text's font size
  engine::Color color = engine::Color::white();
  bool operator==(const TextStyle&) const = default;
};

// The named style "H1": bigger, bold, gold.
TextStyle HeadingStyle(const TextStyle& base);

struct StyledSpan {
  std::string text;  // never holds a line break
  TextStyle style;
  bool operator==(const StyledSpan&) const = default;
};
using StyledLine = std::vector<StyledSpan>;

// Splits text into lines at "\n" and, with `rich`, applies the markup
// <style=H1>…</style>, <b>…</b>, <color=#RRGGBB[AA]>…</color> and <size=N>…</size>
// (N in the same units as `baseSize`). Tags are never shown; a style name
// other than H1 changes nothing. Anything else in angle brackets, and a
// closing tag without its opening, is shown as written. An empty line is an
// empty list.
std::vector<StyledLine> ParseMarkup(std::string_view text, bool rich, const TextStyle& base,
                                    float baseSize = 36);

// UTF-8 helpers shared with the text drawing.
char32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace platform::sdl
