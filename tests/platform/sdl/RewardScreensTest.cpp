// Pictures of the fortune wheel and the magic chest for the documentation,
// drawn by the desktop renderer in English, Hindi and Gujarati: the menu's
// entries with their badges, the wheel with a spin to take, the wheel at rest after a spin with its winnings,
// the chest counting down and the chest full. Not part of the ordinary run; to write them:
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*RewardScreens*'
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenHost.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/panels/DayStamps.h"
#include "progress/panels/FortuneWheelManager.h"
#include "progress/panels/MagicChest.h"
#include "scenes/MainMenuScene.h"

namespace {

// MenuReady: the menu with a spin to take and the chest full, their badges on.
enum class Moment { MenuReady, WheelReady, WheelWon, ChestCounting, ChestFull };

// A picture: its file, what it shows, in which language.
struct Shot {
  const char* file;
  Moment moment;
  const char* language;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.file << " (" << shot.language << ")"; }

using RewardScreens = ::testing::TestWithParam<Shot>;

TEST_P(RewardScreens, DISABLED_Write) {
  const Shot shot = GetParam();
  const char* dir = sdltest::PictureDir();
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  sdltest::PicturePlayer player(shot.language);
  engine::Settings::SetInt(MagicChest::kStageKey, 2);
  // Today's quests are drawn already: the menu keeps the stored stage.
  engine::Settings::SetInt("LastDayQuest", daystamps::TodayStamp());
  const bool full = shot.moment == Moment::ChestFull || shot.moment == Moment::MenuReady;
  MagicChest::elapsedTime = full ? 3 * 60 : 47;
  engine::Random::seed(4);

  engine::Engine engine;
  std::string error;
  auto host = sdltest::PictureWindow(engine, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  RegisterMainMenuScene();
  engine::SceneManager::LoadScene("MainMenu");
  for (int i = 0; i < 5; ++i) host->step(1.0 / 30);
  const char* entry =
      shot.moment == Moment::WheelReady || shot.moment == Moment::WheelWon ? "WheelButton" : "ChestButton";
  FortuneWheelManager* wheel = FortuneWheelManager::instance;
  ASSERT_NE(wheel, nullptr);
  wheel->AvailSpin();
  engine::GameObject* button = engine::GameObject::Find(entry);
  ASSERT_NE(button, nullptr);
  if (shot.moment != Moment::MenuReady) button->GetComponent<engine::Button>()->Click();
  if (shot.moment == Moment::WheelWon) {
    wheel->TurnWheel();
    for (int i = 0; i < 30 * 5 && (wheel->isStarted || i < 30 * 4); ++i) host->step(1.0 / 30);
  }
  for (int i = 0; i < 20; ++i) host->step(1.0 / 30);
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
  host.reset();
  MagicChest::elapsedTime = 0;
}

INSTANTIATE_TEST_SUITE_P(Pictures, RewardScreens,
                         ::testing::Values(Shot{"reward-badges.png", Moment::MenuReady, "English"},
                                           Shot{"fortune-wheel.png", Moment::WheelReady, "English"},
                                           Shot{"fortune-wheel-won.png", Moment::WheelWon, "English"},
                                           Shot{"fortune-wheel-hindi.png", Moment::WheelWon, "Hindi"},
                                           Shot{"fortune-wheel-gujarati.png", Moment::WheelReady, "Gujarati"},
                                           Shot{"magic-chest.png", Moment::ChestCounting, "English"},
                                           Shot{"magic-chest-full.png", Moment::ChestFull, "English"},
                                           Shot{"magic-chest-hindi.png", Moment::ChestCounting, "Hindi"},
                                           Shot{"magic-chest-gujarati.png", Moment::ChestFull, "Gujarati"}));

}  // namespace
