// Lantern Rook: the executable. It wires the platform backends to the engine:
// the game in a window (the default), `lanternrook simulate` (whole deals
// headless in the game scene) and `lanternrook deal` (one deal between
// computer seats on the table rules, printed).
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/FeedServer.h"
#include "app/PlayerData.h"
#include "app/ResumeDrill.h"
#include "app/RewardDrill.h"
#include "app/Simulator.h"
#include "app/Usage.h"
#include "bots/rules/PlainDeal.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "platform/core/SqliteSettingsStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/PageStorage.h"
#endif
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"
#include "scenes/Simulation.h"
#include "services/Admanager.h"
#include "shell/Loading.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/rules/CardNames.h"
#include "table/rules/ScoreRules.h"

namespace {

void usage() { std::fputs(GameUsage().c_str(), stdout); }

// Reads the table options; returns -1 to go on, else the exit status.
int readTableOptions(const std::vector<std::string>& args, TableOptions& table) {
  std::string error;
  switch (ParseTableOptions(args, table, error)) {
    case CommandLineResult::kRun:
      return -1;
    case CommandLineResult::kHelp:
      usage();
      return 0;
    case CommandLineResult::kVersion:
      std::printf("%s %s (commit %s)\n", engine::Application::productName().c_str(), BuildVersion(),
                  BuildCommit());
      return 0;
    case CommandLineResult::kBad:
      break;
  }
  std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
  return 2;
}

// The console log is off for the whole app; --log still keeps every line.
bool setUpLog(const std::string& path) {
  engine::Log::SetEnabled(false);
  if (path.empty()) return true;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    std::fprintf(
        stderr,
        "lanternrook: cannot write the log file %s: check that its folder exists and may be written\n",
        Quoted(path).c_str());
    return false;
  }
  engine::Log::AddListener([file](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
  });
  return true;
}

// The seed and, for the game, the player's own store (locked for the whole
// run) and data folder; false when the store cannot be used (said on stderr).
bool setUpPlayerData(const TableOptions& t, bool playerStore) {
  if (playerStore && !InstallPlayerStore()) return false;
  if (t.seeded)
    engine::Random::seed(t.seed);
  else
    engine::Random::seedFromEntropy();
  return true;
}

std::string cardName(int suit, int rank) {
  if (suit == 0) return "Joker";
  return CardNames::getStringRank(rank) + " of " + CardNames::getStringSuit(suit);
}

// One deal between computer seats on the table rules, printed trick by trick.
int printDeal(const TableOptions& t) {
  bots::PlainDealConfig config;
  config.deckCount = t.deckCount;
  config.hasJoker = t.hasJoker;
  config.mode = t.mode;
  config.recordMoves = true;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "simulate") == 0) return SimulateMain(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "serve-feeds") == 0)
    return ServeFeedsMain(std::vector<std::string>(argv + 2, argv + argc));
  if (argc > 1 && std::strcmp(argv[1], "reward-drill") == 0)
    return RewardDrillMain(std::vector<std::string>(argv + 2, argv + argc));
  if (argc > 1 && std::strcmp(argv[1], "resume-drill") == 0)
    return ResumeDrillMain(std::vector<std::string>(argv + 2, argv + argc));

  TableOptions table;
  if (argc > 1 && std::strcmp(argv[1], "deal") == 0) {
    const int status = readTableOptions(std::vector<std::string>(argv + 2, argv + argc), table);
    if (status >= 0) return status;
    if (!setUpLog(table.logPath)) return 2;
    table.hasJoker =
        TableHasJokers(table.deckCount, table.hasJoker, std::vector<std::string>(argv + 2, argv + argc));
    setUpPlayerData(table, false);  // a deal on the plain rules keeps nothing
    return printDeal(table);
  }

  // The game in a window, at the table with the chosen configuration.
  DesktopOptions desktop;
  std::vector<std::string> rest;
  std::string error;
  if (!ParseDesktopArgs(argc, argv, desktop, &rest, &error)) {
    std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
    return 2;
  }
  const int status = readTableOptions(rest, table);
  if (status >= 0) return status;
  if (!setUpLog(table.logPath)) return 2;
  if (!setUpPlayerData(table, true)) return 1;
  ShowWriteFailuresAsToasts();
  table.hasJoker = TableHasJokers(table.deckCount, table.hasJoker, rest);
  if (!table.language.empty()) UserPrefs::Language = table.language;
  if (!table.probeUrl.empty()) engine::Settings::SetString(Loading::kProbeUrlKey, table.probeUrl);
#ifdef __EMSCRIPTEN__
  // A page may ask only its own server (or servers that allow it): the probe
  // asks the page's root unless told otherwise.
  else if (!engine::Settings::HasKey(Loading::kProbeUrlKey))
    engine::Settings::SetString(Loading::kProbeUrlKey, platform::web::PageOrigin() + "/");
#endif
  if (!table.ads.empty()) engine::Settings::SetInt(Admanager::kAdsEnabledKey, table.ads == "on" ? 1 : 0);
  Dealer::deckCount = table.deckCount;
  Dealer::hasJoker = table.hasJoker;
  BoardManager::gameMode = table.mode;
  BoardManager::betAmount = table.stake;
  // Straight to the table when one was chosen on the command line (the
  // starting values first, as the menu would have written them); else the
  // start-up scene, then the menu.
  if (desktop.startScene.empty()) desktop.startScene = table.tableChosen ? "Game" : "Loading";
  if (desktop.startScene == "Game") {
    WriteFirstLaunchValues();
    // A deal cut short is offered by the menu, which this start passes by:
    // its stake comes back rather than being lost to the new table's record.
    if (DealJournal::StoredText()) DealJournal::DropStored("a table was chosen on the command line");
    // The same balance check as every other way onto a table.
    if (auto refusal = TableEntryRefusal(table.stake)) {
      std::fprintf(stderr, "lanternrook: %s\n", refusal->c_str());
      return 2;
    }
  }
  desktop.autoplayNextDeal = table.autoplay;
  if (table.autoplay || table.fast > 1) {
    desktop.autoplay = [autoplay = table.autoplay, fast = float(table.fast)] {
      // Faster game time, except while the game is paused (a quit confirmation).
      if (fast > 1 && engine::Time::timeScale() != 0) engine::Time::setTimeScale(fast);
      if (!autoplay) return;
      // An ad on screen is closed as soon as it can be, and the menu's offer
      // of a deal cut short is answered with "Finish".
      for (const char* path : {"HouseInterstitial/Card/Close", "HouseRewarded/Card/Close",
                               "Canvas/UnfinishedDealPopup/Panel/FinishButton"})
        if (engine::GameObject* close = engine::GameObject::Find(path); close && close->activeInHierarchy())
          if (auto* button = close->GetComponent<engine::Button>()) button->Click();
      if (Card* card = AutoplayHumanClick(HumanDriver::Bot)) card->OnCardClick();
    };
  }
  return RunDesktop(desktop);
}
