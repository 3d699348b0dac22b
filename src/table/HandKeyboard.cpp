#include "table/HandKeyboard.h"

#include <vector>

#include "engine/Input.h"
#include "table/Card.h"
#include "table/HandLook.h"
#include "table/Player.h"

namespace {

// The cards a click would play (or hide) now; none while the seat is not to act.
std::vector<Card*> clickableCards() {
  std::vector<Card*> out;
  Player* p = Player::instance;
  if (!p || !p->isMyTurn() || (p->isPlayed && !p->hideCard)) return out;
  for (Card* c : p->handCards)
    if (c->clickable()) out.push_back(c);
  return out;
}

}  // namespace

Card* HandKeyboard::focused() const {
  if (!keyboardInUse_ || focus_ < 0) return nullptr;
  const auto cards = clickableCards();
  return focus_ < int(cards.size()) ? cards[std::size_t(focus_)] : nullptr;
}

void HandKeyboard::place(Card* card) {
  if (!marker) return;
  if (!card) {
    marker->SetActive(false);
    return;
  }
  // Behind the hand: the halo shows around the chosen card, which stands
  // raised above its neighbours.
  const engine::GameObject* g = card->gameObject();
  marker->setSize(g->rectSize() + kMarkerMargin);
  marker->setPosition(g->worldPointOfRect({0.5f, 0.5f}));
  marker->SetActive(true);
}

void HandKeyboard::Update() {
  using engine::Input;
  using engine::Key;
  // A mouse click hands control back to the pointer.
  if (Input::pointerDown()) keyboardInUse_ = false;
  // Nothing is chosen or played under the in-game menu or the quit prompt.
  if (const HandLook* look = GetComponent<HandLook>(); look && look->covered()) {
    place(nullptr);
    return;
  }
  const auto cards = clickableCards();
  const int n = int(cards.size());
  const bool left = Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Up);
  const bool right =
      Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Tab);
  const bool play = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space);
  if (left || right || play) keyboardInUse_ = true;
  if (n == 0 || !keyboardInUse_) {
    place(nullptr);
    return;
  }
  if (focus_ < 0 || focus_ >= n)
    focus_ = right || play ? 0 : n - 1;
  else if (left)
    focus_ = (focus_ + n - 1) % n;
  else if (right)
    focus_ = (focus_ + 1) % n;
  Card* card = cards[std::size_t(focus_)];
  if (play) {
    place(nullptr);
    card->OnCardClick();
    return;
  }
  place(card);
}
