#pragma once
// The texts of the fortune wheel and the magic chest, rows of the
// translation table.
#include <vector>

#include "content/LocalizationData.h"

std::vector<LocalizationData> RewardTexts();
