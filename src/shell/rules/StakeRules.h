#pragma once
// The stake (boot) of a table for a coin balance. Plain function: no engine.
#include <cstdint>

namespace StakeRules {

// Whole-number divisions on 32-bit integers:
//   c <= 1,000: 100;  to 500,000: (c / 1000) * 100;  to 5,000,000: (c / 2000) * 100;
//   to 10,000,000: (c / 3000) * 100;  to 50,000,000: (c / 4000) * 100;
//   to 100,000,000: (c / 5000) * 100;  above: 1,500,000.
int32_t chooseBootValue(int32_t balance);

}  // namespace StakeRules
