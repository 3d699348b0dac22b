// Pictures of the daily quests, the achievements and the daily-reward
// calendar for the documentation, drawn by the desktop renderer in English,
// Hindi and Gujarati: each board with a quest done, one claimed and one under
// way, and the calendar on its third day before and after the claim. Not part
// of the ordinary run; to write them:
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*QuestScreens*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "ScreenHost.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/AchievementRecords.h"
#include "progress/UserPrefs.h"
#include "progress/panels/DailyReward.h"
#include "scenes/MainMenuScene.h"

namespace {

// CalendarClaimed opens the same panel as Calendar and then presses its claim button.
enum class Panel { Quests, Achievements, Calendar, CalendarClaimed };

struct Shot {
  const char* file;
  Panel panel;
  const char* language;
};

// Lets GoogleTest name a failing parameter by its picture file rather than by the bytes of the
// struct.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.file; }

class QuestScreens : public ::testing::TestWithParam<Shot> {};

TEST_P(QuestScreens, DISABLED_Write) {
  const char* dir = std::getenv("LR_SCREENSHOT_DIR");
  // Leaves before the settings store and the clock are replaced, so a skipped run changes nothing
  // shared.
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  const Shot shot = GetParam();
  // Everything written below lands in a store in memory, and the earlier one is handed back at the
  // end.
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  engine::Log::SetEnabled(false);
  // The date is pinned because the stamps stored below are compared with today: 20261225 must be
  // this day and 20261224 the day before, whenever the pictures are written.
  engine::Calendar::setFixed(1798200000);  // 2026-12-25 12:00
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::Coins = 25000;
  UserPrefs::UserName = std::string("Rohan");
  UserPrefs::Language = std::string(shot.language);
  // Today's quests: one done, one claimed, one under way.
  engine::Settings::SetInt("LastDayQuest", 20261225);
  // The list is stored together with today's stamp above, so the menu finds quests already drawn
  // for the day.
  engine::Settings::SetString("QuestList", "0,1,2");
  AchievementRecords::Write("won10", {2, false});
  AchievementRecords::Write("mindikot", {1, true});
  AchievementRecords::Write("spinner", {1, false});
  AchievementRecords::Write("welcome", {1, true});
  AchievementRecords::Write("won50", {23, false});
  AchievementRecords::Write("reward", {7, false});
  // The calendar's third day.
  engine::Settings::SetInt(DailyRewardCalendar::kLastClaimKey, 20261224);
  // Two days are behind the player and the last claim was yesterday, so the third day is the one
  // open to claim.
  engine::Settings::SetInt(DailyRewardCalendar::kDayKey, 2);
  UserPrefs::LastRewardedDay = 2;
  // A fixed seed makes whatever is drawn at random come out the same in every run.
  engine::Random::seed(4);

  engine::Engine engine;
  std::string error;
  auto host = sdltest::PictureWindow(engine, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  RegisterMainMenuScene();
  // Loading comes after the stored state is complete, since the menu reads it while it is built.
  engine::SceneManager::LoadScene("MainMenu");
  for (int i = 0; i < 5; ++i) host->step(1.0 / 30);
  // Both calendar shots fall through to the same entry; only the claim further down tells them
  // apart.
  const char* entry = shot.panel == Panel::Quests         ? "QuestsButton"
                      : shot.panel == Panel::Achievements ? "AchievementsButton"
                                                          : "DailyRewardButton";
  engine::GameObject* button = engine::GameObject::Find(std::string("Canvas/TopBar/") + entry);
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->Click();
  // The claim follows the opening click directly, because that click is what brings up the panel
  // with its button.
  if (shot.panel == Panel::CalendarClaimed) DailyRewardCalendar::instance->claimButton->Click();
  // Twenty steps of a thirtieth of a second, two thirds of a second in all, let the panel and the
  // claim settle before the picture.
  for (int i = 0; i < 20; ++i) host->step(1.0 / 30);
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
  // The window is closed before the clock and the store change back, so the menu never runs a
  // frame on the real date or the real settings.
  host.reset();
  engine::Calendar::useSystemClock();
  engine::Settings::SetStore(previous);
}

INSTANTIATE_TEST_SUITE_P(Pictures, QuestScreens,
                         ::testing::Values(Shot{"daily-quests.png", Panel::Quests, "English"},
                                           Shot{"daily-quests-hindi.png", Panel::Quests, "Hindi"},
                                           Shot{"achievements.png", Panel::Achievements, "English"},
                                           Shot{"achievements-gujarati.png", Panel::Achievements, "Gujarati"},
                                           Shot{"daily-reward.png", Panel::Calendar, "English"},
                                           Shot{"daily-reward-claimed.png", Panel::CalendarClaimed, "English"},
                                           Shot{"daily-reward-hindi.png", Panel::Calendar, "Hindi"},
                                           Shot{"daily-reward-gujarati.png", Panel::CalendarClaimed, "Gujarati"}));

}  // namespace
