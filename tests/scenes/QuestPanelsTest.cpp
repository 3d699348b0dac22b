// The daily quests, the achievements and the daily-reward calendar in the
// real main menu: the definitions behind every counter, claims that the top
// bar's balance follows, the badges, and the calendar's days over several
// menu visits with the clock moved between them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/QuestCatalogue.h"
#include "content/Translations.h"
#include "engine/Calendar.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/AchievementRecords.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/AchievemetItem.h"
#include "progress/panels/DailyQuest.h"
#include "progress/panels/DailyReward.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/MainMenuScene.h"
#include "shell/LocalizationManager.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;
using engine::Settings;

constexpr int64_t kChristmasNoon = 1798200000;  // 2026-12-25 12:00 UTC
constexpr int64_t kDaySeconds = 86400;

std::string record(int progress, bool claimed) { return AchievementRecords::recordText(progress, claimed); }

int progressOf(const std::string& id) {
  const AchievementRecords::Loaded loaded = AchievementRecords::Read(id);
  return loaded.record ? loaded.record->progress : -1;
}

bool hasRow(const std::string& key) {
  for (const LocalizationData& row : TranslationTable())
    if (row.Key == key) return true;
  return false;
}

TEST(QuestCatalogue, EveryCounterTheGameAdvancesHasOneDefinitionOnOneBoardWithItsTexts) {
  const std::vector<std::string> counters = {"welcome", "mindikot", "won10",      "won50",      "won100", "won250",
                                             "won500",  "spinner",  "DailyVideo", "dailyReward", "reward", "video"};
  std::multiset<std::string> defined;
  for (const auto* list : {&AchievementDefinitions(), &QuestPool()})
    for (const AchievementSystem::Achievement& a : *list) {
      defined.insert(a.nameId);
      EXPECT_GT(a.condition, 0) << a.nameId;
      EXPECT_GT(a.reward, 0) << a.nameId;
      EXPECT_TRUE(hasRow(a.name) && hasRow(a.description)) << a.nameId;
    }
  for (const std::string& id : counters) EXPECT_EQ(defined.count(id), 1u) << id;
  EXPECT_EQ(defined.size(), counters.size()) << "no definition of a counter nothing advances";
  EXPECT_GE(QuestPool().size(), 6u);
  // The daily wind-back by 10 starts every quest again.
  for (const AchievementSystem::Achievement& q : QuestPool()) EXPECT_LE(q.condition, 10) << q.nameId;
  EXPECT_EQ(CalendarWeek().size(), size_t(DailyRewardCalendar::kWeek));
}

class QuestPanelsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::Calendar::setFixed(kChristmasNoon);
    RegisterMainMenuScene();
    UserPrefs::Language = "English";
  }
  void TearDown() override {
    engine::Calendar::useSystemClock();
    ShellTest::TearDown();
  }
  void load() {
    engine::SceneManager::LoadScene("MainMenu");
    step();
    step();
  }
  static std::string balanceShown() { return UserProfileManager::instance->mainCanvas_totalCoins_text->text; }
  // Opens a board or the calendar with its entry in the top bar.
  static void open(const std::string& button) {
    GameObject* entry = GameObject::Find("Canvas/TopBar/" + button);
    ASSERT_NE(entry, nullptr) << button;
    entry->GetComponent<engine::Button>()->Click();
  }
  static bool badgeShown(const std::string& button) {
    GameObject* badge = GameObject::Find("Canvas/TopBar/" + button + "/Badge");
    return badge && badge->activeSelf();
  }
  // Claims today's calendar day with the menu's button; returns the day's
  // coins paid.
  static int64_t collect() {
    if (!DailyRewardCalendar::instance->panel->activeSelf()) open("DailyRewardButton");
    const int64_t before = UserPrefs::Coins;
    DailyRewardCalendar::instance->claimButton->Click();
    return UserPrefs::Coins - before;
  }
};

