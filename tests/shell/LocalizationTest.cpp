// The translation table and the localised labels: lookups by key in the
// stored language, fonts and sizes per language, and who hears a language
// change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "shell/HowToPlay.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/LocalizedTextEdited.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;

// Supplies a manager with a small table whose columns are key, English, Hindi and Gujarati, and
// builds labels to read from it.
class Localization : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    manager = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    manager->dataDictionary = {
        {"play", "Play", "खेलें", "રમો"},
        {"coins", "Coins", "सिक्के", "સિક્કા"},
        {"play", "Play again", "फिर खेलें", "ફરી રમો"},  // a later duplicate is never read
    };
  }

  // The size is set before LocalizedText is added, so the label can take it as its base. The key
  // is set afterwards and takes effect when the fonts are applied, in Start or on a language
  // change.
  LocalizedText* label(const std::string& key, float size) {
    auto* g = GameObject::Create("Label " + key);
    auto* text = g->AddComponent<engine::Text>();
    text->text = "(unset)";
    text->fontSize = size;
    auto* localized = g->AddComponent<LocalizedText>();
    localized->key = key;
    return localized;
  }
  static engine::Text* textOf(engine::Component* c) { return c->GetComponent<engine::Text>(); }

  LocalizationManager* manager = nullptr;
};

TEST_F(Localization, LooksUpTheFirstRowOfTheKeyInTheStoredLanguage) {
  struct Case {
    const char* language;
    const char* key;
    const char* expected;
  };
  // "play" has two rows with different texts, so these results also show that the first row wins.
  // An unknown key, a key in other letter case and an unknown language all give kNoString.
  const Case cases[] = {
      {"English", "play", "Play"},
      {"Hindi", "play", "खेलें"},
      {"Gujarati", "coins", "સિક્કા"},
      {"English", "missing", LocalizationManager::kNoString},
      {"English", "Play", LocalizationManager::kNoString},  // keys match exactly
      {"", "play", LocalizationManager::kNoString},         // no language chosen yet
      {"French", "play", LocalizationManager::kNoString},
  };
  for (const Case& c : cases) {
    UserPrefs::Language = c.language;
    EXPECT_EQ(manager->GetStringFromKey(c.key), c.expected) << c.language << " / " << c.key;
    EXPECT_EQ(LocalizationManager::Text(c.key), c.expected) << c.language << " / " << c.key;
  }
}

TEST_F(Localization, WithoutAManagerLabelsAndMessagesReadTheGamesOwnTable) {
  // Destroying the manager clears the static instance at once, which the next line relies on.
  GameObject::DestroyImmediate(manager->gameObject());
  ASSERT_EQ(LocalizationManager::instance, nullptr);
  UserPrefs::Language = "English";
  EXPECT_EQ(LocalizationManager::Text("play"), "No string Found") << "the lookup needs its manager";
  // Say falls back to the game's own table when there is no manager, whereas Text does not.
  EXPECT_EQ(LocalizationManager::Say("result_won"), "You Won");
  EXPECT_EQ(LocalizationManager::Say("no such key"), "No string Found");
  // Labels get the default fonts.
  LocalizedText* hindi = label("result_won", 30);
  // The language changes after the label is made but before its first frame, so Start already
  // finds Hindi.
  UserPrefs::Language = "Hindi";
  step();
  EXPECT_EQ(textOf(hindi)->font, "Noto Sans Devanagari");
  EXPECT_EQ(textOf(hindi)->text, "आप जीते");
}

TEST_F(Localization, BeforeALanguageIsChosenLabelsShowTheirEnglishTextAtTheirOwnSize) {
  // No language is chosen in this test. Labels then fall back to English, while the plain lookup
  // still reports that it found nothing.
  LocalizedText* keyed = label("play", 30);
  LocalizedText* missing = label("missing", 30);
  LocalizedText* fontOnly = label("", 44);
  step();
  EXPECT_EQ(textOf(keyed)->text, "Play");
  EXPECT_EQ(textOf(missing)->text, "No string Found") << "a key without a row";
  EXPECT_EQ(manager->GetStringFromKey("play"), "No string Found") << "the lookup itself is unchanged";
  EXPECT_EQ(textOf(keyed)->font, "Noto Sans");
  EXPECT_EQ(textOf(keyed)->fontSize, 30);
  EXPECT_EQ(textOf(fontOnly)->text, "(unset)") << "an empty key leaves the text alone";
  EXPECT_EQ(textOf(fontOnly)->fontSize, 44);
}

