#include "progress/panels/DailyQuest.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/AchievementRecords.h"
#include "progress/panels/DayStamps.h"
#include "progress/panels/MagicChest.h"
#include "progress/rules/DayRules.h"
#include "progress/rules/QuestRules.h"

bool DailyQuest::checkDay() {
  const int32_t stored = engine::Settings::GetInt(LastDayQuest);
  bool newDay = true;
  if (const std::optional<int32_t> legacy = DayRules::LegacyDay(stored)) {
    // An older store kept only the day of the month: judged as it was, then
    // stored as the whole date.
    newDay = *legacy != engine::Calendar::today().day;
  } else if (const std::optional<int64_t> last = daystamps::DayOfStamp(stored)) {
    newDay = DayRules::IsNewDay(DayRules::StepBetween(last, daystamps::TodayNumber()));
  } else if (stored != 0) {
    engine::Log::Write(LastDayQuest + " holds " + std::to_string(stored) + ", not a date: a new day");
  }
  // Today is stored every time: after a clock moved back, the next day is a
  // new day again.
  engine::Settings::SetInt(LastDayQuest, daystamps::TodayStamp());
  return newDay;
}

void DailyQuest::drawToday() {
  const std::vector<int32_t> drawn = QuestRules::Draw(int32_t(achivement.size()));
  for (int32_t p : drawn) TodayQuest.push_back(achivement[size_t(p)]);
  engine::Settings::SetString(QuestList, QuestRules::ListText(drawn));
}

bool DailyQuest::HasClaimable() const {
  if (started_) return anyClaimable(TodayQuest);
  if (engine::Settings::GetInt(LastDayQuest) != daystamps::TodayStamp()) return false;
  const QuestRules::ParsedList stored =
      QuestRules::ParseList(engine::Settings::GetString(QuestList), int32_t(achivement.size()));
  std::vector<AchievementSystem::Achievement> today;
  for (int32_t p : stored.positions) today.push_back(achivement[size_t(p)]);
  return anyClaimable(today);
}

void DailyQuest::Start() {
  started_ = true;
  TodayQuest.clear();
  {
    // The day, the draw and the wind-back are kept together or not at all.
    engine::Settings::Batch batch;
    isNewDay = checkDay();
    if (isNewDay) {
      drawToday();
      for (const AchievementSystem::Achievement& quest : achivement) AchievementRecords::Decrement(quest.nameId);
      engine::Settings::SetInt("lastTimerCollect", 0);
    } else {
      const std::string stored = engine::Settings::GetString(QuestList);
      const QuestRules::ParsedList parsed = QuestRules::ParseList(stored, int32_t(achivement.size()));
      if (parsed.problem.empty()) {
        for (int32_t p : parsed.positions) TodayQuest.push_back(achivement[size_t(p)]);
      } else {
        engine::Log::Write(QuestList + " \"" + stored + "\" cannot be used (" + parsed.problem + "): drawn again");
        drawToday();
      }
    }
  }
  // The menu's chest read its stage before the day began again.
  if (isNewDay && MagicChest::instance) MagicChest::instance->StartAgain();
  SetUpQuest();
}
