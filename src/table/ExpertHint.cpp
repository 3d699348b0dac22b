/*
 * Keeps at most one hint for the human seat's current turn and draws the mark over the suggested
 * card. Ask takes the hand and starts the expert, show turns the answer into a card of the hand,
 * and Update places the marker, frame and text plate around it. The turn key ties the ask and the
 * mark to their turn; once it differs, clear drops both, and a late answer with them.
 */
#include "table/ExpertHint.h"

#include <algorithm>
#include <array>

#include "engine/Input.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Player.h"
#include "table/TableSight.h"

bool ExpertHint::canAsk() const {
  const Player* seat = Player::instance;
  if (!seat || !seat->acting() || seat->isPlayed || seat->handCards.empty()) return false;
  return std::none_of(covers.begin(), covers.end(),
                      [](const engine::GameObject* g) { return g && g->activeSelf(); });
}

int ExpertHint::turnKey() const {
  const BoardManager* board = BoardManager::instance;
  const Player* seat = Player::instance;
  if (!board || !seat) return -1;
  // Packs three counts into one number: 3 tricks done, 2 cards in the trick and 10 in hand give (3
  // * 16 + 2) * 32 + 10 = 1610. Keys stay distinct while a trick has fewer than 16 cards and a
  // hand fewer than 32.
  return (board->handsPlayed * 16 + int(board->currentTrick.size())) * 32 + int(seat->handCards.size());
}

void ExpertHint::Ask() {
  if (!canAsk()) return;
  const Player* seat = Player::instance;
  // If the last answer matched no clickable card, both are empty and the player may ask again on
  // the same turn.
  if (askedTurn_ == turnKey() && (ask_ || marked_)) return;  // asked already on this turn
  clear();
  std::array<const CardValue*, 16> hand{};
  std::size_t n = 0;
  for (const Card* c : seat->handCards)
    if (n < hand.size()) hand[n++] = c->CV;
  const CardValue* hidden = seat->hiddenCard ? seat->hiddenCard->GetComponent<Card>()->CV : nullptr;
  askedTurn_ = turnKey();
  ask_ = expertadvice::Ask(tablesight::Of(seat->playerId, std::span(hand.data(), n), hidden),
                           expertadvice::Question::Play);
  // Headless, the answer is in at once.
  if (ask_->ready()) show();
}

void ExpertHint::clear() {
  ask_.reset();
  marked_ = nullptr;
  reason_ = bots::ExpertReason::OnlyCard;
  askedTurn_ = -1;
  if (marker) marker->SetActive(false);
  if (markerEdge) markerEdge->SetActive(false);
  if (reasonPlate) reasonPlate->SetActive(false);
}

void ExpertHint::show() {
  // Copied before the reset, which may free the ExpertAsk that holds the answer.
  const bots::ExpertDecision answer = ask_->answer();
  ask_.reset();
  const Player* seat = Player::instance;
  marked_ = nullptr;
  if (!seat) return;
  // The card of that value the player may click now.
  for (Card* c : seat->handCards)
    if (answer.hasCard && *c->CV == answer.card && c->clickable()) {
      // Values are compared, not pointers, so of two equal cards the first clickable one is
      // marked.
      marked_ = c;
      break;
    }
  if (!marked_) return;
  reason_ = answer.reason;
  if (reasonText) reasonText->text = LocalizationManager::Say(bots::ExpertReasonKey(answer.reason));
}

void ExpertHint::Update() {
  const bool can = canAsk();
  if (button) button->interactable = can;
  // After clear the stored key is -1, which differs from any real turn, but then nothing is left
  // to drop. On a new turn the code goes on, so H can ask in the same frame.
  if (!can || askedTurn_ != turnKey()) {
    if (ask_ || marked_) clear();
    if (!can) return;
  }
  if (engine::Input::GetKeyDown(engine::Key::H)) Ask();
  if (ask_ && ask_->ready()) show();
  if (!marked_) return;
  const engine::GameObject* g = marked_->gameObject();
  // Measured anew each frame, because HandLook may raise or lower the card while it is marked.
  const engine::Vec3 at = g->worldPointOfRect({0.5f, 0.5f});
  if (marker) {
    marker->setSize(g->rectSize() + kMarkerMargin);
    marker->setPosition(at);
    marker->SetActive(true);
  }
  if (markerEdge && markerEdge->childCount() >= 4) {
    const engine::Vec2 size = g->rectSize() + kEdgeMargin;
    markerEdge->setSize(size);
    markerEdge->setPosition(at);
    const float w = kEdgeWidth;
    const engine::Vec2 bars[4] = {{size.x, w}, {size.x, w}, {w, size.y}, {w, size.y}};
    // The bars lie inside the frame's edge, given centred pivots: at height 164 and width 7 the
    // top bar sits at 78.5 and its outer edge at 82, half the height.
    const engine::Vec3 places[4] = {{0, (size.y - w) / 2, 0},
                                    {0, -(size.y - w) / 2, 0},
                                    {-(size.x - w) / 2, 0, 0},
                                    {(size.x - w) / 2, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
      engine::GameObject* bar = markerEdge->child(i);
      bar->setSize(bars[i]);
      bar->localPosition = places[i];
    }
    markerEdge->SetActive(true);
  }
  if (reasonPlate) {
    reasonPlate->setPosition(g->worldPointOfRect({0.5f, 1.0f}) + engine::Vec3{0, 44, 0});
    reasonPlate->SetActive(true);
  }
}

void ExpertHint::OnCloned(const engine::CloneMap& map) {
  map.remap(button);
  map.remap(marker);
  map.remap(markerEdge);
  map.remap(reasonPlate);
  map.remap(reasonText);
  for (engine::GameObject*& g : covers) map.remap(g);
}
