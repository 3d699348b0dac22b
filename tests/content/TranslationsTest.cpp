// The texts of the interface: the translation table and the rules pages. Each
// Hindi and Gujarati text must be written in its own script (a missing or
// pasted-over translation shows as English or as the other script), carry the
// same numbers as the English, and the three rules pages must line up section
// by section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/HowToPlay.h"
#include "content/Translations.h"

namespace {

// Code points of a UTF-8 string; a malformed sequence becomes U+FFFD.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = ok && (c >> 6) == 0x2;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// A script block; its digits and the danda signs (U+0964, U+0965) are not
// letters. Numbers are written with 0-9 in every language.
struct Script {
  char32_t first, last;
  char32_t firstDigit, lastDigit;
};

constexpr Script kDevanagari{0x0900, 0x097F, 0x0966, 0x096F};
constexpr Script kGujarati{0x0A80, 0x0AFF, 0x0AE6, 0x0AEF};

bool inBlock(char32_t c, const Script& s) { return c >= s.first && c <= s.last; }
bool isDigitOf(char32_t c, const Script& s) { return c >= s.firstDigit && c <= s.lastDigit; }
bool isLetterOf(char32_t c, const Script& s) {
  return inBlock(c, s) && !isDigitOf(c, s) && c != 0x0964 && c != 0x0965;
}

bool hasLetterOf(const std::string& text, const Script& s) {
  const auto cps = decode(text);
  return std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return isLetterOf(c, s); });
}
bool hasAnyOf(const std::string& text, const Script& s) {
  const auto cps = decode(text);
  return std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return inBlock(c, s); });
}
bool hasNativeDigit(const std::string& text) {
  const auto cps = decode(text);
  return std::any_of(cps.begin(), cps.end(),
                     [](char32_t c) { return isDigitOf(c, kDevanagari) || isDigitOf(c, kGujarati); });
}
bool isValidUtf8(const std::string& text) {
  const auto cps = decode(text);
  return std::find(cps.begin(), cps.end(), U'\uFFFD') == cps.end();
}

// The numbers of a text (runs of 0-9), sorted: a translation says the same
// numbers as the English, in whatever order its grammar puts them.
std::multiset<std::string> numbersIn(const std::string& text) {
  std::multiset<std::string> out;
  std::string run;
  for (char c : text + " ") {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      out.insert(run);
      run.clear();
    }
  }
  return out;
}

// Latin letters outside markup tags ("<style=H1>", "</style>").
bool hasLatinLetter(const std::string& text) {
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return true;
    if (c == '>') inTag = false;
  }
  return false;
}

// The places ("{0}", "{1}", ...) a text leaves for the code to fill in.
std::multiset<std::string> placesIn(const std::string& text) {
  std::multiset<std::string> out;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    const std::size_t end = text.find('}', at);
    if (end != std::string::npos) out.insert(text.substr(at, end - at + 1));
  }
  return out;
}

bool isTrimmed(const std::string& s) {
  const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  return !s.empty() && !space(s.front()) && !space(s.back());
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + sep.size()) {
    parts.push_back(s.substr(start, at - start));
  }
  parts.push_back(s.substr(start));
  return parts;
}

// Checks one text in one language: English has no Indian script, Hindi and
// Gujarati have letters of their own script and none of the other's.
void expectLanguage(const std::string& text, int language, const std::string& where) {
  SCOPED_TRACE(where + ": \"" + text + "\"");
  EXPECT_TRUE(isValidUtf8(text));
  EXPECT_FALSE(hasNativeDigit(text)) << "numbers are written with 0-9";
  switch (language) {
    case 0:
      EXPECT_FALSE(hasAnyOf(text, kDevanagari) || hasAnyOf(text, kGujarati))
          << "English text in an Indian script";
      break;
    case 1:
      EXPECT_FALSE(hasLatinLetter(text)) << "English words in a Hindi text";
      EXPECT_TRUE(hasLetterOf(text, kDevanagari)) << "Hindi text without a Devanagari letter";
      EXPECT_FALSE(hasAnyOf(text, kGujarati)) << "Gujarati script in a Hindi text";
      break;
    default:
      EXPECT_FALSE(hasLatinLetter(text)) << "English words in a Gujarati text";
      EXPECT_TRUE(hasLetterOf(text, kGujarati)) << "Gujarati text without a Gujarati letter";
      EXPECT_FALSE(hasAnyOf(text, kDevanagari)) << "Devanagari script in a Gujarati text";
      break;
  }
}

const char* const kLanguages[] = {"English", "Hindi", "Gujarati"};

