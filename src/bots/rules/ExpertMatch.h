#pragma once
// Duplicate deals between an expert team and a classic one. Each pair is one
// seeded deal played twice with the same hands and the same dealer: first the
// expert team holds the odd seats' cards, then the even seats'. What one
// side's cards are worth cancels out over the pair, so the share of deals the
// expert team wins measures the play alone.
#include <array>
#include <cstdint>
#include <vector>

#include "bots/rules/ExpertPlayer.h"
#include "table/rules/GameMode.h"

namespace bots {

struct MatchTable {
  int deckCount = 1;
  bool hasJoker = false;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // The expert team has one expert seat and classic partners (mixed), or
  // experts in every seat.
  bool mixed = false;
  ExpertBudget budget;
};

// One deal of a pair, from the expert team's side.
struct MatchDeal {
  bool expertWon = false;
  int expertTens = 0;
  int totalTens = 0;
  int expertTricks = 0;
  // The deal as dealt: the dealer and a fingerprint of the stock's order, the
  // same for both deals of a pair.
  int dealer = 0;
  uint64_t stockPrint = 0;
};

struct MatchPair {
  std::array<MatchDeal, 2> deals;
  // Milliseconds of every expert choice, and the playouts they ran.
  std::vector<float> moveMs;
  int64_t playouts = 0;
};

// The seed pair `pair` (from 1) of a run with seed `runSeed` draws from.
uint64_t MatchPairSeed(uint64_t runSeed, int pair);
// Plays one pair from its seed (the same pair whatever thread plays it).
MatchPair PlayMatchPair(const MatchTable& table, uint64_t pairSeed);
// One deal of it: the expert team sits on the odd seats (team 1) or the even
// ones (team 0). `moveMs` and `playouts` collect the expert choices' cost.
MatchDeal PlayMatchDeal(const MatchTable& table, uint64_t pairSeed, int expertTeam, std::vector<float>* moveMs,
                        int64_t* playouts);

// The run's figures: shares with the 95 % interval of the deal share, taken
// over pairs (each pair one independent measure).
struct MatchSummary {
  int pairs = 0;
  double dealShare = 0;
  double ciLow = 0;
  double ciHigh = 0;
  double tenShare = 0;
  double coinShare = 0;
  double medianMoveMs = 0;
  double p99MoveMs = 0;
  double playoutsPerMove = 0;
  int64_t moves = 0;
};

class MatchTally {
 public:
  void add(const MatchPair& pair);
  MatchSummary summary() const;

 private:
  int pairs_ = 0;
  double sum_ = 0;
  double sumSq_ = 0;
  int64_t tens_ = 0;
  int64_t totalTens_ = 0;
  int64_t playouts_ = 0;
  std::vector<float> moveMs_;
};

}  // namespace bots
