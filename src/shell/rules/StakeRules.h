#pragma once
// The stake (boot) of a table for a coin balance. Plain function: no engine.
#include <cstdint>

namespace StakeRules {

// Whole-number divisions on 32-bit integers:
//   c <= 1,000: 100;  to 500,000: (c / 1000) * 100;  to 5,000,000: (c / 2000) * 100;
//   to 10,000,000: (c / 3000) * 100;  to 50,000,000: (c / 4000) * 100;
//   to 100,000,000: (c / 5000) * 100;  above: 1,500,000.
int32_t chooseBootValue(int32_t balance);

// Whether a table with this stake is refused for this balance: every way onto
// a table (the menu, the private table, a table chosen on the command line,
// the next deal) asks this before the stake is taken. Refused: no coins at
// all, or fewer coins than the stake. A stake of 0 (derived from the balance
// afterwards) is refused only for a balance of 0.
bool refusesStake(int64_t balance, int64_t stake);

}  // namespace StakeRules
