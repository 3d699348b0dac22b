/*
 * Turns marked-up text into lines of styled spans, and a string into runs that each need a single
 * font. ParseMarkup walks the bytes with a stack of open tags whose top styles the next piece; a
 * tag it cannot use falls back to plain text. SplitByScript works on code points: DecodeUtf8 reads
 * one, kindOf classes it and AppendUtf8 writes it back, so damaged input comes out as valid UTF-8.
 * The two do not call each other, and no state outlives a call.
 */
#include "platform/sdl/TextRuns.h"

#include <cstdlib>
#include <optional>

namespace platform::sdl {

const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Devanagari:
      return "Deva";
    case Script::Gujarati:
      return "Gujr";
    case Script::Latin:
      break;
  }
  return "Latn";
}

// Reads the code point at `i`, which must be below s.size(), and moves `i` past it. A bad lead
// byte, a cut-off sequence or a wrong continuation byte gives U+FFFD and advances one byte only,
// so the next call can pick up a good character right after the damage. Example: E0 A4 96 gives 0,
// then 0x24, then 0x24 << 6 | 0x16 = 0x916.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int len = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const unsigned char cc = byte(i + size_t(k));
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The smallest code point for each sequence length, indexed by length. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong; the whole sequence is skipped by then and yields a single
  // U+FFFD.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  i += size_t(len);
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

namespace {

enum class Kind { Latin, Devanagari, Gujarati, Neutral, Danda };

// Characters present in all three fonts (checked with fc-query on the Noto
// fonts): they never force a change of font.
bool sharedByAllFonts(char32_t c) {
  if (c >= 0x20 && c <= 0x3F) return c != 0x24 && c != 0x26;  // not '$', '&'
  if ((c >= 0x5B && c <= 0x5F) || (c >= 0x7B && c <= 0x7E)) return true;
  switch (c) {
    case 0xA0:
    case 0xAD:
    case 0xD7:
    case 0xF7:
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2010:
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2026:
    case 0x20B9:
    case 0x2212:
    case 0x25CC:
      return true;
    default:
      return false;
  }
}

// The danda is tested first because it lies inside the Devanagari range and would otherwise split
// off from Gujarati text. Whatever no test claims, U+FFFD included, counts as Latin.
Kind kindOf(char32_t c) {
  if (c == 0x0964 || c == 0x0965) return Kind::Danda;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0x1CD0 && c <= 0x1CFF) || (c >= 0xA8E0 && c <= 0xA8FF))
    return Kind::Devanagari;
  if (c >= 0x0A80 && c <= 0x0AFF) return Kind::Gujarati;
  if (c == '\t' || sharedByAllFonts(c)) return Kind::Neutral;
  return Kind::Latin;
}

}  // namespace

std::vector<ScriptRun> SplitByScript(std::string_view utf8) {
  std::vector<ScriptRun> runs;
  std::string leading;  // neutral characters before the first run
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, i);
    const Kind kind = kindOf(c);
    std::optional<Script> script;
    switch (kind) {
      case Kind::Latin:
        script = Script::Latin;
        break;
      case Kind::Devanagari:
        script = Script::Devanagari;
        break;
      case Kind::Gujarati:
        script = Script::Gujarati;
        break;
      case Kind::Danda:
        // Only a Gujarati run directly before keeps the danda; after Latin or at the start it
        // opens a Devanagari run.
        script =
            !runs.empty() && runs.back().script == Script::Gujarati ? Script::Gujarati : Script::Devanagari;
        break;
      case Kind::Neutral:
        break;
    }
    if (!script) {
      if (runs.empty())
        AppendUtf8(leading, c);
      else
        AppendUtf8(runs.back().text, c);
      continue;
    }
    if (runs.empty() || runs.back().script != *script) {
      // `leading` holds text only while there are no runs, so the first run takes it and later
      // ones start empty: "(खेल" is one Devanagari run.
      runs.push_back({*script, std::move(leading)});
      leading.clear();
    }
    AppendUtf8(runs.back().text, c);
  }
  if (!leading.empty()) runs.push_back({Script::Latin, std::move(leading)});
  return runs;
}

TextStyle HeadingStyle(const TextStyle& base) {
  TextStyle s = base;
  s.bold = true;
  // Multiplies the scale already in force: a heading inside text of scale 2 gets 2.7.
  s.scale = base.scale * 1.35f;
  s.color = {1.0f, 0.80f, 0.30f, base.color.a};
  return s;
}

