#pragma once
// The human's seat driven as a quick player would: when it is to act, it
// clicks its first clickable card.
#include "table/Card.h"
#include "table/Player.h"

namespace testsupport {

// Clicks the human's first clickable card when it is to act; true when it did.
inline bool PlayFirstClickableCard() {
  Player* p = Player::instance;
  if (!p || !p->isMyTurn() || (p->isPlayed && !p->hideCard)) return false;
  for (Card* c : p->handCards)
    if (c->clickable()) {
      c->OnCardClick();
      return true;
    }
  return false;
}

}  // namespace testsupport
