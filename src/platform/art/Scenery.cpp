// Full-screen backgrounds (1920 × 1080) and table felts (1500 × 820): rich
// gradients, soft lights and fine texture; tables are a rounded oval with a
// wooden rim and gold inlay, transparent around it.
#include <cmath>

#include "platform/art/Emblems.h"
#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// Darkens towards the corners and is called last, so it dims everything already painted. At 1920 ×
// 1080 the shade starts 378 from the centre and would be full at about 1190; a corner, about 1101
// away, gets roughly 0.89 of `strength`.
void vignette(cairo_t* cr, double w, double h, double strength) {
  SetRadial(cr, w / 2, h / 2, h * 0.35, w * 0.62,
            {{0, Alpha(Hex(0x000000), 0)}, {1, Alpha(Hex(0x000000), strength)}});
  cairo_paint(cr);
}

// Faint mandalas repeated over the area in offset rows.
void damask(cairo_t* cr, double w, double h, double step, Rgb ink, double alpha) {
  int row = 0;
  // Rows are three quarters of a step apart, and both loops run up to one step past the area so
  // that the pattern is not cut short at the right and bottom. With step 240 the rows are 180
  // apart.
  for (double y = 0; y < h + step; y += step * 0.75, ++row) {
    // Odd rows start half a step in, which puts their mandalas between those of the rows above and
    // below.
    for (double x = (row % 2) * step / 2; x < w + step; x += step) {
      PaintMandala(cr, x, y, step * 0.3, Alpha(ink, alpha), 0.4, 1.2);
    }
  }
}

void emeraldEvening(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  // This opaque gradient covers the whole canvas and must come first; the layers after it are
  // translucent and tint what lies beneath.
  SetRadial(cr, w / 2, h * 0.45, 0, w * 0.7, {{0, Hex(0x1C8574)}, {0.55, Hex(0x0C4D43)}, {1, Hex(0x041F1B)}});
  cairo_paint(cr);
  PaintMandala(cr, w / 2, h / 2, h * 0.62, Alpha(Hex(0x9FE3D2), 0.08), 0.3, 2.0);
  PaintBokeh(cr, w, h, 34, Hex(0xFFC66B), 20, 90, 0.22, 1);
  PaintBokeh(cr, w, h, 20, Hex(0xFF8C42), 10, 40, 0.25, 2);
  PaintGrain(cr, 0, 0, w, h, 0.05, 3, c.Hairline());
  vignette(cr, w, h, 0.5);
}

void royalPurple(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  SetRadial(cr, w * 0.5, h * 0.4, 0, w * 0.7, {{0, Hex(0x6E3AA0)}, {0.6, Hex(0x351657)}, {1, Hex(0x12061F)}});
  cairo_paint(cr);
  // Each pass adds two lines at 45 degrees, one leaning each way. Starting at -h lets the pattern
  // reach the lower left corner: the line that begins at x = -h on top arrives at x = 0 at the
  // bottom.
  for (double d = -h; d < w + h; d += 60) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d + h, 0);
    cairo_line_to(cr, d, h);
  }
  SetColor(cr, Alpha(Hex(0xE9C46A), 0.06));
  cairo_set_line_width(cr, 2);
  // One stroke for the whole lattice keeps the crossings as faint as the lines; stroking line by
  // line would brighten them.
  cairo_stroke(cr);
  // Silk ribbons of light sweeping across.
  for (int i = 0; i < 5; ++i) {
    // The five ribbons start at heights from 0.15 h to 0.87 h.
    const double y0 = h * (0.15 + 0.18 * i);
    cairo_move_to(cr, -50, y0);
    // The bend flattens as i grows: the control offsets go from -220 and +260 for the first ribbon
    // to -60 and +60 for the last. The lower edge uses the same steps of 40 and 50, so the
    // ribbon's thickness stays the same for every i.
    cairo_curve_to(cr, w * 0.3, y0 - 220 + i * 40, w * 0.65, y0 + 260 - i * 50, w + 50, y0 - 60);
    cairo_line_to(cr, w + 50, y0 + 40);
    cairo_curve_to(cr, w * 0.65, y0 + 330 - i * 50, w * 0.3, y0 - 140 + i * 40, -50, y0 + 90);
    cairo_close_path(cr);
    // The light fades to nothing at the left and right borders, so the ribbons have no visible
    // ends.
    SetLinear(
        cr, 0, 0, w, 0,
        {{0, Alpha(Hex(0xD7A8FF), 0)}, {0.5, Alpha(Hex(0xD7A8FF), 0.07)}, {1, Alpha(Hex(0xD7A8FF), 0)}});
    cairo_fill(cr);
  }
  PaintBokeh(cr, w, h, 60, Hex(0xF7D488), 4, 16, 0.45, 4);
  PaintBokeh(cr, w, h, 16, Hex(0xC48BFF), 40, 120, 0.15, 5);
  PaintGrain(cr, 0, 0, w, h, 0.05, 6, c.Hairline());
  vignette(cr, w, h, 0.55);
}

