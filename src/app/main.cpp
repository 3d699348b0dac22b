// Lantern Rook: the executable. It wires the platform backends to the engine.
// Until the window and the scenes are in place it plays a demonstration deal
// between four computer seats on the table rules and prints it;
// `lanternrook simulate` plays whole deals headless in the game scene.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/Simulator.h"
#include "bots/rules/PlainDeal.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "platform/core/SqliteSettingsStore.h"
#include "table/rules/CardNames.h"
#include "table/rules/ScoreRules.h"

namespace {

void usage() {
  std::puts(
      "usage: lanternrook [--version] [--log FILE] [--seed N] [--packs 1..4] [--joker|--no-joker] [--mode "
      "hide|katte]\n"
      "       lanternrook simulate [options]   (lanternrook simulate --help)\n"
      "  --log FILE  write every debug-log line to FILE\n"
      "  Plays one deal between computer seats and prints it.");
}

std::string cardName(int suit, int rank) {
  if (suit == 0) return "Joker";
  return CardNames::getStringRank(rank) + " of " + CardNames::getStringSuit(suit);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "simulate") == 0) return SimulateMain(argc, argv);
  bots::PlainDealConfig config;
  config.deckCount = 2;
  config.hasJoker = true;
  config.recordMoves = true;
  bool seeded = false;
  std::string logPath;
  uint64_t seed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "lanternrook: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--version") {
      std::printf("%s %s\n", engine::Application::productName().c_str(),
                  engine::Application::version().c_str());
      return 0;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (arg == "--log") {
      logPath = value("--log");
    } else if (arg == "--seed") {
      seed = std::stoull(value("--seed"));
      seeded = true;
    } else if (arg == "--packs") {
      const std::string v = value("--packs");
      if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
        std::fprintf(stderr, "lanternrook: --packs must be 1, 2, 3 or 4 (got \"%s\")\n", v.c_str());
        return 2;
      }
      config.deckCount = v[0] - '0';
    } else if (arg == "--joker") {
      config.hasJoker = true;
    } else if (arg == "--no-joker") {
      config.hasJoker = false;
    } else if (arg == "--mode") {
      const std::string v = value("--mode");
      if (v == "hide")
        config.mode = Enums::GameMode::Hide;
      else if (v == "katte")
        config.mode = Enums::GameMode::Katte;
      else {
        std::fprintf(stderr, "lanternrook: --mode must be hide or katte (got \"%s\")\n", v.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "lanternrook: unknown option %s\n", arg.c_str());
      usage();
      return 2;
    }
  }

  // The console log is off for the whole app; --log still keeps every line.
  engine::Log::SetEnabled(false);
  std::FILE* logFile = nullptr;
  if (!logPath.empty()) {
    logFile = std::fopen(logPath.c_str(), "w");
    if (!logFile) {
      std::fprintf(stderr, "lanternrook: cannot write the log file %s\n", logPath.c_str());
      return 2;
    }
    engine::Log::AddListener([logFile](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), logFile);
      std::fputc('\n', logFile);
      std::fflush(logFile);
    });
  }
  engine::Application::setPersistentDataPath(platform::dataFolder());
  engine::Settings::SetStore(
      std::make_shared<platform::SqliteSettingsStore>(platform::SqliteSettingsStore::defaultPath()));
  if (seeded)
    engine::Random::seed(seed);
  else
    engine::Random::seedFromEntropy();

  config.observer = [](const bots::PlainTurn& turn) {
    if (turn.decision) bots::WriteLog(*turn.decision);
  };
  const bots::PlainDealResult r = bots::PlayPlainDeal(config);
  std::printf("A deal at %d seats, %d pack(s)%s, %s mode; seat %d deals.\n", r.N, r.deckCount,
              config.hasJoker ? " with jokers" : "", config.mode == Enums::GameMode::Hide ? "hide" : "katte",
              r.dealer);
  int trick = -1;
  for (const auto& m : r.moves) {
    if (m.trick != trick) {
      trick = m.trick;
      std::printf("\nTrick %d:", trick + 1);
    }
    std::printf("  seat %d %s", m.seat, cardName(m.suit, m.rank).c_str());
  }
  Score team1, team2;
  team1.init();
  team2.init();
  team1.hand = r.tricks[0];
  team1.clubMindi = r.tens[0];
  team2.hand = r.tricks[1];
  team2.clubMindi = r.tens[1];
  const auto result = ScoreRules::checkWinner(team1, team2, ScoreRules::totalMindi(r.deckCount),
                                              ScoreRules::reqWinMindi(r.deckCount));
  std::printf("\n\nTrump: %s. Tricks %d : %d, tens %d : %d -> %s%s.\n",
              r.Hakam ? CardNames::getStringSuit(r.Hakam).c_str() : "none", r.tricks[0], r.tricks[1],
              r.tens[0], r.tens[1], result.winnerTeam == 1 ? "team 1 wins" : "team 2 wins",
              result.isMindiKot ? " (mindikot)" : "");
  return 0;
}
