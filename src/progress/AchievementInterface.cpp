#include "progress/AchievementInterface.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// Reads the record of `id`, applies `change` to its progress and flag and
// writes it back. An absent record is left absent; a record that cannot be
// read is left as it was.
template <class Change>
void updateRecord(std::string_view id, Change change) {
  const std::string text = engine::Settings::GetString(id);
  if (text.empty()) return;
  try {
    const nlohmann::json record = nlohmann::json::parse(text);
    int progress = std::stoi(record.at("progress").get<std::string>());
    bool isClaimed = record.at("isClaimed").get<std::string>() != "False";
    change(progress, isClaimed);
    engine::Settings::SetString(id, AchievementInterface::recordText(progress, isClaimed));
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Achievement record of ") + std::string(id) + " not updated: " + e.what());
  }
}

}  // namespace

std::string AchievementInterface::recordText(int progress, bool isClaimed) {
  return std::string("{\"progress\":\"") + std::to_string(progress) + "\",\"isClaimed\":\"" +
         (isClaimed ? "True" : "False") + "\"}";
}

void AchievementInterface::Increment(std::string_view id) {
  updateRecord(id, [](int& progress, bool&) { ++progress; });
}

void AchievementInterface::Decrement(std::string_view id) {
  updateRecord(id, [](int& progress, bool& isClaimed) {
    progress = std::max(progress - 10, 0);
    isClaimed = false;
  });
}
