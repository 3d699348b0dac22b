#pragma once
// One achievement or daily-quest definition (scene data, read only). `nameId`
// is the counter id the features advance and the stored key of its progress
// record; `name` and `description` are translation keys.
#include <cstdint>
#include <string>

namespace AchievementSystem {

struct Achievement {
  int32_t id = 0;
  std::string nameId;
  std::string name;
  std::string description;
  int32_t reward = 0;
  int32_t condition = 0;  // the goal
  int32_t progress = 0;   // not read by the boards
  bool isDone = false;
};

}  // namespace AchievementSystem
