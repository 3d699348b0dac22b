#pragma once
// The magic chest's plain rules: the six stages with their coins and waits,
// the bounds of a stored stage, the next stage and the countdown's texts.
// Values in, values out; the standard library only.
#include <cstdint>
#include <string>
#include <vector>

namespace ChestRules {

inline constexpr int kStages = 6;

// Coins of stages 0 to 5: 50, 100, 150, 200, 400, 800.
const std::vector<int32_t>& DefaultRewards();
// Waits of stages 0 to 5 in minutes: 1, 2, 3, 5, 10, 20.
const std::vector<int32_t>& DefaultMinutes();

// The stage lists a chest runs on. Two lists of six entries, coins and
// minutes above 0, are used as they are; anything else gives the default
// lists, and `problem` says what was wrong ("" when nothing was).
struct Stages {
  std::vector<int32_t> rewards;
  std::vector<int32_t> minutes;
  std::string problem;
};
Stages CheckedStages(const std::vector<int32_t>& rewards, const std::vector<int32_t>& minutes);

// A stored stage read back: 0 to 5 as it is; below 0 reads 0, above 5 reads
// the last stage, and `problem` says so.
struct Stage {
  int32_t stage = 0;
  std::string problem;
};
Stage CheckedStage(int32_t stored);

// The stage after collecting `stage`: the next one, the last one repeating.
int32_t NextStage(int32_t stage);

// The countdown's text for `seconds` left: "05:00", "00:59" (minutes past 99
// keep their digits; below 0 reads "00:00").
std::string TimeLeftText(int32_t seconds);
// A stage tile's wait: "1:00", "20:00".
std::string StageWaitText(int32_t minutes);

}  // namespace ChestRules
