#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/TextRuns.h"

namespace platform::sdl {
void PrintTo(const ScriptRun& r, std::ostream* os) { *os << ScriptTag(r.script) << ":\"" << r.text << "\""; }
void PrintTo(const StyledSpan& s, std::ostream* os) {
  *os << "\"" << s.text << "\"" << (s.style.bold ? " bold" : "") << " x" << s.style.scale;
}
}  // namespace platform::sdl

namespace {

using platform::sdl::ParseMarkup;
using platform::sdl::Script;
using platform::sdl::ScriptRun;
using platform::sdl::SplitByScript;
using platform::sdl::StyledLine;
using platform::sdl::TextStyle;

constexpr Script L = Script::Latin, D = Script::Devanagari, G = Script::Gujarati;

TEST(TextRunsTest, MixedTextSplitsIntoOneRunPerScript) {
  struct Case {
    const char* text;
    std::vector<ScriptRun> runs;
  };
  const Case cases[] = {
      {"", {}},
      {"Lantern Rook", {{L, "Lantern Rook"}}},
      {"हिन्दी", {{D, "हिन्दी"}}},
      {"क्षत्रिय", {{D, "क्षत्रिय"}}},  // virama conjuncts stay whole
      {"ગુજરાતી", {{G, "ગુજરાતી"}}},
      {"Coins: १०००", {{L, "Coins: "}, {D, "१०००"}}},
      {"Play खेल ખેલ", {{L, "Play "}, {D, "खेल "}, {G, "ખેલ"}}},
      // Digits, spaces and punctuation every font has do not switch fonts.
      {"खेल 2, 3!", {{D, "खेल 2, 3!"}}},
      {"  हिन्दी", {{D, "  हिन्दी"}}},  // leading neutrals join the first run
      {"12 Ace", {{L, "12 Ace"}}},
      {"...", {{L, "..."}}},
      // '$' is not in the Indic fonts: it starts a Latin run.
      {"खेल $5", {{D, "खेल "}, {L, "$5"}}},
      // The danda: in the Gujarati font too, so it stays in a Gujarati run.
      {"ગુજરાતી।", {{G, "ગુજરાતી।"}}},
      {"हिन्दी।", {{D, "हिन्दी।"}}},
      {"A।", {{L, "A"}, {D, "।"}}},
      {"Name नाम\u200D", {{L, "Name "}, {D, "नाम\u200D"}}},
      // An invalid byte becomes U+FFFD, drawn in the Latin font.
      {"a\xFF", {{L, "a\xEF\xBF\xBD"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitByScript(c.text), c.runs) << "text: " << c.text;
}

TEST(TextRunsTest, RunsJoinBackToTheText) {
  const std::string text = "Coins: १००० · ગુજરાતી — Rook, क्षत्रिय!";
  std::string joined;
  for (const auto& r : SplitByScript(text)) joined += r.text;
  EXPECT_EQ(joined, text);
}

TEST(TextRunsTest, MarkupIsAppliedAndNeverShown) {
  const TextStyle base{false, 1, {1, 1, 1, 1}};
  const TextStyle h1 = platform::sdl::HeadingStyle(base);
  TextStyle bold = base;
  bold.bold = true;
  TextStyle red = base;
  red.color = {1, 0, 0, 1};
  TextStyle big = base;
  big.scale = 2;

  struct Case {
    const char* text;
    bool rich;
    std::vector<StyledLine> lines;
  };
  const Case cases[] = {
      {"<style=H1>Title</style> body", true, {{{"Title", h1}, {" body", base}}}},
      {"one\ntwo", true, {{{"one", base}}, {{"two", base}}}},
      {"a\n\nb", true, {{{"a", base}}, {}, {{"b", base}}}},
      {"<b>x</b>y", true, {{{"x", bold}, {"y", base}}}},
      {"<color=#FF0000>r</color>", true, {{{"r", red}}}},
      {"<size=72>big</size>", true, {{{"big", big}}}},
      // An unclosed style lasts to the end, across lines.
      {"<style=H1>A\nB", true, {{{"A", h1}}, {{"B", h1}}}},
      // Another style name: hidden, and changes nothing.
      {"<style=Note>n</style>", true, {{{"n", base}}}},
      // Not markup: shown as written.
      {"a < b > c", true, {{{"a < b > c", base}}}},
      {"<i>x</i>", true, {{{"<i>x</i>", base}}}},
      {"x</b>", true, {{{"x</b>", base}}}},
      {"<color=red>x</color>", true, {{{"<color=red>x</color>", base}}}},
      {"<style=H1>x</style>", false, {{{"<style=H1>x</style>", base}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMarkup(c.text, c.rich, base, 36), c.lines) << "text: " << c.text;
}

TEST(TextRunsTest, HeadingIsBiggerBoldAndGold) {
  const TextStyle h1 = platform::sdl::HeadingStyle({});
  EXPECT_TRUE(h1.bold);
  EXPECT_GT(h1.scale, 1.2f);
  EXPECT_GT(h1.color.r, 0.9f);
  EXPECT_LT(h1.color.b, 0.5f);  // gold, not white
}

}  // namespace
