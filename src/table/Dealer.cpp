/*
 * Deals a fresh deck from the board, card by card in dealing order, and shows each card as a
 * face-down object flying from the stock to its seat. The hands receive pointers to the deck's
 * card values; the flying objects are only for show and are destroyed. When all cards are out, the
 * dealer's seat gets the first turn and OnCardDealt tells the listeners.
 */
#include "table/Dealer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "motion/AnimationManager.h"
#include "shell/SoundManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Player.h"
#include "table/SeatRecord.h"
#include "table/TableLinks.h"
#include "table/TableSeat.h"
#include "table/TableTrace.h"
#include "table/rules/Deck.h"
#include "table/rules/TableRules.h"

// A key has at most one listener: adding again replaces the old one and puts it last, so
// subscribing twice does not cause two calls.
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
  // Both numbers are taken from the same shape, so the deck count and the seat count fit each
  // other.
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
  constexpr std::string_view step = "Dealer.handOfSeat";
  // The human has the highest seat id: at a table of 4, seat 4 is the Player, and seats 1 to 3 are
  // looked up in the board's list.
  if (seatId == noOfPlayer) {
    Player* human = tablelinks::need<Player>("Player", step);
    return human ? human->handTransform : nullptr;
  }
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", step);
  TableSeat* seat = board ? tablelinks::seatOf(board->Players, seatId, step) : nullptr;
  return seat ? seat->handTransform : nullptr;
}

engine::Sequence Dealer::DistributeToAll() {
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Dealer.DistributeToAll");
  if (!board) co_return;
  deck = &board->newDeck(deckCount, hasJoker);
  if (TableTrace* trace = TableTrace::sink()) trace->stockShuffled(deck->cardValuesList());
  // Lies at the stock throughout the dealing, so the pile does not look empty between flights.
  engine::GameObject* stockCard = createCard();
  co_await dealCards();
  engine::GameObject::Destroy(stockCard);
}

engine::Sequence Dealer::dealCards() {
  co_await engine::WaitForSeconds(1.5f);
  constexpr std::string_view step = "Dealer.dealCards";
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", step);
  Player* human = tablelinks::need<Player>("Player", step);
  AnimationManager* anim = tablelinks::need<AnimationManager>("AnimationManager", step);
  // Checked before the first card leaves the deck. The listeners are not told, so a table lacking
  // one of these does not go on to play.
  if (!board || !human || !anim) co_return;
  const std::vector<int> order = TableRules::dealingOrder(dealerPlyayerId, noOfPlayer);
  // When no one watches, one card makes every flight from the stock: no one
  // sees the cards come and go, and each flight takes its time all the same.
  const bool unwatched = engine::Engine::current().unwatched();
  engine::GameObject* flyer = nullptr;
  for (int seat : order) {
    TableSeat* bot = seat == noOfPlayer ? nullptr : tablelinks::seatOf(board->Players, seat, step);
    if (seat != noOfPlayer && !bot) co_return;
    CardValue* cv = deck->dealCardValue();
    // The hand gets its card before the flight starts, so what a seat holds does not depend on the
    // animation.
    if (bot)
      bot->addCard(cv);
    else
      human->addCard(cv);
    SoundManager::PlayEffect(Enums::Sound::CardDeal2);
    engine::GameObject* flying = flyer ? flyer : createCard();
    // A reused card ended its last flight at a seat and has to start from the stock again.
    flying->localPosition = engine::Vec3::zero();
    engine::GameObject* target = handOfSeat(seat);
    // Without a hand to fly to, the card's own position is the target and it stays where it is.
    const engine::Vec3 to = target ? target->position() : flying->position();
    co_await anim->TranslateDealerCardTo(flying, to, 0.08f, AnimationManager::MoveType::Time);
    if (unwatched && !flying->destroyed())
      flyer = flying;
    else
      engine::GameObject::Destroy(flying);
  }
  if (flyer) engine::GameObject::Destroy(flyer);
  // The turn and the trick leader are set before OnCardDealt goes out, so its listeners already
  // find the seat that leads.
  board->currentTurn = dealerPlyayerId;
  if (SeatRecord* record = tablelinks::need<SeatRecord>("SeatRecord", step))
    record->trickLeader(dealerPlyayerId);
  co_await engine::WaitForSeconds(0.2f);
  OnCardDealt.Invoke();
}