TEST_F(Localization, EachLabelIsSizedFromItsOwnBaseOnEveryChange) {
  LocalizedText* small = label("play", 30);
  LocalizedText* large = label("coins", 50);
  step();
  // This static is shared by the labels and holds the last base, 50. Sizing the small label from
  // it would give 62 in Hindi, not 42, which is why each label needs a base of its own.
  EXPECT_EQ(LocalizedText::fontSize, 50) << "the base of the label that started last";

  UserPrefs::Language = "Hindi";
  LocalizationManager::OnFontsChanged();
  // Hindi adds 12 to the base: 30 becomes 42 and 50 becomes 62.
  EXPECT_EQ(textOf(small)->fontSize, 42);
  EXPECT_EQ(textOf(large)->fontSize, 62);
  EXPECT_EQ(textOf(small)->font, "Noto Sans Devanagari");
  EXPECT_EQ(textOf(small)->text, "खेलें");

  LocalizationManager::OnFontsChanged();  // applied again: no growth
  EXPECT_EQ(textOf(small)->fontSize, 42);
  EXPECT_EQ(textOf(large)->fontSize, 62);

  UserPrefs::Language = "Gujarati";
  LocalizationManager::OnFontsChanged();
  // Gujarati adds 12 as well, counted from the base of 50 and not from the current 62, which would
  // give 74.
  EXPECT_EQ(textOf(large)->fontSize, 62);
  EXPECT_EQ(textOf(large)->font, "Noto Sans Gujarati");
  EXPECT_EQ(textOf(large)->text, "સિક્કા");

  UserPrefs::Language = "English";
  LocalizationManager::OnFontsChanged();
  // Going back to English restores the base sizes, so nothing is left over from the enlarged ones.
  EXPECT_EQ(textOf(small)->fontSize, 30);
  EXPECT_EQ(textOf(large)->fontSize, 50);
  EXPECT_EQ(textOf(large)->font, "Noto Sans");
}

TEST_F(Localization, ALanguageChangeBeforeTheFirstFrameKeepsTheBaseSize) {
  LocalizedText* fresh = label("play", 30);
  UserPrefs::Language = "Hindi";
  LocalizationManager::OnFontsChanged();  // heard while enabled, before Start
  step();                                 // Start applies again
  // The size is applied twice here. Had Start taken the already enlarged 42 as the base, the label
  // would end at 54.
  EXPECT_EQ(textOf(fresh)->fontSize, 42);
  EXPECT_EQ(fresh->baseSize(), 30);
}

TEST_F(Localization, OnlyEnabledLabelsListen) {
  LocalizedText* shown = label("play", 30);
  LocalizedText* hidden = label("coins", 30);
  step();
  hidden->gameObject()->SetActive(false);
  // Deactivating the object removed its label from the listeners, leaving the shown one.
  EXPECT_EQ(LocalizationManager::OnChangeFonts.listenerCount(), 1u);
  UserPrefs::Language = "Hindi";
  LocalizationManager::OnFontsChanged();
  EXPECT_EQ(textOf(shown)->text, "खेलें");
  EXPECT_EQ(textOf(hidden)->text, "Coins") << "hidden: not re-applied";

  // A hidden label still takes the message the scene controller sends.
  EXPECT_EQ(hidden->gameObject()->BroadcastMessage("setFonts"), 1);
  EXPECT_EQ(textOf(hidden)->text, "सिक्के");
  EXPECT_EQ(textOf(hidden)->fontSize, 42);

  GameObject::Destroy(shown->gameObject());
  // Destroy takes effect during a step, so the listener count is read after one. The hidden label
  // had stopped listening earlier, which brings the count to 0.
  step();
  EXPECT_EQ(LocalizationManager::OnChangeFonts.listenerCount(), 0u);
  LocalizationManager::OnFontsChanged();  // nobody left: nothing happens
}

