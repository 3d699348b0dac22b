#include "motion/AnimationManager.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Engine.h"
#include "engine/Time.h"

using engine::GameObject;
using engine::Quat;
using engine::Sequence;
using engine::Vec3;

namespace {

// The object a motion drives, and whether it is still there.
class MotionTarget {
 public:
  explicit MotionTarget(GameObject* object) : object_(object) {
    if (object_ && !object_->destroyed()) life_ = object_->lifeToken();
  }
  // False for no object, once the object is deleted, and from the moment it is
  // marked for destruction. The token is read first: the pointer may dangle.
  bool alive() const { return !life_.expired() && !object_->destroyed(); }
  GameObject* operator->() const { return object_; }

 private:
  GameObject* object_;
  std::weak_ptr<const int> life_;
};

// Steps that a motion takes once per frame, at the end of the frame. The first
// step comes in the frame after the one in which the motion started: the frame
// time of that starting frame had passed before the motion began.
class FrameSteps {
 public:
  FrameSteps() : frame_(engine::Time::frameCount()) {}
  // True when resumed at the end of a frame that has not been counted yet.
  bool newFrame() {
    const int64_t now = engine::Time::frameCount();
    if (now == frame_) return false;
    frame_ = now;
    return true;
  }

 private:
  int64_t frame_;
};

float SmoothStep(float t) {
  const float s = engine::Clamp01(t);
  return s * s * (3.0f - 2.0f * s);
}

// A progress rate that moves t from 0 to 1 in a finite, positive time.
bool UsableRate(float rate) { return std::isfinite(rate) && rate > 0; }

// The steps of an unwatched motion, taken by the scheduler at the end of each
// frame: one pass of Tween's loop without its apply; done once t reaches 1 or
// the target is gone.
class TweenSteps final : public engine::FrameProgress {
 public:
  TweenSteps(const MotionTarget& target, float rate) : target_(target), rate_(rate) {}
  float t = 0;
  bool gone = false;

  bool step() override {
    if (!target_.alive()) return gone = true;
    if (!steps_.newFrame()) return false;
    t += engine::Time::deltaTime() * rate_;
    return t >= 1;
  }

