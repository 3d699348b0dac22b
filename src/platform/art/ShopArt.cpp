// The theme shop's pieces: the frame around a tile (drawn white, tinted by the
// shop to show the chosen item) for the tall card tiles and the wide scenery
// tiles, and the shop's round icon.
#include <cmath>

#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// A rounded outline with a faint fill inside, in white so that a tint colours it.
void frame(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double line = 6;
  RoundedRect(cr, line / 2, line / 2, c.width - line, c.height - line, 18);
  SetLinear(cr, 0, 0, 0, c.height, {{0, Alpha(Hex(0xFFFFFF), 0.16)}, {1, Alpha(Hex(0xFFFFFF), 0.06)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.9));
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A fan of three cards on a round violet base: the shop of card art.
void shopIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2, r = c.width / 2 - 4;
  Circle(cr, cx, cy + 3, r);
  SetColor(cr, Hex(0x2C1A4A));
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  SetLinear(cr, 0, cy - r, 0, cy + r, {{0, Hex(0x9A6BE0)}, {0.55, Hex(0x6E3FB8)}, {1, Hex(0x4E2A8C)}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r - 2);
  SetColor(cr, Alpha(Hex(0xFFE08A), 0.9));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double w = 30, h = 44;
  const Rgb faces[3] = {Hex(0xFFF4DC), Hex(0xFFFFFF), Hex(0xFFE9A8)};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 20);
    cairo_rotate(cr, (i - 1) * 0.38);
    RoundedRect(cr, -w / 2, -h - 8, w, h, 5);
    FillStroke(cr, faces[i], Hex(0x3A2466), 2.5);
    cairo_restore(cr);
  }
  // A heart on the front card.
  cairo_move_to(cr, cx, cy + 2);
  cairo_curve_to(cr, cx - 12, cy - 8, cx - 7, cy - 19, cx, cy - 12);
  cairo_curve_to(cr, cx + 7, cy - 19, cx + 12, cy - 8, cx, cy + 2);
  SetColor(cr, Hex(0xD42A2A));
  cairo_fill(cr);
  Ellipse(cr, cx, cy - r * 0.45, r * 0.68, r * 0.36);
  SetLinear(cr, 0, cy - r * 0.8, 0, cy - r * 0.1,
            {{0, Alpha(Hex(0xFFFFFF), 0.4)}, {1, Alpha(Hex(0xFFFFFF), 0.02)}});
  cairo_fill(cr);
}

}  // namespace

const std::vector<Piece>& ShopPieces() {
  static const std::vector<Piece> pieces = {
      {"shop/frame-tall", {210, 390}, frame},
      {"shop/frame-wide", {470, 270}, frame},
      {"icon/shop", {112, 112}, shopIcon},
  };
  return pieces;
}

}  // namespace platform::art
