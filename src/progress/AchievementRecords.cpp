/*
 * Keeps counters as JSON text in the stored settings and changes them by reading, editing and
 * writing back the whole record. Increment and Decrement hand their edit to updateRecord, which
 * writes only after Read has given a valid record, so unreadable text is never overwritten by
 * them.
 */
#include "progress/AchievementRecords.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// Reads `id`'s record, applies `change` and writes it back.
template <class Change>
bool updateRecord(std::string_view id, Change change) {
  const AchievementRecords::Loaded loaded = AchievementRecords::Read(id);
  // An absent record carries no problem text and is passed over silently; only an unreadable one
  // is logged.
  if (!loaded.problem.empty())
    engine::Log::Write("Achievement record of " + std::string(id) + " not updated: " + loaded.problem);
  if (!loaded.record) return false;
  QuestRules::Record record = *loaded.record;
  change(record);
  AchievementRecords::Write(id, record);
  return true;
}

}  // namespace

AchievementRecords::Loaded AchievementRecords::Read(std::string_view id) {
  Loaded out;
  const std::string text = engine::Settings::GetString(id);
  if (text.empty()) return out;
  try {
    const nlohmann::json record = nlohmann::json::parse(text);
    const std::string progress = record.at("progress").get<std::string>();
    int32_t p = 0;
    const auto [end, ec] = std::from_chars(progress.data(), progress.data() + progress.size(), p);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 with `end` on
    // the x and is refused here.
    if (progress.empty() || ec != std::errc() || end != progress.data() + progress.size()) {
      out.problem = "progress \"" + progress + "\" is not a whole number";
      return out;
    }
    out.record = QuestRules::Record{p, record.at("isClaimed").get<std::string>() != "False"};
  } catch (const std::exception& e) {
    // Broken JSON, a missing key or a value that is not a string, such as {"progress":5}, ends
    // here with `record` still empty.
    out.problem = e.what();
  }
  return out;
}

void AchievementRecords::Write(std::string_view id, QuestRules::Record record) {
  engine::Settings::SetString(id, recordText(record.progress, record.isClaimed));
}

std::string AchievementRecords::recordText(int32_t progress, bool isClaimed) {
  return std::string("{\"progress\":\"") + std::to_string(progress) + "\",\"isClaimed\":\"" +
         (isClaimed ? "True" : "False") + "\"}";
}

bool AchievementRecords::Increment(std::string_view id) {
  return updateRecord(id, [](QuestRules::Record& r) {
    // Stays at the largest int32_t, since one more would overflow.
    if (r.progress < std::numeric_limits<int32_t>::max()) ++r.progress;
  });
}

bool AchievementRecords::Decrement(std::string_view id) {
  return updateRecord(id, [](QuestRules::Record& r) {
    // Widened to 64 bits so the subtraction cannot overflow: 25 becomes 15, and 7 becomes 0.
    r.progress = int32_t(std::max<int64_t>(int64_t(r.progress) - 10, 0));
    r.isClaimed = false;
  });
}
