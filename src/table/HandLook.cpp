#include "table/HandLook.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/ui/Widgets.h"
#include "table/Card.h"
#include "table/HandKeyboard.h"
#include "table/Player.h"

namespace {

// The seat may click a card now: to play it, or as dealer to hide it.
bool toAct(const Player& seat) { return seat.isMyTurn() && (!seat.isPlayed || seat.hideCard); }

}  // namespace

bool HandLook::covered() const {
  return std::any_of(covers.begin(), covers.end(), [](const engine::GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    const auto* group = g->GetComponent<engine::CanvasGroup>();
    return !group || !group->enabled() || group->alpha > 0.01f;
  });
}

float HandLook::liftOf(const Card* card) const {
  const auto it = lifts_.find(card);
  return it == lifts_.end() ? 0.0f : it->second;
}

Card* HandLook::cardUnderPointer(const Player& seat) const {
  // A finger that has left the screen rests on no card.
  if (engine::Input::pointerLifted()) return nullptr;
  const engine::Vec2 p = engine::Input::pointerPosition();
  // Later cards lie on top. A raised card still answers over the place it
  // was raised from, so it does not drop back under a resting pointer.
  for (auto it = seat.handCards.rbegin(); it != seat.handCards.rend(); ++it) {
    Card* card = *it;
    if (!card->clickable()) continue;
    const engine::GameObject* g = card->gameObject();
    const engine::Vec3 local = g->localToWorld().inverse().apply({p.x, p.y, 0});
    const engine::Vec2 size = g->rectSize();
    const float left = -g->pivot.x * size.x, bottom = -g->pivot.y * size.y;
    const float lift = liftOf(card) / std::max(g->localScale.y, 1e-3f);
    if (local.x >= left && local.x <= left + size.x && local.y >= bottom - lift && local.y <= bottom + size.y)
      return card;
  }
  return nullptr;
}

void HandLook::Update() {
  const Player* seat = GetComponent<Player>();
  if (!seat) return;
  const bool shade = covered();
  const bool acting = !shade && toAct(*seat);
  if (turnLabel) turnLabel->SetActive(toAct(*seat));
  pointed_ = acting ? cardUnderPointer(*seat) : nullptr;
  const HandKeyboard* keys = GetComponent<HandKeyboard>();
  const Card* focused = acting && keys ? keys->focused() : nullptr;

  // Cards that left the hand keep whatever raise they had: their flight to
  // the trick moves them by their world position.
  std::erase_if(lifts_, [seat](const auto& entry) {
    return std::find(seat->handCards.begin(), seat->handCards.end(), entry.first) == seat->handCards.end();
  });
  for (Card* card : seat->handCards) {
    float want = 0;
    if (acting && card->clickable()) {
      want = kPlayableLift;
      if (card == pointed_ || card == focused) want += kPointedLift;
    }
    float& now = lifts_[card];
    if (want != now) {
      card->gameObject()->localPosition.y += want - now;
      now = want;
    }
    card->setShaded(shade);
  }
  // The keyboard's halo follows its card up.
  if (focused && keys->marker && keys->marker->activeSelf())
    keys->marker->setPosition(focused->gameObject()->worldPointOfRect({0.5f, 0.5f}));
}

void HandLook::OnCloned(const engine::CloneMap& map) {
  map.remap(turnLabel);
  map.remap(covers);
}
