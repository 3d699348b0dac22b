/*
 * Derives a quest row from its counter, draws the day's positions and converts that draw to and
 * from its stored text. ParseList accepts what ListText writes for a full draw, as long as the
 * pool has not shrunk below a drawn position.
 */
#include "progress/rules/QuestRules.h"

#include <algorithm>
#include <charconv>

#include "engine/Random.h"

namespace QuestRules {

RowState RowFor(std::optional<Record> stored, int32_t goal) {
  RowState row;
  const Record record = stored.value_or(Record{});
  if (!stored) row.rewrite = record;
  if (record.progress != 0 && record.progress >= goal) {
    row.isDone = true;
    row.shown = goal;
    // The claim mark is carried over: a claimed 12 of 10 becomes a claimed 10, so the reward is
    // not offered again.
    if (record.progress != goal) row.rewrite = Record{goal, record.isClaimed};
  } else {
    row.shown = std::max(record.progress, 0);
    if (record.progress < 0) row.rewrite = Record{0, record.isClaimed};
  }
  row.claimable = row.isDone && !record.isClaimed;
  return row;
}

std::vector<int32_t> Draw(int32_t poolSize, int32_t count) {
  std::vector<int32_t> left;
  for (int32_t i = 0; i < poolSize; ++i) left.push_back(i);
  std::vector<int32_t> drawn;
  while (int32_t(drawn.size()) < count && !left.empty()) {
    // The result indexes `left`, so this relies on Range leaving out its upper bound.
    const size_t at = size_t(engine::Random::Range(0, int(left.size())));
    drawn.push_back(left[at]);
    left.erase(left.begin() + std::ptrdiff_t(at));
  }
  return drawn;
}

std::string ListText(const std::vector<int32_t>& positions) {
  std::string text;
  for (size_t i = 0; i < positions.size(); ++i) text += (i ? "," : "") + std::to_string(positions[i]);
  return text;
}

ParsedList ParseList(std::string_view text, int32_t poolSize) {
  ParsedList out;
  // A pool smaller than a day's draw is drawn whole.
  const int32_t wanted = std::min(kQuestsPerDay, std::max(poolSize, 0));
  std::vector<int32_t> positions;
  size_t start = 0;
  // A start equal to the size is still read, so "" and the end of "4,0," give an empty part,
  // reported as no number. Text after the last wanted number is not looked at.
  while (int32_t(positions.size()) < wanted && start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    int32_t n = -1;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    // from_chars stops at the first character it can't use, so the end pointer is compared to
    // refuse "4x". A minus sign parses and is left to the range check.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) {
      out.problem = "\"" + std::string(part) + "\" is not a number";
      return out;
    }
    if (n < 0 || n >= poolSize) {
      out.problem = std::to_string(n) + " is not a position of a pool of " + std::to_string(poolSize);
      return out;
    }
    if (std::find(positions.begin(), positions.end(), n) != positions.end()) {
      out.problem = std::to_string(n) + " is drawn twice";
      return out;
    }
    positions.push_back(n);
    start = end + 1;
  }
  if (int32_t(positions.size()) < wanted) {
    out.problem = "fewer than " + std::to_string(wanted) + " quests";
    return out;
  }
  // The positions are handed over only here, so a failed parse never returns part of a list.
  out.positions = std::move(positions);
  return out;
}

}  // namespace QuestRules
