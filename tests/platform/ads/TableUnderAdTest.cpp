// A table entered through the main menu, with the simulated networks' house
// ads: the interstitial that comes with it covers a table that waits, however
// long the player leaves it open, and the deal goes on once it has closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/SimulatedPrimary.h"
#include "platform/ads/SimulatedSecondary.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "services/Admanager.h"
#include "table/BoardManager.h"
#include "table/Player.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

void click(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  ASSERT_NE(g, nullptr) << path << " is not on screen";
  g->GetComponent<engine::Button>()->Click();
}

// A card is on the table, or the player is to lead.
bool dealUnderWay() {
  BoardManager* board = BoardManager::instance;
  if (!board) return false;
  return !board->currentTrick.empty() || board->handsPlayed > 0 ||
         (Player::instance && Player::instance->isMyTurn());
}

TEST(TableUnderAd, TheDealWaitsUnderTheInterstitialThatOpensTheTable) {
  const std::string previousPath = engine::Application::persistentDataPath();
  const fs::path data = fs::path(::testing::TempDir()) / ("lr_table_ad_" + std::to_string(::getpid()));
  fs::remove_all(data);
  engine::Application::setPersistentDataPath(data.string());
  auto previousStore = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  engine::Log::SetEnabled(false);
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::Coins = 25000;
  UserPrefs::Language = std::string("English");
  engine::Random::seed(5);
  Admanager::Adsenabled = true;
  {
    engine::Engine engine;
    engine::ads::Networks::Set(std::make_shared<platform::ads::SimulatedPrimary>(),
                               std::make_shared<platform::ads::SimulatedSecondary>());
    RegisterMainMenuScene();
    RegisterGameScene();
    engine::SceneManager::LoadScene("MainMenu");
    // The interstitial loads (half a second of real time).
    for (int i = 0; i < 30; ++i) engine.frame(0.1);
    ASSERT_NE(Admanager::Instance, nullptr);
    ASSERT_NE(Admanager::Instance->_interstitialAd, nullptr);

    click("Canvas/MenuContent/Pack2");
    engine.frame(0.1);
    click("Canvas/MenuContent/Pack2/Options/KatteButton");
    ASSERT_NE(GameObject::Find("HouseInterstitial/Card"), nullptr) << "the ad that opens the table";
    // A minute and a half of uneven frames, some long, while the player
    // leaves the ad open: time enough for tricks.
    for (int i = 0; i < 60; ++i)
      for (double frame : {0.1, 0.05, 1.3, 0.016}) engine.frame(frame);
    EXPECT_FALSE(dealUnderWay()) << "the deal ran under the ad";

    click("HouseInterstitial/Card/Close");
    EXPECT_FALSE(engine::ads::Cover::shown());
    for (int i = 0; i < 600 && !dealUnderWay(); ++i) engine.frame(0.1);
    EXPECT_TRUE(dealUnderWay()) << "the deal goes on once the ad has closed";
    engine::ads::Networks::Set(nullptr, nullptr);
  }
  engine::Settings::SetStore(previousStore);
  engine::Application::setPersistentDataPath(previousPath);
  fs::remove_all(data);
}

}  // namespace
