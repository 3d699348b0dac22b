#include "table/RandomPlayerManager.h"

#include "engine/Log.h"
#include "progress/UserDP.h"
#include "table/Dealer.h"
#include "table/rules/TableRules.h"

void RandomPlayerManager::Start() {
  // The table is the same deal after deal: split it again only when it changed.
  if (playerNames.empty() || playerNamesString != splitFrom_) {
    playerNames = TableRules::splitPlayerNames(playerNamesString);
    splitFrom_ = playerNamesString;
  }
  const int bots = Dealer::noOfPlayer - 1;
  dp = TableRules::drawBotAvatars(bots, int(UserDP::avatars.size()));
  if (engine::Log::HasReceivers()) engine::Log::Write("dp.Length :" + std::to_string(bots));
}