TEST_F(Localization, EditedLabelsUseTheirOwnFontsAndKeepTheirSize) {
  auto* g = GameObject::Create("Title");
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = 60;
  auto* edited = g->AddComponent<LocalizedTextEdited>();
  edited->key = "play";
  // One font per language, in the order English, Hindi, Gujarati.
  edited->customeFonts = {"Display Latin", "Display Devanagari", "Display Gujarati"};
  step();
  EXPECT_EQ(text->font, "Display Latin") << "no language: the English font";
  EXPECT_EQ(text->text, "Play");
  UserPrefs::Language = "Gujarati";
  LocalizationManager::OnFontsChanged();
  EXPECT_EQ(text->font, "Display Gujarati");
  EXPECT_EQ(text->text, "રમો");
  // The 12 that a LocalizedText would add is not added here: the size stays 60.
  EXPECT_EQ(text->fontSize, 60);
  UserPrefs::Language = "Hindi";
  EXPECT_EQ(g->BroadcastMessage("setFonts"), 1);
  EXPECT_EQ(text->font, "Display Devanagari");
}

TEST_F(Localization, TextsAreFilledInAndNumbersGroupedAsTheLanguageWritesThem) {
  // The languages place the arguments differently and use {0} twice. With "3" and "13", the Hindi
  // row gives 13 first, then 3 in both other places.
  manager->dataDictionary.push_back({"taken", "{0} of {1}, {0}", "{1} में से {0}, {0}", "{1} માંથી {0}, {0}"});
  struct Case {
    const char* language;
    const char* filled;
    const char* numbers[5];  // 0, 999, 10000, 1234567, -100000
  };
  // English groups digits by threes. Hindi and Gujarati group the last three and then by twos, so
  // 1234567 becomes 12,34,567 and 100000 becomes 1,00,000. Up to five digits the two ways agree.
  const Case cases[] = {
      {"", "3 of 13, 3", {"0", "999", "10,000", "1,234,567", "-100,000"}},
      {"English", "3 of 13, 3", {"0", "999", "10,000", "1,234,567", "-100,000"}},
      {"Hindi", "13 में से 3, 3", {"0", "999", "10,000", "12,34,567", "-1,00,000"}},
      {"Gujarati", "13 માંથી 3, 3", {"0", "999", "10,000", "12,34,567", "-1,00,000"}},
  };
  // The order must match the `numbers` columns above, since both are read with the same index.
  const int64_t values[] = {0, 999, 10000, 1234567, -100000};
  for (const Case& c : cases) {
    UserPrefs::Language = c.language;
    EXPECT_EQ(LocalizationManager::Format("taken", {"3", "13"}), c.filled) << c.language;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LocalizationManager::Number(values[i]), c.numbers[i]) << c.language;
  }
  UserPrefs::Language = "English";
  // The smallest 64-bit value has no positive counterpart in int64_t, so dropping the sign by
  // negating it would overflow.
  EXPECT_EQ(LocalizationManager::Number(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST_F(Localization, HowToPlayShowsThePageOfTheStoredLanguage) {
  auto* panel = GameObject::Create("HowToPlay");
  // The panel is inactive while it is put together, so that the pages are in place before it is
  // first shown.
  panel->SetActive(false);
  auto* rules = panel->AddComponent<HowToPlay>();
  for (size_t i = 0; i < 3; ++i) rules->texts[i] = GameObject::Create("Page" + std::to_string(i), panel);
  struct Case {
    const char* language;
    size_t page;
  };
  // English comes last, after Gujarati, to show that returning to page 0 also hides page 2.
  for (const Case c : {Case{"", 0}, Case{"Hindi", 1}, Case{"Gujarati", 2}, Case{"English", 0}}) {
    UserPrefs::Language = c.language;
    panel->SetActive(true);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(rules->texts[i]->activeSelf(), i == c.page) << "'" << c.language << "' page " << i;
    // The page is chosen when the panel becomes active, so it has to be hidden again before the
    // next language is tried.
    panel->SetActive(false);
  }
}

}  // namespace
