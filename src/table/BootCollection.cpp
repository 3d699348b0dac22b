/*
 * Plays the stake collection as coroutines: one coin flight per seat, side by side, then the
 * stake's booking and the pot label. The flights only show the stake; the balance changes in
 * DealJournal::TakeStake, once the awaited flight is over.
 */
#include "table/BootCollection.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "motion/AnimationManager.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"

namespace bootcollection {

engine::Sequence CollectBootAmount(AnimationManager& anim) {
  const int n = Dealer::noOfPlayer;
  const int bet = BoardManager::betAmount;
  // These flights are started but not awaited. Each is timed alike, 0.5 s of rest and 0.9 s of
  // flight, so waiting for the last seat's flight covers the others.
  for (int i = 0; i < n - 1; ++i) anim.StartSequence(ShowBootCollectAnimation(anim, i, bet));
  engine::Sequence last = ShowBootCollectAnimation(anim, n - 1, bet);
  co_await std::move(last);
  co_await engine::WaitForEndOfFrame();
  DealJournal::TakeStake(bet);
  // Widened before multiplying: a bet of 1,000,000,000 at 4 seats makes 4,000,000,000, more than
  // an int32_t holds.
  if (BoardManager::instance && BoardManager::instance->betCoins)
    BoardManager::instance->betCoins->text = LocalizationManager::Number(int64_t(bet) * n);
}

engine::Sequence ShowBootCollectAnimation(AnimationManager& anim, int i, int coins) {
  if (!BoardManager::instance) co_return;
  auto& players = BoardManager::instance->Players;
  if (!anim.coinStackTemplate || i < 0 || i >= int(players.size())) co_return;
  engine::GameObject* stack =
      engine::GameObject::Instantiate(*anim.coinStackTemplate, players[std::size_t(i)]);
  if (auto* text = stack->GetComponentInChildren<engine::Text>(true))
    text->text = LocalizationManager::Number(coins);
  co_await engine::WaitForSeconds(0.5f);
  const engine::Vec3 pot = anim.coinsTransform ? anim.coinsTransform->position() : stack->position();
  co_await anim.TranslateTo(stack, pot, 0.9f, AnimationManager::MoveType::Time);
  engine::GameObject::Destroy(stack);
}

}  // namespace bootcollection
