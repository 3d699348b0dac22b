/*
 * Adds a small turn to the object's local rotation on each update.
 */
#include "motion/Rotator.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"

void Rotator::Update() {
  engine::GameObject* g = gameObject();
  g->localRotation = g->localRotation * engine::Quat::AngleAxis(speed * engine::Time::deltaTime(), {0, 0, 1});
}
