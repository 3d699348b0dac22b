// A deal cut short and finished from its stored record plays on as the same
// deal played through: the same cards, trump, tricks, result and coins, and
// its stake is taken once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "scenes/Simulation.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/DealJournal.h"
#include "table/rules/DealRecord.h"

namespace {

constexpr int kEveryMove = 1000;  // the last record the deal stored

struct Cut {
  int packs;
  bool joker;
  Enums::GameMode mode;
  uint64_t seed;
  int moves;  // the record is taken once it holds this many moves
  // The computer players; the finishing run starts classic and takes the
  // level from the record.
  Enums::BotLevel bots = Enums::BotLevel::Classic;
  // How the first run's frames fall (the finishing run catches up on its own).
  FrameTiming frames = FrameTiming::Steady;
};

struct Taken {
  std::string record;
  int32_t stake = 0;
  int64_t coins = 0;  // the balance at the cut
};

struct Played {
  std::string trace;
  int64_t coins = 0;
  int errors = 0;
  std::optional<Taken> cut;
  std::string pot;
};

SimulationConfig tableOf(const Cut& c, std::shared_ptr<engine::SettingsStore> store, int64_t coins) {
  SimulationConfig config;
  config.deckCount = c.packs;
  config.hasJoker = c.joker;
  config.mode = c.mode;
  config.seed = c.seed;
  config.stake = 400;
  config.startCoins = coins;
  config.human = HumanDriver::Steady;
  config.bots = c.bots;
  config.store = std::move(store);
  return config;
}

std::optional<std::string> stored(engine::SettingsStore& store, const char* key) {
  const auto v = store.get(key);
  if (!v) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(&*v)) return *s;
  return std::to_string(std::get<int32_t>(*v));
}

// One deal played through, with the record taken at the cut.
Played playThrough(const Cut& c) {
  auto store = std::make_shared<engine::MemorySettingsStore>();
  SimulationConfig config = tableOf(c, store, 10000);
  config.frames = c.frames;
  std::ostringstream trace;
  config.trace = &trace;
  Played out;
  config.beforeFrame = [&] {
    const std::optional<std::string> text = stored(*store, DealJournal::kRecordKey);
    if (!text) return;
    const std::optional<DealRecord> r = DealRecordText::decode(*text, nullptr);
    ASSERT_TRUE(r.has_value()) << *text;
    if (out.cut && c.moves != kEveryMove) return;
    if (int(r->moves.size()) >= c.moves || c.moves == kEveryMove)
      out.cut = Taken{*text, std::stoi(*stored(*store, DealJournal::kStakeKey)), int64_t(UserPrefs::Coins)};
  };
  Simulation sim(config);
  sim.playDeal();
  out.trace = trace.str();
  out.coins = UserPrefs::Coins;
  out.errors = sim.summary().errors;
  EXPECT_FALSE(store->get(DealJournal::kRecordKey).has_value()) << "the result leaves the record";
  return out;
}

// How often a replay held the table to its record.
struct {
  int jokers = 0;
  int cards = 0;
} replayHolds;

// The deal finished from the record taken at the cut, on a store that holds
// what the cut left.
Played resume(const Cut& c, const Taken& at) {
  auto store = std::make_shared<engine::MemorySettingsStore>();
  store->set(DealJournal::kRecordKey, at.record);
  store->set(DealJournal::kStakeKey, at.stake);
  SimulationConfig config = tableOf(c, store, at.coins);
  // Another start for the generator, as a new run of the game has: the
  // record brings the deal's.
  config.seed = c.seed * 7919 + 1;
  config.bots = Enums::BotLevel::Classic;
  std::ostringstream trace;
  config.trace = &trace;
  config.beforeFrame = [] {};  // watched, as the first run
  config.onError = [](const std::string& what) { ADD_FAILURE() << what; };
  const int listener = engine::Log::AddListener([](std::string_view line) {
    if (line.starts_with("Deal replay: the jokers")) ++replayHolds.jokers;
    if (line.starts_with("Deal replay: seat")) ++replayHolds.cards;
    if (line.starts_with("Deal record dropped")) ADD_FAILURE() << line;
  });
  const std::optional<DealRecord> record = DealRecordText::decode(at.record, nullptr);
  EXPECT_TRUE(record.has_value());
  Played out;
  if (!record) return out;
  Simulation sim(config);
  DealJournal::PrepareResume(*record);
  sim.playDeal();
  engine::Log::RemoveListener(listener);
  out.trace = trace.str();
  out.coins = UserPrefs::Coins;
  out.errors = sim.summary().errors;
  if (BoardManager::instance && BoardManager::instance->betCoins)
    out.pot = BoardManager::instance->betCoins->text;
  EXPECT_FALSE(store->get(DealJournal::kRecordKey).has_value());
  EXPECT_FALSE(store->get(DealJournal::kStakeKey).has_value());
  return out;
}

// The trace with the run's seed left out of its deal line.
std::string withoutRunSeed(std::string trace) {
  return std::regex_replace(trace, std::regex("\"seed\":[0-9]+"), "\"seed\":-");
}

class ResumeDealTest : public ::testing::TestWithParam<Cut> {};

