/*
 * Turns the arguments of the simulate command into a run of simulated deals and prints its totals
 * as one JSON line on stdout. SimulateMain collects the arguments, ParseSimulateArgs checks them
 * and fills a SimulateOptions, and RunSimulate picks the runner: a match between computer levels,
 * the plain simulation or the scene. Messages go to stderr, which leaves stdout to the results
 * and, when asked for, the trace. The exit status is 1 when the deals had errors or a settings
 * write failed, and 2 for bad options or a file or stream that could not be used.
 */
#include "app/Simulator.h"

#include <sys/resource.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExpertMatchRun.h"
#include "app/PlainSimulation.h"
#include "app/PlayerData.h"
#include "app/Usage.h"
#include "engine/Settings.h"
#include "platform/core/SqliteSettingsStore.h"

namespace {

// A whole number in [lo, hi], the entire text and nothing else.
template <class T>
bool parseNumber(std::string_view text, T lo, T hi, T& out) {
  // The empty test comes first because front() needs a character. Signs are refused here because
  // from_chars would accept a minus for a signed T.
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" is caught by the end test,
  // and a value too large for T comes back as an error instead of wrapping. out is written only
  // after every test, so a refused text leaves the default in place.
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
  out = value;
  return true;
}

// The high-water mark of the whole process, not the memory in use now: a ru_maxrss of 204800 gives
// 200.0.
double peakRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

// Reads left to right, and a repeated option overrides the earlier one. The first error stops the
// reading with out partly filled, so out is usable only when this returns true.
bool ParseSimulateArgs(std::span<const std::string_view> args, SimulateOptions& out, std::string& error) {
  SimulationConfig& c = out.config;
  bool coinsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view value;
    // Takes the option's value; false (with the error set) when there is none.
    const auto takeValue = [&] {
      if (i + 1 >= args.size()) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      // Moves the loop's own index on, so the value is not read again as an option. The next
      // argument is taken whatever it looks like: "--deals --stats" fails as a bad number, not as
      // a missing value.
      value = args[++i];
      return true;
    };
    // Quotes value, so it is of use only after takeValue has succeeded. It returns false so that a
    // branch can report and leave in one statement.
    const auto bad = [&](const char* expected) {
      error = std::string(arg) + " must be " + expected + " (got " + Quoted(value) + ")";
      return false;
    };
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a bad option elsewhere on the line is still an error and
      // no help is printed.
      out.help = true;
    } else if (arg == "--deals") {
      if (!takeValue()) return false;
      if (!parseNumber(value, 1, INT_MAX, c.deals)) return bad("a whole number from 1 to 2147483647");
    } else if (arg == "--packs") {
      if (!takeValue()) return false;
      if (!parseNumber(value, 1, 4, c.deckCount)) return bad("1, 2, 3 or 4");
    } else if (arg == "--joker") {
      c.hasJoker = true;
    } else if (arg == "--no-joker") {
      c.hasJoker = false;
    } else if (arg == "--mode") {
      if (!takeValue()) return false;
      if (value == "hide")
        c.mode = Enums::GameMode::Hide;
      else if (value == "katte")
        c.mode = Enums::GameMode::Katte;
      else
        return bad("hide or katte");
    } else if (arg == "--bots") {
      if (!takeValue()) return false;
      if (value == "classic")
        c.bots = Enums::BotLevel::Classic;
      else if (value == "expert")
        c.bots = Enums::BotLevel::Expert;
      else
        return bad("classic or expert");
    } else if (arg == "--stake") {
      if (!takeValue()) return false;
      if (!parseNumber<int32_t>(value, 1, INT32_MAX, c.stake))
        return bad("a whole number from 1 to 2147483647");
    } else if (arg == "--coins") {
      if (!takeValue()) return false;
      if (!parseNumber<int64_t>(value, 1, INT32_MAX, c.startCoins))
        return bad("a whole number from 1 to 2147483647");
      coinsGiven = true;
    } else if (arg == "--seed") {
      if (!takeValue()) return false;
      if (!parseNumber<uint64_t>(value, 0, UINT64_MAX, c.seed))
        return bad("a whole number from 0 to 18446744073709551615");
      // A flag is needed because 0 is a seed the user may ask for.
      out.seeded = true;
    } else if (arg == "--trace") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a file name or -");
      out.tracePath = value;
    } else if (arg == "--human") {
      if (!takeValue()) return false;
      if (value == "bot")
        c.human = HumanDriver::Bot;
      else if (value == "random")
        c.human = HumanDriver::Random;
      else
        return bad("bot or random");
    } else if (arg == "--store") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a file path");
      out.storePath = value;
    } else if (arg == "--stats") {
      out.stats = true;
    } else if (arg == "--frames") {
      if (!takeValue()) return false;
      if (value == "steady")
        c.frames = FrameTiming::Steady;
      else if (value == "irregular")
        c.frames = FrameTiming::Irregular;
      else
        return bad("steady or irregular");
    } else if (arg == "--draw-every-deal") {
      c.drawEveryDeal = true;
    } else if (arg == "--plain") {
      out.plain = true;
    } else if (arg == "--match") {
      if (!takeValue()) return false;
      if (value == "expert:classic")
        out.mixed = false;
      else if (value == "expert+classic:classic")
        out.mixed = true;
      else
        return bad("expert:classic or expert+classic:classic");
      out.match = true;
    } else if (arg == "--pairs") {
      if (!takeValue()) return false;
      if (!parseNumber(value, 1, 100000000, out.pairs)) return bad("a whole number from 1 to 100000000");
    } else if (arg == "--budget") {
      if (!takeValue()) return false;
      if (!parseNumber(value, 1, 1000000, out.budget)) return bad("a whole number from 1 to 1000000");
    } else if (arg == "--jobs") {
      if (!takeValue()) return false;
      if (!parseNumber(value, 1, 1024, out.jobs)) return bad("a whole number from 1 to 1024");
    } else {
      error = "unknown option " + Quoted(arg);
      return false;
    }
  }
  // Rules between options wait until all are read, so their order on the command line does not
  // matter.
  if (out.jobs > 1 && !out.plain && !out.match) {
    error = "only --plain and --match runs take --jobs: the scene plays one deal at a time";
    return false;
  }
  if (out.plain && c.bots != Enums::BotLevel::Classic) {
    error = "--plain plays the classic computer players: --bots expert needs the scene";
    return false;
  }
  if (out.plain && !out.storePath.empty()) {
    error = "--plain keeps no settings store: --store does not apply";
    return false;
  }
  // A balance equal to the stake passes. With --coins 50 --stake 100 the message blames --coins;
  // without --coins it blames --stake.
  if (c.startCoins < c.stake) {
    error = std::string(coinsGiven ? "--coins" : "--stake") + " leaves a starting balance of " +
            std::to_string(c.startCoins) + " below the stake of " + std::to_string(c.stake);
    return false;
  }
  return true;
}

