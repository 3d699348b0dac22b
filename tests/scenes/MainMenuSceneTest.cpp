// The real main-menu scene in an engine with an empty settings store: the
// first start, the top bar, and the labels against the translation table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Translations.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneWalk.h"
#include "shell/LocalizedText.h"
#include "shell/MenuBehavior.h"
#include "shell/ShellFixture.h"
#include "shell/TableChoice.h"

namespace {

using engine::GameObject;

// The search compares whole keys and the first match wins. A key without a row gives null, which
// the callers assert on before they read a text.
const LocalizationData* rowOf(const std::string& key) {
  for (const LocalizationData& row : TranslationTable())
    if (row.Key == key) return &row;
  return nullptr;
}

// Every keyed label of the scene, hidden ones too.
std::vector<LocalizedText*> keyedLabels() {
  // The walk starts at every root object and passes true to take in inactive children, so labels
  // in closed popups count too. Labels with an empty key are left out, as there is no row to look
  // up for them.
  std::vector<LocalizedText*> labels;
  for (GameObject* root : engine::allRootObjects())
    for (LocalizedText* label : root->GetComponentsInChildren<LocalizedText>(true))
      if (!label->key.empty()) labels.push_back(label);
  return labels;
}

using scenewalk::path;
using scenewalk::showAll;

// SetUp only registers the scene. Each test calls load() itself, so it can store a language or
// balance first and see how the scene starts with it.
class MainMenuSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterMainMenuScene();
  }
  void load() {
    engine::SceneManager::LoadScene("MainMenu");
    step();
  }
  // The instance is read anew on each call because load() builds the scene again, and a pointer
  // kept from before would belong to the old one.
  static GameObject* languageChooser() { return UserProfileManager::instance->languageSelcetionPanel; }
};

// Two loads over the same settings store stand for two starts of the game. The first finds nothing
// stored and must fill in 10000 coins and the name Guest; the second must leave the changed values
// alone and no longer ask for a language.
TEST_F(MainMenuSceneTest, TheFirstStartWritesTheStartingValuesOnceAndAsksForALanguage) {
  load();
  ASSERT_NE(UserProfileManager::instance, nullptr);
  EXPECT_EQ(UserPrefs::Coins, 10000);
  EXPECT_EQ(UserPrefs::UserName, "Guest");
  ASSERT_NE(languageChooser(), nullptr);
  EXPECT_TRUE(languageChooser()->activeInHierarchy()) << "no language stored yet";
  const UserProfileManager* profile = UserProfileManager::instance;
  ASSERT_NE(profile->mainCanvas_userName_text, nullptr);
  ASSERT_NE(profile->mainCanvas_totalCoins_text, nullptr);
  EXPECT_EQ(profile->mainCanvas_userName_text->text, "Guest");
  EXPECT_EQ(profile->mainCanvas_totalCoins_text->text, "10,000");

  // The next start keeps what the player has now.
  UserPrefs::Coins = 2500;
  UserPrefs::UserName = "Asha";
  UserPrefs::Language = "English";
  load();
  EXPECT_EQ(UserPrefs::Coins, 2500);
  EXPECT_EQ(UserPrefs::UserName, "Asha");
  EXPECT_FALSE(languageChooser()->activeInHierarchy());
  EXPECT_EQ(UserProfileManager::instance->mainCanvas_userName_text->text, "Asha");
  EXPECT_EQ(UserProfileManager::instance->mainCanvas_totalCoins_text->text, "2,500");
}

TEST_F(MainMenuSceneTest, AStoredBackgroundOrTablePastTheListKeepsThePictures) {
  RegisterGameScene();
  UserPrefs::Language = "English";
  load();  // the first start writes its starting values
  struct Case {
    int stored;  // background and table
    const char* background;
    const char* table;
  };
  // 2 is a valid index and must give its own pictures. 99 lies past the end of the list and -1
  // before its start, and both must fall back to picture 0.
  for (const Case c : {Case{2, "background/2", "table/2"}, Case{99, "background/0", "table/0"},
                       Case{-1, "background/0", "table/0"}}) {
    UserPrefs::Background = c.stored;
    UserPrefs::Tabel = c.stored;
    struct Picture {
      const char* scene;
      const char* path;
      const char* name;
    };
    // The stored background is checked in two places, behind the main menu and on the game's
    // Canvas/Table object, while the stored table shows on the felt. With 2 stored, the three
    // names are background/2, background/2 and table/2.
    for (const Picture p :
         {Picture{"MainMenu", "Canvas/Background", c.background},
          Picture{"Game", "Canvas/Table", c.background}, Picture{"Game", "Canvas/Table/Felt", c.table}}) {
      SCOPED_TRACE(std::string(p.scene) + " " + p.path + " with " + std::to_string(c.stored));
      engine::SceneManager::LoadScene(p.scene);
      step();
      step();
      GameObject* g = GameObject::Find(p.path);
      ASSERT_NE(g, nullptr);
      const engine::Image* image = g->GetComponent<engine::Image>();
      ASSERT_TRUE(image && image->sprite);
      EXPECT_EQ(image->sprite->name, p.name);
    }
  }
}

