#pragma once
// Spins two optional decoration objects every frame while enabled, by `speed`
// degrees per second of game time, each in its own frame: `ClockWise` about
// (0, 0, 1) and `AntiClockWise` about (0, 0, −1). Either may be left empty.
#include "engine/Component.h"
#include "engine/GameObject.h"

class RotationAnimation : public engine::Component {
 public:
  engine::GameObject* ClockWise = nullptr;
  engine::GameObject* AntiClockWise = nullptr;
  float speed = 50.0f;  // degrees per second

 protected:
  void Update() override;
  bool presentsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override;
};
