/*
 * Supplies the built-in stage lists, checks given lists and stages against the six-stage bounds,
 * and formats waits. Bad input is replaced, not rejected, and the returned text tells the caller
 * why.
 */
#include "progress/rules/ChestRules.h"

#include <algorithm>
#include <cstdio>

namespace ChestRules {

const std::vector<int32_t>& DefaultRewards() {
  static const std::vector<int32_t> rewards = {50, 100, 150, 200, 400, 800};
  return rewards;
}

const std::vector<int32_t>& DefaultMinutes() {
  static const std::vector<int32_t> minutes = {1, 2, 3, 5, 10, 20};
  return minutes;
}

namespace {

// What is wrong with one list, or "".
std::string listProblem(const char* what, const std::vector<int32_t>& list) {
  if (list.size() != size_t(kStages))
    return std::string("the chest has ") + std::to_string(list.size()) + " " + what + ", not 6";
  for (int32_t v : list)
    if (v <= 0) return std::string("the chest has ") + what + " of " + std::to_string(v);
  return "";
}

}  // namespace

Stages CheckedStages(const std::vector<int32_t>& rewards, const std::vector<int32_t>& minutes) {
  std::string problem = listProblem("rewards", rewards);
  if (problem.empty()) problem = listProblem("waits", minutes);
  // One bad list discards both, so given coins are never paired with default waits. The waits are
  // looked at only when the rewards passed, so the text names the first fault.
  if (!problem.empty()) return {DefaultRewards(), DefaultMinutes(), problem};
  return {rewards, minutes, ""};
}

Stage CheckedStage(int32_t stored) {
  if (stored >= 0 && stored < kStages) return {stored, ""};
  const int32_t stage = stored < 0 ? 0 : kStages - 1;
  return {stage,
          "stored chest stage " + std::to_string(stored) + " is not 0 to 5: stage " + std::to_string(stage)};
}

int32_t NextStage(int32_t stage) { return std::clamp(stage + 1, 0, kStages - 1); }

std::string TimeLeftText(int32_t seconds) {
  const int32_t s = std::max(0, seconds);
  char text[24];
  // Two digits are a minimum width: 125 gives "02:05", and the largest int32_t gives
  // "35791394:07", which still fits the buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", int(s / 60), int(s % 60));
  return text;
}

std::string StageWaitText(int32_t minutes) { return std::to_string(minutes) + ":00"; }

}  // namespace ChestRules