TEST_P(ResumeDealTest, FinishedFromItsRecordTheDealPlaysOnAsItWouldHave) {
  const Cut c = GetParam();
  const Played whole = playThrough(c);
  ASSERT_EQ(whole.errors, 0);
  ASSERT_TRUE(whole.cut.has_value()) << "no record with " << c.moves << " moves";
  const Played resumed = resume(c, *whole.cut);
  EXPECT_EQ(resumed.errors, 0);
  // The whole trace: deal head (coins before the stake), stock, every play,
  // the trump, every trick and the result with its coins.
  EXPECT_EQ(withoutRunSeed(resumed.trace), withoutRunSeed(whole.trace));
  EXPECT_EQ(resumed.coins, whole.coins);
  // The pot holds every seat's stake, taken once, when the deal began.
  const int seats = DealRecordText::decode(whole.cut->record, nullptr)->seats();
  EXPECT_EQ(resumed.pot, LocalizationManager::Number(int64_t(whole.cut->stake) * seats));
}

// Who played which card and who took each trick, up to the `plays`-th card
// played (the computer players' reasons and a joker's look aside).
std::vector<std::string> playsAndTricks(const std::string& trace, int plays) {
  static const std::regex play("^\\{\"type\":\"play\",(\"trick\":[0-9]+,\"seat\":[0-9]+,\"card\":\\[[-0-9,]+\\])");
  static const std::regex trick("^\\{\"type\":\"trick\",(\"trick\":[0-9]+,\"winner\":[0-9]+)");
  std::istringstream in(trace);
  std::vector<std::string> out;
  std::string line;
  std::smatch m;
  while (plays > 0 && std::getline(in, line)) {
    if (std::regex_search(line, m, play)) {
      --plays;
      out.push_back("play " + m[1].str());
    } else if (std::regex_search(line, m, trick)) {
      out.push_back("trick " + m[1].str());
    }
  }
  return out;
}

// Long, uneven frames decide whether a joker played near the trump's
// declaration still had its power when the trick was taken; the replay,
// which steps its own frames, must give every trick to the seat that took
// it. Every deal is cut at its last record, so each trick of it is replayed.
TEST(ResumeDealAfterUnevenFrames, EveryReplayedTrickGoesToTheSeatThatTookIt) {
  replayHolds = {};
  int replayed = 0;
  for (const int packs : {2, 3, 4})
    for (const Enums::GameMode mode : {Enums::GameMode::Katte, Enums::GameMode::Hide})
      for (uint64_t seed = 1; seed <= 60; ++seed) {
        const Cut c{packs, true, mode, seed * 1009, kEveryMove, Enums::BotLevel::Classic, FrameTiming::Irregular};
        SCOPED_TRACE("packs " + std::to_string(packs) + (mode == Enums::GameMode::Hide ? " hide" : " katte") +
                     " seed " + std::to_string(c.seed));
        const Played whole = playThrough(c);
        ASSERT_EQ(whole.errors, 0);
        ASSERT_TRUE(whole.cut.has_value());
        const std::optional<DealRecord> record = DealRecordText::decode(whole.cut->record, nullptr);
        ASSERT_TRUE(record.has_value());
        const int plays = int(std::count_if(record->moves.begin(), record->moves.end(), [](const auto& m) {
          return m.kind == DealRecord::Kind::Play;
        }));
        const Played resumed = resume(c, *whole.cut);
        EXPECT_EQ(resumed.errors, 0);
        const std::vector<std::string> want = playsAndTricks(whole.trace, plays);
        const std::vector<std::string> got = playsAndTricks(resumed.trace, plays);
        const auto [w, g] = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
        EXPECT_TRUE(w == want.end() && g == got.end())
            << "first difference after " << (w - want.begin()) << " lines:\n  played:  "
            << (w == want.end() ? "(end)" : *w) << "\n  replayed: " << (g == got.end() ? "(end)" : *g);
        ++replayed;
      }
  EXPECT_EQ(replayed, 360);
  // Both holds were needed somewhere in these deals.
  EXPECT_GT(replayHolds.jokers, 0);
  EXPECT_GT(replayHolds.cards, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CutPoints, ResumeDealTest,
    ::testing::Values(
        Cut{2, true, Enums::GameMode::Katte, 3, 0}, Cut{2, true, Enums::GameMode::Katte, 3, 1},
        Cut{2, true, Enums::GameMode::Katte, 3, 23}, Cut{2, true, Enums::GameMode::Katte, 8, kEveryMove},
        Cut{1, false, Enums::GameMode::Hide, 5, 1}, Cut{1, false, Enums::GameMode::Hide, 5, 30},
        Cut{2, true, Enums::GameMode::Hide, 12, 2}, Cut{2, true, Enums::GameMode::Hide, 17, 40},
        Cut{3, true, Enums::GameMode::Hide, 7, 45}, Cut{3, false, Enums::GameMode::Katte, 9, kEveryMove},
        Cut{4, true, Enums::GameMode::Katte, 11, 60}, Cut{4, true, Enums::GameMode::Hide, 13, kEveryMove},
        Cut{2, true, Enums::GameMode::Katte, 3, 23, Enums::BotLevel::Expert},
        Cut{2, true, Enums::GameMode::Hide, 17, 40, Enums::BotLevel::Expert},
        Cut{3, false, Enums::GameMode::Hide, 7, 45, Enums::BotLevel::Expert}));

}  // namespace
