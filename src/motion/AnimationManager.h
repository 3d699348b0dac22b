#pragma once
// The table's shared motion routines: timed moves, turns and scalings of scene
// objects, each a sequence that the caller starts or awaits.
//
//   auto* anim = AnimationManager::instance;
//   co_await anim->TranslateDealerCardTo(card, slot->position(), 0.5f, AnimationManager::MoveType::Time);
//
// Timing: a motion counts the frame time of every frame after the one it was
// started in (that frame's time had passed before it began) and steps at the
// end of each frame. A move or turn writes its exact end value in the frame in
// which its progress reaches 1 and ends in the next frame.
//
// A motion that cannot take time (a duration or speed of 0 or below, infinite
// or NaN; a speed move over no distance) sets its end value at once and ends
// without waiting.
//
// Several motions may run on one object at once (a card moves and turns). A
// motion stops quietly when its object is destroyed while it runs, whoever
// owns the sequence; to notice that, it puts a small watcher component on the
// object. Nothing else stops one early.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"

class AnimationManager : public engine::Component, public engine::Singleton<AnimationManager> {
 public:
  enum class MoveType {
    Time = 0,   // the value is a duration in seconds
    Speed = 1,  // the value is a speed in world units per second
  };

  // Scene settings the table's stake collection moves with: the coin stack
  // cloned for each seat's stake (with a text child showing the amount), and
  // the pot where the stakes are collected.
  engine::GameObject* coinStackTemplate = nullptr;
  engine::GameObject* coinsTransform = nullptr;

  AnimationManager() = default;
  AnimationManager(const AnimationManager& o);

  // Moves the object's world position from where it is when the sequence
  // starts to endPos, smoothly started and stopped (smooth-step).
  engine::Sequence TranslateTo(engine::GameObject* thisTransform, engine::Vec3 endPos, float value,
                               MoveType moveType);
  // The same motion, used for dealt and played cards.
  engine::Sequence TranslateDealerCardTo(engine::GameObject* thisTransform, engine::Vec3 endPos, float value,
                                         MoveType moveType);
  // Turns the object from its world rotation by the Euler angles `degrees`,
  // taken in the object's own frame (end = start × Euler(degrees)), over
  // `time` seconds by spherical interpolation.
  engine::Sequence Rotation(engine::GameObject* thisTransform, engine::Vec3 degrees, float time);
  // The same turn started on `owner` for no one to wait on (it ends with the
  // owner's object); when no one watches, the object takes its end rotation
  // at once.
  void StartRotation(engine::Component& owner, engine::GameObject* thisTransform, engine::Vec3 degrees,
                     float time);
  // Starts ScaleAnimation as a sequence of this manager's own, so that it runs
  // on when the caller's sequence ends, and ends once it has ended.
  engine::Sequence RunScaleAnimation(engine::GameObject* target, engine::Vec3 to, float animTime,
                                     float delay);
  // After `delay` seconds, changes the local scale straight (uneased) from its
  // value then to `to` over `animTime` seconds.
  engine::Sequence ScaleAnimation(engine::GameObject* target, engine::Vec3 to, float animTime, float delay);

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Expires with this manager; a copy gets its own.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
