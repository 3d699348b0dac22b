#pragma once
// The player's statistics in the stored settings: one line under the key
// "Statistics", read and written whole (StatsRules holds the rules). A
// finished deal records its outcome with one write; the table makes it in the
// same durable step as the deal's coins.
#include <string_view>

#include "progress/rules/StatsRules.h"

namespace PlayerStatistics {

inline constexpr std::string_view kKey = "Statistics";

// The stored statistics; a line that cannot be read is logged and reads as no
// deals (the next recorded deal writes a fresh line).
StatsRules::Statistics Load();
// Adds a finished deal and stores the result (an outcome that is not a
// countable deal is logged and changes nothing).
void Record(const StatsRules::DealOutcome& deal);

}  // namespace PlayerStatistics
