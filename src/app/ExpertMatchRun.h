#pragma once
// `lanternrook simulate --match expert:classic --pairs N --jobs J`: duplicate
// deals between an expert team and a classic team on the plain rules, spread
// over worker threads; pair k plays from its own seed, so the figures are the
// same whatever J (only the move times vary).
#include <cstdint>
#include <ostream>

#include "bots/rules/ExpertMatch.h"

struct ExpertMatchOptions {
  bots::MatchTable table;
  int pairs = 100;
  uint64_t seed = 0;
  int jobs = 1;
};

// Plays the pairs and prints the figures, the last line one JSON object.
bots::MatchSummary RunExpertMatch(const ExpertMatchOptions& options, std::ostream& out);