// Every row of the table: a unique key, three trimmed texts, each in its own
// script and with the English numbers. "OK" is translated too, so no row is
// exempt from the script check.
TEST(Translations, EveryRowHasAUniqueKeyAndThreeTextsInTheirOwnScripts) {
  const auto& table = TranslationTable();
  ASSERT_FALSE(table.empty());
  std::set<std::string> keys;
  for (const auto& row : table) {
    SCOPED_TRACE("key \"" + row.Key + "\"");
    EXPECT_TRUE(isTrimmed(row.Key));
    EXPECT_TRUE(keys.insert(row.Key).second) << "duplicate key: only its first row would ever be read";
    const std::string values[] = {row.ValueE, row.ValueH, row.ValueG};
    for (int lang = 0; lang < 3; ++lang) {
      EXPECT_TRUE(isTrimmed(values[lang])) << kLanguages[lang] << " text empty or padded";
      expectLanguage(values[lang], lang, kLanguages[lang]);
      EXPECT_EQ(numbersIn(values[lang]), numbersIn(row.ValueE)) << kLanguages[lang] << " numbers differ";
      EXPECT_EQ(placesIn(values[lang]), placesIn(row.ValueE)) << kLanguages[lang] << " places to fill differ";
    }
  }
  // The reward popups compose "<reward_message> <amount>" in code.
  EXPECT_EQ(keys.count("reward_message"), 1u);
}

// The game's own messages keep their English words exactly; the code fills
// in the places.
TEST(Translations, TheGamesMessagesReadExactlyInEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"result_won", "You Won"},
      {"result_lost", "You Lost"},
      {"result_mindikot", "Mindikot !!!!"},
      {"result_winner", "Winner"},
      {"result_loser", "Loser"},
      {"result_totals", "Total Hands : {0}\nTotal Mindi : {1}"},
      {"result_we_took", "You have taken  <style=H1> {0} mindi</style> & <style=H1>{1} hands</style>"},
      {"result_they_took",
       "Opponent Team have taken  <style=H1> {0} mindi</style> & <style=H1>{1} hands</style>"},
      {"mindi_banner", "{0}\nMINDI"},
      {"info_katte", "Katte Mode"},
      {"info_hide", "Hide Mode"},
      {"info_joker", "Joker"},
      {"chat_hakam", "It's Time For Hakam"},
      {"quit_question", "Are You Sure You Want To Quit!"},
      {"check_internet", "Check Your Internet Connection!"},
      {"exit_again", "Click Again To Exit Within 3 seconds"},
      {"no_rewarded_video", "Rewarded Video not Available"},
      {"reward_coins", "Congratulation You've Got Free {0} Coins"},
      {"something_wrong", "Something went wrong!"},
  };
  for (const auto& [key, english] : cases) {
    const auto& table = TranslationTable();
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.Key == key; });
    ASSERT_NE(row, table.end()) << key;
    EXPECT_EQ(row->ValueE, english) << key;
  }
}

// The rules pages say the same in each language: same sections, each with the
// same paragraphs, bullet points and numbers as the English.
TEST(Translations, RulesPagesLineUpSectionBySection) {
  const auto& pages = HowToPlayPages();
  const RulesPage& english = pages[0];
  ASSERT_GE(english.sections.size(), 5u);
  ASSERT_LE(english.sections.size(), 9u);
  for (int lang = 0; lang < 3; ++lang) {
    const RulesPage& page = pages[lang];
    SCOPED_TRACE(kLanguages[lang]);
    EXPECT_TRUE(isTrimmed(page.title));
    expectLanguage(page.title, lang, "title");
    ASSERT_EQ(page.sections.size(), english.sections.size());
    for (std::size_t i = 0; i < page.sections.size(); ++i) {
      const RulesSection& section = page.sections[i];
      const RulesSection& reference = english.sections[i];
      const std::string where = "section " + std::to_string(i + 1) + " (" + reference.heading + ")";
      SCOPED_TRACE(where);
      EXPECT_TRUE(isTrimmed(section.heading));
      expectLanguage(section.heading, lang, "heading");
      expectLanguage(section.body, lang, "body");
      EXPECT_EQ(numbersIn(section.heading + " " + section.body),
                numbersIn(reference.heading + " " + reference.body));

      const auto paragraphs = split(section.body, "\n\n");
      ASSERT_EQ(paragraphs.size(), split(reference.body, "\n\n").size()) << "paragraphs differ";
      for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        EXPECT_TRUE(isTrimmed(paragraphs[p])) << "paragraph " << p + 1 << " empty or padded";
        const auto lines = split(paragraphs[p], "\n");
        const auto referenceLines = split(split(reference.body, "\n\n")[p], "\n");
        EXPECT_EQ(lines.size(), referenceLines.size()) << "lines of paragraph " << p + 1 << " differ";
        if (lines.size() > 1) {
          // Several lines in one paragraph only as a list of bullet points.
          for (const auto& line : lines) EXPECT_TRUE(line.starts_with("• ")) << "not a bullet: " << line;
        }
      }
    }
  }
}

}  // namespace
