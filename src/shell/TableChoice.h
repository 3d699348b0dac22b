#pragma once
// The table the player chose in the menu: written by the menu, read by the
// card table when it is built (under its own names, `BoardManager::gameMode`,
// `BoardManager::betAmount`, `Dealer::deckCount` and `Dealer::hasJoker`, which
// refer to these), and how its computer players choose (`botLevel`, stored
// as the setting "BotLevel" by the menu). Lives for the whole run.
#include <cstdint>

#include "table/rules/BotLevel.h"
#include "table/rules/GameMode.h"

struct TableChoice {
  static inline Enums::GameMode gameMode = Enums::GameMode::Katte;
  static inline int32_t betAmount = 0;
  static inline int32_t deckCount = 2;
  static inline bool hasJoker = true;
  static inline Enums::BotLevel botLevel = Enums::BotLevel::Classic;
};
