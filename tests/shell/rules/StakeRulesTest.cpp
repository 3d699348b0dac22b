#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/rules/StakeRules.h"

namespace {

struct StakeCase {
  int32_t balance;
  int32_t stake;
};

class StakeTable : public ::testing::TestWithParam<StakeCase> {};

TEST_P(StakeTable, FollowsTheBalanceRows) {
  EXPECT_EQ(StakeRules::chooseBootValue(GetParam().balance), GetParam().stake)
      << "balance " << GetParam().balance;
}

// Each row's edges, and the drops where a divisor grows.
INSTANTIATE_TEST_SUITE_P(Boundaries, StakeTable,
                         ::testing::Values(StakeCase{0, 100}, StakeCase{50, 100}, StakeCase{100, 100},
                                           StakeCase{101, 100}, StakeCase{1000, 100}, StakeCase{1001, 100},
                                           StakeCase{1500, 100}, StakeCase{1999, 100}, StakeCase{2000, 200},
                                           StakeCase{10000, 1000}, StakeCase{500000, 50000},
                                           StakeCase{500001, 25000}, StakeCase{5000000, 250000},
                                           StakeCase{5000001, 166600}, StakeCase{10000000, 333300},
                                           StakeCase{10000001, 250000}, StakeCase{50000000, 1250000},
                                           StakeCase{50000001, 1000000}, StakeCase{100000000, 2000000},
                                           StakeCase{100000001, 1500000},
                                           StakeCase{std::numeric_limits<int32_t>::max(), 1500000}));

// The one check every way onto a table makes before the stake is taken.
TEST(StakeRules, ATableIsRefusedWithoutCoinsOrWithFewerCoinsThanItsStake) {
  struct Case {
    int64_t balance;
    int64_t stake;
    bool refused;
  };
  const Case cases[] = {
      {0, 50000, true},     {0, 0, true},  // no coins: never a table
      {50, 0, false},                      // the derived stake: any coins will do
      {49999, 50000, true}, {50000, 50000, false},
      {10000, 500, false},  {-5, 0, true},  // a stored balance that is below 0 pays nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(StakeRules::refusesStake(c.balance, c.stake), c.refused) << c.balance << " for " << c.stake;
}

}  // namespace
