/*
 * Turns two optional objects by the same angle about opposite axes on each update.
 */
#include "motion/RotationAnimation.h"

#include "engine/Math.h"
#include "engine/Time.h"

namespace {

void Turn(engine::GameObject* g, float degrees, engine::Vec3 axis) {
  if (g) g->localRotation = g->localRotation * engine::Quat::AngleAxis(degrees, axis);
}

}  // namespace

void RotationAnimation::Update() {
  // Scaled by frame time: at speed 50, a 0.02 second frame gives 1 degree.
  const float degrees = speed * engine::Time::deltaTime();
  Turn(ClockWise, degrees, {0, 0, 1});
  Turn(AntiClockWise, degrees, {0, 0, -1});
}

void RotationAnimation::OnCloned(const engine::CloneMap& map) {
  map.remap(ClockWise);
  map.remap(AntiClockWise);
}
