#pragma once
// The stored counters of achievements and daily quests. Each counter's record
// lives in the stored settings under the counter's id as the JSON text
// {"progress":"P","isClaimed":"C"} (both values strings; C is "True" or
// "False"; any other flag reads as claimed). A counter counts only once its
// record exists: the boards write the first record when they set a row up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "progress/rules/QuestRules.h"

class AchievementRecords {
 public:
  AchievementRecords() = delete;

  struct Loaded {
    // Nothing when the counter has no record or its record cannot be read.
    std::optional<QuestRules::Record> record;
    // Set when a record exists that cannot be read: what is wrong with it.
    std::string problem;
    bool absent() const { return !record && problem.empty(); }
  };
  static Loaded Read(std::string_view id);
  static void Write(std::string_view id, QuestRules::Record record);

  // Adds 1 to the counter; its claimed flag is kept. An absent record is
  // left absent, one that cannot be read is left as it was (and logged).
  // Returns whether the record changed.
  static bool Increment(std::string_view id);
  // Takes 10 off the counter (not below 0) and marks it unclaimed.
  static bool Decrement(std::string_view id);

  // The record text for a progress and a claimed flag, exactly as stored.
  static std::string recordText(int32_t progress, bool isClaimed);
};
