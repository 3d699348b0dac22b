// The theme shop's art: every item on sale has its picture. And pictures of
// the shop for the documentation, drawn by the desktop renderer: each of its
// four grids and the purchase popup with enough coins and with too few, in
// English, Hindi and Gujarati. The pictures are not part of the ordinary run;
// to write them:
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*ShopScreens*'
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/ThemeCatalogues.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "platform/art/Art.h"
#include "platform/art/Painters.h"
#include "platform/sdl/ScreenHost.h"
#include "progress/UserPrefs.h"
#include "progress/panels/ThemeItem.h"
#include "progress/panels/ThemeManager.h"
#include "scenes/MainMenuScene.h"

namespace {

struct Shot {
  const char* file;
  const char* language;
  int tab;        // 0 faces .. 3 tables
  int item = -1;  // a tile of that tab clicked (the popup), or none
  int64_t coins = 12500;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.file; }

class ShopScreens : public ::testing::TestWithParam<Shot> {};

// Every item on sale has its picture drawn, and the background and table
// lists are as long as their art (an item's id is its picture's index).
TEST(ShopArt, EveryCatalogueItemIsDrawn) {
  for (Enums::ThemeItem kind : ThemeRules::kKinds)
    for (const Themes& item : ThemeCatalogue(kind))
      EXPECT_GT(platform::art::NativeSize(item.sprite->name).width, 0) << item.sprite->name;
  EXPECT_EQ(ThemeCatalogue(Enums::ThemeItem::CardFace).size(), 7u);
  EXPECT_EQ(ThemeCatalogue(Enums::ThemeItem::CardBack).size(), size_t(platform::art::kBacks));
  EXPECT_EQ(ThemeCatalogue(Enums::ThemeItem::Background).size(), size_t(platform::art::kBackgrounds));
  EXPECT_EQ(ThemeCatalogue(Enums::ThemeItem::Table).size(), size_t(platform::art::kTables));
  for (const char* piece : {"shop/frame-tall", "shop/frame-wide", "icon/shop"})
    EXPECT_GT(platform::art::NativeSize(piece).width, 0) << piece;
}

TEST_P(ShopScreens, DISABLED_Write) {
  const char* dir = sdltest::PictureDir();
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  const Shot shot = GetParam();
  sdltest::PicturePlayer player(shot.language);
  UserPrefs::Coins = shot.coins;
  UserPrefs::Sound = 1;
  // A player who has bought a little and chosen some of it.
  engine::Settings::SetString("CardFace", "2,");
  engine::Settings::SetString("CardBack", "1,3,");
  engine::Settings::SetString("Background", "1,");
  UserPrefs::CardFace = 2;
  UserPrefs::CardBack = 3;
  UserPrefs::Background = 1;

  engine::Engine engine;
  std::string error;
  auto host = sdltest::PictureWindow(engine, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  RegisterMainMenuScene();
  engine::SceneManager::LoadScene("MainMenu");
  for (int i = 0; i < 5; ++i) host->step(1.0 / 30);
  auto click = [&](const std::string& path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path;
    g->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 10; ++i) host->step(1.0 / 30);
  };
  click("Canvas/TopBar/ShopButton");
  click("Canvas/ShopLayer/ShopPanel/Tab" + std::to_string(shot.tab));
  if (shot.item >= 0) {
    ThemeManager::instance->Tiles(ThemeRules::kKinds[shot.tab])
        .at(size_t(shot.item))
        ->GetComponent<engine::Button>()
        ->Click();
    for (int i = 0; i < 10; ++i) host->step(1.0 / 30);
  }
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
  host.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ShopScreens,
    ::testing::Values(Shot{"shop-card-faces.png", "English", 0}, Shot{"shop-card-backs.png", "English", 1},
                      Shot{"shop-backgrounds.png", "English", 2}, Shot{"shop-tables.png", "English", 3},
                      Shot{"shop-buy.png", "English", 0, 4},
                      Shot{"shop-buy-too-few-coins.png", "English", 0, 6, 5000},
                      Shot{"shop-card-faces-hindi.png", "Hindi", 0},
                      Shot{"shop-tables-hindi.png", "Hindi", 3}, Shot{"shop-buy-hindi.png", "Hindi", 1, 4},
                      Shot{"shop-card-backs-gujarati.png", "Gujarati", 1},
                      Shot{"shop-backgrounds-gujarati.png", "Gujarati", 2},
                      Shot{"shop-buy-too-few-coins-gujarati.png", "Gujarati", 2, 4, 3000}));

}  // namespace
