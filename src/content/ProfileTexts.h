#pragma once
// The profile panel's texts (English, Hindi, Gujarati), part of the translation table.
#include <vector>

#include "content/LocalizationData.h"

std::vector<LocalizationData> ProfileTexts();
