/*
 * Defines the goals of the two boards and the rewards of the calendar week. Each list is a static
 * built on first use and returned by const reference, so callers share one copy. A goal's target
 * stands here as a number and again in its text in QuestTexts, so the two change together.
 */
#include "content/QuestCatalogue.h"

namespace {

// Derives both translation keys from nameId: "won50" gives "goal_won50" and "goal_won50_text". The
// std::string comes first because two character pointers cannot be added.
AchievementSystem::Achievement goal(int id, const char* nameId, int reward, int condition) {
  AchievementSystem::Achievement a;
  a.id = id;
  a.nameId = nameId;
  a.name = std::string("goal_") + nameId;
  a.description = std::string("goal_") + nameId + "_text";
  a.reward = reward;
  a.condition = condition;
  return a;
}

}  // namespace

// The first deal's achievement can be taken on the first day.
const std::vector<AchievementSystem::Achievement>& AchievementDefinitions() {
  static const std::vector<AchievementSystem::Achievement> list = {
      goal(1, "welcome", 500, 1),     goal(2, "won50", 1000, 50),   goal(3, "won100", 2500, 100),
      goal(4, "won250", 6000, 250),   goal(5, "won500", 15000, 500), goal(6, "reward", 2000, 7),
  };
  return list;
}

// Goals of at most 10: the daily wind-back by 10 starts each of them again.
const std::vector<AchievementSystem::Achievement>& QuestPool() {
  // The name does not set the target: "won10" asks for 2 deals, as its text says. Numbering from
  // 101 keeps these ids apart from the achievements'.
  static const std::vector<AchievementSystem::Achievement> list = {
      goal(101, "won10", 250, 2),      goal(102, "mindikot", 400, 1), goal(103, "spinner", 100, 2),
      goal(104, "DailyVideo", 200, 3), goal(105, "video", 100, 1),    goal(106, "dailyReward", 100, 1),
  };
  return list;
}

const std::vector<CalendarRules::CalendarDay>& CalendarWeek() {
  // One entry per day, first to seventh, with rewards that never fall; a full week brings 2,750
  // coins.
  static const std::vector<CalendarRules::CalendarDay> week = {
      {100, "calendar/coins-1"}, {150, "calendar/coins-1"}, {200, "calendar/coins-2"}, {300, "calendar/coins-2"},
      {400, "calendar/coins-3"}, {600, "calendar/coins-3"}, {1000, "calendar/chest"},
  };
  return week;
}
