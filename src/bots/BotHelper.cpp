/*
 * Bridges the live table and the plain record: trump, seat count and trick state are read from the
 * board and dealer and handed to the strategies.
 */
#include "bots/BotHelper.h"

#include "table/BoardManager.h"
#include "table/Dealer.h"

bool BotHelper::isKape(int suit, int pId) const {
  return knowledge.isKape(suit, pId, BoardManager::instance ? BoardManager::instance->Hakam : 0);
}

void BotHelper::Start() {
  // The leader is carried across setUp, so one told before Start is kept.
  const int32_t firstPid = knowledge.firstPid;
  knowledge.setUp(Dealer::noOfPlayer);
  knowledge.firstPid = firstPid;
}

// The view borrows the hand, remaining cards and knowledge, so these must outlive it.
bots::BotView BotHelper::viewFor(int playerId, std::span<CardValue* const> hand,
                                 const CardValue* hiddenCard) {
  const BoardManager* board = BoardManager::instance;
  bots::BotView view;
  view.playerId = playerId;
  view.hand = hand;
  view.Hakam = board->Hakam;
  view.hasJoker = Dealer::hasJoker;
  view.gameMode = BoardManager::gameMode;
  view.trick = board->currentTrick;
  view.remaining = &board->remainingCards;
  view.helper = &instance->knowledge;
  view.handsPlayed = board->handsPlayed;
  view.hideCardPlayer = board->hideCardPlayer;
  view.hiddenCard = hiddenCard;
  return view;
}