 private:
  const MotionTarget& target_;
  float rate_;
  FrameSteps steps_;
};

// The loop of every timed motion: once a frame, at the end of the frame, t
// grows by the frame's game time × rate and `apply(t)` sets the object (t is
// 1 or more on the last step); a target destroyed meanwhile stops it quietly.
// The motion ends in the frame after the one that reached 1. `apply` is kept
// by value in the sequence's own frame. When no one watches, only the last
// step is applied: the motion still takes its frames, and ends where it would.
// Unwatched, the scheduler takes the steps between (TweenSteps) without
// resuming the motion.
template <class Apply>
Sequence Tween(MotionTarget target, float rate, Apply apply) {
  if (engine::Engine::current().unwatched()) {
    TweenSteps steps(target, rate);
    co_await engine::WaitForEndOfFrameUntil(&steps);
    if (steps.gone) co_return;
    apply(steps.t);
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  FrameSteps steps;
  float t = 0;
  while (t < 1) {
    co_await engine::WaitForEndOfFrame();
    if (!target.alive()) co_return;
    if (!steps.newFrame()) continue;
    t += engine::Time::deltaTime() * rate;
    apply(t);
  }
  co_await engine::WaitForEndOfFrame();
}

}  // namespace

AnimationManager::AnimationManager(const AnimationManager& o)
    : engine::Component(o),
      engine::Singleton<AnimationManager>(o),
      coinStackTemplate(o.coinStackTemplate),
      coinsTransform(o.coinsTransform) {}

void AnimationManager::Awake() { MakeSingleton(this); }

void AnimationManager::OnCloned(const engine::CloneMap& map) { map.remap(coinsTransform); }

Sequence AnimationManager::TranslateTo(GameObject* thisTransform, Vec3 endPos, float value,
                                       MoveType moveType) {
  MotionTarget target(thisTransform);
  // No object, or one already on its way out: nothing to move.
  if (!target.alive()) co_return;
  const Vec3 start = target->position();
  float rate = 0;
  if (moveType == MoveType::Time) {
    rate = 1.0f / value;
  } else {
    const float distance = Vec3::Distance(endPos, start);
    // Already there: a speed gives no duration for a zero distance.
    if (distance == 0) {
      target->setPosition(endPos);
      co_return;
    }
    rate = value / distance;
  }
  // A duration of 0 or below, a speed of 0 or below, or an infinite or NaN
  // value: the move would divide by zero, go nowhere or never arrive. Put the
  // object on its target at once and end without waiting, so that the caller
  // goes on with the object where it expects it.
  if (!UsableRate(rate)) {
    target->setPosition(endPos);
    co_return;
  }
  // The last position is exactly the target, free of rounding in start + (end − start).
  Sequence move = Tween(target, rate, [target, start, endPos](float t) {
    target->setPosition(t >= 1 ? endPos : start + (endPos - start) * SmoothStep(t));
  });
  co_await std::move(move);
}

Sequence AnimationManager::TranslateDealerCardTo(GameObject* thisTransform, Vec3 endPos, float value,
                                                 MoveType moveType) {
  return TranslateTo(thisTransform, endPos, value, moveType);
}

Sequence AnimationManager::Rotation(GameObject* thisTransform, Vec3 degrees, float time) {
  MotionTarget target(thisTransform);
  if (!target.alive()) co_return;
  const Quat start = target->rotation();
  const Quat end = start * Quat::Euler(degrees);
  const float rate = 1.0f / time;
  // A time of 0 or below, infinite or NaN: the turn would divide by zero or
  // never end. Set the end rotation at once and end without waiting.
  if (!UsableRate(rate)) {
    target->setRotation(end);
    co_return;
  }
  Sequence turn = Tween(target, rate, [target, start, end](float t) {
    target->setRotation(t >= 1 ? end : Quat::Slerp(start, end, t));
  });
  co_await std::move(turn);
}

void AnimationManager::StartRotation(engine::Component& owner, GameObject* thisTransform, Vec3 degrees,
                                     float time) {
  if (engine::Engine::current().unwatched()) {
    // Turned at once: the object is the caller's, there and not on its way out.
    if (thisTransform && !thisTransform->destroyed())
      thisTransform->setRotation(thisTransform->rotation() * Quat::Euler(degrees));
    return;
  }
  owner.StartSequence(Rotation(thisTransform, degrees, time));
}

Sequence AnimationManager::RunScaleAnimation(GameObject* target, Vec3 to, float animTime, float delay) {
  const engine::SequenceHandle handle = StartSequence(ScaleAnimation(target, to, animTime, delay));
  // Refused (this manager's object is hidden) or already over (no time to scale over).
  if (!IsRunning(handle)) co_return;
  // Ends also when the manager goes (a scene change) while the caller waits.
  co_await engine::WaitForSequence(this, handle);
}

Sequence AnimationManager::ScaleAnimation(GameObject* target, Vec3 to, float animTime, float delay) {
  MotionTarget object(target);
  if (!object.alive()) co_return;
  // Only a positive delay waits (a negative or NaN one does not).
  if (delay > 0) {
    co_await engine::WaitForSeconds(delay);
    // Destroyed during the delay: stop quietly.
    if (!object.alive()) co_return;
  }
  // A time of 0 or below would end at once anyway; one that is infinite or not a
  // number would give a NaN fraction and never end. Set the end scale at once.
  if (!(animTime > 0) || !std::isfinite(animTime)) {
    object->localScale = to;
    co_return;
  }
  const Vec3 from = object->localScale;
  float remaining = animTime;
  FrameSteps steps;
  for (;;) {
    co_await engine::WaitForEndOfFrame();
    // Destroyed meanwhile: stop quietly.
    if (!object.alive()) co_return;
    if (!steps.newFrame()) continue;
    if (remaining <= 0) {
      object->localScale = to;
      co_return;
    }
    remaining -= engine::Time::deltaTime();
    const float f = engine::Clamp01(remaining / animTime);
    object->localScale = to + (from - to) * f;
  }
}
