/*
 * Fit chooses one scale and a centred whole-pixel area, which toPixel and toCanvas use to convert
 * in opposite directions.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

Letterbox Letterbox::Fit(int width, int height) {
  Letterbox b;
  // At least 1, so scale stays positive and toCanvas can divide by it.
  b.width = std::max(width, 1);
  b.height = std::max(height, 1);
  // The tighter side decides: 960 x 1080 gives min(0.5, 1) = 0.5, a 960 x 540 area and viewY 270.
  b.scale = std::min(float(b.width) / kCanvasWidth, float(b.height) / kCanvasHeight);
  // Whole pixels for the canvas area, so bars and content meet on a pixel edge.
  b.viewWidth = std::min(b.width, int(std::lround(kCanvasWidth * b.scale)));
  b.viewHeight = std::min(b.height, int(std::lround(kCanvasHeight * b.scale)));
  b.viewX = (b.width - b.viewWidth) / 2;
  b.viewY = (b.height - b.viewHeight) / 2;
  return b;
}

engine::Vec2 Letterbox::toPixel(engine::Vec2 canvas) const {
  return {float(viewX) + (canvas.x + kCanvasWidth / 2) * scale,
          float(viewY) + (kCanvasHeight / 2 - canvas.y) * scale};
}

engine::Vec2 Letterbox::toCanvas(engine::Vec2 pixel) const {
  return {(pixel.x - float(viewX)) / scale - kCanvasWidth / 2,
          kCanvasHeight / 2 - (pixel.y - float(viewY)) / scale};
}

// Right and bottom edges are exclusive.
bool Letterbox::containsPixel(engine::Vec2 p) const {
  return p.x >= float(viewX) && p.y >= float(viewY) && p.x < float(viewX + viewWidth) &&
         p.y < float(viewY + viewHeight);
}

}  // namespace platform::sdl
