// The theme shop in the real main menu: its entry in the top bar, its tabs,
// buying with the balance in the bar following, the menu's background changing
// at once, the next table dealt in the chosen art, and the shop's house ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ads.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "progress/panels/ThemeItem.h"
#include "progress/panels/ThemeManager.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "shell/ShellFixture.h"
#include "table/CardModel.h"
#include "table/Dealer.h"

namespace {

using engine::GameObject;
using Kind = Enums::ThemeItem;

// Drives the theme shop through the loaded main menu by clicking its buttons, then loads the table
// scene to see what carried over. Each test starts in the menu with 10000 coins. The helpers find
// objects by scene path, so renaming an object in the menu or the table breaks them.
class ShopSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Language = "English";
    UserPrefs::Coins = 10000;
    // Both scenes are registered before the load, so a test can go on from the menu to the table
    // by name.
    RegisterMainMenuScene();
    RegisterGameScene();
    engine::SceneManager::LoadScene("MainMenu");
    for (int i = 0; i < 3; ++i) step();
  }
  void TearDown() override {
    // These choices are static and outlive the scene; left set, they would carry the bought art
    // into the next test.
    CardSpriteHolder::cardFace = CardSpriteHolder::cardBack = CardSpriteHolder::background = 0;
    ShellTest::TearDown();
  }

  static void click(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    // A failed ASSERT leaves only this helper, not the calling test, which runs on to its next
    // line.
    ASSERT_NE(g, nullptr) << path;
    g->GetComponent<engine::Button>()->Click();
  }
  // The tile's click alone doesn't pay: the purchase goes through the popup's buy button. The
  // closing step gives the menu a frame to show the result.
  void buy(Kind kind, int i) {
    ThemeManager::instance->Tiles(kind).at(size_t(i))->GetComponent<engine::Button>()->Click();
    click("Canvas/BuyItemPopup/Panel/BuyButton");
    step();
  }
  // A missing object and an image without a sprite both give an empty string, so a comparison with
  // a sprite name fails instead of crashing.
  static std::string spriteOf(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g && g->GetComponent<engine::Image>()->sprite ? g->GetComponent<engine::Image>()->sprite->name
                                                         : "";
  }
  static bool shown(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    // An active object under an inactive parent counts as hidden.
    return g && g->activeInHierarchy();
  }
};

TEST_F(ShopSceneTest, ANewPlayerBuysAndChoosesEachKindAndTheNextTableShowsThem) {
  EXPECT_FALSE(shown("Canvas/ShopLayer"));
  click("Canvas/TopBar/ShopButton");
  step();
  ASSERT_TRUE(shown("Canvas/ShopLayer"));
  ThemeManager* shop = ThemeManager::instance;
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->CardFaceContent->activeInHierarchy()) << "the faces come first";
  EXPECT_FALSE(shop->CardBackContent->activeInHierarchy());
  EXPECT_EQ(shop->Tiles(Kind::CardFace).size(), 7u);

  int64_t spent = 0;
  const struct {
    int tab;
    Kind kind;
    int item;
  } purchases[] = {
      {0, Kind::CardFace, 1}, {1, Kind::CardBack, 1}, {2, Kind::Background, 1}, {3, Kind::Table, 1}};
  for (const auto& p : purchases) {
    click("Canvas/ShopLayer/ShopPanel/Tab" + std::to_string(p.tab));
    EXPECT_TRUE(shop->Grid(p.kind)->activeInHierarchy());
    spent += ThemeCatalogue(p.kind).at(size_t(p.item)).price;
    buy(p.kind, p.item);
    // Compared with the running sum after each purchase, so a wrong or double charge shows at the
    // item that caused it.
    EXPECT_EQ(UserPrefs::Coins, 10000 - spent);
  }
  // Ties the catalogue's prices to the literal below: 10000 - 9000 leaves 1000, shown as "1,000".
  // A price change stops the test here.
  ASSERT_EQ(spent, 9000);
  EXPECT_EQ(UserProfileManager::instance->mainCanvas_totalCoins_text->text, "1,000") << "the bar follows";
  EXPECT_EQ(spriteOf("Canvas/Background"), "background/1") << "the menu's background changes at once";

  engine::SceneManager::LoadScene("Game");
  step();
  step();
  ASSERT_NE(CardModel::instance, nullptr);
  // Face item 1 has sprites named face/2, while the back, background and table sprites carry the
  // item's own index.
  EXPECT_EQ(CardModel::instance->cardFaces.at(0)->name, "face/2/0");
  EXPECT_EQ(CardModel::instance->cardBack->name, "back/1");
  EXPECT_EQ(spriteOf("Canvas/Table"), "background/1");
  EXPECT_EQ(spriteOf("Canvas/Table/Felt"), "table/1");
}

TEST_F(ShopSceneTest, TheShopsHouseAdOpensTheShopFromTheMenu) {
  using engine::ads::Offer;
  using engine::ads::Offers;
  ASSERT_TRUE(Offers::available(Offer::Shop));
  Offers::open(Offer::Shop);
  // No step comes before this check: the shop has to be open when the call returns.
  EXPECT_TRUE(shown("Canvas/ShopLayer"));
  engine::SceneManager::LoadScene("Game");
  step();
  EXPECT_FALSE(Offers::available(Offer::Shop)) << "no shop at the table";
}

}  // namespace
