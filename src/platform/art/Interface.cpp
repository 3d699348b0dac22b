// Interface pieces: coins, the pot, chat bubble, turn marker, team ring, popup
// panel, buttons, trump badge frame, dark overlay and the ribbon banner.
//
// Nine-slice pieces keep their ornaments in the corners and edges: the popup
// panel stretches between insets of 56 (left, right, bottom) and 120 (top,
// the header band); buttons between 56 on the left and right.
#include <cmath>

#include "platform/art/Emblems.h"
#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// Four steps of gold from light to deep, used by the coins, panel studs, badge and banner, so a
// change here shows in all of those.
constexpr Rgb kGoldLight = Hex(0xFFE89A);
constexpr Rgb kGold = Hex(0xF2BE3C);
constexpr Rgb kGoldDark = Hex(0xA8711A);
constexpr Rgb kGoldDeep = Hex(0x6E4410);

// --- coins -------------------------------------------------------------------

// A coin seen face on, radius r.
void coinFace(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  SetLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  // Milled edge.
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * M_PI / 48;
    cairo_move_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
    // The ticks stop at 0.99r, and the recessed disc at 0.78r stays clear of their inner ends at
    // 0.9r. The 48 of them share one path and one stroke.
    cairo_line_to(cr, cx + r * 0.99 * std::cos(a), cy + r * 0.99 * std::sin(a));
  }
  SetColor(cr, Alpha(kGoldDeep, 0.35));
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  // Recessed face.
  Circle(cr, cx, cy, r * 0.78);
  // The gradient runs opposite to the outer disc's, dark at the upper left. The part left visible
  // between 0.72r and 0.78r therefore reads as a step down into the coin.
  SetLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, kGoldDark}, {0.55, kGold}, {1, kGoldLight}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.72);
  SetLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, Hex(0xFFD964)}, {1, Hex(0xE2A52C)}});
  cairo_fill(cr);
  // Embossed star: a light copy up-left and a dark one down-right.
  StarPath(cr, cx - r * 0.02, cy - r * 0.02, r * 0.46, r * 0.2, 5);
  SetColor(cr, Alpha(Hex(0xFFF6CC), 0.9));
  cairo_fill(cr);
  StarPath(cr, cx + r * 0.03, cy + r * 0.03, r * 0.46, r * 0.2, 5);
  SetColor(cr, Alpha(kGoldDeep, 0.6));
  cairo_fill(cr);
  // The star at the true centre is drawn last and leaves thin slivers of the two copies: with r =
  // 46 they are shifted by 0.92 and 1.38 along each axis.
  StarPath(cr, cx, cy, r * 0.46, r * 0.2, 5);
  SetLinear(cr, cx, cy - r * 0.46, cx, cy + r * 0.4, {{0, Hex(0xFFE27A)}, {1, Hex(0xE0A128)}});
  cairo_fill(cr);
  // Shine.
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  Ellipse(cr, cx - r * 0.3, cy - r * 0.45, r * 0.55, r * 0.28);
  SetRadial(cr, cx - r * 0.3, cy - r * 0.45, 0, r * 0.55,
            {{0, Alpha(Hex(0xFFFFFF), 0.55)}, {1, Alpha(Hex(0xFFFFFF), 0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // With a pen 1 wide, a radius of r - 0.5 puts the outer edge of the line exactly on r.
  Circle(cr, cx, cy, r - 0.5);
  SetColor(cr, Alpha(kGoldDeep, 0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A coin lying flat, seen from above at an angle: an ellipse with thickness.
void coinFlat(cairo_t* cr, double cx, double cy, double rx, double ry, double thick) {
  // Side.
  cairo_move_to(cr, cx - rx, cy);
  cairo_line_to(cr, cx - rx, cy + thick);
  // The scale turns a unit circle into an ellipse while the points are added. Restoring before the
  // fill keeps the path but drops the scale, so the gradient below is still in the caller's units.
  // rx and ry must not be zero.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + thick);
  cairo_scale(cr, rx, ry);
  // y grows downwards, so going from pi back to 0 passes through the lowest point and traces the
  // near edge of the coin.
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, cy);
  cairo_close_path(cr);
  SetLinear(cr, cx - rx, 0, cx + rx, 0, {{0, kGoldDark}, {0.35, kGold}, {0.6, kGoldLight}, {1, kGoldDark}});
  cairo_fill(cr);
  for (int i = 1; i < 12; ++i) {
    const double x = cx - rx + i * 2 * rx / 12;
    // t is the position across the coin, from -5/6 to 5/6 because the loop skips both ends. At i =
    // 9 it is 0.5, and the lower edge lies 0.866 * ry below the ellipse's centre line.
    const double t = (x - cx) / rx;
    const double y = cy + thick + ry * std::sqrt(std::max(0.0, 1 - t * t));
    // The groove leaves 15 percent of the thickness free at both ends, so a thickness of 10 gives
    // a groove 7 long.
    cairo_move_to(cr, x, y - thick * 0.85);
    cairo_line_to(cr, x, y - thick * 0.15);
  }
  SetColor(cr, Alpha(kGoldDeep, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Top.
  Ellipse(cr, cx, cy, rx, ry);
  SetLinear(cr, cx - rx, cy - ry, cx + rx, cy + ry, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  Ellipse(cr, cx, cy, rx * 0.74, ry * 0.74);
  SetLinear(cr, cx - rx, cy - ry, cx + rx, cy + ry, {{0, kGoldDark}, {1, kGoldLight}});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Flattens the star by the same ratio as the coin, 17/40 = 0.425 for the tall stack, so that it
  // appears to lie on the surface.
  cairo_scale(cr, 1, ry / rx);
  StarPath(cr, 0, 0, rx * 0.38, rx * 0.16, 5);
  cairo_restore(cr);
  SetColor(cr, Alpha(kGoldDeep, 0.35));
  cairo_fill(cr);
  Ellipse(cr, cx, cy, rx - 0.4, ry - 0.4);
  SetColor(cr, Alpha(kGoldDeep, 0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void coin(const Canvas& c) { coinFace(c.cr, c.width / 2, c.height / 2, c.width / 2 - 2); }

void coinStack(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double rx = 40;
  const double ry = 17;
  // A tall stack and a short one beside it.
  for (int i = 0; i < 3; ++i) coinFlat(cr, 84, 104 - i * 11, rx * 0.8, ry * 0.8, 10);
  // Drawn second because the stacks overlap: this one reaches x = 90 and the short one starts at
  // 52, so the tall stack stands in front.
  for (int i = 0; i < 6; ++i) coinFlat(cr, 50, 102 - i * 12, rx, ry, 11);
}

void pot(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  // Height of the rim, from which the other parts are measured. The pot is painted back to front,
  // and the bowl comes after the coins so that it hides the lower part of the heap.
  const double top = 96;
  const Rgb rimGold = Hex(0xFFE7A8);
  // Inside of the bowl and the back of its rim.
  Ellipse(cr, cx, top, 112, 14);
  SetColor(cr, Hex(0x5A3208));
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, 114, 14);
  // With y pointing down, pi to 2 pi is the upper half of the ellipse, the far side of the rim;
  // the near side is stroked after the bowl.
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  // Undo the scale before stroking, or the 6 wide pen would be stretched 114 times across and 14
  // times down.
  cairo_restore(cr);
  SetLinear(cr, cx - 114, 0, cx + 114, 0, {{0, Hex(0x8A5616)}, {0.5, rimGold}, {1, Hex(0x8A5616)}});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // A heap of gold rising out of the bowl, with coins on it.
  cairo_move_to(cr, cx - 106, top + 2);
  // A cubic curve with level control points rises three quarters of the way towards them, so the
  // heap peaks near top - 37, just under the gradient's start at top - 40.
  cairo_curve_to(cr, cx - 80, top - 50, cx + 80, top - 50, cx + 106, top + 2);
  cairo_close_path(cr);
  SetLinear(cr, 0, top - 40, 0, top, {{0, Hex(0xFFD45A)}, {1, Hex(0xB97A1C)}});
  cairo_fill(cr);
  // The fixed seed keeps the arrangement of the coins the same for each painting. Each coin takes
  // two draws, x and then y, so another draw in the loop would move the coins that follow.
  Rng rng(3);
  for (int row = 0; row < 3; ++row) {
    // Rows hold 6, 5 and 4 coins and narrow from 190 to 140 to 90. The lowest row is drawn first
    // so that higher coins overlap it.
    const int n = 6 - row;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;
      const double x = cx + (t - 0.5) * (190 - row * 50) + rng.Uniform(-5, 5);
      // The sine lifts the middle of a row into a mound. For the first coin of row 0, t is 1/12
      // and the lift is 12 * sin(15 degrees), about 3.1, so y is near top - 9.1 before the jitter.
      const double y = top - 6 - row * 13 - std::sin(t * M_PI) * (12 - row * 3) + rng.Uniform(-2, 2);
      coinFlat(cr, x, y, 21, 8.5, 5);
    }
  }
  coinFlat(cr, cx + 4, top - 52, 20, 8, 5);
  // Brass bowl.
  cairo_move_to(cr, cx - 112, top);
  cairo_curve_to(cr, cx - 108, top + 60, cx - 60, top + 76, cx, top + 76);
  cairo_curve_to(cr, cx + 60, top + 76, cx + 108, top + 60, cx + 112, top);
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, 112, 14);
  cairo_arc_negative(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  SetLinear(
      cr, cx - 112, 0, cx + 112, 0,
      {{0, Hex(0x7A4A12)}, {0.3, Hex(0xE3A93A)}, {0.45, rimGold}, {0.7, Hex(0xC78A26)}, {1, Hex(0x6A3E0E)}});
  cairo_fill(cr);
  // Decorative band of dots.
  for (int i = 0; i < 9; ++i) {
    const double x = cx - 80 + i * 20;
    const double t = (x - cx) / 104;
    // The dots follow a parabola that sags in the middle like the bowl: the centre one is at top +
    // 40, the end ones at about top + 34.
    Circle(cr, x, top + 30 + 10 * (1 - t * t), 2.4);
  }
  SetColor(cr, Alpha(Hex(0xFFF1C8), 0.85));
  cairo_fill(cr);
  // Front of the rim.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, 114, 14);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  SetLinear(cr, cx - 114, 0, cx + 114, 0, {{0, Hex(0x8A5616)}, {0.45, rimGold}, {1, Hex(0x8A5616)}});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // Foot.
  Ellipse(cr, cx, top + 76, 30, 6);
  SetColor(cr, Hex(0x6A3E0E));
  cairo_fill(cr);
}

// --- bubbles, markers, rings -------------------------------------------------

void chatBubble(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  // Bottom edge of the bubble's body. The 30 below it is kept for the tail, whose tip ends 6 above
  // the canvas edge.
  const double bh = h - 30;
  RoundedRect(cr, 6, 6, w - 12, bh - 6, 28);
  cairo_move_to(cr, 40, bh - 2);
  cairo_line_to(cr, 26, h - 6);
  cairo_line_to(cr, 76, bh - 2);
  cairo_close_path(cr);
  SetLinear(cr, 0, 6, 0, h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE9EEF2)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xB9C4CC));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Cover the seam between tail and body.
  cairo_rectangle(cr, 41, bh - 9, 33, 9);
  // Has to repeat the body's gradient exactly, both end points and stops, so the patch has the
  // body's colour at each height; change the two together.
  SetLinear(cr, 0, 6, 0, h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE9EEF2)}});
  cairo_fill(cr);
  RoundedRect(cr, 16, 12, w - 32, 18, 9);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.8));
  cairo_fill(cr);
}

void turnMarker(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  // On a 220 canvas r is 83.6, so the glow, which reaches 26 further, ends at 109.6, just inside
  // the half-width of 110.
  const double r = c.width * 0.38;
  // Outer and inner glow.
  SetRadial(cr, cx, cy, r - 26, r + 26,
            {{0, Alpha(Hex(0xFFB547), 0)}, {0.5, Alpha(Hex(0xFFB547), 0.65)}, {1, Alpha(Hex(0xFF8A1F), 0)}});
  Circle(cr, cx, cy, r + 26);
  cairo_fill(cr);
  // Bright ring.
  Circle(cr, cx, cy, r);
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, Hex(0xFFF4C2)}, {0.5, Hex(0xFFC94D)}, {1, Hex(0xFF9A2E)}});
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  Circle(cr, cx, cy, r);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Sparkles on the ring.
  for (int i = 0; i < 4; ++i) {
    const double a = -M_PI / 4 + i * M_PI / 2;
    StarPath(cr, cx + r * std::cos(a), cy + r * std::sin(a), 10, 2.5, 4);
  }
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

