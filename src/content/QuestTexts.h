#pragma once
// The texts of the daily quests, the achievements and the daily-reward
// calendar, rows of the translation table.
#include <vector>

#include "content/Translations.h"

std::vector<LocalizationData> QuestTexts();
