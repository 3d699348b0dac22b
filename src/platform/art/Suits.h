#pragma once
// The four suit shapes as paths: 1 club, 2 diamond, 3 heart, 4 spade (the
// game's suit numbers). Each shape fits a box `size` high centred on (cx, cy)
// and is about as wide as it is high (the diamond is narrower).
#include <cairo.h>

namespace platform::art {

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size);
// Width of the suit shape for a given height.
double SuitWidth(int suit, double size);

}  // namespace platform::art
