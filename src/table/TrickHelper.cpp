/*
 * Keeps the trick area in step with the trick in play. addCardToTricksHand flags a seat's card as
 * landed, and Update works out the marker, name tags and caption afresh from those flags and the
 * board's current trick. showTrickWinner only stores the decided seat, which Update announces once
 * the last card lies in its slot. clearTrick resets flags and decision for the next trick.
 */
#include "table/TrickHelper.h"

#include "engine/GameObject.h"
#include "progress/Constants.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/TableSeat.h"
#include "table/rules/TrickRules.h"

namespace {

void setLabel(engine::GameObject* holder, const std::string& value) {
  if (!holder) return;
  if (auto* label = holder->GetComponentInChildren<engine::Text>(true); label && label->text != value)
    label->text = value;
}

}  // namespace

void TrickHelper::addCardToTricksHand(engine::GameObject* g, int pId) {
  if (!g || pId < 1 || pId > int(trickCards.size())) return;
  if (pId % 2 == 1)
    if (auto* card = g->GetComponent<Card>(); card && card->cardImage)
      card->cardImage->color = enemyCardColor;
  g->SetParent(trickCards[std::size_t(pId - 1)], false);
  g->setSize({Constants::trickCardSize.x, Constants::trickCardSize.y});
  g->localPosition = engine::Vec3::zero();
  g->localRotation = engine::Quat::identity();
  // Sizes the flags if they do not match the slots yet; flags already set are kept.
  landed_.resize(trickCards.size(), false);
  landed_[std::size_t(pId - 1)] = true;
  // A card's flight raises its slot over the others: the names and the
  // caption go back on top.
  for (engine::GameObject* tag : seatTags)
    if (tag) tag->SetAsLastSibling();
  if (winnerCaption) winnerCaption->SetAsLastSibling();
}

void TrickHelper::clearTrick() {
  for (engine::GameObject* slot : trickCards)
    if (slot && slot->childCount() > 0) engine::GameObject::Destroy(slot->child(0));
  // With the flags down, holdsLandedCard answers false at once, whether or not a slot still has
  // its child.
  landed_.assign(trickCards.size(), false);
  decidedWinner_ = 0;
}

bool TrickHelper::holdsLandedCard(int pId) const {
  if (pId < 1 || pId > int(trickCards.size()) || pId > int(landed_.size())) return false;
  engine::GameObject* slot = trickCards[std::size_t(pId - 1)];
  // Both are needed: the flag says the flight is over, the child that the card is still there.
  return landed_[std::size_t(pId - 1)] && slot && slot->childCount() > 0;
}

std::string TrickHelper::seatName(int pId) {
  BoardManager* board = BoardManager::instance;
  if (!board || pId < 1 || pId > int(board->Players.size())) return {};
  engine::Text* plate = nullptr;
  // The human sits last, so the highest id reads Player's name plate and lower ids read the bot's.
  if (pId == int(board->Players.size())) {
    if (Player::instance) plate = Player::instance->playerName;
    // A player without a name is "You".
    if (!plate || plate->text.empty()) return LocalizationManager::Say("you");
  } else if (engine::GameObject* seat = board->Players[std::size_t(pId - 1)]) {
    if (TableSeat* bot = seat->GetComponent<TableSeat>()) plate = bot->playerName;
  }
  return plate ? plate->text : std::string();
}

void TrickHelper::Update() {
  // Only cards that have landed count: a card still flying to its slot is
  // marked once it lies there.
  BoardManager* board = BoardManager::instance;
  std::vector<Move> landed;
  if (board)
    for (const Move& move : board->currentTrick)
      if (holdsLandedCard(move.playerID)) landed.push_back(move);
  // With no board the list is empty and the trump is passed as 0.
  markedSeat_ = TrickRules::getTrickWinner(landed, board ? board->Hakam : 0, Dealer::hasJoker);
  if (winnerMarker) {
    winnerMarker->SetActive(markedSeat_ != 0);
    // The winner is picked from landed moves, whose seats all passed holdsLandedCard, so the slot
    // at this index exists.
    if (markedSeat_ != 0)
      winnerMarker->localPosition = trickCards[std::size_t(markedSeat_ - 1)]->localPosition;
  }
  for (size_t i = 0; i < seatTags.size(); ++i) {
    engine::GameObject* tag = seatTags[i];
    if (!tag) continue;
    const bool shown = holdsLandedCard(int(i) + 1);
    tag->SetActive(shown);
    if (shown) setLabel(tag, seatName(int(i) + 1));
  }
  // Compares landed cards with moves made: with four moves and three cards landed the trick is not
  // complete, and the caption waits for the fourth even if the winner is already decided.
  const bool complete = board && !board->currentTrick.empty() && landed.size() == board->currentTrick.size();
  announced_ = decidedWinner_ != 0 && complete ? decidedWinner_ : 0;
  if (winnerCaption) {
    winnerCaption->SetActive(announced_ != 0);
    if (announced_ != 0)
      setLabel(winnerCaption, LocalizationManager::Format("trick_taken_by", {seatName(announced_)}));
  }
}
