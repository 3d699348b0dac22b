#pragma once
// The table the window tests play at: two packs with jokers, katte, a stake of
// 500 on 10,000 coins, and seat 2 dealing and leading, so the human follows
// (and has greyed cards on some turn). The same seed gives the same deal.
#include <cstdint>

#include "engine/Random.h"
#include "progress/UserPrefs.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"

namespace sdltest {

inline void PrepareFollowingTable(uint64_t seed = 21) {
  UserPrefs::Coins = 10000;
  Dealer::deckCount = 2;
  Dealer::hasJoker = true;
  Dealer::dealerPlyayerId = 1;
  BoardManager::gameMode = Enums::GameMode::Katte;
  BoardManager::betAmount = 500;
  engine::Random::seed(seed);
}

}  // namespace sdltest
