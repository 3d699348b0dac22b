/*
 * Plays one deal without a window on the store given by --store, printing a line whenever the
 * stored move count changes, so a run that was cut off can be started again on the same store.
 * What the store holds decides the path: a settled result is only reported, a deal record is
 * resumed, and otherwise a new deal starts from the options. ResumeDrillMain must install the
 * store before playDeal, which reads its state through engine::Settings.
 */
#include "app/ResumeDrill.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/DrillKit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/Simulation.h"
#include "services/Admanager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/ScoreBoard.h"
#include "table/TableTrace.h"
#include "table/rules/DealRecord.h"

namespace {

// The drill's settled result, stored in the result's own step.
constexpr const char* kResultKey = "ResumeDrillResult";

// The seed, packs, joker, mode and stake count only when a new deal starts; a resumed deal goes by
// its record.
struct DrillOptions {
  std::string storePath;
  uint64_t seed = 1;
  int packs = 2;
  bool joker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  int32_t stake = 500;
  int pauseMs = 4;
};

bool parseArgs(const std::vector<std::string>& args, DrillOptions& out, std::string& error) {
  const auto flag = [&](const std::string& arg) {
    if (arg != "--joker" && arg != "--no-joker") return false;
    out.joker = arg == "--joker";
    return true;
  };
  // An empty text means the option was taken, any other text names the values allowed, and nullopt
  // means the option is unknown here.
  const auto take = [&](const std::string& arg, const std::string& value) -> drillkit::Taken {
    if (drillkit::Taken t = drillkit::TakeStoreOrSeed(arg, value, out.storePath, out.seed)) return t;
    if (arg == "--packs") return ParseWholeNumber(value, 1, 4, out.packs) ? "" : "1, 2, 3 or 4";
    if (arg == "--mode") {
      if (value != "hide" && value != "katte") return "hide or katte";
      out.mode = value == "hide" ? Enums::GameMode::Hide : Enums::GameMode::Katte;
      return "";
    }
    if (arg == "--stake")
      return ParseWholeNumber(value, 1, 1000000, out.stake) ? "" : "a whole number from 1 to 1000000";
    if (arg == "--pause-ms")
      return ParseWholeNumber(value, 0, 1000, out.pauseMs) ? "" : "a whole number from 0 to 1000";
    return std::nullopt;
  };
  if (!drillkit::ReadOptions(args, flag, take, error)) return false;
  if (out.storePath.empty()) {
    error = "--store PATH is needed";
    return false;
  }
  return true;
}

using drillkit::Say;

std::string coinsWord() { return std::to_string(int64_t(UserPrefs::Coins)); }

// Stores the result in the step that settles the deal (the score board's
// batch): a kill keeps both or neither.
class ResultNote final : public TableTrace {
 public:
  ResultNote() : TableTrace(false) {}
  // The text is the winner, both teams' tricks, then both teams' tens: team 1 winning with 8
  // tricks to 5 and 3 tens to 1 gives "1 8 5 3 1". It is also kept in `result` for the closing
  // line.
  void dealDecided(int winnerTeam, bool, const Score& team1, const Score& team2) override {
    result = std::to_string(winnerTeam) + " " + std::to_string(team1.hand) + " " +
             std::to_string(team2.hand) + " " + std::to_string(team1.mindi()) + " " +
             std::to_string(team2.mindi());
    engine::Settings::SetString(kResultKey, result);
  }
  std::string result;
};

// Gives -1 for a missing or unreadable record, which keeps it apart from a record with 0 moves.
int storedMoves() {
  if (!engine::Settings::HasKey(DealJournal::kRecordKey)) return -1;
  const std::optional<DealRecord> r =
      DealRecordText::decode(engine::Settings::GetString(DealJournal::kRecordKey), nullptr);
  return r ? int(r->moves.size()) : -1;
}

// Plays (or finishes) the deal; the exit status.
int playDeal(const DrillOptions& options) {
  engine::Engine engine;
  engine.setUnwatched(true);
  ResultNote note;
  TableTrace* previous = TableTrace::setSink(&note);
  RegisterGameScene();

  int status = 0;
  // A stored result means the deal was already settled, so nothing is played and the coins are not
  // touched again.
  if (engine::Settings::HasKey(kResultKey)) {
    Say("start coins " + coinsWord() + " settled");
    note.result = engine::Settings::GetString(kResultKey);
  } else {
    std::string why;
    std::optional<DealRecord> record;
    if (const std::optional<std::string> text = DealJournal::StoredText()) {
      record = DealRecordText::decode(*text, &why);
      // An unreadable record is dropped and a new deal is played in its place, but the exit status
      // stays 1 even if that deal finishes.
      if (!record) {
        DealJournal::DropStored(why);
        Say("dropped");
        status = 1;
      }
    }
    if (record) {
      Say("start coins " + coinsWord() + " resume " + std::to_string(record->moves.size()));
      DealJournal::PrepareResume(*record);
    } else {
      Say("start coins " + coinsWord() + " new");
      engine::Random::seed(options.seed);
      Dealer::deckCount = options.packs;
      Dealer::hasJoker = options.joker;
      Dealer::dealerPlyayerId = 0;
      BoardManager::gameMode = options.mode;
      BoardManager::betAmount = options.stake;
    }
    // Both branches set up the table before this point, because the scene is loaded the same way
    // for a new deal and a resumed one.
    engine::SceneManager::LoadScene("Game");
    int said = storedMoves();
    // The limit ends a deal that is never decided; it then fails below for want of a result.
    for (int frame = 0; frame < 200000; ++frame) {
      if (ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0) break;
      if (DealJournal::instance && DealJournal::instance->failed()) break;
      if (Card* c = AutoplayHumanClick(HumanDriver::Steady)) c->OnCardClick();
      engine.stepHeadless(1.0 / 8, 1.0 / 60);
      // A count of -1 is passed over, so a record that disappears prints nothing. A new deal's
      // first record does print, since `said` is then -1: "stored 0" if it has no moves yet.
      if (const int moves = storedMoves(); moves != said && moves >= 0) {
        said = moves;
        Say("stored " + std::to_string(moves));
        // No frame runs during the pause, so the store still holds the count just printed.
        if (options.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options.pauseMs));
      }
    }
    if (DealJournal::instance && DealJournal::instance->failed()) {
      Say("dropped");
      status = 1;
    }
  }
  if (note.result.empty()) {
    // Printed only when no failure was reported before, so a dropped deal does not get a second
    // explanation.
    if (status == 0) std::fprintf(stderr, "lanternrook resume-drill: the deal has no result\n");
    status = 1;
  } else {
    Say("result " + note.result + " coins " + coinsWord());
  }
  // `note` is local, so the earlier sink must be back in place before it goes.
  TableTrace::setSink(previous);
  return status;
}

}  // namespace

// Returns 2 when the arguments are wrong or the store cannot be opened, 1 when the deal or any
// write failed, and 0 otherwise.
int ResumeDrillMain(const std::vector<std::string>& args) {
  DrillOptions options;
  std::string error;
  if (!parseArgs(args, options, error)) {
    std::fprintf(stderr, "lanternrook resume-drill: %s\n", error.c_str());
    return 2;
  }
  engine::Log::SetEnabled(false);
  int64_t writeFailures = 0;
  const std::optional<LockedStore> store =
      drillkit::InstallStore("resume-drill", options.storePath, writeFailures);
  if (!store) return 2;
  WriteFirstLaunchValues();
  if (UserPrefs::Language.get().empty()) UserPrefs::Language = "English";
  engine::Settings::SetInt(Admanager::kAdsEnabledKey, 0);
  Admanager::Adsenabled = false;
  const int status = playDeal(options);
  // Settings moves to a memory store while `store` still holds the lock, so nothing written after
  // the lock is released can reach the file.
  engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  return writeFailures > 0 ? 1 : status;
}
