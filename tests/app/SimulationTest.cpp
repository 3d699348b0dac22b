// Whole deals through the simulator, in the real game scene: every table
// plays clean deals with either human driver, the trace holds each deal's
// records in order and agrees with itself, a seed gives the same trace byte
// for byte, the balance is refilled when it cannot pay the stake, and the run
// touches only the store it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlainSimulation.h"
#include "app/SimulationTables.h"
#include "engine/Settings.h"
#include "platform/core/SqliteSettingsStore.h"
#include "progress/UserPrefs.h"
#include "scenes/Simulation.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Player.h"

namespace {

using nlohmann::json;

using simtest::configFor;
using simtest::name;
using simtest::Table;

// Runs the deals (in the scene, or with `plainJobs` threads on the plain
// rules) and returns the trace; problems reported go to `errors`.
std::string traceOf(SimulationConfig c, SimulationSummary* summary = nullptr,
                    std::vector<std::string>* errors = nullptr, int plainJobs = 0) {
  std::ostringstream out;
  c.trace = &out;
  c.onError = [errors](const std::string& e) {
    if (errors) errors->push_back(e);
  };
  const SimulationSummary s = plainJobs > 0 ? RunPlainSimulation(c, plainJobs) : RunSimulation(c);
  if (summary) *summary = s;
  return out.str();
}

std::vector<json> linesOf(const std::string& trace) {
  std::vector<json> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// ---- every table ----------------------------------------------------------------

class EveryTable : public ::testing::TestWithParam<Table> {};

TEST_P(EveryTable, PlaysCleanDealsFromTheDrawOnThroughTheRotation) {
  SimulationConfig c = configFor(GetParam(), 4, 100 + uint64_t(GetParam().packs));
  std::vector<std::string> errors;
  c.onError = [&errors](const std::string& e) { errors.push_back(e); };
  const SimulationSummary s = RunSimulation(c);
  EXPECT_EQ(s.deals, 4);
  EXPECT_EQ(s.errors, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(s.team1Wins + s.team2Wins, 4);
  EXPECT_LE(s.mindikots[0], s.team1Wins);
  EXPECT_LE(s.mindikots[1], s.team2Wins);
}

std::vector<Table> everyTable() {
  std::vector<Table> tables;
  for (int packs = 1; packs <= 4; ++packs)
    for (bool jokers : {false, true})
      for (Enums::GameMode mode : {Enums::GameMode::Hide, Enums::GameMode::Katte})
        for (HumanDriver human : {HumanDriver::Bot, HumanDriver::Random})
          tables.push_back({packs, jokers, mode, human});
  return tables;
}

INSTANTIATE_TEST_SUITE_P(Simulation, EveryTable, ::testing::ValuesIn(everyTable()),
                         [](const ::testing::TestParamInfo<Table>& info) { return name(info.param); });

// ---- the trace ----------------------------------------------------------------------

bool isCard(const json& c) {
  return c.is_array() && c.size() == 2 && c[0].is_number_integer() && c[1].is_number_integer();
}

struct TraceCase {
  Enums::GameMode mode;
  bool plain;  // played on the plain rules, without the scene
};

class TraceOfADeal : public ::testing::TestWithParam<TraceCase> {};

// Each deal: its deal record first (the stock complete), the hidden card in
// hide mode before any play, one play per seat and trick in trick order, at
// most one trump, thirteen tricks whose moves are the plays just made, and
// the result last, with the balance settled from the deal's own start. A run
// on the plain rules writes the same records.
TEST_P(TraceOfADeal, HoldsEveryRecordInOrderAndAgreesWithItself) {
  const Enums::GameMode mode = GetParam().mode;
  const bool hide = mode == Enums::GameMode::Hide;
  const int deals = 3;
  SimulationSummary summary;
  const std::vector<json> lines = linesOf(traceOf(configFor({3, true, mode, HumanDriver::Random}, deals, 41),
                                                  &summary, nullptr, GetParam().plain ? 2 : 0));
  ASSERT_EQ(summary.errors, 0);
  ASSERT_FALSE(lines.empty());

  std::size_t i = 0;
  int trumpsSeen = 0;
  for (int deal = 1; deal <= deals; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    ASSERT_LT(i, lines.size());
    const json& start = lines[i++];
    ASSERT_EQ(start["type"], "deal");
    EXPECT_EQ(start["deal"], deal);
    EXPECT_EQ(start["seed"], 41);
    EXPECT_EQ(start["packs"], 3);
    EXPECT_EQ(start["joker"], true);
    EXPECT_EQ(start["mode"], hide ? "hide" : "katte");
    const int seats = start["seats"];
    EXPECT_EQ(seats, 6);
    EXPECT_GE(start["dealer"].get<int>(), 1);
    EXPECT_LE(start["dealer"].get<int>(), seats);
    EXPECT_EQ(start["draw"], deal == 1);
    EXPECT_EQ(start["stake"], 500);
    const int64_t coins = start["coins"];
    const json& stock = start["stock"];
    ASSERT_EQ(stock.size(), std::size_t(13 * seats));
    int tens = 0;
    for (const json& c : stock) {
      ASSERT_TRUE(isCard(c));
      tens += c[1] == 10;
    }
    EXPECT_EQ(tens, 12);

    int hides = 0, trumps = 0, returns = 0, tricks = 0, playsInTrick = 0;
    std::array<int, 2> hands{}, mindi{};  // by team, from the tricks (team 1: even seats)
    std::vector<json> trick;              // [seat, card] as played
    bool ended = false;
    while (i < lines.size() && !ended) {
      const json& l = lines[i++];
      const std::string type = l["type"];
      if (type == "hide") {
        EXPECT_EQ(tricks + playsInTrick, 0) << "hidden before any play";
        EXPECT_EQ(l["seat"], start["dealer"]);
        EXPECT_TRUE(isCard(l["card"]));
        EXPECT_NE(l["card"][0], 0) << "a joker is never hidden";
        ++hides;
      } else if (type == "play") {
        EXPECT_EQ(l["trick"], tricks + 1);
        EXPECT_TRUE(isCard(l["card"]));
        EXPECT_TRUE(l["log"].is_array());
        for (const json& line : l["log"]) EXPECT_TRUE(line.is_string());
        if (l["seat"] == seats) {
          EXPECT_EQ(l["strategy"], "human");
          // The human's only line is its first asked suit.
          for (const json& line : l["log"])
            EXPECT_EQ(line.get<std::string>().rfind("User Mangeli Utter: ", 0), 0u);
        } else {
          EXPECT_FALSE(l["strategy"].get<std::string>().empty());
          EXPECT_FALSE(l["log"].empty()) << "every strategy writes its lines";
        }
        trick.push_back(json::array({l["seat"], l["card"]}));
        ++playsInTrick;
      } else if (type == "trump") {
        EXPECT_EQ(l["trick"], tricks + 1);
        EXPECT_GE(l["suit"].get<int>(), 1);
        EXPECT_LE(l["suit"].get<int>(), 4);
        EXPECT_EQ(l["how"], hide ? "reveal" : "declare");
        EXPECT_EQ(l.contains("hider"), hide);
        ++trumps;
      } else if (type == "return") {
        EXPECT_TRUE(hide);
        EXPECT_TRUE(isCard(l["card"]));
        ++returns;
      } else if (type == "trick") {
        EXPECT_EQ(l["trick"], tricks + 1);
        ASSERT_EQ(l["moves"].size(), std::size_t(seats));
        ASSERT_EQ(trick.size(), std::size_t(seats));
        for (int m = 0; m < seats; ++m) {
          const json& held = l["moves"][std::size_t(m)];
          EXPECT_EQ(held[0], trick[std::size_t(m)][0]);
          // A joker neutralised after it was played is held as -1/-1.
          if (held[1] != json::array({-1, -1}))
            EXPECT_EQ(held[1], trick[std::size_t(m)][1]);
          else
            EXPECT_EQ(trick[std::size_t(m)][1], json::array({0, 0}));
        }
        const int team = l["winner"].get<int>() % 2 == 0 ? 0 : 1;
        ++hands[std::size_t(team)];
        for (const json& m : l["moves"]) mindi[std::size_t(team)] += m[1][1] == 10;
        trick.clear();
        playsInTrick = 0;
        ++tricks;
      } else if (type == "result") {
        EXPECT_EQ(l["deal"], deal);
        EXPECT_EQ(l["hands"], json(hands));
        EXPECT_EQ(l["mindi"], json(mindi));
        EXPECT_EQ(mindi[0] + mindi[1], 12);
        const int winner = l["winnerTeam"];
        EXPECT_EQ(l["coins"], coins - 500 + (winner == 1 ? 1000 : 0));
        EXPECT_TRUE(l["mindikot"].is_boolean());
        ended = true;
      } else {
        ADD_FAILURE() << "unknown record " << type;
      }
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(tricks, 13);
    EXPECT_EQ(hides, hide ? 1 : 0);
    // The hidden card is played at the latest as the hider's last card, so in
    // hide mode it is always turned over and comes back.
    EXPECT_EQ(trumps, hide ? 1 : trumps);
    EXPECT_LE(trumps, 1);
    EXPECT_EQ(returns, hides);
    trumpsSeen += trumps;
  }
  EXPECT_EQ(i, lines.size()) << "nothing after the last result";
  EXPECT_GT(trumpsSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Simulation, TraceOfADeal,
                         ::testing::Values(TraceCase{Enums::GameMode::Hide, false},
                                           TraceCase{Enums::GameMode::Katte, false},
                                           TraceCase{Enums::GameMode::Hide, true},
                                           TraceCase{Enums::GameMode::Katte, true}),
                         [](const ::testing::TestParamInfo<TraceCase>& info) {
                           return std::string(info.param.mode == Enums::GameMode::Hide ? "Hide" : "Katte") +
                                  (info.param.plain ? "Plain" : "");
                         });

TEST(SimulationTrace, SameSeedAndOptionsGiveTheSameTraceByteForByte) {
  const Table table{4, true, Enums::GameMode::Hide, HumanDriver::Bot};
  const std::string first = traceOf(configFor(table, 3, 77));
  EXPECT_EQ(traceOf(configFor(table, 3, 77)), first);
  EXPECT_NE(traceOf(configFor(table, 3, 78)), first);
  // The human's driver is part of the options.
  Table random = table;
  random.human = HumanDriver::Random;
  EXPECT_NE(traceOf(configFor(random, 3, 77)), first);
}

// Motions step in long headless frames, but the logic keeps a device's pace:
// the plays are those of a clock ticking at 60 frames a second. (Where the
// hidden card's return falls against the end of a trick depends on the frame
// rate on a device too, so those records are left out.)
TEST(SimulationTrace, LongMotionFramesPlayTheDealsOfASixtyFramesClock) {
  SimulationConfig c = configFor({3, true, Enums::GameMode::Hide, HumanDriver::Random}, 70, 11);
  const auto plays = [](const std::string& trace) {
    std::string out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
      if (line.find("\"type\":\"return\"") == std::string::npos) out += line + "\n";
    return out;
  };
  const std::string headless = plays(traceOf(c));
  c.frameStep = c.readyStep = 1.0 / 60;
  EXPECT_EQ(headless, plays(traceOf(c)));
}

// Long, uneven frames (a loaded machine): waits and motions end in one frame in
// either order, and every deal starts from the high-card draw, whose cards are
// still flying when its wait ends. The deals stay clean, and the frame lengths
// come from the seed, so a run repeats byte for byte.
TEST(SimulationTrace, IrregularFramesPlayCleanDealsFromTheDrawAndRepeatWithTheSeed) {
  SimulationConfig c = configFor({4, true, Enums::GameMode::Hide, HumanDriver::Random}, 4, 21);
  c.frames = FrameTiming::Irregular;
  c.drawEveryDeal = true;
  SimulationSummary summary;
  std::vector<std::string> errors;
  const std::string trace = traceOf(c, &summary, &errors);
  EXPECT_EQ(summary.errors, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
  int draws = 0;
  for (const json& l : linesOf(trace))
    if (l["type"] == "deal") draws += l["draw"].get<bool>();
  EXPECT_EQ(draws, 4);
  EXPECT_EQ(traceOf(c), trace);
}

// Every deal after the first is played on the table put back as its scene
// built it: the deals go as on a table built afresh, at each size, in both
// modes, with long uneven frames and the high-card draw before every deal.
TEST(SimulationTrace, ATablePutBackPlaysTheDealsOfATableBuiltAfresh) {
  struct Case {
    Table table;
    FrameTiming frames;
    bool drawEveryDeal;
  };
  const Case cases[] = {
      {{1, false, Enums::GameMode::Katte, HumanDriver::Random}, FrameTiming::Steady, false},
      {{3, true, Enums::GameMode::Hide, HumanDriver::Bot}, FrameTiming::Steady, false},
      {{4, true, Enums::GameMode::Hide, HumanDriver::Random}, FrameTiming::Irregular, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(name(k.table));
    SimulationConfig c = configFor(k.table, 6, 31);
    c.frames = k.frames;
    c.drawEveryDeal = k.drawEveryDeal;
    SimulationSummary kept, built;
    const std::string trace = traceOf(c, &kept);
    EXPECT_EQ(kept.tablesReused, 5);
    c.reuseTable = false;
    EXPECT_EQ(traceOf(c, &built), trace);
    EXPECT_EQ(built.tablesReused, 0);
    EXPECT_EQ(kept.errors + built.errors, 0);
  }
}

// ---- the balance -------------------------------------------------------------------

// With a balance of exactly the stake, every lost deal leaves nothing for the
// next one: that deal starts from a refilled balance.
TEST(SimulationBalance, RefillsBeforeADealItCannotPay) {
  SimulationConfig c = configFor({1, false, Enums::GameMode::Katte, HumanDriver::Bot}, 10, 5);
  c.stake = 500;
  c.startCoins = 500;
  SimulationSummary summary;
  const std::vector<json> lines = linesOf(traceOf(c, &summary));
  ASSERT_EQ(summary.errors, 0);
  int refills = 0;
  int64_t last = -1;
  for (const json& l : lines) {
    if (l["type"] == "deal") {
      if (last >= 0 && last < 500) {
        ++refills;
        EXPECT_EQ(l["coins"], 500) << "deal " << l["deal"];
      } else if (last >= 0) {
        EXPECT_EQ(l["coins"], last) << "the balance carries over";
      }
    } else if (l["type"] == "result") {
      last = l["coins"];
    }
  }
  EXPECT_GT(refills, 0);
  EXPECT_EQ(summary.refills, refills);
}

// ---- stalls --------------------------------------------------------------------------

TEST(SimulationChecks, ADealWithoutAResultWithinTheFrameBoundIsAnError) {
  SimulationConfig c = configFor({2, true, Enums::GameMode::Katte, HumanDriver::Bot}, 2, 9);
  c.maxFramesPerDeal = 40;
  std::vector<std::string> errors;
  SimulationSummary s;
  traceOf(c, &s, &errors);
  EXPECT_EQ(s.deals, 2);
  EXPECT_EQ(s.errors, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("deal 1"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("stalled"), std::string::npos) << errors[0];
}

// The human seat plays whatever card is clicked on its turn: only the locks
// on its cards keep it legal. A click past a lock is a play the checks catch.
TEST(SimulationChecks, APlayAgainstTheRulesIsAnError) {
  SimulationConfig c = configFor({2, true, Enums::GameMode::Katte, HumanDriver::Bot}, 3, 12);
  c.human = HumanDriver::Random;
  int forced = 0;
  c.beforeFrame = [&forced] {
    Player* p = Player::instance;
    if (!p || !BoardManager::instance || !p->isMyTurn() || p->isPlayed) return;
    for (Card* card : p->handCards)
      if (!card->clickable()) {
        ++forced;
        card->OnCardClick();
        return;
      }
  };
  std::vector<std::string> errors;
  SimulationSummary s;
  traceOf(c, &s, &errors);
  ASSERT_GT(forced, 0) << "no turn had a locked card";
  EXPECT_GT(s.errors, 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("may not be played"), std::string::npos) << errors[0];
}

// ---- stores --------------------------------------------------------------------------

TEST(SimulationStore, LeavesTheInstalledStoreAloneAndPlaysAgainstTheOneGiven) {
  auto mine = std::make_shared<engine::MemorySettingsStore>();
  auto before = engine::Settings::SetStore(mine);
  UserPrefs::Coins = 1234;
  UserPrefs::GamesPlayed = 7;

  SimulationConfig c = configFor({2, true, Enums::GameMode::Katte, HumanDriver::Bot}, 2, 3);
  RunSimulation(c);
  EXPECT_EQ(&engine::Settings::Store(), mine.get());
  EXPECT_EQ(int64_t(UserPrefs::Coins), 1234);
  EXPECT_EQ(int32_t(UserPrefs::GamesPlayed), 7);

  // A store of its own (the SQLite file of --store) keeps what the deals did.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lr-simulation-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  c.store = std::make_shared<platform::SqliteSettingsStore>(file.string());
  std::ostringstream trace;
  c.trace = &trace;
  RunSimulation(c);
  c.store.reset();
  EXPECT_EQ(int32_t(UserPrefs::GamesPlayed), 7);
  const std::vector<json> lines = linesOf(trace.str());
  ASSERT_FALSE(lines.empty());
  {
    engine::Settings::SetStore(std::make_shared<platform::SqliteSettingsStore>(file.string()));
    EXPECT_EQ(int32_t(UserPrefs::GamesPlayed), 2);
    EXPECT_EQ(int64_t(UserPrefs::Coins), lines.back()["coins"].get<int64_t>());
  }
  engine::Settings::SetStore(before);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
