#pragma once
// The one call by which any feature advances an achievement or quest counter.
// Each counter's progress record lives in the stored settings under the
// counter's id, as the JSON text {"progress":"P","isClaimed":"C"} (both values
// strings; C is "True" or "False"). A counter counts only once its record
// exists: the boards write the first record when they set a row up.
#include <string>
#include <string_view>

class AchievementInterface {
 public:
  AchievementInterface() = delete;

  // Adds 1 to the counter; its claimed flag is kept.
  static void Increment(std::string_view id);
  // Takes 10 off the counter (not below 0) and marks it unclaimed.
  static void Decrement(std::string_view id);

  // The record text for a progress and a claimed flag, exactly as stored.
  static std::string recordText(int progress, bool isClaimed);
};
