#pragma once
// The 1920 × 1080 interface canvas fitted into a window: scaled uniformly to
// the largest size that fits, centred, with bars on the two free sides.
// Maps canvas units (origin at the centre, y up) to pixels (origin at the top
// left, y down) and back. Plain arithmetic, no SDL.
#include "engine/Math.h"

namespace platform::sdl {

inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;

struct Letterbox {
  int width = 0;  // the target in pixels
  int height = 0;
  float scale = 1;  // pixels per canvas unit
  // The canvas area inside the target, in whole pixels.
  int viewX = 0;
  int viewY = 0;
  int viewWidth = 0;
  int viewHeight = 0;

  static Letterbox Fit(int width, int height);

  engine::Vec2 toPixel(engine::Vec2 canvas) const;
  engine::Vec2 toCanvas(engine::Vec2 pixel) const;
  bool containsPixel(engine::Vec2 pixel) const;
};

}  // namespace platform::sdl