namespace {

enum class TagKind { Style, Bold, Color, Size };

// Takes #RRGGBB or #RRGGBBAA; the fourth value stays 255 when AA is absent. `alpha` multiplies the
// result: #FF000080 with alpha 0.5 gives 0.5 * 128 / 255, about 0.25.
std::optional<engine::Color> parseHexColor(std::string_view v, float alpha) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  unsigned value[4] = {0, 0, 0, 255};
  for (size_t k = 0; k + 1 < v.size(); k += 2) {
    unsigned byte = 0;
    for (size_t j = 1 + k; j < 3 + k; ++j) {
      const char ch = v[j];
      unsigned d;
      if (ch >= '0' && ch <= '9')
        d = unsigned(ch - '0');
      else if (ch >= 'a' && ch <= 'f')
        d = unsigned(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F')
        d = unsigned(ch - 'A' + 10);
      else
        return std::nullopt;
      byte = byte * 16 + d;
    }
    value[k / 2] = byte;
  }
  return engine::Color{value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, alpha * value[3] / 255.0f};
}

// Reads a tag at text[i] == '<'; returns its length, or 0 when it is not one.
size_t readTag(std::string_view text, size_t i, TagKind& kind, bool& closing, std::string_view& value) {
  const size_t end = text.find('>', i);
  if (end == std::string_view::npos) return 0;
  std::string_view body = text.substr(i + 1, end - i - 1);
  closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body;
  value = {};
  if (const size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (closing && !value.empty()) return 0;
  if (name == "style")
    kind = TagKind::Style;
  else if (name == "b")
    kind = TagKind::Bold;
  else if (name == "color")
    kind = TagKind::Color;
  else if (name == "size")
    kind = TagKind::Size;
  else
    return 0;
  const bool needsValue = kind != TagKind::Bold;
  // An opening <b> must come without a value and the other tags with one, so <b=1> and <color> are
  // both refused.
  if (!closing && needsValue == value.empty()) return 0;
  return end - i + 1;
}

}  // namespace

std::vector<StyledLine> ParseMarkup(std::string_view text, bool rich, const TextStyle& base, float baseSize) {
  std::vector<StyledLine> lines(1);
  struct Open {
    TagKind kind;
    TextStyle style;  // the style inside the tag
  };
  std::vector<Open> stack;
  const auto current = [&]() -> const TextStyle& { return stack.empty() ? base : stack.back().style; };
  const auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    StyledLine& line = lines.back();
    if (!line.empty() && line.back().style == current())
      line.back().text += piece;
    else
      line.push_back({std::string(piece), current()});
  };

  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      lines.emplace_back();
      ++i;
      continue;
    }
    if (c == '\r') {
      ++i;
      continue;
    }
    if (rich && c == '<') {
      TagKind kind;
      bool closing;
      std::string_view value;
      if (const size_t len = readTag(text, i, kind, closing, value); len > 0) {
        if (closing) {
          // Only the innermost open tag can be closed. In "<b><size=20>x</b>" the </b> meets an
          // open size tag and is shown as text, while both tags stay in force, across line breaks
          // too.
          if (!stack.empty() && stack.back().kind == kind) {
            stack.pop_back();
            i += len;
            continue;
          }
        } else {
          TextStyle s = current();
          bool ok = true;
          switch (kind) {
            case TagKind::Style:
              // Another style name is still pushed, with the style unchanged, so that its closing
              // tag finds a partner and is not shown.
              if (value == "H1") s = HeadingStyle(s);
              break;
            case TagKind::Bold:
              s.bold = true;
              break;
            case TagKind::Color:
              // Opacity comes from `base`, not from the enclosing colour, so nested colours do not
              // multiply their alpha.
              if (auto col = parseHexColor(value, base.color.a))
                s.color = *col;
              else
                ok = false;
              break;
            case TagKind::Size: {
              char* endp = nullptr;
              const std::string v(value);
              const float size = std::strtof(v.c_str(), &endp);
              // The whole value must be a positive number, so "48px" is refused. The scale
              // replaces the current one: 72 with a baseSize of 36 gives 2, even inside a heading.
              if (endp && *endp == '\0' && size > 0 && baseSize > 0)
                s.scale = size / baseSize;
              else
                ok = false;
              break;
            }
          }
          if (ok) {
            stack.push_back({kind, s});
            i += len;
            continue;
          }
        }
      }
    }
    // Plain text up to the next character that may start something.
    size_t next = i + 1;
    // Starting one past `i` guarantees progress when text[i] is a '<' that opened no usable tag.
    while (next < text.size() && text[next] != '\n' && text[next] != '\r' && !(rich && text[next] == '<'))
      ++next;
    put(text.substr(i, next - i));
    i = next;
  }
  return lines;
}

}  // namespace platform::sdl
