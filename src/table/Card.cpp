/*
 * Keeps a card object's picture, tint and button in step with its value and state. A click only
 * passes the object on to the human Player, which decides what it means.
 */
#include "table/Card.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "table/BoardManager.h"
#include "table/CardModel.h"
#include "table/Player.h"

bool Card::isHakam() const { return CV->isHakam(BoardManager::instance ? BoardManager::instance->Hakam : 0); }

void Card::ShowCard() {
  if (!cardImage || !CardModel::instance) return;
  cardImage->sprite = isFaceUp && CV ? CardModel::instance->getCardFace(CV->Suit, CV->Rank)
                                     : CardModel::instance->getCardBack();
}

void Card::OnCardClick() {
  engine::Log::Write("User Clicked Card");
  if (Player::instance) Player::instance->OnCardClick(gameObject());
}

// Only a found Button is kept; while there is none, each call looks again.
engine::Button* Card::button() const {
  if (!button_) button_ = GetComponent<engine::Button>();
  return button_;
}

void Card::setPlayable(bool playable) {
  playable_ = playable;
  if (engine::Button* b = button()) b->interactable = playable;
  applyLook();
}

void Card::setShaded(bool shaded) {
  if (shaded == shaded_) return;
  shaded_ = shaded;
  applyLook();
}

void Card::applyLook() {
  const engine::Color c = cardColour(playable_);
  // Shading multiplies the playable look: a locked card goes from 0.706 to about 0.318 per
  // channel, while alpha stays.
  const float k = shaded_ ? kShade : 1.0f;
  if (cardImage) cardImage->color = engine::Color(c.r * k, c.g * k, c.b * k, c.a);
}

// Asks the Button, not playable_, because the Dealer switches the Button off directly.
bool Card::clickable() const {
  const engine::Button* b = button();
  return b && b->interactable;
}
