// Every text a player can see, in Hindi and in Gujarati, is written in that
// language: the menu with all its panels open, the table from the deal to the
// score board (chat bubbles, the table's info, the quit prompt, the result),
// the house ads and the toasts. Only names of people may be in Latin letters;
// markup tags and numbers are not words.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/BotNames.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneWalk.h"
#include "services/Admanager.h"
#include "shell/HowToPlay.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "support/HumanPlay.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/GameSettings.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"

namespace {

using engine::GameObject;

std::set<std::string> namesOfPeople() {
  std::set<std::string> names;
  const std::string list(BotNames::playerNamesString);
  std::size_t start = 0;
  for (std::size_t at; (at = list.find(',', start)) != std::string::npos; start = at + 1)
    names.insert(list.substr(start, at - start));
  names.insert(list.substr(start));
  names.insert(std::string(UserPrefs::UserName));
  // The game's own name, and each language's name on its button in its own
  // script.
  names.insert(engine::Application::productName());
  names.insert("English");
  return names;
}

// The text without markup tags ("<style=H1>", "</style>").
std::string withoutTags(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

// The text with every name in it taken out ("Asha takes the trick" in any
// language keeps only its words).
std::string withoutNames(std::string text, const std::set<std::string>& names) {
  for (const std::string& name : names) {
    if (name.size() < 2) continue;
    for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
  }
  return text;
}

// A number of four or more digits written without its grouping ("10000").
bool hasUngroupedNumber(const std::string& text) {
  int run = 0;
  for (char c : text) {
    run = c >= '0' && c <= '9' ? run + 1 : 0;
    if (run >= 4) return true;
  }
  return false;
}

bool hasLatinLetter(const std::string& text) {
  for (char c : withoutTags(text))
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

using scenewalk::path;
using scenewalk::showAll;

class ScreenTexts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    logWasEnabled_ = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    UserPrefs::Language = GetParam();
    UserPrefs::Coins = 10000;
    UserPrefs::Sound = 0;
    adsWereEnabled_ = Admanager::Adsenabled;
    // The ads' own words are checked on their own (HouseAdsTest).
    Admanager::Adsenabled = false;
    RegisterMainMenuScene();
    RegisterGameScene();
  }
  void TearDown() override {
    engine::Settings::SetStore(previousStore_);
    engine::Log::SetEnabled(logWasEnabled_);
    Admanager::Adsenabled = adsWereEnabled_;
    for (const auto& [text, where] : english_)
      ADD_FAILURE() << "English or an ungrouped number on screen: \"" << text << "\" at " << where;
  }

  // Notes every shown text (every text, with `all`) that has Latin letters
  // outside names, or a number without its grouping. A hidden keyed label takes its text when it is shown:
  // it is judged by that text.
  void look(bool all = false) {
    const std::set<std::string> names = namesOfPeople();
    for (GameObject* root : engine::allRootObjects())
      for (const engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) {
        const bool shown = t->gameObject()->activeInHierarchy();
        // The language chooser comes before any language and speaks all three.
        if (path(t->gameObject()).starts_with("Canvas/LanguageSelection/")) continue;
        if (!all && !shown) continue;
        const LocalizedText* keyed = t->GetComponent<LocalizedText>();
        const std::string text =
            !shown && keyed && !keyed->key.empty() ? LocalizationManager::Say(keyed->key) : t->text;
        if (hasLatinLetter(withoutNames(text, names)) || hasUngroupedNumber(text))
          english_.emplace(text, path(t->gameObject()));
      }
  }
  void step(double seconds = 1.0 / 30) { engine_.stepHeadless(seconds); }
  // Every object shown, with the rules panel showing only its own page again.
  static void showEverything() {
    for (GameObject* root : engine::allRootObjects()) showAll(root);
    for (GameObject* root : engine::allRootObjects())
      for (HowToPlay* rules : root->GetComponentsInChildren<HowToPlay>(true))
        for (std::size_t i = 0; i < rules->texts.size(); ++i)
          if (rules->texts[i])
            rules->texts[i]->SetActive(i == std::size_t(*LocalizationManager::StoredLanguage()));
  }

  engine::Engine engine_;
  std::map<std::string, std::string> english_;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
  bool logWasEnabled_ = true;
  bool adsWereEnabled_ = true;
};

TEST_P(ScreenTexts, TheMenuItsPanelsAndItsToastsAreInTheLanguage) {
  engine::SceneManager::LoadScene("MainMenu");
  step();  // the first start writes the starting balance
  UserPrefs::Coins = 1234567;
  engine::SceneManager::LoadScene("MainMenu");
  step();
  showEverything();
  step();
  look();
  const UserProfileManager* profile = UserProfileManager::instance;
  ASSERT_TRUE(profile && profile->mainCanvas_totalCoins_text);
  EXPECT_EQ(profile->mainCanvas_totalCoins_text->text, "12,34,567") << "the balance in lakhs";
  // Feedback the menu gives: a video that is not there.
  if (UserProfileManager::instance) UserProfileManager::instance->RewardWatchVideoAd();
  step();
  look();
}

TEST_P(ScreenTexts, TheTableFromTheDealToTheScoreBoardIsInTheLanguage) {
  for (const Enums::GameMode mode : {Enums::GameMode::Katte, Enums::GameMode::Hide}) {
    SCOPED_TRACE(mode == Enums::GameMode::Katte ? "katte" : "hide");
    Dealer::deckCount = 2;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 0;
    BoardManager::gameMode = mode;
    BoardManager::betAmount = 2500;
    engine::Random::seed(7);
    Admanager::Adsenabled = false;
    engine::SceneManager::LoadScene("Game");
    step();
    step();
    look();
    // The quit prompt as Escape opens it, then closed again.
    if (auto* settings = GameObject::FindObjectOfType<GameSettings>(true)) {
      settings->OnExitClick();
      look(true);
    }
    engine::Time::setTimeScale(1);
    int after = -1;  // steps left once the deal is decided
    for (int i = 0; i < 200000 && after != 0; ++i) {
      testsupport::PlayFirstClickableCard();
      step();
      if (i % 3 == 0) look();
      if (after < 0 && ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0) after = 30 * 8;
      if (after > 0) {
        --after;
        look();
      }
    }
    ASSERT_EQ(after, 0) << "the deal never ended: trick "
                        << (BoardManager::instance ? BoardManager::instance->handsPlayed : -1) << " turn "
                        << (BoardManager::instance ? BoardManager::instance->currentTurn : -1) << " time "
                        << engine::Time::timeScale();
    look(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values("Hindi", "Gujarati"));

}  // namespace
