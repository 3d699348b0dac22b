#pragma once
// The stake collection at the start of a deal, with the motion routines of
// AnimationManager: a coin stack showing the stake rises at every seat and
// flies to the pot (the last flight is awaited, the others run on the
// manager); then the player's coins fall by the stake once and the pot label
// shows the stake times the seats. The stack and the pot are the manager's
// coinStackTemplate and coinsTransform.
#include "engine/Sequence.h"

class AnimationManager;

namespace bootcollection {

engine::Sequence CollectBootAmount(AnimationManager& anim);
// The coin flight of seat index i (seat id i + 1) showing `coins`.
engine::Sequence ShowBootCollectAnimation(AnimationManager& anim, int i, int coins);

}  // namespace bootcollection
