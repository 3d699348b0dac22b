#pragma once
// The player's hint at the table: its button and the one line that says why
// the expert would play the card it marks, one row for each of the expert's
// reasons (bots::ExpertReasonKey names them), in English, Hindi and
// Gujarati; part of the translation table.
#include <vector>

#include "content/LocalizationData.h"

std::vector<LocalizationData> HintTexts();
