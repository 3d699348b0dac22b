/*
 * Plays the match pairs on one or more threads, then prints the figures as text and as one line of
 * JSON. The threads draw pair indexes from one shared counter and write each result to its own
 * slot of a vector sized beforehand, so they need no lock. Tallying starts after the threads have
 * joined and goes in index order, whatever order the pairs finished in.
 */
#include "app/ExpertMatchRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace {

// Takes a share of 1, not a percentage: 0.523 gives "52.3 %".
std::string percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
  return text;
}

std::string number(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bots::MatchSummary RunExpertMatch(const ExpertMatchOptions& options, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  const int pairs = std::max(1, options.pairs);
  std::vector<bots::MatchPair> results(static_cast<std::size_t>(pairs));
  std::atomic<int> next{0};
  const auto work = [&] {
    // fetch_add hands each index to one thread only. A thread stops at its first index at or past
    // pairs, so the counter ends above pairs. Index 0 plays with the seed of pair 1.
    for (int i = next.fetch_add(1); i < pairs; i = next.fetch_add(1))
      results[std::size_t(i)] = bots::PlayMatchPair(options.table, bots::MatchPairSeed(options.seed, i + 1));
  };
  // clamp needs its lower bound not to exceed the upper, which holds because pairs is at least 1.
  // With 3 pairs, 8 jobs become 3.
  const int jobs = std::clamp(options.jobs, 1, pairs);
  if (jobs == 1) {
    work();
  } else {
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();
  }
  bots::MatchTally tally;
  for (const bots::MatchPair& p : results) tally.add(p);
  const bots::MatchSummary s = tally.summary();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const bots::MatchTable& t = options.table;
  // Four packs seat 8, three seat 6 and any other count 4.
  const int seats = t.deckCount == 4 ? 8 : t.deckCount == 3 ? 6 : 4;
  out << "match " << (t.mixed ? "expert+classic:classic" : "expert:classic") << ", " << seats << " seats, "
      << t.deckCount << (t.deckCount == 1 ? " pack, " : " packs, ")
      << (t.hasJoker && t.deckCount > 1 ? "jokers, " : "no jokers, ")
      << (t.mode == Enums::GameMode::Hide ? "hide" : "katte") << " mode, " << s.pairs << " duplicate pairs\n";
  out << "expert team: deals won " << percent(s.dealShare) << " (95 % interval " << percent(s.ciLow) << " to "
      << percent(s.ciHigh) << "), tens " << percent(s.tenShare) << ", coins " << percent(s.coinShare) << "\n";
  out << "expert move: median " << number(s.medianMoveMs, "%.2f") << " ms, 99th percentile "
      << number(s.p99MoveMs, "%.2f") << " ms, " << number(s.playoutsPerMove, "%.0f") << " playouts a move over "
      << s.moves << " moves\n";

  nlohmann::ordered_json j;
  j["pairs"] = s.pairs;
  j["seats"] = seats;
  j["packs"] = t.deckCount;
  // The joker setting counts only with more than one pack, as in the text above.
  j["jokers"] = t.hasJoker && t.deckCount > 1;
  j["mode"] = t.mode == Enums::GameMode::Hide ? "hide" : "katte";
  j["match"] = t.mixed ? "expert+classic:classic" : "expert:classic";
  j["expertDealShare"] = s.dealShare;
  j["ciLow"] = s.ciLow;
  j["ciHigh"] = s.ciHigh;
  j["expertTenShare"] = s.tenShare;
  j["expertCoinShare"] = s.coinShare;
  j["medianMoveMs"] = s.medianMoveMs;
  j["p99MoveMs"] = s.p99MoveMs;
  j["playoutsPerMove"] = s.playoutsPerMove;
  j["moves"] = s.moves;
  j["seed"] = options.seed;
  j["seconds"] = seconds;
  out << j.dump() << std::endl;
  return s;
}
