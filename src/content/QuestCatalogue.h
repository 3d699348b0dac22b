#pragma once
// The definitions of the achievements and of the daily-quest pool, and the
// daily-reward calendar's week: scene data the boards read and never write.
// Every counter the game advances has exactly one definition, on one of the
// two boards; `name` and `description` are translation keys.
#include <vector>

#include "progress/rules/Achievement.h"
#include "progress/rules/CalendarRules.h"

const std::vector<AchievementSystem::Achievement>& AchievementDefinitions();
const std::vector<AchievementSystem::Achievement>& QuestPool();
const std::vector<CalendarRules::CalendarDay>& CalendarWeek();
