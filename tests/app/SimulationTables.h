#pragma once
// The tables the simulator tests play at, and the run configuration of one.
#include <cstdint>
#include <string>

#include "scenes/Simulation.h"

namespace simtest {

struct Table {
  int packs;
  bool jokers;
  Enums::GameMode mode;
  HumanDriver human;
};

inline std::string name(const Table& t) {
  return "Packs" + std::to_string(t.packs) + (t.jokers ? "Jokers" : "NoJokers") +
         (t.mode == Enums::GameMode::Hide ? "Hide" : "Katte") +
         (t.human == HumanDriver::Bot ? "Bot" : "Random");
}

inline SimulationConfig configFor(const Table& t, int deals, uint64_t seed) {
  SimulationConfig c;
  c.deals = deals;
  c.deckCount = t.packs;
  c.hasJoker = t.jokers;
  c.mode = t.mode;
  c.human = t.human;
  c.seed = seed;
  return c;
}

}  // namespace simtest
