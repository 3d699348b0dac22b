/*
 * Appends suit outlines to the caller's current cairo path without filling or stroking them, so
 * the caller picks the paint. Each shape helper works in unit coordinates, and SuitPath moves and
 * scales those onto the requested box. Cairo transforms points as they are added, so restoring the
 * matrix afterwards leaves the path in place and a later stroke keeps its unscaled line width.
 */
#include "platform/art/Suits.h"

#include <cmath>

#include "platform/art/Canvas.h"

namespace platform::art {

namespace {

// All shapes are drawn in a unit box (-0.5..0.5 on both axes).

void heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.47);
  cairo_curve_to(cr, -0.10, 0.33, -0.50, 0.07, -0.50, -0.20);
  cairo_curve_to(cr, -0.50, -0.39, -0.37, -0.50, -0.245, -0.50);
  cairo_curve_to(cr, -0.11, -0.50, -0.03, -0.41, 0, -0.30);
  cairo_curve_to(cr, 0.03, -0.41, 0.11, -0.50, 0.245, -0.50);
  cairo_curve_to(cr, 0.37, -0.50, 0.50, -0.39, 0.50, -0.20);
  cairo_curve_to(cr, 0.50, 0.07, 0.10, 0.33, 0, 0.47);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.31, 0.24, -0.15, 0.37, 0);
  cairo_curve_to(cr, 0.24, 0.15, 0.11, 0.31, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.31, -0.24, 0.15, -0.37, 0);
  cairo_curve_to(cr, -0.24, -0.15, -0.11, -0.31, 0, -0.5);
  cairo_close_path(cr);
}

void stem(cairo_t* cr) {
  // Clockwise like every other part, so overlaps fill instead of cancelling.
  cairo_move_to(cr, 0.035, 0.16);
  cairo_curve_to(cr, 0.04, 0.33, 0.10, 0.44, 0.21, 0.50);
  cairo_line_to(cr, -0.21, 0.50);
  cairo_curve_to(cr, -0.10, 0.44, -0.04, 0.33, -0.035, 0.16);
  cairo_close_path(cr);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.10, -0.35, 0.50, -0.13, 0.50, 0.10);
  cairo_curve_to(cr, 0.50, 0.27, 0.39, 0.37, 0.26, 0.37);
  cairo_curve_to(cr, 0.15, 0.37, 0.07, 0.32, 0.03, 0.25);
  cairo_line_to(cr, -0.03, 0.25);
  cairo_curve_to(cr, -0.07, 0.32, -0.15, 0.37, -0.26, 0.37);
  cairo_curve_to(cr, -0.39, 0.37, -0.50, 0.27, -0.50, 0.10);
  cairo_curve_to(cr, -0.50, -0.13, -0.10, -0.35, 0, -0.5);
  cairo_close_path(cr);
  // The stem starts at y 0.16, above the notch at 0.25, so the two parts overlap and leave no
  // seam.
  stem(cr);
}

void club(cairo_t* cr) {
  const double r = 0.225;
  Circle(cr, 0, -0.265, r);
  Circle(cr, -0.255, 0.085, r);
  Circle(cr, 0.255, 0.085, r);
  // Fills the gap between the three lobes.
  cairo_move_to(cr, 0, -0.2);
  cairo_line_to(cr, 0.2, 0.12);
  cairo_line_to(cr, -0.2, 0.12);
  cairo_close_path(cr);
  stem(cr);
}

}  // namespace

// The diamond spans -0.37 to 0.37 in the unit box, hence 0.74: a size of 50 is 37 wide.
double SuitWidth(int suit, double size) { return suit == 2 ? size * 0.74 : size; }

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Translating before scaling keeps cx and cy in the caller's units; size must not be zero, since
  // cairo rejects a singular matrix.
  cairo_scale(cr, size, size);
  switch (suit) {
    case 1:
      club(cr);
      break;
    case 2:
      diamond(cr);
      break;
    case 3:
      heart(cr);
      break;
    case 4:
      spade(cr);
      break;
    default:
      break;
  }
  cairo_restore(cr);
}

}  // namespace platform::art