TEST_F(QuestPanelsTest, AQuestDoneTodayIsClaimedOnceAndTheBalanceShowsItAtOnce) {
  load();
  ASSERT_NE(DailyQuest::instance, nullptr);
  ASSERT_NE(AchievementInterface::instance, nullptr);
  for (const AchievementSystem::Achievement& a : AchievementDefinitions())
    EXPECT_EQ(Settings::GetString(a.nameId), record(0, false)) << a.nameId;
  ASSERT_EQ(DailyQuest::instance->rows().size(), 3u);
  EXPECT_EQ(AchievementInterface::instance->rows().size(), AchievementDefinitions().size());

  // A quest of the pool that is not drawn today keeps no count.
  std::set<std::string> today;
  for (const AchievementSystem::Achievement& q : DailyQuest::instance->TodayQuest) today.insert(q.nameId);
  for (const AchievementSystem::Achievement& q : QuestPool())
    if (!today.count(q.nameId)) {
      AchievementInterface::Increment(q.nameId);
      EXPECT_FALSE(Settings::HasKey(q.nameId)) << q.nameId;
    }

  const AchievementSystem::Achievement quest = DailyQuest::instance->TodayQuest[0];
  for (int i = 0; i < quest.condition; ++i) AchievementInterface::Increment(quest.nameId);
  step(1.1);
  EXPECT_TRUE(badgeShown("QuestsButton"));
  EXPECT_FALSE(badgeShown("AchievementsButton"));
  open("QuestsButton");
  AchievemetItem* row = DailyQuest::instance->rows()[0];
  ASSERT_TRUE(row->claim->interactable);
  const int64_t before = UserPrefs::Coins;
  row->claim->Click();
  row->claim->Click();
  EXPECT_EQ(UserPrefs::Coins, before + quest.reward);
  EXPECT_EQ(balanceShown(), LocalizationManager::Number(before + quest.reward));
  EXPECT_EQ(Settings::GetString(quest.nameId), record(quest.condition, true));
  step(1.1);
  EXPECT_FALSE(badgeShown("QuestsButton"));

  // The next visit the same day shows the same quests, the claimed one off.
  load();
  EXPECT_EQ(DailyQuest::instance->TodayQuest[0].nameId, quest.nameId);
  EXPECT_FALSE(DailyQuest::instance->rows()[0]->claim->interactable);
  EXPECT_EQ(UserPrefs::Coins, before + quest.reward);
}

TEST_F(QuestPanelsTest, CalendarDaysOneToThreeCountBothCountersAndAMissedDayStartsAgainAtOne) {
  const std::vector<CalendarRules::CalendarDay>& week = CalendarWeek();
  // "dailyReward" is a quest: with a record (its row was set up once) it
  // counts on days it is not drawn, and within one visit no new day winds it
  // back. Today's quests are three others, so no row holds it at its goal.
  AchievementRecords::Write("dailyReward", {0, false});
  Settings::SetInt("LastDayQuest", 20261225);
  Settings::SetString("QuestList", "0,1,2");
  load();
  const int64_t start = UserPrefs::Coins;
  int64_t paid = 0;
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    if (day > 1) {
      engine::Calendar::advance(kDaySeconds);
      step(1.1);
    }
    EXPECT_TRUE(badgeShown("DailyRewardButton"));
    ASSERT_EQ(DailyRewardCalendar::instance->offer().day, day);
    EXPECT_EQ(collect(), week[size_t(day - 1)].amount);
    EXPECT_EQ(collect(), 0) << "one claim a day";
    paid += week[size_t(day - 1)].amount;
    EXPECT_TRUE(DailyRewardCalendar::instance->rewardWindow->activeSelf());
    EXPECT_EQ(DailyRewardCalendar::instance->rewardText->text,
              "Your reward: " + LocalizationManager::Number(week[size_t(day - 1)].amount));
    EXPECT_EQ(DailyRewardCalendar::instance->rewardPicture->sprite->name, week[size_t(day - 1)].picture);
    EXPECT_EQ(balanceShown(), LocalizationManager::Number(start + paid));
    step(1.1);
    EXPECT_FALSE(badgeShown("DailyRewardButton"));
  }
  EXPECT_EQ(progressOf("reward"), 3);
  EXPECT_EQ(progressOf("dailyReward"), 3);
  EXPECT_EQ(UserPrefs::LastRewardedDay, 3);

  // A day missed: day 1 again, and only "dailyReward" counts it.
  engine::Calendar::advance(2 * kDaySeconds);
  step(1.1);
  ASSERT_EQ(DailyRewardCalendar::instance->offer().day, 1);
  EXPECT_EQ(collect(), week[0].amount);
  EXPECT_EQ(progressOf("reward"), 3);
  EXPECT_EQ(progressOf("dailyReward"), 4);
  // The claim is kept: the next visit that day offers none.
  load();
  EXPECT_FALSE(DailyRewardCalendar::instance->CanClaim());
  EXPECT_EQ(collect(), 0);
  EXPECT_EQ(UserPrefs::Coins, start + paid + week[0].amount);
}

TEST_F(QuestPanelsTest, ACalendarClockMovedBackPaysNothingAndTheNextDayGoesOn) {
  engine::Calendar::setFixed(kChristmasNoon + 365 * kDaySeconds);
  load();
  EXPECT_GT(collect(), 0);
  engine::Calendar::setFixed(kChristmasNoon);
  load();
  EXPECT_FALSE(DailyRewardCalendar::instance->CanClaim());
  EXPECT_EQ(collect(), 0);
  engine::Calendar::advance(kDaySeconds);
  load();
  EXPECT_EQ(DailyRewardCalendar::instance->offer().day, 2);
  EXPECT_EQ(collect(), CalendarWeek()[1].amount);
}

}  // namespace
