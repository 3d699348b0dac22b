#include "bots/BotHelper.h"

#include "table/BoardManager.h"
#include "table/Dealer.h"

bool BotHelper::isKape(int suit, int pId) const {
  return knowledge.isKape(suit, pId, BoardManager::instance ? BoardManager::instance->Hakam : 0);
}

void BotHelper::Start() {
  const int32_t firstPid = knowledge.firstPid;
  knowledge.setUp(Dealer::noOfPlayer);
  knowledge.firstPid = firstPid;
}
