#pragma once
// Spins its object about the view axis (0, 0, 1), in the object's own frame,
// by `speed` degrees per second of game time, every frame while enabled. The
// hidden trump card spins this way until it is turned over.
#include "engine/Component.h"

class Rotator : public engine::Component {
 public:
  float speed = 50.0f;  // degrees per second

 protected:
  void Update() override;
  bool presentsOnly() const override { return true; }
};
