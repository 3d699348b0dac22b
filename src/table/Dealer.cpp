#include "table/Dealer.h"

#include <algorithm>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "engine/GameObject.h"
#include "motion/AnimationManager.h"
#include "shell/SoundManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Player.h"
#include "table/TableTrace.h"
#include "table/rules/Deck.h"
#include "table/rules/TableRules.h"

void CardDealtEvent::add(const void* key, std::function<void()> fn) {
  remove(key);
  listeners_.emplace_back(key, std::move(fn));
}

void CardDealtEvent::remove(const void* key) {
  std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

void CardDealtEvent::Invoke() const {
  const auto copy = listeners_;  // listeners may join or leave meanwhile
  for (const auto& l : copy) l.second();
}

void Dealer::Awake() {
  if (!MakeSingleton(this)) return;
  const TableRules::TableShape shape = TableRules::tableShape(deckCount);
  deckCount = shape.deckCount;
  noOfPlayer = shape.noOfPlayer;
}

engine::GameObject* Dealer::createCard() {
  engine::GameObject* g = engine::GameObject::Instantiate(*cardTemplate, deckTransform);
  g->localPosition = engine::Vec3::zero();
  g->localScale = engine::Vec3::one();
  if (auto* card = g->GetComponent<Card>()) {
    card->isFaceUp = false;
    card->ShowCard();
    if (engine::Button* button = card->button()) button->interactable = false;
  } else if (auto* button = g->GetComponent<engine::Button>()) {
    button->interactable = false;
  }
  return g;
}

engine::GameObject* Dealer::handOfSeat(int seatId) {
  if (seatId == noOfPlayer) return Player::instance ? Player::instance->handTransform : nullptr;
  auto& players = BoardManager::instance->Players;
  if (seatId < 1 || seatId > int(players.size())) return nullptr;
  Bot* bot = players[std::size_t(seatId - 1)]->GetComponent<Bot>();
  return bot ? bot->handTransform : nullptr;
}

engine::Sequence Dealer::DistributeToAll() {
  deck = &BoardManager::instance->newDeck(deckCount, hasJoker);
  if (TableTrace* trace = TableTrace::sink()) trace->stockShuffled(deck->cardValuesList());
  engine::GameObject* stockCard = createCard();
  co_await dealCards();
  engine::GameObject::Destroy(stockCard);
}

engine::Sequence Dealer::dealCards() {
  co_await engine::WaitForSeconds(1.5f);
  BoardManager* board = BoardManager::instance;
  const std::vector<int> order = TableRules::dealingOrder(dealerPlyayerId, noOfPlayer);
  for (int seat : order) {
    CardValue* cv = deck->dealCardValue();
    if (seat == noOfPlayer)
      Player::instance->addCard(cv);
    else
      board->Players[std::size_t(seat - 1)]->GetComponent<Bot>()->addCard(cv);
    SoundManager::PlayEffect(Enums::Sound::CardDeal2);
    engine::GameObject* flying = createCard();
    engine::GameObject* target = handOfSeat(seat);
    const engine::Vec3 to = target ? target->position() : flying->position();
    co_await AnimationManager::instance->TranslateDealerCardTo(flying, to, 0.08f,
                                                               AnimationManager::MoveType::Time);
    engine::GameObject::Destroy(flying);
  }
  board->currentTurn = dealerPlyayerId;
  BotHelper::instance->knowledge.firstPid = dealerPlyayerId;
  co_await engine::WaitForSeconds(0.2f);
  OnCardDealt.Invoke();
}
