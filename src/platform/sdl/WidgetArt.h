#pragma once
// Pictures the desktop paints itself, with cairo: the look of buttons,
// switches, sliders and text fields that carry no image of their own, a
// neutral rounded panel that stands in for a sprite the game's art does not
// know, and plain coins and sparks for particle effects. Names start "ui:".
#include <string>

#include "platform/art/Art.h"

namespace platform::sdl {

// "ui:panel", "ui:button", "ui:switch-on", "ui:switch-off", "ui:track",
// "ui:fill", "ui:knob", "ui:field", "ui:field-focus", "ui:coin", "ui:spark".
bool PaintWidget(const std::string& name, int width, int height, art::Bitmap& out);

}  // namespace platform::sdl
