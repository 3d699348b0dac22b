// The settings panel: the language buttons (store, re-apply fonts, reload the
// main menu) and the sound switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/SceneController.h"
#include "shell/Settings.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace {

using engine::GameObject;

// Holds a panel wired by hand, with each control's listener calling the matching Settings method.
// SetUp runs no frame, so a test can change the store first and then call step() to let the
// components do their first-frame work.
class SettingsPanel : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    logWasEnabled_ = engine::Log::Enabled();
    // The builder is empty, so a load of "MainMenu" changes the active scene's name and builds
    // nothing.
    engine::SceneManager::Register("MainMenu", [] {});
    auto* loc = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    // A row is the key, then the English, Hindi and Gujarati texts in that order. The title starts
    // with the first text and shows the second after Hindi is chosen.
    loc->dataDictionary = {{"settings", "Settings", "सेटिंग्स", "સેટિંગ્સ"}};

    GameObject* root = GameObject::Create("SettingsPanel");
    panel = root->AddComponent<Settings>();
    panel->animator = root->AddComponent<engine::Animator>();
    panel->audioToggle = GameObject::Create("Sound", root)->AddComponent<engine::Toggle>();
    // The listener ignores the value it is given, as toggleAudio() takes no argument.
    panel->audioToggle->onValueChanged.AddListener([this](bool) { panel->toggleAudio(); });
    const char* names[] = {"English", "Hindi", "Gujarati"};
    for (size_t i = 0; i < 3; ++i) {
      panel->languageBtn[i] = GameObject::Create(names[i], root)->AddComponent<engine::Button>();
      // setFonts() counts languages from 1 while the array counts from 0, so the Gujarati button
      // at index 2 passes 3. The lambda copies the number because it outlives the loop.
      const int choice = int(i) + 1;
      panel->languageBtn[i]->onClick.AddListener([this, choice] { panel->setFonts(choice); });
    }
    auto* title = GameObject::Create("Title", root)->AddComponent<engine::Text>();
    // The base size that font scaling starts from: the Hindi test expects 52, which is 40 × 1.3.
    title->fontSize = 40;
    title->gameObject()->AddComponent<LocalizedText>()->key = "settings";
  }
  void TearDown() override {
    // The log switch is static and outlives the test, so the value saved in SetUp is put back for
    // the tests that follow.
    engine::Log::SetEnabled(logWasEnabled_);
    ShellTest::TearDown();
  }

  bool interactable(size_t i) const { return panel->languageBtn[i]->interactable; }
  engine::Text* title() const {
    return GameObject::Find("SettingsPanel/Title")->GetComponent<engine::Text>();
  }

  Settings* panel = nullptr;

 private:
  bool logWasEnabled_ = false;
};

TEST_F(SettingsPanel, ChoosingHindiStoresItReappliesFontsAndReloadsTheMenu) {
  step();
  EXPECT_TRUE(interactable(0) && interactable(1) && interactable(2)) << "no language yet";
  EXPECT_EQ(title()->text, "Settings") << "English until a language is chosen";

  // Index 1 passes choice 2. One click has to store the name, lock the chosen button, restyle the
  // title and ask for the menu, all before another frame runs.
  panel->languageBtn[1]->Click();
  EXPECT_EQ(engine::Settings::GetString("language"), "Hindi");
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(interactable(1));
  EXPECT_TRUE(interactable(2));
  EXPECT_EQ(title()->font, "Noto Sans Devanagari");
  EXPECT_EQ(title()->fontSize, 52);
  EXPECT_EQ(title()->text, "सेटिंग्स");
  // The click only requests the load. The scene becomes active in the next frame, hence the step()
  // before the name is checked.
  EXPECT_TRUE(engine::SceneManager::loadPending());
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(SettingsPanel, LanguageButtonNumbersOutsideOneToThreeStoreEnglish) {
  struct Case {
    int button;
    const char* stored;
  };
  for (const Case c : {Case{1, "English"}, Case{2, "Hindi"}, Case{3, "Gujarati"}, Case{7, "English"},
                       Case{0, "English"}, Case{-1, "English"}}) {
    // Overwrites the choice before each case. Without this, 0 and -1 could pass on the English
    // that button 7 left behind.
    UserPrefs::Language = "";
    panel->setFonts(c.button);
    EXPECT_EQ(engine::Settings::GetString("language"), c.stored) << "button " << c.button;
  }
  UserPrefs::Language = "Klingon";
  // Called directly so that the stored name stays as it is. A name that matches none of the three
  // languages locks no button.
  panel->setLangButtons();
  EXPECT_TRUE(interactable(0) && interactable(1) && interactable(2)) << "an unknown language";
}

TEST_F(SettingsPanel, WithASceneControllerTheChangeGoesThroughItsOverlay) {
  GameObject* holder = GameObject::Create("SceneController");
  auto* controller = holder->AddComponent<SceneController>();
  // The overlay is a child of the controller's object, so its label can be reached through that
  // tree.
  controller->loadingScreen = GameObject::Create("Loading", holder);
  // A label in the controller's own tree, hidden with the overlay.
  auto* overlayText = GameObject::Create("Tip", controller->loadingScreen)->AddComponent<engine::Text>();
  overlayText->fontSize = 30;
  overlayText->gameObject()->AddComponent<LocalizedText>()->key = "settings";
  step();

  // Gujarati is expected to scale the label's base size of 30 by 1.4, giving 42.
  panel->setFonts(3);
  EXPECT_EQ(overlayText->font, "Noto Sans Gujarati") << "reached by the controller's message";
  EXPECT_EQ(overlayText->text, "સેટિંગ્સ");
  EXPECT_EQ(overlayText->fontSize, 42) << "sized from its own base though it never started";
  EXPECT_FALSE(engine::SceneManager::loadPending()) << "the controller waits under its overlay first";
  // The cap of 100 frames of 0.1 s allows 10 s of game time. If the menu never loads, the loop
  // ends and the expectation below fails instead of the test hanging.
  for (int i = 0; i < 100 && engine::SceneManager::activeSceneName() != "MainMenu"; ++i) step(0.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(SettingsPanel, SoundSwitchStoresOneOrZeroAndDrivesTheSoundPlayer) {
  // Must come before the first step(), in which the panel reads the stored value and the 5 becomes
  // 1.
  engine::Settings::SetInt("sound", 5);  // any value but 0 is on
  step();
  EXPECT_EQ(engine::Settings::GetInt("sound"), 1);
  EXPECT_TRUE(SoundManager::soundStatus);
  EXPECT_TRUE(panel->audioToggle->isOn);

  // The click goes through onValueChanged to toggleAudio(), so the store, the static flag and the
  // switch itself must all end up off.
  panel->audioToggle->Click();
  EXPECT_EQ(engine::Settings::GetInt("sound"), 0);
  EXPECT_FALSE(SoundManager::soundStatus);
  EXPECT_FALSE(panel->audioToggle->isOn);

  panel->audioToggle->Click();
  EXPECT_EQ(engine::Settings::GetInt("sound"), 1);
  EXPECT_TRUE(SoundManager::soundStatus);
}

TEST_F(SettingsPanel, TogglePanelSlidesItInAndOut) {
  // No step() is needed first, as the animator's flag is set within the call.
  panel->TogglePanel(true);
  EXPECT_TRUE(panel->animator->GetBool("slideIn"));
  panel->TogglePanel(false);
  EXPECT_FALSE(panel->animator->GetBool("slideIn"));
}

}  // namespace
