// The main menu's strip of pack tiles: opening a tile's panel keeps the whole
// row in the window, and a click beside the panels closes the open one.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/MainMenuScene.h"
#include "shell/MenuBehavior.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;

class MenuStripTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UserPrefs::Language = "English";
    RegisterMainMenuScene();
    engine::SceneManager::LoadScene("MainMenu");
    step();
  }
  static GameObject* tile(int packs) {
    return GameObject::Find("Canvas/MenuContent/Pack" + std::to_string(packs));
  }
  static GameObject* options(int packs) { return tile(packs)->child(tile(packs)->childCount() - 1); }
  void click(GameObject* g) {
    g->GetComponent<engine::Button>()->Click();
    // Long, uneven frames: the slide and the close must end all the same.
    for (double s : {0.05, 0.4, 0.02, 0.9}) step(s);
  }
};

TEST_F(MenuStripTest, EveryOpenedPanelLeavesTheWholeRowInTheWindow) {
  for (int packs : {4, 1, 3, 2}) {
    click(tile(packs));
    ASSERT_TRUE(options(packs)->activeSelf()) << packs;
    EXPECT_FLOAT_EQ(MenuBehavior::instance->menuContent->localPosition.x,
                    MenuBehavior::kStripX[size_t(packs - 1)])
        << "the strip still slides to its place for " << packs;
    float previousRight = -1e9f;
    for (int i = 1; i <= 4; ++i) {
      const float l = tile(i)->worldPointOfRect({0, 0.5f}).x, r = tile(i)->worldPointOfRect({1, 0.5f}).x;
      EXPECT_GE(l, -960) << "tile " << i << " with panel " << packs;
      EXPECT_LE(r, 960) << "tile " << i << " with panel " << packs;
      EXPECT_GT(l, previousRight) << "tiles in order, apart";
      previousRight = r;
    }
  }
}

TEST_F(MenuStripTest, AClickBesideThePanelsClosesTheOpenOne) {
  GameObject* beside = GameObject::Find("Canvas/PanelDismiss");
  ASSERT_NE(beside, nullptr);
  click(beside);  // nothing open: nothing happens
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(options(i)->activeSelf());

  click(tile(3));
  ASSERT_TRUE(options(3)->activeSelf());
  const float x = MenuBehavior::instance->menuContent->localPosition.x;
  click(beside);
  EXPECT_FALSE(options(3)->activeSelf());
  EXPECT_FLOAT_EQ(MenuBehavior::instance->menuContent->localPosition.x, x) << "closing does not slide";
  // Drawn under the tiles and the menu's buttons: they still take their own clicks.
  EXPECT_LT(beside->GetSiblingIndex(), GameObject::Find("Canvas/MenuContent")->GetSiblingIndex());
}

}  // namespace
