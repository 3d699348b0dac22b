// The table's menu controls as built in the game scene: the settings toggle,
// the quit confirmation, the next-deal and menu buttons of the score board
// and the not-enough-coins warning; and a table chosen in the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "services/Admanager.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"
#include "table/GameSettings.h"
#include "table/ScoreBoard.h"

namespace {

using engine::GameObject;

class InGameMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    logWasEnabled_ = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    UserPrefs::Coins = 10000;
    Dealer::deckCount = 2;
    Dealer::hasJoker = false;
    BoardManager::gameMode = Enums::GameMode::Katte;
    BoardManager::betAmount = 500;
    GameSettings::slideIn = false;
    engine::Random::seed(7);
    RegisterGameScene();
    RegisterMainMenuScene();
    listener_ = engine::SceneManager::AddLoadedListener([this](const std::string& name) {
      if (name == "Game") ++gameLoads_;
    });
    engine::SceneManager::LoadScene("Game");
    step();
  }
  void TearDown() override {
    engine::SceneManager::RemoveLoadedListener(listener_);
    engine::Time::setTimeScale(1);
    GameSettings::slideIn = false;
    engine::Settings::SetStore(previousStore_);
    engine::Log::SetEnabled(logWasEnabled_);
  }

  void step() { engine_.stepHeadless(1.0 / 30); }
  // Long enough for a scene change under the loading overlay (1.5 s, 0.5 s
  // more into the table) once the menu has made the scene controller.
  void settle() {
    const double end = engine::Time::time() + 2.5;
    while (engine::Time::time() < end) step();
  }

  // The button at `path`; fails the test when it is missing or cannot be used.
  void click(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path;
    auto* b = g->GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->canClick()) << path;
    b->Click();
  }
  static GameSettings* settings() { return GameObject::FindObjectOfType<GameSettings>(); }
  static std::string icon() { return settings()->settinButtonImage->sprite->name; }

  engine::Engine engine_;
  int gameLoads_ = 0;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
  bool logWasEnabled_ = true;
  int listener_ = 0;
};

TEST_F(InGameMenu, SettingsButtonOpensAndClosesThePanel) {
  ASSERT_NE(settings(), nullptr);
  EXPECT_FALSE(settings()->Overlay->activeSelf());
  EXPECT_EQ(icon(), "icon/settings");
  click("Canvas/SettingsButton");
  EXPECT_TRUE(GameSettings::slideIn);
  EXPECT_TRUE(GameObject::Find("Canvas/MenuOverlay/MenuPanel/QuitButton") != nullptr);
  EXPECT_EQ(icon(), "icon/back");
  // A click on the dimmed table outside the panel closes it.
  click("Canvas/MenuOverlay");
  EXPECT_FALSE(GameSettings::slideIn);
  EXPECT_FALSE(settings()->Overlay->activeSelf());
  EXPECT_EQ(icon(), "icon/settings");
}

TEST_F(InGameMenu, QuitConfirmationPausesAndNoResumesAtTheTable) {
  EXPECT_EQ(GameObject::Find("Canvas/QuitPopup"), nullptr);
  click("Canvas/SettingsButton");
  click("Canvas/MenuOverlay/MenuPanel/QuitButton");
  ASSERT_NE(GameObject::Find("Canvas/QuitPopup"), nullptr);
  EXPECT_EQ(settings()->warningText->text, "Are You Sure You Want To Quit!");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  click("Canvas/QuitPopup/Panel/NoButton");
  EXPECT_EQ(GameObject::Find("Canvas/QuitPopup"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
  EXPECT_EQ(gameLoads_, 1);
}

TEST_F(InGameMenu, QuitConfirmationYesGoesToTheMainMenu) {
  click("Canvas/SettingsButton");
  click("Canvas/MenuOverlay/MenuPanel/QuitButton");
  click("Canvas/QuitPopup/Panel/YesButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  settle();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
  // And a table chosen there brings the table back.
  click("Canvas/MenuContent/Pack2");
  click("Canvas/MenuContent/Pack2/Options/KatteButton");
  settle();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
  EXPECT_EQ(gameLoads_, 2);
  // The menu left open through its Quit is closed at the new table, and the
  // first click on the gear opens it.
  EXPECT_FALSE(GameSettings::slideIn);
  EXPECT_EQ(icon(), "icon/settings");
  click("Canvas/SettingsButton");
  EXPECT_TRUE(GameSettings::slideIn);
  EXPECT_TRUE(settings()->Overlay->activeSelf());
  EXPECT_EQ(icon(), "icon/back");
}

TEST_F(InGameMenu, ScoreBoardButtonsStartTheNextDealOrLeave) {
  struct Case {
    int64_t coins;
    const char* button;
    const char* scene;
    int gameLoads;
    bool warning;
  };
  const Case cases[] = {
      {10000, "NextDealButton", "Game", 2, false},  // the same table again
      {499, "NextDealButton", "Game", 1, true},     // the stake is not covered: stay, warn
      {10000, "MenuButton", "MainMenu", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins) + " coins");
    if (engine::SceneManager::activeSceneName() != "Game" || gameLoads_ != 1) {
      gameLoads_ = 0;
      engine::SceneManager::LoadScene("Game");
      step();
    }
    UserPrefs::Coins = c.coins;
    ASSERT_NE(ScoreBoard::instance, nullptr);
    ScoreBoard::instance->scoreBoardPopup->SetActive(true);
    click(std::string("Canvas/ScoreBoard/ScoreBoardPopup/Panel/") + c.button);
    settle();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
    EXPECT_EQ(gameLoads_, c.gameLoads);
    if (c.warning) {
      ASSERT_NE(GameObject::Find("Canvas/WarningPopup"), nullptr);
      click("Canvas/WarningPopup/Panel/OkButton");
      settle();
      EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
    }
  }
}

// Every address fails to open, as on a machine without a browser.
class NoBrowser : public engine::ApplicationBackend {
 public:
  void openURL(const std::string& url, std::function<void()> failed) override {
    opened.push_back(url);
    engine::MainThreadDispatcher::Enqueue(std::move(failed));
  }
  std::vector<std::string> opened;
};

TEST_F(InGameMenu, RateUsOpensTheStorePageClosesThePromptAndSaysWhenThePageCannotOpen) {
  auto app = std::make_shared<NoBrowser>();
  engine::Application::setBackend(app);
  struct Case {
    const char* language;
    const char* toast;
  };
  for (const Case& c :
       {Case{"English", "Toast: The store page could not be opened."},
        Case{"Hindi", "Toast: स्टोर का पेज नहीं खुल सका।"}, Case{"Gujarati", "Toast: સ્ટોરનું પેજ ખૂલી શક્યું નહીં."}}) {
    SCOPED_TRACE(c.language);
    UserPrefs::Language = std::string(c.language);
    UserPrefs::RateUs = 0;
    app->opened.clear();
    ASSERT_NE(BoardManager::instance, nullptr);
    GameObject* prompt = BoardManager::instance->rateUsPopup;
    ASSERT_NE(prompt, nullptr);
    prompt->SetActive(true);
    engine::LogCapture log;
    click("Canvas/RateUsPopup/Panel/RateButton");
    EXPECT_FALSE(prompt->activeSelf()) << "the prompt closes";
    EXPECT_EQ(UserPrefs::RateUs, 1);
    ASSERT_EQ(app->opened.size(), 1u);
    EXPECT_EQ(app->opened[0], Admanager::url + engine::Application::identifier());
    step();
    EXPECT_TRUE(log.contains(c.toast));
  }
  engine::Application::setBackend(nullptr);
}

}  // namespace
