#pragma once
// The player's hint at the table: its button and the one line that says why
// the expert would play the card it marks (English, Hindi, Gujarati), part
// of the translation table.
#include <string_view>
#include <vector>

#include "content/LocalizationData.h"

std::vector<LocalizationData> HintTexts();

// The row that says reason `reason` (the expert's reason code); the row of
// the plain "the expert's choice" for a code it does not know.
std::string_view HintReasonKey(int reason);
