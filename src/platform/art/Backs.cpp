// Card backs: a white rim around a patterned panel. Every pattern reads the
// same when the card is turned end over end.
#include <cmath>

#include "platform/art/CardFaces.h"
#include "platform/art/Emblems.h"
#include "platform/art/Painters.h"
#include "platform/art/Suits.h"

namespace platform::art {

namespace {

constexpr double W = kCardWidth;
constexpr double H = kCardHeight;
// The panel is the card less this margin on all four sides, so the panel constants follow when it
// changes.
constexpr double kRim = 6.0;
constexpr double kPanelX = kRim;
constexpr double kPanelY = kRim;
constexpr double kPanelW = W - 2 * kRim;
constexpr double kPanelH = H - 2 * kRim;
constexpr Rgb kGold = Hex(0xE3B857);

void panelPath(cairo_t* cr) { RoundedRect(cr, kPanelX, kPanelY, kPanelW, kPanelH, 4.5); }

// Rim, panel fill and the gold line inside the panel; leaves the panel clipped.
void beginBack(const Canvas& c, Rgb top, Rgb bottom) {
  // The cairo_save made here is closed by endBack, so a pattern must call the two as a pair and
  // draw in between. The clip cuts off whatever runs over the panel, which lets patterns overshoot
  // freely.
  cairo_t* cr = c.cr;
  RoundedRect(cr, 0, 0, W, H, 8);
  SetLinear(cr, 0, 0, 0, H, {{0, Hex(0xFFFEFB)}, {1, Hex(0xF1EEE6)}});
  cairo_fill(cr);
  RoundedRect(cr, 0.4, 0.4, W - 0.8, H - 0.8, 7.6);
  SetColor(cr, Hex(0xB8B0A0));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  panelPath(cr);
  SetRadial(cr, W / 2, H / 2, 0, H * 0.62, {{0, top}, {1, bottom}});
  cairo_fill(cr);
  cairo_save(cr);
  panelPath(cr);
  cairo_clip(cr);
}

// Drops the panel clip first, then draws the inner line last so that no pattern can cover it.
void endBack(cairo_t* cr, Rgb line) {
  cairo_restore(cr);
  RoundedRect(cr, kPanelX + 2.5, kPanelY + 2.5, kPanelW - 5, kPanelH - 5, 3);
  SetColor(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Runs `draw` once, then again turned half a turn about the card's centre.
template <typename F>
void bothEnds(cairo_t* cr, F draw) {
  draw();
  cairo_save(cr);
  // Moves the centre to the origin, turns, and moves back, so a point (x, y) lands on (W - x, H -
  // y): the panel's top-left corner becomes its bottom-right one. The restore afterwards keeps the
  // turn from leaking into later drawing.
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -W / 2, -H / 2);
  draw();
  cairo_restore(cr);
}

void lattice(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x13756A), Hex(0x06332E));
  const double step = 11;
  // Starting at -H brings in the diagonals that enter through the left edge; the first one runs
  // from (-H, 0) to (0, H).
  for (double d = -H; d < W + H; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + H, H);
    cairo_move_to(cr, d + H, 0);
    cairo_line_to(cr, d, H);
  }
  SetColor(cr, Alpha(kGold, 0.45));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Dots where the lines cross.
  for (double y = H / 2 - step * 20; y < H; y += step / 2) {
    // Rows are counted from the card's middle, so row 0 passes through the centre and a half turn
    // puts dots onto dots. Odd rows move sideways by half a step. Comparing with 0 also works
    // above the middle, where an odd row gives -1.
    const int row = static_cast<int>(std::lround((y - H / 2) / (step / 2)));
    for (double x = W / 2 + (row % 2 == 0 ? 0 : step / 2) - step * 10; x < W; x += step) {
      Circle(cr, x, y, 0.9);
    }
  }
  SetColor(cr, Alpha(kGold, 0.8));
  cairo_fill(cr);
  // Central medallion with the lantern.
  Circle(cr, W / 2, H / 2, 28);
  SetRadial(cr, W / 2, H / 2, 0, 28, {{0, Hex(0x0D5A51)}, {1, Hex(0x063A34)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The source is still the gold of the outline above, so just the width needs setting.
  Circle(cr, W / 2, H / 2, 24.5);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  PaintLantern(cr, W / 2, H / 2 + 1, 40, 0.9);
  endBack(cr, Alpha(kGold, 0.9));
}

void mandala(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x9A1634), Hex(0x4A0818));
  PaintMandala(cr, W / 2, H / 2, 46, Alpha(kGold, 0.95), 0.18, 0.7);
  // Only the two top corners are given; the half turn supplies the bottom ones. The panel clip
  // cuts away what lies beyond each corner.
  bothEnds(cr, [&] {
    PaintMandala(cr, kPanelX, kPanelY, 30, Alpha(kGold, 0.7), 0.12, 0.6);
    PaintMandala(cr, kPanelX + kPanelW, kPanelY, 30, Alpha(kGold, 0.7), 0.12, 0.6);
  });
  // Paisley-like dots along the sides.
  for (int i = 0; i < 9; ++i) {
    // Nine dots make eight gaps: i = 0 gives 40 below the panel's top and i = 8 gives 40 above its
    // bottom, so the column matches itself after a half turn.
    const double y = kPanelY + 40 + i * (kPanelH - 80) / 8;
    Circle(cr, kPanelX + 8, y, 1.4);
    Circle(cr, kPanelX + kPanelW - 8, y, 1.4);
  }
  SetColor(cr, Alpha(kGold, 0.8));
  cairo_fill(cr);
  endBack(cr, kGold);
}

void rook(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x27407A), Hex(0x0C1530));
  // Pinstripes in two tones.
  for (double d = -H; d < W + H; d += 4) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + H * 0.6, H);
  }
  SetColor(cr, Alpha(Hex(0x7FA7FF), 0.14));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Starts at the same -H as the fine stripes but steps by 16 instead of 4, so a gold line lies on
  // every fourth stripe.
  for (double d = -H; d < W + H; d += 16) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + H * 0.6, H);
  }
  SetColor(cr, Alpha(kGold, 0.35));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // Oval badge with a rook holding a lit window.
  Ellipse(cr, W / 2, H / 2, 34, 46);
  SetLinear(cr, 0, H / 2 - 46, 0, H / 2 + 46, {{0, Hex(0x1D2F5E)}, {1, Hex(0x0C1530)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  Ellipse(cr, W / 2, H / 2, 30, 42);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // The glow reaches zero opacity at radius 30, the radius of the circle it fills, so no edge
  // shows.
  SetRadial(cr, W / 2, H / 2 + 2, 0, 30, {{0, Alpha(Hex(0xFFB85C), 0.45)}, {1, Alpha(Hex(0xFFB85C), 0)}});
  Circle(cr, W / 2, H / 2 + 2, 30);
  cairo_fill(cr);
  RookPath(cr, W / 2, H / 2 + 2, 56);
  SetLinear(cr, W / 2 - 16, 0, W / 2 + 16, 0,
            {{0, Hex(0xB9862E)}, {0.45, Hex(0xFFE19A)}, {1, Hex(0xB9862E)}});
  cairo_fill(cr);
  RoundedRect(cr, W / 2 - 4, H / 2 - 6, 8, 11, 4);
  SetColor(cr, Hex(0xFF9F2E));
  cairo_fill(cr);
  bothEnds(cr, [&] {
    for (int s = 1; s <= 4; ++s) {
      SuitPath(cr, s, kPanelX + 14 + (s - 1) * (kPanelW - 28) / 3, kPanelY + 14, 8);
    }
    SetColor(cr, Alpha(kGold, 0.85));
    cairo_fill(cr);
  });
  endBack(cr, kGold);
}

void lanterns(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x3B2470), Hex(0x120A28));
  // The fixed seed repeats the same stars each time this back is painted, whatever the pixel size.
  Rng rng(404);
  for (int i = 0; i < 60; ++i) Circle(cr, rng.Uniform(0, W), rng.Uniform(0, H), rng.Uniform(0.3, 0.9));
  SetColor(cr, Alpha(Hex(0xFFF3D6), 0.6));
  cairo_fill(cr);
  // Two garlands of lanterns on sagging cords (lanterns always hang upright).
  for (double top : {kPanelY + 8.0, kPanelY + kPanelH - 62.0}) {
    cairo_move_to(cr, kPanelX - 2, top + 10);
    cairo_curve_to(cr, W * 0.3, top + 34, W * 0.7, top + 34, kPanelX + kPanelW + 2, top + 10);
    SetColor(cr, Alpha(kGold, 0.7));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    const double xs[3] = {W * 0.24, W * 0.5, W * 0.76};
    const double ys[3] = {top + 28, top + 36, top + 28};
    for (int i = 0; i < 3; ++i) PaintLantern(cr, xs[i], ys[i] + 10, i == 1 ? 28 : 22, 0.8);
  }
  PaintLantern(cr, W / 2, H / 2 + 2, 50, 1.0, Hex(0xE8532A));
  endBack(cr, Alpha(kGold, 0.85));
}

