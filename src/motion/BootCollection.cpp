// The stake collection of AnimationManager (it reads the table's seats, stake
// and pot, and the player's balance).
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "motion/AnimationManager.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"

// Sends a coin stack from each seat to the pot, then takes the bet off the player's coins and
// shows the pot's total. All seats but the last run as sequences of their own; the last is
// awaited, so the balance changes after its stack has finished moving.
engine::Sequence AnimationManager::CollectBootAmount() {
  const int n = Dealer::noOfPlayer;
  const int bet = BoardManager::betAmount;
  for (int i = 0; i < n - 1; ++i) StartSequence(ShowBootCollectAnimation(i, bet));
  engine::Sequence last = ShowBootCollectAnimation(n - 1, bet);
  co_await std::move(last);
  co_await engine::WaitForEndOfFrame();
  UserPrefs::Coins = UserPrefs::Coins - int64_t(bet);
  // The total covers every seat: a bet of 50 with 4 players shows 200.
  if (BoardManager::instance && BoardManager::instance->betCoins)
    BoardManager::instance->betCoins->text = LocalizationManager::Number(int64_t(bet) * n);
}

engine::Sequence AnimationManager::ShowBootCollectAnimation(int i, int coins) {
  if (!BoardManager::instance) co_return;
  auto& players = BoardManager::instance->Players;
  if (!coinStackTemplate || i < 0 || i >= int(players.size())) co_return;
  engine::GameObject* stack = engine::GameObject::Instantiate(*coinStackTemplate, players[std::size_t(i)]);
  if (auto* text = stack->GetComponentInChildren<engine::Text>(true))
    text->text = LocalizationManager::Number(coins);
  co_await engine::WaitForSeconds(0.5f);
  // Without a pot object the target is the stack's own place, so it stays there for the same 0.9
  // seconds before removal.
  const engine::Vec3 pot = coinsTransform ? coinsTransform->position() : stack->position();
  co_await TranslateTo(stack, pot, 0.9f, MoveType::Time);
  engine::GameObject::Destroy(stack);
}
