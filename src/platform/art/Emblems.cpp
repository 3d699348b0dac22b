/*
 * Draws four decorative motifs with cairo, each placed by coordinates its caller passes in. The
 * lantern and the rook are laid out on a 100-unit grid that a translate and scale fit to the
 * requested size, while the rosette and the lights compute their geometry in the caller's units.
 * The rook leaves its outline as the current path for the caller to fill or stroke; the other
 * three do their own painting.
 */
#include "platform/art/Emblems.h"

#include <cmath>

namespace platform::art {

void PaintLantern(cairo_t* cr, double cx, double cy, double size, double glow, Rgb body) {
  const double u = size / 100.0;  // the lantern is designed 100 units high
  cairo_save(cr);
  // Translate comes before scale, so cx and cy stay in the caller's units; the other way round
  // they would be multiplied by u too. A size of 0 puts the cairo context into an error state at
  // the scale.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, u, u);
  if (glow > 0) {
    SetRadial(cr, 0, 4, 0, 95,
              {{0, Alpha(Hex(0xFFC46B), 0.55 * glow)},
               {0.45, Alpha(Hex(0xFF9A3C), 0.2 * glow)},
               {1, Alpha(Hex(0xFF9A3C), 0)}});
    Circle(cr, 0, 4, 95);
    cairo_fill(cr);
  }
  const Rgb gold = Hex(0xE8B84A);
  const Rgb goldDark = Hex(0x9A6A1E);
  // Hanger ring and cord.
  Circle(cr, 0, -46, 4);
  SetColor(cr, goldDark);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Top cap.
  cairo_move_to(cr, -16, -30);
  cairo_curve_to(cr, -14, -38, -8, -42, 0, -42);
  cairo_curve_to(cr, 8, -42, 14, -38, 16, -30);
  cairo_close_path(cr);
  SetLinear(cr, 0, -42, 0, -30, {{0, Lighter(gold, 0.3)}, {1, goldDark}});
  cairo_fill(cr);
  // Body: a glowing oval with ribs.
  Ellipse(cr, 0, 2, 31, 33);
  SetRadial2(cr, -8, -6, 2, 0, 2, 36,
             {{0, Hex(0xFFF1C2)}, {0.35, Lighter(body, 0.35)}, {0.8, body}, {1, Darker(body, 0.35)}});
  cairo_fill(cr);
  // A clip can be narrowed but not widened, so it gets its own save and restore; left in place it
  // would cut off the lower band and the tassel.
  cairo_save(cr);
  Ellipse(cr, 0, 2, 31, 33);
  cairo_clip(cr);
  for (int i = -2; i <= 2; ++i) {
    // i and -i give the same ellipse, so three distinct ribs appear, with half-widths 0.01, 11.5
    // and 23. They share one stroke, so the doubled outlines do not darken the translucent colour.
    Ellipse(cr, 0, 2, std::fabs(i) * 11.5 + 0.01, 33);
  }
  SetColor(cr, Alpha(Darker(body, 0.45), 0.55));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Bands.
  RoundedRect(cr, -19, -32, 38, 6, 2);
  RoundedRect(cr, -19, 32, 38, 6, 2);
  SetLinear(cr, -19, 0, 19, 0, {{0, goldDark}, {0.5, Lighter(gold, 0.35)}, {1, goldDark}});
  cairo_fill(cr);
  // Tassel.
  cairo_move_to(cr, 0, 38);
  cairo_line_to(cr, 0, 44);
  SetColor(cr, goldDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, -4, 44);
  cairo_line_to(cr, 4, 44);
  cairo_line_to(cr, 6, 56);
  cairo_line_to(cr, -6, 56);
  cairo_close_path(cr);
  SetLinear(cr, 0, 44, 0, 56, {{0, Hex(0xD8342A)}, {1, Hex(0x8E1616)}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintMandala(cairo_t* cr, double cx, double cy, double r, Rgb ink, double fillAlpha, double lineWidth) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  struct Ring {
    int petals;
    double inner;
    double outer;
    double width;  // petal half-width as a share of the angular step
  };
  const Ring rings[] = {
      {8, 0.10, 0.30, 0.45}, {12, 0.28, 0.52, 0.5}, {16, 0.50, 0.74, 0.5}, {24, 0.72, 0.92, 0.55}};
  int k = 0;
  for (const Ring& ring : rings) {
    const double step = 2 * M_PI / ring.petals;
    // Odd rings turn by half a step: 12 petals give a 30 degree step and start at 15 degrees.
    const double offset = (k % 2) * step / 2;
    for (int i = 0; i < ring.petals; ++i) {
      const double a = offset + i * step;
      const double ri = ring.inner * r;
      const double ro = ring.outer * r;
      // Angle from the petal's axis to its side control points. A width of 0.5 puts them halfway
      // to the next petal; 8 petals at 0.45 give 20.25 degrees.
      const double half = step * ring.width;
      const double ca = std::cos(a);
      const double sa = std::sin(a);
      const double cl = std::cos(a - half);
      const double sl = std::sin(a - half);
      const double cr2 = std::cos(a + half);
      const double sr = std::sin(a + half);
      const double mid = (ri + ro) / 2;
      cairo_move_to(cr, ri * ca, ri * sa);
      cairo_curve_to(cr, mid * cl, mid * sl, ro * 0.92 * std::cos(a - half * 0.4),
                     ro * 0.92 * std::sin(a - half * 0.4), ro * ca, ro * sa);
      cairo_curve_to(cr, ro * 0.92 * std::cos(a + half * 0.4), ro * 0.92 * std::sin(a + half * 0.4),
                     mid * cr2, mid * sr, ri * ca, ri * sa);
      cairo_close_path(cr);
    }
    SetColor(cr, Alpha(ink, ink.a * fillAlpha * (k % 2 == 0 ? 1.0 : 0.55)));
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_stroke(cr);
    ++k;
  }
  Circle(cr, 0, 0, r * 0.08);
  SetColor(cr, ink);
  cairo_fill(cr);
  for (double rr : {0.98, 0.30, 0.52}) {
    Circle(cr, 0, 0, r * rr);
    cairo_stroke(cr);
  }
  // A ring of beads on the outside.
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * M_PI / 36;
    // Beads reach past r: with r = 100 and lineWidth = 2 their outer edge is at 104 + 1.6 + 0.6 =
    // 106.2, so the caller has to leave that room.
    Circle(cr, r * 1.04 * std::cos(a), r * 1.04 * std::sin(a), r * 0.016 + lineWidth * 0.3);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void RookPath(cairo_t* cr, double cx, double cy, double size) {
  const double u = size / 100.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, u, u);
  cairo_move_to(cr, -30, 50);
  cairo_line_to(cr, 30, 50);
  cairo_line_to(cr, 30, 40);
  cairo_line_to(cr, 22, 34);
  cairo_curve_to(cr, 18, 10, 17, -8, 18, -22);
  cairo_line_to(cr, 26, -30);
  cairo_line_to(cr, 26, -50);
  cairo_line_to(cr, 15, -50);
  cairo_line_to(cr, 15, -42);
  cairo_line_to(cr, 6, -42);
  cairo_line_to(cr, 6, -50);
  cairo_line_to(cr, -6, -50);
  cairo_line_to(cr, -6, -42);
  cairo_line_to(cr, -15, -42);
  cairo_line_to(cr, -15, -50);
  cairo_line_to(cr, -26, -50);
  cairo_line_to(cr, -26, -30);
  cairo_line_to(cr, -18, -22);
  cairo_curve_to(cr, -17, -8, -18, 10, -22, 34);
  cairo_line_to(cr, -30, 40);
  cairo_close_path(cr);
  // cairo keeps the current path through a restore, so the outline survives while the scale does
  // not, and the caller's stroke uses an unscaled pen.
  cairo_restore(cr);
}

void PaintBokeh(cairo_t* cr, double w, double h, int count, Rgb color, double minR, double maxR, double alpha,
                uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Four draws per light in a fixed order; adding or reordering one shifts the values of the
    // lights after it. Centres lie within the area, but a light can spill over the edge by up to
    // its radius.
    const double x = rng.Uniform(0, w);
    const double y = rng.Uniform(0, h);
    const double r = rng.Uniform(minR, maxR);
    const double a = alpha * rng.Uniform(0.35, 1.0);
    SetRadial(cr, x, y, 0, r, {{0, Alpha(color, a)}, {0.6, Alpha(color, a * 0.55)}, {1, Alpha(color, 0)}});
    Circle(cr, x, y, r);
    cairo_fill(cr);
  }
}

}  // namespace platform::art
