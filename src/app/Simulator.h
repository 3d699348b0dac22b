#pragma once
// Whole deals played headless in the real game scene: the scene "Game" is
// loaded afresh for every deal (the dealer rotating from deal to deal, as at
// a table), the human's seat plays a random legal card on each of its turns,
// and the clock is stepped until the deal's result is shown.
#include <cstdint>

#include "table/rules/GameMode.h"

struct SimulationConfig {
  int deals = 1;
  int deckCount = 2;
  bool hasJoker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  int32_t betAmount = 500;
  uint64_t seed = 1;
  // Headless frames allowed for one deal before it counts as stalled.
  int maxStepsPerDeal = 200000;
};

struct SimulationSummary {
  int deals = 0;
  // Team 1 is the human's team (even seats), team 2 the other.
  int team1Wins = 0;
  int team2Wins = 0;
  int mindikots = 0;
  // Deals before which the balance could not pay the stake and was topped
  // up to the starting coins.
  int refills = 0;
  // Deals that reached no result within the step bound.
  int stalled = 0;
};

// Plays `config.deals` deals with its own engine and an in-memory settings
// store (the stored settings in use are restored afterwards). The first deal
// draws its dealer by high card.
SimulationSummary SimulateDeals(const SimulationConfig& config);