void scales(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x128571), Hex(0x06382F));
  // Peacock scales: rows of arcs, each with an eye.
  const double r = 8;
  int row = 0;
  // Rows are 7.2 apart and 8 deep, so each one overlaps the tips of the row before. Odd rows shift
  // by 8, half the distance between scales.
  for (double y = kPanelY - r; y < H + r; y += r * 0.9, ++row) {
    const double shift = (row % 2) * r;
    for (double x = kPanelX - 2 * r + shift; x < W + 2 * r; x += 2 * r) {
      cairo_new_sub_path(cr);
      // This is the lower half of a circle. Filling closes it with a straight top edge, while
      // stroking leaves it open, so the gold follows just the curve.
      cairo_arc(cr, x, y, r, 0, M_PI);
      SetColor(cr, Alpha(Hex(0x0A5446), 0.9));
      cairo_fill_preserve(cr);
      SetColor(cr, Alpha(kGold, 0.75));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      Ellipse(cr, x, y + r * 0.45, r * 0.28, r * 0.34);
      SetColor(cr, Alpha(Hex(0x2E7FD9), 0.85));
      cairo_fill(cr);
      Circle(cr, x, y + r * 0.5, r * 0.12);
      SetColor(cr, Alpha(kGold, 0.9));
      cairo_fill(cr);
    }
  }
  // Centre plaque.
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, M_PI / 4);
  RoundedRect(cr, -24, -24, 48, 48, 6);
  // The path stays turned after the restore, while the gradient is set in upright card
  // coordinates. Before rounding, the corners lie 24 times the square root of 2, about 33.9, from
  // the centre, which the gradient radius of 34 covers.
  cairo_restore(cr);
  SetRadial(cr, W / 2, H / 2, 0, 34, {{0, Hex(0x0E6D5D)}, {1, Hex(0x053128)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  PaintMandala(cr, W / 2, H / 2, 19, kGold, 0.2, 0.55);
  endBack(cr, kGold);
}

void deco(const Canvas& c) {
  cairo_t* cr = c.cr;
  beginBack(c, Hex(0x26231F), Hex(0x0B0A09));
  bothEnds(cr, [&] {
    // Fans of rays rising from the middle of each end.
    const double cx = W / 2;
    const double cy = kPanelY + kPanelH;
    for (int i = 0; i < 19; ++i) {
      // From pi to 2 pi in steps of 10 degrees, the upper half because y points down; i = 9 points
      // straight up.
      const double a = M_PI + i * M_PI / 18;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 140 * std::cos(a), cy + 140 * std::sin(a));
    }
    SetColor(cr, Alpha(kGold, 0.35));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    for (int k = 1; k <= 5; ++k) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, k * 14, M_PI, 2 * M_PI);
    }
    SetColor(cr, Alpha(kGold, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  });
  // Stepped diamond in the middle.
  for (int k = 0; k < 4; ++k) {
    // Half widths are 30, 23, 16 and 9. Only the outermost diamond is filled, which hides the rays
    // behind all four.
    const double s = 30 - k * 7;
    cairo_move_to(cr, W / 2, H / 2 - s * 1.3);
    cairo_line_to(cr, W / 2 + s, H / 2);
    cairo_line_to(cr, W / 2, H / 2 + s * 1.3);
    cairo_line_to(cr, W / 2 - s, H / 2);
    cairo_close_path(cr);
    if (k == 0) {
      SetColor(cr, Hex(0x14120F));
      cairo_fill_preserve(cr);
    }
    SetLinear(cr, W / 2 - s, 0, W / 2 + s, 0, {{0, Hex(0xB8862F)}, {0.5, Hex(0xFFE3A0)}, {1, Hex(0xB8862F)}});
    cairo_set_line_width(cr, k == 0 ? 1.6 : 0.8);
    cairo_stroke(cr);
  }
  StarPath(cr, W / 2, H / 2, 7, 2.6, 4);
  SetColor(cr, Hex(0xFFE3A0));
  cairo_fill(cr);
  endBack(cr, kGold);
}

}  // namespace

// Indexes 0 to 4 have designs of their own; any other value, negative ones included, gets deco, so
// a card is never left without a back.
void PaintBack(const Canvas& canvas, int index) {
  switch (index) {
    case 0:
      lattice(canvas);
      break;
    case 1:
      mandala(canvas);
      break;
    case 2:
      rook(canvas);
      break;
    case 3:
      lanterns(canvas);
      break;
    case 4:
      scales(canvas);
      break;
    default:
      deco(canvas);
      break;
  }
}

}  // namespace platform::art
