/*
 * Keeps the deal statistics as one encoded text in the settings; recording a deal decodes the
 * whole text, adds the deal and encodes it again.
 */
#include "progress/PlayerStatistics.h"

#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace PlayerStatistics {

StatsRules::Statistics Load() {
  const StatsRules::Read read = StatsRules::Decode(engine::Settings::GetString(kKey));
  if (!read.problem.empty()) engine::Log::Write("Stored " + std::string(kKey) + ": " + read.problem);
  return read.stats;
}

void Record(const StatsRules::DealOutcome& deal) {
  if (!StatsRules::IsCountable(deal)) {
    engine::Log::Write("Statistics: a deal of " + std::to_string(deal.seats) + " seats, mode " +
                       std::to_string(deal.mode) + ", winner " + std::to_string(deal.winnerTeam) +
                       " is not counted");
    return;
  }
  // Load runs inside this call, so an unreadable text is logged here and then overwritten.
  engine::Settings::SetString(kKey, StatsRules::Encode(StatsRules::Recorded(Load(), deal)));
}

}  // namespace PlayerStatistics