void ring(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  const double r = c.width / 2 - 10;
  // White with soft grey shading, so a tint gives the team colour.
  Circle(cr, cx, cy, r);
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, Hex(0xFFFFFF)}, {1, Hex(0xD6D6D6)}});
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // With r = 80 on a 180 canvas, the 12 wide band covers 74 to 86, so lines at r + 5.5 and r - 5.5
  // run along its two edges. The inner one reuses the colour and width set for the outer.
  Circle(cr, cx, cy, r + 5.5);
  SetColor(cr, Alpha(Hex(0x9A9A9A), 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Circle(cr, cx, cy, r - 5.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  // From 198 to 288 degrees with y down: a highlight from the left side, over the upper left, to
  // just past the top.
  cairo_arc(cr, cx, cy, r + 2, M_PI * 1.1, M_PI * 1.6);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.9));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// --- panels and buttons ------------------------------------------------------

void popupPanel(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  const double r = 40;
  // Outer gold frame.
  RoundedRect(cr, 4, 4, w - 8, h - 8, r);
  SetLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFE08A)}, {0.5, Hex(0xD9A036)}, {1, Hex(0x9A6418)}});
  cairo_fill(cr);
  // Body.
  RoundedRect(cr, 12, 12, w - 24, h - 24, r - 8);
  SetLinear(cr, 0, 12, 0, h - 12, {{0, Hex(0x17695D)}, {1, Hex(0x0A3A33)}});
  cairo_fill(cr);
  // Header band, entirely inside the top slice.
  cairo_save(cr);
  // Clipping to the body's outline rounds the upper corners of the plain rectangles that follow.
  // The restore has to come before the inner line and the studs, which are not meant to be
  // confined to it.
  RoundedRect(cr, 12, 12, w - 24, h - 24, r - 8);
  cairo_clip(cr);
  cairo_rectangle(cr, 12, 12, w - 24, 92);
  SetLinear(cr, 0, 12, 0, 104, {{0, Hex(0xFFB04A)}, {0.55, Hex(0xF07A22)}, {1, Hex(0xC9531A)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 12, 12, w - 24, 38);
  SetLinear(cr, 0, 12, 0, 50, {{0, Alpha(Hex(0xFFFFFF), 0.35)}, {1, Alpha(Hex(0xFFFFFF), 0.05)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 12, 104, w - 24, 4);
  SetColor(cr, Hex(0xFFD36B));
  cairo_fill(cr);
  // The shadow under the header ends at 118, which keeps it within the unstretched top 120; a
  // taller header would need a larger inset too.
  cairo_rectangle(cr, 12, 108, w - 24, 10);
  SetLinear(cr, 0, 108, 0, 118, {{0, Alpha(Hex(0x000000), 0.3)}, {1, Alpha(Hex(0x000000), 0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // Inner line and corner studs.
  RoundedRect(cr, 20, 20, w - 40, h - 40, r - 14);
  SetColor(cr, Alpha(Hex(0xFFE08A), 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The studs reach 34 + 5 = 39 from the edges, inside the 56 insets, so stretching the panel does
  // not distort them. The upper corners have none because the header is there.
  const double studs[2][2] = {{34, h - 34}, {w - 34, h - 34}};
  for (const auto& s : studs) {
    Circle(cr, s[0], s[1], 5);
    SetRadial2(cr, s[0] - 1.5, s[1] - 1.5, 0.5, s[0], s[1], 5, {{0, kGoldLight}, {1, kGoldDark}});
    cairo_fill(cr);
  }
}

void button(const Canvas& c, Rgb base) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  // At a height of 112 this is 49, so the rounded ends finish at x = 51, inside the 56 inset, and
  // stay undistorted when the button is widened.
  const double r = (h - 14) / 2;
  // Base (the pressed-in depth).
  RoundedRect(cr, 2, 10, w - 4, h - 12, r);
  SetColor(cr, Darker(base, 0.45));
  cairo_fill(cr);
  // Body.
  RoundedRect(cr, 2, 2, w - 4, h - 12, r);
  SetLinear(cr, 0, 2, 0, h - 10, {{0, Lighter(base, 0.3)}, {0.5, base}, {1, Darker(base, 0.15)}});
  cairo_fill(cr);
  // Gloss.
  RoundedRect(cr, 14, 7, w - 28, (h - 12) * 0.42, r * 0.8);
  SetLinear(cr, 0, 7, 0, 7 + (h - 12) * 0.42,
            {{0, Alpha(Hex(0xFFFFFF), 0.55)}, {1, Alpha(Hex(0xFFFFFF), 0.08)}});
  cairo_fill(cr);
  RoundedRect(cr, 3, 3, w - 6, h - 14, r - 1);
  SetColor(cr, Alpha(Lighter(base, 0.5), 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Runs around the body and the lip together, from 1 to h - 1, and is drawn last so that it
  // covers the edges of both.
  RoundedRect(cr, 1, 1, w - 2, h - 2, r + 1);
  SetColor(cr, Alpha(Darker(base, 0.6), 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void buttonGreen(const Canvas& c) { button(c, Hex(0x34B95A)); }
void buttonRed(const Canvas& c) { button(c, Hex(0xE2453C)); }
void buttonBlue(const Canvas& c) { button(c, Hex(0x3D8BEA)); }
void buttonGold(const Canvas& c) { button(c, Hex(0xF3B432)); }

void badge(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  const double r = c.width / 2 - 6;
  // Beaded gold ring with a deep teal well for the suit.
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * M_PI / 24;
    // Beads extend to 1.035r, about 87 of the 90 available on a 180 canvas. The disc drawn next,
    // at 0.9r, covers just their inner tips.
    Circle(cr, cx + r * 0.96 * std::cos(a), cy + r * 0.96 * std::sin(a), r * 0.075);
  }
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, kGoldLight}, {1, kGoldDark}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.9);
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDeep}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.76);
  // Dark at the top and light at the bottom, the reverse of the disc around it, so the narrow ring
  // left between 0.76r and 0.72r reads as the edge of a hollow.
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, kGoldDeep}, {1, kGoldLight}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.72);
  SetRadial2(cr, cx, cy - r * 0.3, r * 0.1, cx, cy, r * 0.72, {{0, Hex(0xFFFDF5)}, {1, Hex(0xE6DCC4)}});
  cairo_fill(cr);
  // Gloss over the well.
  cairo_save(cr);
  // The gloss ellipse rises to 0.75r above the centre, past the well's edge at 0.72r, so without
  // the clip it would spill onto the gold.
  Circle(cr, cx, cy, r * 0.72);
  cairo_clip(cr);
  Ellipse(cr, cx, cy - r * 0.45, r * 0.62, r * 0.3);
  SetLinear(cr, 0, cy - r * 0.75, 0, cy - r * 0.15,
            {{0, Alpha(Hex(0xFFFFFF), 0.7)}, {1, Alpha(Hex(0xFFFFFF), 0)}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void overlay(const Canvas& c) {
  cairo_t* cr = c.cr;
  // At 1920 x 1080 the darkness is an even 0.45 out to 216 from the centre, then rises towards 0.8
  // at 1190. The corners are about 1101 away and reach roughly 0.77.
  SetRadial(cr, c.width / 2, c.height / 2, c.height * 0.2, c.width * 0.62,
            {{0, Alpha(Hex(0x000000), 0.45)}, {1, Alpha(Hex(0x000000), 0.8)}});
  cairo_paint(cr);
}

void bannerMindi(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  const double top = 56;
  const double bandH = 104;
  const Rgb red = Hex(0xD2262F);
  // Tails behind the band, folded.
  for (int side = -1; side <= 1; side += 2) {
    const double x0 = side < 0 ? 8 : w - 8;
    const double x1 = side < 0 ? 120 : w - 120;
    cairo_move_to(cr, x0, top + 30);
    cairo_line_to(cr, x1, top + 30);
    cairo_line_to(cr, x1, top + bandH + 30);
    cairo_line_to(cr, x0, top + bandH + 30);
    cairo_line_to(cr, x0 + side * -34, top + 30 + (bandH) / 2);
    cairo_close_path(cr);
    SetColor(cr, Darker(red, 0.35));
    cairo_fill(cr);
    cairo_move_to(cr, x1, top + bandH);
    // The fold ends at x = 80 and w - 80, exactly where the band ends, so the tail seems to turn
    // behind it. Moving the band's ends means changing this 40 as well.
    cairo_line_to(cr, x1 + side * 40, top + bandH);
    cairo_line_to(cr, x1, top + bandH + 30);
    cairo_close_path(cr);
    SetColor(cr, Darker(red, 0.6));
    cairo_fill(cr);
  }
  // The band, slightly arched.
  cairo_move_to(cr, 80, top);
  cairo_curve_to(cr, w * 0.35, top - 18, w * 0.65, top - 18, w - 80, top);
  cairo_line_to(cr, w - 80, top + bandH);
  // The lower edge uses the same -18 as the upper one, so the band stays 104 high along the arch.
  // Both edges rise 13.5 in the middle, which is why the gradient starts at top - 14.
  cairo_curve_to(cr, w * 0.65, top + bandH - 18, w * 0.35, top + bandH - 18, 80, top + bandH);
  cairo_close_path(cr);
  SetLinear(cr, 0, top - 14, 0, top + bandH, {{0, Lighter(red, 0.25)}, {0.5, red}, {1, Darker(red, 0.25)}});
  cairo_fill_preserve(cr);
  SetLinear(cr, 0, top - 14, 0, top + bandH, {{0, kGoldLight}, {1, kGoldDark}});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Stitching.
  cairo_move_to(cr, 92, top + 12);
  cairo_curve_to(cr, w * 0.35, top - 4, w * 0.65, top - 4, w - 92, top + 12);
  cairo_move_to(cr, 92, top + bandH - 12);
  cairo_curve_to(cr, w * 0.35, top + bandH - 28, w * 0.65, top + bandH - 28, w - 92, top + bandH - 12);
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, Alpha(kGoldLight, 0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The dash pattern stays on the context until it is cleared; without this the outlines of the
  // letters and stars would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The word, gold with a dark drop.
  UseFont(cr, Font::SerifDisplayBold, 78);
  // The dark copy sits 3 to the right and 4 down, and is filled first so that the gold letters
  // cover all but its edge.
  TextPathCentered(cr, "MINDI", w / 2 + 3, top + bandH / 2 - 6 + 4);
  SetColor(cr, Alpha(Hex(0x4A0A0E), 0.7));
  cairo_fill(cr);
  TextPathCentered(cr, "MINDI", w / 2, top + bandH / 2 - 6);
  SetLinear(cr, 0, top + 14, 0, top + bandH - 22,
            {{0, Hex(0xFFF3BF)}, {0.5, Hex(0xFFCF4A)}, {1, Hex(0xE08F1C)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x7A4410));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Stars above.
  const double xs[3] = {w / 2 - 90, w / 2, w / 2 + 90};
  const double ys[3] = {28, 18, 28};
  for (int i = 0; i < 3; ++i) {
    StarPath(cr, xs[i], ys[i], i == 1 ? 20 : 14, i == 1 ? 8.5 : 6, 5);
    // Gradient coordinates are absolute, so each star needs its own, centred on its y. The range
    // of 20 fits the large star; the small ones, with radius 14, show its middle part.
    SetLinear(cr, 0, ys[i] - 20, 0, ys[i] + 20, {{0, kGoldLight}, {1, kGoldDark}});
    cairo_fill_preserve(cr);
    SetColor(cr, kGoldDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  (void)h;
}

}  // namespace

const std::vector<Piece>& InterfacePieces() {
  // Built once, on the first call, and shared by reference afterwards. Several painters use fixed
  // coordinates suited to the sizes listed here, such as the pot's rim at 96 and the banner's band
  // from 56 to 160, so a size cannot be changed here alone.
  static const std::vector<Piece> pieces = {
      {"coin", {96, 96}, coin},
      {"coin/stack", {128, 128}, coinStack},
      {"pot", {240, 180}, pot},
      {"chat/bubble", {240, 150}, chatBubble},
      {"turn/marker", {220, 220}, turnMarker},
      {"ring", {180, 180}, ring},
      {"popup/panel", {640, 480}, popupPanel},
      {"button/green", {320, 112}, buttonGreen},
      {"button/red", {320, 112}, buttonRed},
      {"button/blue", {320, 112}, buttonBlue},
      {"button/gold", {320, 112}, buttonGold},
      {"badge", {180, 180}, badge},
      {"overlay", {1920, 1080}, overlay},
      {"banner/mindi", {720, 200}, bannerMindi},
  };
  return pieces;
}

}  // namespace platform::art