void festivalDusk(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  SetLinear(cr, 0, 0, 0, h,
            {{0, Hex(0xF39A4E)}, {0.35, Hex(0xC8465A)}, {0.75, Hex(0x5A1747)}, {1, Hex(0x2A0A2A)}});
  cairo_paint(cr);
  // A low sun and its rays.
  SetRadial(cr, w / 2, h * 0.95, 0, h * 0.8, {{0, Alpha(Hex(0xFFE2A8), 0.45)}, {1, Alpha(Hex(0xFFE2A8), 0)}});
  cairo_paint(cr);
  for (int i = 0; i < 24; ++i) {
    // Dividing by 23 makes the 24 rays run from exactly pi to 2 pi, the half turn above the sun.
    // They are about 0.137 radians apart and 0.05 wide, so they do not overlap.
    const double a = M_PI + i * M_PI / 23;
    cairo_move_to(cr, w / 2, h * 0.95);
    // A length of 2400 carries the rays past the farthest corner, about 1405 away at 1920 × 1080.
    cairo_line_to(cr, w / 2 + 2400 * std::cos(a - 0.025), h * 0.95 + 2400 * std::sin(a - 0.025));
    cairo_line_to(cr, w / 2 + 2400 * std::cos(a + 0.025), h * 0.95 + 2400 * std::sin(a + 0.025));
    cairo_close_path(cr);
  }
  SetColor(cr, Alpha(Hex(0xFFE9C4), 0.05));
  cairo_fill(cr);
  PaintBokeh(cr, w, h, 40, Hex(0xFFD08A), 10, 50, 0.22, 7);
  // Two garlands of lanterns across the top.
  for (int g = 0; g < 2; ++g) {
    // The first garland hangs lower, with fewer and larger lanterns. The second is smaller and
    // higher and is painted over it.
    const double y0 = g == 0 ? 40 : 10;
    const double sag = g == 0 ? 150 : 90;
    cairo_move_to(cr, -20, y0);
    // The cord dips by three quarters of `sag` in the middle: to y = 152.5 for the first garland
    // and 77.5 for the second.
    cairo_curve_to(cr, w * 0.3, y0 + sag, w * 0.7, y0 + sag, w + 20, y0);
    SetColor(cr, Alpha(Hex(0x3A1020), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const int n = g == 0 ? 7 : 9;
    for (int i = 0; i < n; ++i) {
      // The half step keeps lanterns off the borders: with n = 7 the first hangs at t = 0.071,
      // about 137 pixels in.
      const double t = (i + 0.5) / n;
      const double x = t * w;
      const double u = 1 - t;
      // Height of the cord at t (cubic Bézier with the control points above).
      const double y =
          u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y0 + sag) + t * t * t * y0;
      const double size = g == 0 ? 120 : 70;
      // The lantern is placed 0.46 of its size below the cord, so that it appears to hang from it.
      PaintLantern(cr, x, y + size * 0.46, size, 0.9, g == 0 ? Hex(0xF07A24) : Hex(0xE84A3A));
    }
  }
  PaintGrain(cr, 0, 0, w, h, 0.04, 8, c.Hairline());
  vignette(cr, w, h, 0.45);
}

void oceanNight(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  SetRadial(cr, w / 2, h * 0.42, 0, w * 0.7, {{0, Hex(0x2866B0)}, {0.55, Hex(0x12336A)}, {1, Hex(0x060F24)}});
  cairo_paint(cr);
  // Large faint scallops like waves.
  const double r = 90;
  int row = 0;
  // Rows are closer together than the arcs are deep, so the scallops overlap. Starting a full
  // radius above the canvas fills the top edge.
  for (double y = -r; y < h + r; y += r * 0.8, ++row) {
    // Odd rows shift by one radius, half the distance between neighbours, so their arcs sit
    // between those of the next row.
    for (double x = (row % 2) * r; x < w + 2 * r; x += 2 * r) {
      // Without a new sub-path, cairo_arc would draw a straight line from the end of the previous
      // arc to the start of this one.
      cairo_new_sub_path(cr);
      // Angles from 0 to pi trace the lower half of the circle, because y grows downwards.
      cairo_arc(cr, x, y, r, 0, M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.7, 0.15, M_PI - 0.15);
    }
  }
  SetColor(cr, Alpha(Hex(0x9CD2FF), 0.08));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PaintBokeh(cr, w, h, 30, Hex(0x7FE0FF), 15, 70, 0.18, 9);
  PaintBokeh(cr, w, h, 50, Hex(0xFFFFFF), 2, 6, 0.5, 10);
  PaintGrain(cr, 0, 0, w, h, 0.05, 11, c.Hairline());
  vignette(cr, w, h, 0.55);
}

void crimsonDamask(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width;
  const double h = c.height;
  SetRadial(cr, w / 2, h * 0.45, 0, w * 0.68, {{0, Hex(0xA42A2E)}, {0.6, Hex(0x5E1016)}, {1, Hex(0x220406)}});
  cairo_paint(cr);
  // The damask goes on before the bokeh and the grain, so both lie over the pattern.
  damask(cr, w, h, 240, Hex(0xF2C46D), 0.09);
  PaintBokeh(cr, w, h, 24, Hex(0xFFC46B), 20, 80, 0.14, 12);
  PaintGrain(cr, 0, 0, w, h, 0.05, 13, c.Hairline());
  vignette(cr, w, h, 0.6);
}

// --- tables ------------------------------------------------------------------

struct TableLook {
  // The two felt colours are the inner and outer stops of the felt's radial gradient.
  Rgb feltCentre;
  Rgb feltEdge;
  // The rim runs from rimLight at the top to rimDark at the bottom, with an even mix halfway.
  Rgb rimLight;
  Rgb rimDark;
  // Used twice: for the solid ring between rim and felt, and faintly for the dashed guide line.
  Rgb inlay;
  Rgb emblem;
};

// A radius of half the height turns the ends into half circles. It expects w to be at least h.
void stadium(cairo_t* cr, double x, double y, double w, double h) { RoundedRect(cr, x, y, w, h, h / 2); }

// Paints from the outside in: shadow, rim, inlay, felt, then the print and shade on the felt. The
// colours come from `t`; `index` only varies the rim's random grain and the felt's grain.
void paintTable(const Canvas& c, const TableLook& t, int index) {
  cairo_t* cr = c.cr;
  const double W = c.width;
  const double H = c.height;
  const double x = 40;
  const double y = 34;
  const double w = W - 80;
  // The margins are 34 above and 50 below, which leaves room for the shadow. At 1500 × 820 the
  // table is 1420 by 736.
  const double h = H - 84;
  // Soft shadow under the table.
  for (int i = 0; i < 10; ++i) {
    // Ten faint shapes shrink from 30 to 3 pixels of growth. Where all of them overlap the
    // darkness adds up to about 0.37, and it thins out towards the edge. The largest ends at y =
    // 812, inside the canvas.
    const double grow = 30 - i * 3;
    stadium(cr, x - grow + 4, y - grow + 22, w + 2 * grow - 8, h + 2 * grow - 10);
    SetColor(cr, Alpha(Hex(0x000000), 0.045));
    cairo_fill(cr);
  }
  // Wooden rim with grain and a lit top edge.
  stadium(cr, x, y, w, h);
  SetLinear(cr, 0, y, 0, y + h, {{0, t.rimLight}, {0.5, Mix(t.rimLight, t.rimDark, 0.5)}, {1, t.rimDark}});
  cairo_fill(cr);
  cairo_save(cr);
  stadium(cr, x, y, w, h);
  cairo_clip(cr);
  // The seed depends on the table alone, so a table gets the same grain each time it is painted.
  // Adding or reordering draws from `rng` changes the pattern.
  Rng rng(50 + index);
  for (int i = 0; i < 26; ++i) {
    // Insets stay below the rim's width of 50, so the grain lines keep to the wood.
    const double inset = rng.Uniform(2, 44);
    stadium(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
    SetColor(cr, Alpha(rng.Uniform() < 0.5 ? Hex(0x000000) : Hex(0xFFFFFF), rng.Uniform(0.03, 0.09)));
    cairo_set_line_width(cr, rng.Uniform(0.8, 2.6));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Inset by 2 with a width of 3, the line stays within the rim's outer edge.
  stadium(cr, x + 2, y + 2, w - 4, h - 4);
  SetLinear(
      cr, 0, y, 0, y + h,
      {{0, Alpha(Hex(0xFFFFFF), 0.35)}, {0.25, Alpha(Hex(0xFFFFFF), 0)}, {1, Alpha(Hex(0x000000), 0.25)}});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // Gold inlay between rim and felt.
  const double rim = 50;
  // The ring's centre line lies 41 inside the table's edge and the felt starts at 50, so a narrow
  // strip of wood remains between them.
  stadium(cr, x + rim - 9, y + rim - 9, w - 2 * rim + 18, h - 2 * rim + 18);
  SetLinear(cr, 0, y, 0, y + h, {{0, Lighter(t.inlay, 0.35)}, {0.5, t.inlay}, {1, Darker(t.inlay, 0.35)}});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);

  // Felt.
  const double fx = x + rim;
  const double fy = y + rim;
  const double fw = w - 2 * rim;
  const double fh = h - 2 * rim;
  stadium(cr, fx, fy, fw, fh);
  SetRadial(cr, W / 2, fy + fh * 0.45, 0, fw * 0.6, {{0, t.feltCentre}, {1, t.feltEdge}});
  cairo_fill(cr);
  // This clip holds until the end of the function. It confines the grain to the felt and cuts off
  // the outer half of the shading strokes.
  cairo_save(cr);
  stadium(cr, fx, fy, fw, fh);
  cairo_clip(cr);
  PaintGrain(cr, fx, fy, fw, fh, 0.10, 70 + index, c.Hairline());
  // Emblem and a gold guide line printed on the felt.
  PaintMandala(cr, W / 2, fy + fh / 2, fh * 0.3, Alpha(t.emblem, 0.16), 0.35, 2.2);
  stadium(cr, fx + 70, fy + 60, fw - 140, fh - 120);
  SetColor(cr, Alpha(t.inlay, 0.22));
  cairo_set_line_width(cr, 2.5);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash pattern stays on the context after a stroke, so it is cleared here; otherwise the
  // shade below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Shade where the felt meets the rim.
  for (int i = 0; i < 6; ++i) {
    stadium(cr, fx, fy, fw, fh);
    SetColor(cr, Alpha(Hex(0x000000), 0.07));
    // The strokes are centred on the felt's edge and half of each is clipped away, so they reach
    // 4, 9 and up to 29 pixels inwards. Their overlap is darkest at the rim, about 0.35.
    cairo_set_line_width(cr, 8 + i * 10);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void PaintBackground(const Canvas& canvas, int index) {
  switch (index) {
    case 0:
      emeraldEvening(canvas);
      break;
    case 1:
      royalPurple(canvas);
      break;
    case 2:
      festivalDusk(canvas);
      break;
    case 3:
      oceanNight(canvas);
      break;
    // Index 4 and any number outside the range get the crimson background, so something is painted
    // for every index.
    default:
      crimsonDamask(canvas);
      break;
  }
}

void PaintTable(const Canvas& canvas, int index) {
  // The colours in each row follow the order of TableLook's fields: felt centre, felt edge, light
  // rim, dark rim, inlay, emblem.
  static const TableLook looks[kTables] = {
      // Emerald felt, mahogany rim.
      {Hex(0x1E9A72), Hex(0x0B4F3A), Hex(0x8A4A2A), Hex(0x3E1C0E), Hex(0xE0B04E), Hex(0xCFF5E0)},
      // Royal blue felt, dark walnut rim.
      {Hex(0x2F6FC0), Hex(0x123466), Hex(0x6A4A33), Hex(0x2A1A10), Hex(0xD9B45A), Hex(0xCFE4FF)},
      // Crimson felt, black lacquer rim.
      {Hex(0xC0303A), Hex(0x5C0C14), Hex(0x4A4248), Hex(0x121014), Hex(0xE8C063), Hex(0xFFD6D6)},
      // Purple felt, silver rim.
      {Hex(0x7E45B8), Hex(0x361659), Hex(0xC9CDD6), Hex(0x5A5F6B), Hex(0xF0F3F8), Hex(0xEBD8FF)},
      // Deep teal felt, honey wood rim.
      {Hex(0x158C8C), Hex(0x07403F), Hex(0xC0843E), Hex(0x5A3512), Hex(0xF1C86A), Hex(0xD6FFF9)},
  };
  // An index outside the list falls back to the first look, while the grain seeds still use the
  // number passed in.
  paintTable(canvas, looks[index < 0 || index >= kTables ? 0 : index], index);
}

}  // namespace platform::art
