#include "table/Card.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "table/BoardManager.h"
#include "table/CardModel.h"
#include "table/Player.h"
#include "table/rules/HumanRules.h"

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

void Card::setPlayable(bool playable) {
  const Rgba c = HumanRules::cardColour(playable);
  if (cardImage) cardImage->color = engine::Color(c.r, c.g, c.b, c.a);
  if (auto* button = GetComponent<engine::Button>()) button->interactable = playable;
}

bool Card::clickable() const {
  auto* button = GetComponent<engine::Button>();
  return button && button->interactable;
}
