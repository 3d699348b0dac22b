/*
 * Derives a stake from a balance and tests whether a balance covers a stake.
 */
#include "shell/rules/StakeRules.h"

namespace StakeRules {

// Dividing first rounds down to whole hundreds: 7,500 gives 7 * 100 = 700.
int32_t chooseBootValue(int32_t c) {
  if (c <= 1000) return 100;
  if (c <= 500000) return (c / 1000) * 100;
  if (c <= 5000000) return (c / 2000) * 100;
  if (c <= 10000000) return (c / 3000) * 100;
  if (c <= 50000000) return (c / 4000) * 100;
  if (c <= 100000000) return (c / 5000) * 100;
  return 1500000;
}

bool refusesStake(int64_t balance, int64_t stake) { return balance <= 0 || balance < stake; }

}  // namespace StakeRules
