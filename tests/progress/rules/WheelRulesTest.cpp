/*
 * Checks the prize wheel from the drawn number to the coins counted up on screen. A draw gives an
 * end angle, that angle without its whole turns gives the resting place, and the resting place
 * gives the prize index, which must agree with the index computed straight from the draw. The spin
 * and the count-up are functions of elapsed time, held at their end values once the time is over.
 * The prize list is checked apart from the motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "progress/rules/WheelRules.h"

namespace {

TEST(WheelRules, EachDrawRestsOnItsSectorAndPaysTheSectorUnderThePointer) {
  struct Case {
    int drawn;
    float rest;
    int prize;
  };
  // r = 11 is a whole number of turns: the wheel rests where it started.
  const Case cases[] = {{11, 0, 0}, {0, -30, 11}, {1, -60, 10}, {5, -180, 6}, {10, -330, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    const float end = WheelRules::FinalAngle(c.drawn);
    // Draw 0 ends at -(30 + 1800) = -1830: five whole turns and one sector of 30 degrees. It rests
    // at -30, and because the wheel turns backwards the pointer then stands on sector 12 - 1 = 11.
    EXPECT_FLOAT_EQ(end, -(30.0f * float(c.drawn + 1) + 1800));
    EXPECT_FLOAT_EQ(std::fabs(WheelRules::RestingAngle(end)), std::fabs(c.rest));
    EXPECT_LE(WheelRules::RestingAngle(end), 0) << "the rest keeps the sign of the end angle";
    EXPECT_EQ(WheelRules::PrizeIndexAt(WheelRules::RestingAngle(end)), c.prize);
    EXPECT_EQ(WheelRules::PrizeIndexForDraw(c.drawn), c.prize);
  }
  // Every sector is reached by exactly one draw.
  std::set<int> prizes;
  // Twelve draws that give twelve different prizes match one to one, so no sector gets a second
  // draw at the cost of another.
  for (int r = 0; r < WheelRules::kSectors; ++r) prizes.insert(WheelRules::PrizeIndexForDraw(r));
  EXPECT_EQ(prizes.size(), 12u);
}

TEST(WheelRules, ARestAHairBesideASectorOrWholeTurnsAwayReadsTheSameSector) {
  struct Case {
    float angle;
    int prize;
  };
  // The nearest sector counts, with the border half a sector away: -14.9 is still sector 0, -15.1
  // is 11. Cutting off the fraction instead would put -29.999 and -30.001 in different sectors
  // through a mere rounding error.
  const Case cases[] = {
      {-29.999f, 11}, {-30.001f, 11}, {-0.0f, 0},    {0.002f, 0},  {-359.999f, 0},
      {-360, 0},      {-329.99f, 1},  {-330.01f, 1}, {-1830, 11},  {-2160, 0},
      {30, 1},        {-14.9f, 0},    {-15.1f, 11},  {-345.1f, 0}, {-344.9f, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WheelRules::PrizeIndexAt(c.angle), c.prize) << c.angle;
}

TEST(WheelRules, TheSpinEasesFromItsStartToItsEndInFourSeconds) {
  EXPECT_FLOAT_EQ(WheelRules::AngleAt(-30, -1890, 0), -30);
  // Half of the way from -30 to -1890 is -30 - 930 = -960.
  EXPECT_FLOAT_EQ(WheelRules::AngleAt(-30, -1890, 2), -960) << "half way at half time";
  EXPECT_FLOAT_EQ(WheelRules::AngleAt(-30, -1890, 4), -1890);
  EXPECT_FLOAT_EQ(WheelRules::AngleAt(-30, -1890, 9), -1890) << "held at the end";
  EXPECT_FLOAT_EQ(WheelRules::Ease(-1), 0);
  // Slow at both ends, always forward.
  float last = 0;
  for (int i = 1; i <= 40; ++i) {
    const float e = WheelRules::Ease(float(i) / 40);
    EXPECT_GE(e, last);
    last = e;
  }
  EXPECT_LT(WheelRules::Ease(0.05f), 0.01f);
  EXPECT_GT(WheelRules::Ease(0.95f), 0.99f);
}

TEST(WheelRules, TheCountUpRunsFromPreviousToCurrentInHalfASecond) {
  EXPECT_EQ(WheelRules::CountUpValue(100, 600, 0), 100);
  EXPECT_EQ(WheelRules::CountUpValue(100, 600, 0.25f), 350);
  // 0.2 of 0.5 seconds is 0.4 of the way: 7 * 0.4 = 2.8, shown as 2.
  EXPECT_EQ(WheelRules::CountUpValue(0, 7, 0.2f), 2) << "rounded down";
  EXPECT_EQ(WheelRules::CountUpValue(100, 600, 0.5f), 600);
  EXPECT_EQ(WheelRules::CountUpValue(100, 600, 3), 600);
}

TEST(WheelRules, PrizesOtherThanTwelvePositiveAmountsAreReplaced) {
  const std::vector<int32_t> fallback(12, 7);
  const std::vector<int32_t> good = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(WheelRules::CheckedPrizes(good, fallback).amounts, good);
  EXPECT_EQ(WheelRules::CheckedPrizes(good, fallback).problem, "");
  std::vector<int32_t> withZero = good;
  withZero[4] = 0;
  // A list is replaced as a whole: one zero among twelve amounts is enough, and the eleven good
  // ones are not kept.
  for (const std::vector<int32_t>& bad : {std::vector<int32_t>{}, std::vector<int32_t>(11, 5), withZero}) {
    const WheelRules::Prizes p = WheelRules::CheckedPrizes(bad, fallback);
    EXPECT_EQ(p.amounts, fallback);
    EXPECT_FALSE(p.problem.empty());
  }
}

}  // namespace
