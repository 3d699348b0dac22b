#pragma once
// The plain rules of achievements and daily quests: what a row shows and
// offers for a counter, the draw of the day's quests and the stored list of
// that draw ("4,0,7"). Values in, values out; `engine/Random.h` for the draw.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuestRules {

inline constexpr int kQuestsPerDay = 3;

// A counter's stored record, read.
struct Record {
  int32_t progress = 0;
  bool isClaimed = false;
};

// What a row makes of its record and goal.
struct RowState {
  int32_t shown = 0;  // the progress shown: the counter, at most the goal
  bool isDone = false;
  bool claimable = false;
  // The record the row writes back, if it differs from the stored one: a
  // counter past its goal is written back at the goal, a missing record as 0.
  std::optional<Record> rewrite;
};
// `stored` is nothing when the counter has no record yet. A counter of 0 is
// never done, whatever the goal.
RowState RowFor(std::optional<Record> stored, int32_t goal);

// Draws min(count, poolSize) different positions of a pool of `poolSize`,
// each uniformly from those left, in draw order.
std::vector<int32_t> Draw(int32_t poolSize, int32_t count = kQuestsPerDay);

// "4,0,7".
std::string ListText(const std::vector<int32_t>& positions);

// Reads a stored list: the first three decimal numbers (all of a pool smaller
// than three), each a position of the pool, all different. Anything else (fewer than three, a word, a
// position past the pool, a repeat) gives nothing and `problem` says why.
struct ParsedList {
  std::vector<int32_t> positions;
  std::string problem;
};
ParsedList ParseList(std::string_view text, int32_t poolSize);

}  // namespace QuestRules
