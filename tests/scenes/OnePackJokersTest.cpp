// One pack has no jokers: in the real main-menu scene the 1-pack panel and the
// private table show the jokers switch off and greyed, and a table started
// from either has no jokers.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/MainMenuScene.h"
#include "shell/CustomeTable.h"
#include "shell/MenuBehavior.h"
#include "shell/ShellFixture.h"
#include "table/Dealer.h"

namespace {

class OnePackJokersTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterMainMenuScene();
    engine::SceneManager::LoadScene("MainMenu");
    step();
    UserPrefs::Coins = 10000;
    menu = MenuBehavior::instance;
    ASSERT_NE(menu, nullptr);
    for (engine::GameObject* root : engine::allRootObjects())
      if (auto* t = root->GetComponentInChildren<CustomeTable>(true)) table = t;
    ASSERT_NE(table, nullptr);
  }

  MenuBehavior* menu = nullptr;
  CustomeTable* table = nullptr;
};

TEST_F(OnePackJokersTest, TheOnePackPanelsSwitchIsOffAndGreyedAndItsTablesHaveNoJokers) {
  ASSERT_NE(menu->deck1WithJoker, nullptr);
  EXPECT_FALSE(menu->deck1WithJoker->isOn);
  EXPECT_FALSE(menu->deck1WithJoker->interactable);
  menu->deck1WithJoker->Click();
  EXPECT_FALSE(menu->deck1WithJoker->isOn) << "a greyed switch does not turn on";
  EXPECT_TRUE(menu->deck2WithJoker->isOn && menu->deck2WithJoker->interactable) << "two packs keep theirs";

  menu->deck1WithJoker->isOn = true;  // whatever the switch holds
  for (int choice : {1, 2}) {
    Dealer::hasJoker = true;
    menu->OnClick(choice);
    EXPECT_EQ(Dealer::deckCount, 1);
    EXPECT_FALSE(Dealer::hasJoker) << choice;
  }
}

TEST_F(OnePackJokersTest, ThePrivateTablesSwitchFollowsThePacksAndComesBackAsItWas) {
  table->PrivatetablePopup->SetActive(true);  // opened from the menu
  step();
  ASSERT_TRUE(table->joker->isOn);
  table->deak1->Click();
  EXPECT_FALSE(table->joker->isOn);
  EXPECT_FALSE(table->joker->interactable);
  table->joker->Click();
  EXPECT_FALSE(table->joker->isOn);

  Dealer::hasJoker = true;
  table->OnCreate();
  EXPECT_EQ(Dealer::deckCount, 1);
  EXPECT_FALSE(Dealer::hasJoker);

  table->deak3->Click();
  EXPECT_TRUE(table->joker->isOn) << "back as the player left it";
  EXPECT_TRUE(table->joker->interactable);
  table->joker->Click();  // off by choice
  table->deak1->Click();
  table->deak4->Click();
  EXPECT_FALSE(table->joker->isOn) << "still off by choice";
}

}  // namespace