int RunSimulate(SimulateOptions options) {
  SimulationConfig& config = options.config;
  // Two draws fill the upper and lower 32 bits. The seed is kept in config, so the summary reports
  // it and the run can be repeated.
  if (!options.seeded) config.seed = (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
  // A match returns from here, before the trace, the store and the JSON summary come into play.
  if (options.match) {
    ExpertMatchOptions m;
    m.table.deckCount = config.deckCount;
    // One pack is played without the joker, even when hasJoker is set.
    m.table.hasJoker = config.hasJoker && config.deckCount > 1;
    m.table.mode = config.mode;
    m.table.mixed = options.mixed;
    // The parser accepts budgets from 1 up, so zero means none was given and the match keeps its
    // own default.
    if (options.budget > 0) m.table.budget.playouts = options.budget;
    m.pairs = options.pairs;
    m.seed = config.seed;
    m.jobs = options.jobs;
    RunExpertMatch(m, std::cout);
    return std::cout ? 0 : 2;
  }

  std::ofstream traceFile;
  if (options.tracePath == "-") {
    config.trace = &std::cout;
  } else if (!options.tracePath.empty()) {
    traceFile.open(options.tracePath, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      std::fprintf(
          stderr,
          "lanternrook simulate: --trace: cannot write %s: check that its folder exists and may be written\n",
          Quoted(options.tracePath).c_str());
      return 2;
    }
    // config keeps a bare pointer, so traceFile is declared at function level to outlive the run.
    config.trace = &traceFile;
  }
  // Another run (or the game) on the same store would overwrite its values:
  // the store's lock keeps it to this run.
  std::optional<LockedStore> store;
  if (!options.storePath.empty()) {
    std::string error;
    bool inUse = false;
    // store is declared outside this block so that it lives until the function returns, not just
    // until the handle is copied into config.
    store = OpenLockedStore(options.storePath, error, inUse);
    if (!store) {
      std::fprintf(stderr, "lanternrook simulate: --store: %s\n", error.c_str());
      return 2;
    }
    config.store = store->store;
  }
  // A write the store could not keep fails the run: the store no longer
  // holds what was played.
  int64_t writeFailures = 0;
  // The handler counts every failure but prints only the first message. It refers to the local
  // writeFailures, so it must be replaced before this function returns.
  auto previousHandler = engine::Settings::SetWriteFailureHandler([&writeFailures](std::string_view message) {
    if (writeFailures++ == 0)
      std::fprintf(stderr, "lanternrook simulate: %.*s\n", int(message.size()), message.data());
  });
  config.onError = [](const std::string& line) {
    std::fprintf(stderr, "lanternrook simulate: %s\n", line.c_str());
  };

  const SimulationSummary s =
      options.plain ? RunPlainSimulation(config, options.jobs) : RunSimulation(config);
  // Put back before the summary, while writeFailures still exists.
  engine::Settings::SetWriteFailureHandler(std::move(previousHandler));
  if (writeFailures > 0)
    std::fprintf(stderr,
                 "lanternrook simulate: %lld settings writes failed; the store %s does not hold the run\n",
                 static_cast<long long>(writeFailures), options.storePath.c_str());

  // The ordered kind writes the keys in the order they are added here.
  nlohmann::ordered_json summary;
  summary["deals"] = s.deals;
  summary["team1Wins"] = s.team1Wins;
  summary["team2Wins"] = s.team2Wins;
  summary["mindikots"] = nlohmann::ordered_json::array({s.mindikots[0], s.mindikots[1]});
  summary["refills"] = s.refills;
  if (options.plain)
    summary["coins"] = {{"start", s.coins.start},       {"staked", s.coins.staked},
                        {"paidBack", s.coins.paidBack}, {"refilled", s.coins.refilled},
                        {"capped", s.coins.capped},     {"end", s.coins.end},
                        {"conserved", s.coins.conserved()}};
  summary["errors"] = s.errors;
  summary["seed"] = config.seed;
  summary["seconds"] = s.seconds;
  // Without the guard a run of zero seconds would divide by zero, and JSON has no number for the
  // result.
  summary["dealsPerSecond"] = s.seconds > 0 ? double(s.deals) / s.seconds : 0.0;
  if (options.stats) {
    summary["peakRssMB"] = peakRssMB();
    summary["framesPerDeal"] = s.deals > 0 ? double(s.frames) / s.deals : 0.0;
  }
  // A trace or a summary that did not reach its file is a failed run, not a
  // short one.
  int status = s.errors > 0 || writeFailures > 0 ? 1 : 0;
  if (traceFile.is_open()) {
    // Buffered output may reach the disk only on closing, so the stream is tested afterwards. A
    // failure here replaces a status of 1 with 2.
    traceFile.close();
    if (!traceFile) {
      std::fprintf(stderr, "lanternrook simulate: --trace: cannot write %s: %s (is the disk full?)\n",
                   Quoted(options.tracePath).c_str(), std::strerror(errno));
      status = 2;
    }
  }
  // endl flushes, so the test below also sees a failure of the last bytes.
  std::cout << summary.dump() << std::endl;
  if (!std::cout) {
    std::fprintf(stderr, "lanternrook simulate: cannot write the summary to the standard output: %s\n",
                 std::strerror(errno));
    status = 2;
  }
  return status;
}

int SimulateMain(int argc, char** argv) {
  std::vector<std::string_view> args;
  // Skips the program name and the command word. The views point into argv, which outlasts the
  // run.
  for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
  SimulateOptions options;
  std::string error;
  if (!ParseSimulateArgs(args, options, error)) {
    std::fprintf(stderr, "lanternrook simulate: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(SimulateUsage().c_str(), stdout);
    return 0;
  }
  return RunSimulate(std::move(options));
}
