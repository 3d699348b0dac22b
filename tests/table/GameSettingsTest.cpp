/*
 * Drives the in-game menu through its public methods and a simulated back key, then checks what it
 * shows, the time scale and the active scene. The fixture builds the menu over a fresh settings
 * store and runs one frame, so each test begins with the menu started. Scene changes are requested
 * by a call and take effect in a later frame, so the tests run a frame before they read the
 * scene's name. The slide state and the time scale are static and have to be reset between tests.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "progress/UserPrefs.h"
#include "table/BoardManager.h"
#include "table/GameSettings.h"

using namespace engine;

namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Settings::SetStore(std::make_shared<MemorySettingsStore>());
    Input::Reset();
    // The panel's slide state is static and would otherwise carry over from an earlier test.
    GameSettings::slideIn = false;
    SceneManager::Register("Game", [] {});
    SceneManager::Register("MainMenu", [] {});
    auto* root = GameObject::Create("Menu");
    overlay = GameObject::Create("Overlay", root);
    warning = GameObject::Create("Warning", root);
    warning->SetActive(false);
    exitPopup = GameObject::Create("Exit", root);
    auto* label = GameObject::Create("Text", exitPopup)->AddComponent<Text>();
    auto* icon = GameObject::Create("Icon", root)->AddComponent<Image>();
    {
      // Holds back the menu's creation step until this block closes, when its fields are set.
      BuildScope build;
      menu = root->AddComponent<GameSettings>();
      menu->Overlay = overlay;
      menu->warningPopup = warning;
      menu->exit = exitPopup;
      menu->warningText = label;
      menu->settinButtonImage = icon;
      menu->slideInImg = MakeSprite("icon/back");
      menu->slideOutImg = MakeSprite("icon/settings");
      menu->animator = root->AddComponent<Animator>();
    }
    // The first frame hides the overlay and the exit popup, which were both created active.
    engine.frame(0.02);
  }
  void TearDown() override {
    // The quit confirmation pauses the game, and a test may end while it is still open.
    Time::setTimeScale(1);
    Settings::SetStore(previous_);
  }

  // Presses the key in one frame and releases it in the next, so that a second call counts as a
  // new press.
  void pressBack() {
    engine.inputHook = [] {
      Input::BeginFrame();
      Input::PressKey(Key::Escape);
    };
    engine.frame(0.02);
    engine.inputHook = [] {
      Input::BeginFrame();
      Input::ReleaseKey(Key::Escape);
    };
    engine.frame(0.02);
    engine.inputHook = nullptr;
  }

  Engine engine;
  std::shared_ptr<SettingsStore> previous_;
  GameSettings* menu = nullptr;
  GameObject *overlay = nullptr, *warning = nullptr, *exitPopup = nullptr;
};

TEST_F(GameSettingsTest, StartsClosedWithTheConfirmationHidden) {
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(exitPopup->activeSelf());
  EXPECT_EQ(menu->settinButtonImage->sprite->name, "icon/settings");
}

TEST_F(GameSettingsTest, BackKeyOpensTheConfirmationOncePausedAndNoAnswersResume) {
  pressBack();
  EXPECT_TRUE(exitPopup->activeSelf());
  EXPECT_EQ(menu->warningText->text, "Are You Sure You Want To Quit!");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Acts as a marker: opening the confirmation again would write the question over it.
  menu->warningText->text = "changed";
  pressBack();  // already shown: nothing more
  EXPECT_EQ(menu->warningText->text, "changed");
  menu->DoConfirmQuitNo();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(exitPopup->activeSelf());
}

TEST_F(GameSettingsTest, YesLeavesForTheMenu) {
  // Opens the confirmation first, which pauses the game, so the scale of 1 below shows that Yes
  // resumes it before leaving.
  menu->OnExitClick();
  menu->DoConfirmQuitYes();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  engine.frame(0.02);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(GameSettingsTest, ToggleSlidesThePanelAndTheStateOutlivesTheScene) {
  menu->Toggle();
  EXPECT_TRUE(GameSettings::slideIn);
  EXPECT_TRUE(menu->animator->GetBool("SlideIn"));
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(menu->settinButtonImage->sprite->name, "icon/back");
  menu->Toggle();
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(menu->settinButtonImage->sprite->name, "icon/settings");
}

TEST_F(GameSettingsTest, NextRoundNeedsCoinsForTheStake) {
  // The edge of the rule: 499 coins against a stake of 500 are refused, while exactly 500 are
  // enough.
  BoardManager::betAmount = 500;
  UserPrefs::Coins = 499;
  menu->NextRound();
  engine.frame(0.02);
  EXPECT_TRUE(warning->activeSelf()) << "too few coins: the warning shows and the table stays";
  EXPECT_NE(SceneManager::activeSceneName(), "Game");
  UserPrefs::Coins = 500;
  menu->NextRound();
  engine.frame(0.02);
  EXPECT_EQ(SceneManager::activeSceneName(), "Game");
}

}  // namespace
