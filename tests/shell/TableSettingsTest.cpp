// The settings panel's table choices: the pace, a lone playable card played
// by itself, the four-colour faces and the large hand cards.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "shell/Settings.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;

// Wires the speed buttons and three switches of a panel to their Settings methods. The first frame
// is left to the tests, so that one of them can store a choice before the panel starts.
class TableSettings : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The face set is static and ShellTest does not reset it, so it is cleared here and again in
    // TearDown.
    CardSpriteHolder::cardFace = 0;
    GameObject* root = GameObject::Create("SettingsPanel");
    panel = root->AddComponent<Settings>();
    for (size_t i = 0; i < 3; ++i) {
      panel->speedBtn[i] =
          GameObject::Create("Speed" + std::to_string(i), root)->AddComponent<engine::Button>();
      // The button's index is itself the stored speed. It is captured by value because the click
      // comes after the loop has ended.
      panel->speedBtn[i]->onClick.AddListener([this, i] { panel->setSpeed(int(i)); });
    }
    // Makes a switch whose change event calls the given member function of the panel. The new
    // value is dropped, as these handlers take no argument.
    auto toggle = [root](const char* name, void (Settings::*stored)(), Settings* s) {
      auto* t = GameObject::Create(name, root)->AddComponent<engine::Toggle>();
      t->onValueChanged.AddListener([s, stored](bool) { (s->*stored)(); });
      return t;
    };
    panel->forcedCardToggle = toggle("Forced", &Settings::toggleForcedCard, panel);
    panel->fourColourToggle = toggle("FourColour", &Settings::toggleFourColour, panel);
    panel->largeCardsToggle = toggle("Large", &Settings::toggleLargeCards, panel);
  }
  void TearDown() override {
    CardSpriteHolder::cardFace = 0;
    ShellTest::TearDown();
  }

  bool speedButton(size_t i) const { return panel->speedBtn[i]->interactable; }

  Settings* panel = nullptr;
};

TEST_F(TableSettings, SpeedButtonsStoreThePaceThatATableThenRunsAt) {
  step();
  EXPECT_FALSE(speedButton(0)) << "normal until chosen";
  EXPECT_TRUE(speedButton(1) && speedButton(2));
  EXPECT_FLOAT_EQ(Settings::StoredPace(), 1);

  struct Case {
    size_t button;
    float pace;
  };
  // Button 0 is already the locked one at the start, so the order 2, 1, 0 makes every click a real
  // change.
  for (const Case c : {Case{2, 2.5f}, Case{1, 1.5f}, Case{0, 1}}) {
    panel->speedBtn[c.button]->Click();
    EXPECT_EQ(engine::Settings::GetInt("GameSpeed"), int(c.button));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(speedButton(i), i != c.button) << "after " << c.button;
    EXPECT_FLOAT_EQ(Settings::StoredPace(), c.pace);
  }
  EXPECT_FLOAT_EQ(engine::Time::pace(), 1) << "the menu keeps its own pace";

  // A table takes the stored pace while it exists; leaving it gives the rest of the game 1×.
  panel->speedBtn[2]->Click();
  GameObject* table = GameObject::Create("TablePace");
  table->AddComponent<TablePace>();
  EXPECT_FLOAT_EQ(engine::Time::pace(), 2.5f);
  GameObject::Destroy(table);
  // Destroy() takes effect by the end of a frame, so the pace returns to 1 only after this step.
  step();
  EXPECT_FLOAT_EQ(engine::Time::pace(), 1);

  // Covers both ways in: a bad number already in the store reads as pace 1, and a bad button
  // number is stored as 0.
  for (int bad : {3, -1, 99}) {
    engine::Settings::SetInt("GameSpeed", bad);
    EXPECT_FLOAT_EQ(Settings::StoredPace(), 1) << "stored " << bad;
    panel->setSpeed(bad);
    EXPECT_EQ(engine::Settings::GetInt("GameSpeed"), 0) << "button " << bad;
  }
}

TEST_F(TableSettings, SwitchesShowAndStoreTheirChoicesAndAForcedCardIsOnByDefault) {
  step();
  EXPECT_TRUE(panel->forcedCardToggle->isOn) << "on in a fresh store";
  EXPECT_FALSE(panel->fourColourToggle->isOn);
  EXPECT_FALSE(panel->largeCardsToggle->isOn);

  panel->forcedCardToggle->Click();
  panel->largeCardsToggle->Click();
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::Settings::GetInt("ForcedCard", -1), 0);
  EXPECT_EQ(engine::Settings::GetInt("LargeCards", -1), 1);

  // Four colours choose that face set at once, for the next table's cards.
  panel->fourColourToggle->Click();
  EXPECT_EQ(int32_t(UserPrefs::CardFace), Settings::kFourColourFace);
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[0]->name, "face/6/0") << "the art's four-colour set";
  // Switching four colours off goes back to set 0.
  panel->fourColourToggle->Click();
  EXPECT_EQ(int32_t(UserPrefs::CardFace), 0);
}

TEST_F(TableSettings, AnotherChosenFaceSetShowsFourColourOffAndIsKept) {
  // Chosen before the first frame, so the panel starts with a set that is neither the default nor
  // the four-colour one. Showing its switch as off must not overwrite the 2.
  UserPrefs::CardFace = 2;
  step();
  EXPECT_FALSE(panel->fourColourToggle->isOn);
  EXPECT_EQ(int32_t(UserPrefs::CardFace), 2) << "starting the panel chose nothing";
}

TEST(CardFaceSets, EverySetNamesArtThatExists) {
  struct Case {
    int cardFace;
    const char* first;
  };
  // Seven sets for the seven drawn ones: the last choice is the art's set 0.
  for (const Case c : {Case{0, "face/1/0"}, Case{1, "face/2/0"}, Case{5, "face/6/0"}, Case{6, "face/0/0"},
                       Case{9, "face/1/0"}}) {
    CardSpriteHolder::cardFace = c.cardFace;
    const auto faces = CardSpriteHolder::GetFaceSprite();
    // Asserted, not just expected, because faces[0] is read next.
    ASSERT_EQ(faces.size(), 53u);
    EXPECT_EQ(faces[0]->name, c.first) << "cardFace " << c.cardFace;
  }
  // This test has no fixture to reset the static value for later tests.
  CardSpriteHolder::cardFace = 0;
}

}  // namespace
