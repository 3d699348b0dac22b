// The game's own icon for the desktop's application menu: a lit lantern over
// two fanned tens on a rounded night-blue tile. Plain vector shapes only (no
// pixel tiles), so that the same painter writes the scalable SVG.
#include "platform/art/Painters.h"
#include "platform/art/Suits.h"

namespace platform::art {

namespace {

// A card standing on its bottom centre (x, y), turned by `angle` radians.
void tenCard(cairo_t* cr, double x, double y, double angle, int suit, Rgb ink) {
  const double w = 92, h = 128;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -w / 2 + 3, -h + 5, w, h, 11);
  SetColor(cr, Alpha(Hex(0x000000), 0.35));
  cairo_fill(cr);
  RoundedRect(cr, -w / 2, -h, w, h, 11);
  SetLinear(cr, 0, -h, 0, 0, {{0, Hex(0xFFFDF6)}, {1, Hex(0xF1E6CC)}});
  RoundedRect(cr, -w / 2, -h, w, h, 11);
  cairo_fill(cr);
  RoundedRect(cr, -w / 2, -h, w, h, 11);
  SetColor(cr, Hex(0xB89A5A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  UseFont(cr, Font::SerifDisplayBold, 46);
  TextPathCentered(cr, "10", 0, -h + 40);
  SetColor(cr, ink);
  cairo_fill(cr);
  SuitPath(cr, suit, 0, -h + 92, 42);
  SetColor(cr, ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The lantern hangs from a ring at (cx, top); its glass glows warm.
void lantern(cairo_t* cr, double cx, double top) {
  const Rgb brass = Hex(0xE2B04A), brassDark = Hex(0x8A5A1C);
  // The glow around it.
  SetRadial(
      cr, cx, top + 70, 4, 96,
      {{0, Alpha(Hex(0xFFD77A), 0.75)}, {0.45, Alpha(Hex(0xFFB347), 0.28)}, {1, Alpha(Hex(0xFFB347), 0)}});
  Circle(cr, cx, top + 70, 96);
  cairo_fill(cr);
  // Ring.
  Circle(cr, cx, top + 8, 8);
  SetColor(cr, brass);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  // Cap: a trapezoid with a knob.
  cairo_move_to(cr, cx - 14, top + 16);
  cairo_line_to(cr, cx + 14, top + 16);
  cairo_line_to(cr, cx + 34, top + 36);
  cairo_line_to(cr, cx - 34, top + 36);
  cairo_close_path(cr);
  SetLinear(cr, cx - 34, 0, cx + 34, 0, {{0, brassDark}, {0.45, brass}, {1, brassDark}});
  cairo_fill(cr);
  // Glass with the flame.
  RoundedRect(cr, cx - 27, top + 36, 54, 64, 8);
  SetRadial(cr, cx, top + 74, 2, 40, {{0, Hex(0xFFF6C8)}, {0.5, Hex(0xFFC85A)}, {1, Hex(0xD9822B)}});
  cairo_fill(cr);
  cairo_move_to(cr, cx, top + 50);
  cairo_curve_to(cr, cx + 12, top + 64, cx + 9, top + 86, cx, top + 88);
  cairo_curve_to(cr, cx - 9, top + 86, cx - 12, top + 64, cx, top + 50);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.85));
  cairo_fill(cr);
  // The frame's bars.
  for (const double dx : {-27.0, 0.0, 27.0}) {
    cairo_move_to(cr, cx + dx, top + 36);
    cairo_line_to(cr, cx + dx, top + 100);
  }
  SetColor(cr, brassDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Base.
  RoundedRect(cr, cx - 36, top + 98, 72, 13, 5);
  SetLinear(cr, cx - 36, 0, cx + 36, 0, {{0, brassDark}, {0.5, brass}, {1, brassDark}});
  cairo_fill(cr);
}

}  // namespace

void PaintAppIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double s = c.width / 256.0;
  cairo_save(cr);
  cairo_scale(cr, s, c.height / 256.0);
  // The tile, its rim and a soft light from the top.
  RoundedRect(cr, 10, 14, 236, 236, 50);
  SetColor(cr, Alpha(Hex(0x000000), 0.3));
  cairo_fill(cr);
  RoundedRect(cr, 10, 8, 236, 236, 50);
  SetLinear(cr, 0, 8, 0, 244, {{0, Hex(0x1F4E6B)}, {0.6, Hex(0x143450)}, {1, Hex(0x0C2036)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);  // nothing leaves the tile
  lantern(cr, 128, 18);
  tenCard(cr, 100, 230, -0.24, 3, Hex(0xC0282D));
  tenCard(cr, 156, 230, 0.24, 4, Hex(0x1C1C28));
  cairo_restore(cr);
  RoundedRect(cr, 10, 8, 236, 236, 50);
  SetColor(cr, Hex(0xE2B04A));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace platform::art
