#include "table/RandomPlayerManager.h"

#include "engine/Log.h"
#include "progress/UserDP.h"
#include "table/Dealer.h"
#include "table/rules/TableRules.h"

void RandomPlayerManager::Start() {
  playerNames = TableRules::splitPlayerNames(playerNamesString);
  const int bots = Dealer::noOfPlayer - 1;
  dp = TableRules::drawBotAvatars(bots, int(UserDP::avatars.size()));
  engine::Log::Write("dp.Length :" + std::to_string(bots));
}
