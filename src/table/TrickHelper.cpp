#include "table/TrickHelper.h"

#include "engine/GameObject.h"
#include "progress/Constants.h"
#include "table/Card.h"

void TrickHelper::addCardToTricksHand(engine::GameObject* g, int pId) {
  if (!g || pId < 1 || pId > int(trickCards.size())) return;
  if (pId % 2 == 1)
    if (auto* card = g->GetComponent<Card>(); card && card->cardImage)
      card->cardImage->color = enemyCardColor;
  g->SetParent(trickCards[std::size_t(pId - 1)], false);
  g->setSize({Constants::trickCardSize.x, Constants::trickCardSize.y});
  g->localPosition = engine::Vec3::zero();
  g->localRotation = engine::Quat::identity();
}

void TrickHelper::clearTrick() {
  for (engine::GameObject* slot : trickCards)
    if (slot && slot->childCount() > 0) engine::GameObject::Destroy(slot->child(0));
}
