#pragma once
// A key pressed in one frame and released in the next, as a player's tap.
#include "engine/Engine.h"
#include "engine/Input.h"

namespace testsupport {

inline void PressKey(engine::Engine& engine, engine::Key key) {
  engine.inputHook = [key] {
    engine::Input::BeginFrame();
    engine::Input::PressKey(key);
  };
  engine.frame(1.0 / 30);
  engine.inputHook = [key] {
    engine::Input::BeginFrame();
    engine::Input::ReleaseKey(key);
  };
  engine.frame(1.0 / 30);
  engine.inputHook = nullptr;
}

}  // namespace testsupport