// The computer players' level: Classic until chosen; a choice on one panel is
// stored at once, shows on every panel and on the private table, goes with
// the next table and is there again at the next start.
TEST_F(MainMenuSceneTest, TheComputerPlayersLevelIsStoredSharedAndTakenByTheTable) {
  // An empty scene stands in for the table, so OnClick can start a game without building one. The
  // level it hands over is read from TableChoice.
  engine::SceneManager::Register("Game", [] {});
  UserPrefs::Language = "English";
  UserPrefs::Coins = 20000;
  load();
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  const std::vector<std::string> rows = {"MenuContent/Pack1/Options/ComputerPlayers",
                                         "MenuContent/Pack3/Options/ComputerPlayers",
                                         "PrivateTablePopup/Panel/ComputerPlayers"};
  // The canvas is captured by reference on purpose: after the second load() the variable is
  // pointed at the new canvas, and the same lambda then looks there.
  const auto switchOf = [&canvas](const std::string& row, const char* which) {
    GameObject* g = canvas->FindChild(row + "/" + which);
    return g ? g->GetComponent<engine::Toggle>() : nullptr;
  };
  // Both toggles of each row are checked, so a pair that is both on or both off fails as well as a
  // panel that did not follow the others.
  const auto shows = [&](bool expert) {
    for (const std::string& row : rows) {
      engine::Toggle* classic = switchOf(row, "Classic");
      engine::Toggle* expertOn = switchOf(row, "Expert");
      ASSERT_TRUE(classic && expertOn) << row;
      EXPECT_EQ(expertOn->isOn, expert) << row;
      EXPECT_EQ(classic->isOn, !expert) << row;
    }
  };
  shows(false);
  EXPECT_EQ(MenuBehavior::StoredBotLevel(), Enums::BotLevel::Classic);
  // The level must read as Classic from the default alone. A key found here would mean that merely
  // showing the menu had stored a choice.
  EXPECT_FALSE(engine::Settings::HasKey("BotLevel")) << "nothing is written until the player chooses";

  MenuBehavior::instance->OnDeckButtonClick(3);
  step();
  // Only the switch in the 3-pack panel is clicked. The check of all rows that follows shows that
  // the 1-pack panel and the private table took over the choice.
  switchOf(rows[1], "Expert")->Click();
  EXPECT_EQ(engine::Settings::GetInt("BotLevel"), 1);
  shows(true);
  MenuBehavior::instance->OnClick(5);  // 3 packs, katte
  EXPECT_EQ(TableChoice::botLevel, Enums::BotLevel::Expert);

  load();
  // The old canvas went with the previous scene, so it has to be found again before the lambdas
  // are used.
  canvas = GameObject::Find("Canvas");
  shows(true);
  canvas->FindChild("PrivateTablePopup")->SetActive(true);
  step();
  switchOf(rows[2], "Classic")->Click();
  EXPECT_EQ(engine::Settings::GetInt("BotLevel"), 0);
  shows(false);
  MenuBehavior::instance->OnClick(1);
  EXPECT_EQ(TableChoice::botLevel, Enums::BotLevel::Classic);
}

// The check that fails when a label's key is missing from the translation
// table or one of its texts is empty, in every scene.
class SceneLabels : public ShellTest, public ::testing::WithParamInterface<const char*> {};

// Runs once for each scene name in the list below. All three scenes are registered each time, and
// the parameter picks the one to load.
TEST_P(SceneLabels, EveryLabelKeyHasATextInEachLanguage) {
  RegisterMainMenuScene();
  RegisterGameScene();
  RegisterLoadingScene();
  UserPrefs::Language = "English";
  engine::SceneManager::LoadScene(GetParam());
  step();
  const std::vector<LocalizedText*> labels = keyedLabels();
  // The loop below would pass on an empty list, so the menu and the game must have more than 15
  // keyed labels. The loading scene is exempt from this minimum.
  if (std::string(GetParam()) != kLoadingSceneName) {
    EXPECT_GT(labels.size(), 15u);
  }
  for (const LocalizedText* label : labels) {
    const LocalizationData* row = rowOf(label->key);
    ASSERT_NE(row, nullptr) << "no row for \"" << label->key << "\" (" << path(label->gameObject()) << ")";
    EXPECT_FALSE(row->ValueE.empty() || row->ValueH.empty() || row->ValueG.empty()) << label->key;
  }
}

// A new scene is covered only when its name is added here and its register call is added to the
// test above.
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneLabels, ::testing::Values("MainMenu", "Game", kLoadingSceneName));

TEST_F(MainMenuSceneTest, InHindiEveryLabelShowsItsHindiTextFromTheMomentItIsShown) {
  UserPrefs::Language = "Hindi";
  load();
  // Every panel and popup opened at once, with no frame for first steps.
  for (GameObject* root : engine::allRootObjects()) showAll(root);
  for (const LocalizedText* label : keyedLabels()) {
    const LocalizationData* row = rowOf(label->key);
    ASSERT_NE(row, nullptr) << label->key;
    // The Text component on the label's own object must already hold the Hindi value, since no
    // step() runs between showing the panels and this check.
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, row->ValueH) << path(label->gameObject());
  }
}

}  // namespace
