#pragma once
// Whole deals played headless in the real "Game" scene. The scene is loaded
// again for every deal, as the next-deal action does (the dealer rotating;
// the first deal draws its dealer by high card): put back as it was built,
// or built afresh (`reuseTable`), the deals go the same. The clock is stepped
// until the score board shows the result. The human's seat is driven through
// its own click path. Each deal is checked as it ends: thirteen tricks, every
// card played once, the tens complete, only legal plays, the stake settled.
//
// With a trace stream, every deal is written as JSON lines (one object per
// line, in the order things happen): deal, hide, play, trump, return, trick
// and result records.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Settings.h"
#include "table/rules/BotLevel.h"
#include "table/rules/GameMode.h"

// How the human's seat picks the card it clicks.
enum class HumanDriver {
  // The card the computer strategies would choose for that seat when it is
  // clickable, else a random clickable card.
  Bot,
  // A random clickable card.
  Random,
  // The first clickable card in the hand's order. It draws nothing of its
  // own, so a deal resumed from its record goes on as it went.
  Steady,
};

// How the headless clock steps.
enum class FrameTiming {
  // Each frame goes to the next wake-up; while motions run it lasts at most
  // `frameStep` (and `readyStep` once a polled condition holds).
  Steady,
  // Long, uneven frames whatever is waiting, as on a loaded machine or behind
  // a stalled display: 0.05 to 0.8 s of game time, and one frame in four 0.8
  // to 3 s, drawn from the seed. Waits and motions then end in the same frame
  // in either order.
  Irregular,
};

struct SimulationConfig {
  int deals = 1;
  // Packs 1 to 4 (1 or 2: four seats, 3: six, 4: eight).
  int deckCount = 2;
  bool hasJoker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // How the computer players choose.
  Enums::BotLevel bots = Enums::BotLevel::Classic;
  int32_t stake = 500;
  // The balance at the start, and the one restored when it cannot pay the
  // stake before a deal.
  int64_t startCoins = 10000;
  uint64_t seed = 1;
  HumanDriver human = HumanDriver::Bot;
  // The longest headless frame while motions run (they step once a frame).
  // Waits on game time always end exactly on their wake-up.
  double frameStep = 1.0 / 8;
  // The longest frame after which a sequence whose condition already holds
  // goes on: the logic that polls conditions (a seat's turn ending on its
  // card) keeps the pace of a 60-frames-per-second device however long the
  // motion frames are.
  double readyStep = 1.0 / 60;
  FrameTiming frames = FrameTiming::Steady;
  // Every deal starts with the high-card draw for the dealer, as the first
  // deal of a run does (else the dealer rotates).
  bool drawEveryDeal = false;
  // Every deal after the first puts the table back as its scene built it
  // instead of building it again (the deals go the same either way).
  bool reuseTable = true;
  // Frames allowed for one deal before it counts as stalled.
  int maxFramesPerDeal = 100000;
  // The settings store played against; none: a fresh in-memory store.
  std::shared_ptr<engine::SettingsStore> store;
  // JSON lines of every deal; none: no trace (and nothing built for it).
  std::ostream* trace = nullptr;
  // Told about every deal that stalled or broke a check, one line each.
  std::function<void(const std::string&)> onError;
  // Called before every frame, before the human's seat clicks (tests: to act
  // on the table as a player could).
  std::function<void()> beforeFrame;
};

struct SimulationSummary {
  int deals = 0;
  // Team 1 is the human's team (even seats), team 2 the other.
  int team1Wins = 0;
  int team2Wins = 0;
  std::array<int, 2> mindikots{};
  // Deals before which the balance could not pay the stake and was restored
  // to the starting balance.
  int refills = 0;
  // Deals that stalled or broke a check.
  int errors = 0;
  // Wall-clock time of the deals.
  double seconds = 0;
  // Headless frames stepped, over all deals.
  int64_t frames = 0;
  // Deals played on the table put back as built (SimulationConfig::reuseTable).
  int tablesReused = 0;
  // The player's coins over the run (kept by the run on the plain rules): the
  // start, the stakes paid into the pots, what the results paid back, what the
  // refills added and what the stored range cut off; the end balance must be
  // what these add up to.
  struct Ledger {
    int64_t start = 0;
    int64_t staked = 0;
    int64_t paidBack = 0;
    int64_t refilled = 0;
    int64_t capped = 0;
    int64_t end = 0;
    bool conserved() const { return start + refilled - staked + paidBack - capped == end; }
  };
  Ledger coins;
};

// A run of deals at one table, with its own engine. While it lives it holds
// the settings store, the table configuration, the table's trace sink and the
// debug log's console switch; it puts back the ones in use before when it
// goes. One at a time.
class Simulation {
 public:
  explicit Simulation(const SimulationConfig& config);
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // Plays the next deal (refilling the balance first when it cannot pay the
  // stake). Returns false when the deal stalled or broke a check.
  bool playDeal();
  // The deals so far (seconds: the time spent in playDeal).
  const SimulationSummary& summary() const;

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

class Card;
// The card the human's seat would click now under `driver` in the scene that
// runs (none when the seat is not to act): the desktop's autoplay. Without a
// deal record it does not know that the seat answers its own opening of the
// hidden card, so it then falls back to a random clickable card. It leaves
// the generator as it found it: the player's choices draw nothing from the
// table's draws.
Card* AutoplayHumanClick(HumanDriver driver);

// Plays `config.deals` deals in one Simulation.
SimulationSummary RunSimulation(const SimulationConfig& config);
