// The fortune wheel (its disc of twelve sectors, the hub and the pointer),
// the magic chest full and empty with its stage tile, the two round entry
// icons of the menu's top bar and the badge that says something is ready.
//
// The disc's sector i is centred 30 i degrees clockwise from the top, where
// the wheel's label i sits.
#include <cmath>

#include "platform/art/Painters.h"

namespace platform::art {

namespace {

constexpr Rgb kGoldLight = Hex(0xFFE89A);
constexpr Rgb kGold = Hex(0xF2BE3C);
constexpr Rgb kGoldDark = Hex(0x9C6514);
constexpr Rgb kWood = Hex(0x7A4320);
constexpr Rgb kWoodDark = Hex(0x4A260F);
// The sectors' colours, going round.
constexpr Rgb kSectorColours[4] = {Hex(0xC7323A), Hex(0x1F7A8C), Hex(0xE0962A), Hex(0x5B3A9E)};

// A point `r` from (cx, cy), `degrees` clockwise from the top.
void polar(double cx, double cy, double r, double degrees, double& x, double& y) {
  const double a = degrees * M_PI / 180;
  x = cx + r * std::sin(a);
  y = cy - r * std::cos(a);
}

// Fills the current path with the source already set, then strokes it.
void fillThenStroke(cairo_t* cr, Rgb line, double width) {
  cairo_fill_preserve(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The shadow of a round piece of radius r, `drop` below it; leaves the
// piece's own circle as the current path.
void roundShadow(cairo_t* cr, double cx, double cy, double r, double drop, double alpha) {
  Circle(cr, cx, cy + drop, r);
  SetColor(cr, Alpha(Hex(0x000000), alpha));
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
}

// Cairo's angles run clockwise from the right: `degrees` from the top.
double cairoAngle(double degrees) { return (degrees - 90) * M_PI / 180; }

// ---- the wheel

void wheelDisc(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2;
  const double outer = c.width / 2 - 4;
  const double rim = outer * 0.88;
  // The rim: a gold ring with a dark inner edge.
  roundShadow(cr, cx, cy, outer, 6, 0.35);
  SetRadial(cr, cx, cy, rim, outer, {{0, kGoldDark}, {0.35, kGoldLight}, {0.7, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  // The sectors.
  for (int i = 0; i < 12; ++i) {
    const double mid = 30.0 * i;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, rim, cairoAngle(mid - 15), cairoAngle(mid + 15));
    cairo_close_path(cr);
    const Rgb base = kSectorColours[i % 4];
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    polar(cx, cy, rim * 0.15, mid, x0, y0);
    polar(cx, cy, rim, mid, x1, y1);
    SetLinear(cr, x0, y0, x1, y1, {{0, Darker(base, 0.25)}, {0.6, base}, {1, Lighter(base, 0.18)}});
    cairo_fill(cr);
  }
  // Gold spokes between the sectors.
  for (int i = 0; i < 12; ++i) {
    double x = 0, y = 0;
    polar(cx, cy, rim, 30.0 * i + 15, x, y);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, x, y);
  }
  SetColor(cr, kGoldLight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Circle(cr, cx, cy, rim);
  SetColor(cr, kGoldDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Bulbs on the rim, one at each spoke and one in each sector.
  for (int i = 0; i < 24; ++i) {
    double x = 0, y = 0;
    polar(cx, cy, (outer + rim) / 2, 15.0 * i, x, y);
    Circle(cr, x, y, 8);
    SetRadial(cr, x - 2, y - 2, 0, 9, {{0, Hex(0xFFFFFF)}, {0.5, Hex(0xFFF2B0)}, {1, Hex(0xE8A530)}});
    cairo_fill(cr);
  }
  // A soft shine over the upper half.
  cairo_save(cr);
  Circle(cr, cx, cy, rim);
  cairo_clip(cr);
  Ellipse(cr, cx, cy - rim * 0.45, rim * 0.9, rim * 0.55);
  SetLinear(cr, 0, cy - rim, 0, cy, {{0, Alpha(Hex(0xFFFFFF), 0.22)}, {1, Alpha(Hex(0xFFFFFF), 0)}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void wheelHub(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2, r = c.width / 2 - 6;
  roundShadow(cr, cx, cy, r, 4, 0.35);
  SetRadial(cr, cx - r * 0.3, cy - r * 0.3, 0, r * 1.2, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  StarPath(cr, cx, cy, r * 0.62, r * 0.26, 8);
  SetColor(cr, Alpha(Hex(0xFFF6CC), 0.85));
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.22);
  SetColor(cr, kGoldDark);
  cairo_fill(cr);
}

// Points down, its tip at the bottom centre.
void wheelPointer(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  auto shape = [&](double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h - 4 + dy);
    cairo_curve_to(cr, w * 0.3, h * 0.62 + dy, 6, h * 0.42 + dy, 6, h * 0.3 + dy);
    cairo_arc(cr, w / 2, h * 0.3 + dy, w / 2 - 6, M_PI, 2 * M_PI);
    cairo_curve_to(cr, w - 6, h * 0.42 + dy, w * 0.7, h * 0.62 + dy, w / 2, h - 4 + dy);
    cairo_close_path(cr);
  };
  shape(4);
  SetColor(cr, Alpha(Hex(0x000000), 0.35));
  cairo_fill(cr);
  shape(0);
  SetLinear(cr, 0, 0, w, 0, {{0, kGoldDark}, {0.45, kGoldLight}, {1, kGold}});
  fillThenStroke(cr, kGoldDark, 3);
  cairo_new_path(cr);
  Circle(cr, w / 2, h * 0.3, w * 0.18);
  SetColor(cr, Hex(0xC7323A));
  cairo_fill(cr);
}

// ---- the chest

// A chest `full` of coins with its lid open, or shut and empty.
void chestPicture(const Canvas& c, bool full) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const double left = w * 0.12, right = w * 0.88, top = h * 0.42, bottom = h * 0.94;
  // Shadow.
  Ellipse(cr, w / 2, bottom, w * 0.42, h * 0.05);
  SetColor(cr, Alpha(Hex(0x000000), 0.3));
  cairo_fill(cr);
  if (full) {
    // The open lid behind the coins.
    cairo_move_to(cr, left + 6, top);
    cairo_line_to(cr, left - w * 0.02, h * 0.1);
    cairo_curve_to(cr, w * 0.3, h * 0.02, w * 0.7, h * 0.02, right + w * 0.02, h * 0.1);
    cairo_line_to(cr, right - 6, top);
    cairo_close_path(cr);
    SetLinear(cr, 0, h * 0.05, 0, top, {{0, Lighter(kWood, 0.1)}, {1, kWoodDark}});
    fillThenStroke(cr, kGoldDark, 6);
    cairo_new_path(cr);
    // The light from inside and the heap of coins.
    Ellipse(cr, w / 2, top, w * 0.42, h * 0.22);
    SetRadial(cr, w / 2, top, 0, w * 0.45, {{0, Alpha(Hex(0xFFF6B0), 0.9)}, {1, Alpha(Hex(0xFFD24A), 0)}});
    cairo_fill(cr);
    Rng rng(7);
    for (int i = 0; i < 26; ++i) {
      const double x = rng.Uniform(left + 24, right - 24);
      const double y = top + 8 - rng.Uniform(0, h * 0.14) * (1 - std::fabs(x - w / 2) / (w * 0.45));
      Ellipse(cr, x, y, 20, 9);
      SetLinear(cr, x - 20, y - 9, x + 20, y + 9, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
      fillThenStroke(cr, Alpha(kGoldDark, 0.8), 1.5);
      cairo_new_path(cr);
    }
  }
  // The body with its planks and gold bands.
  RoundedRect(cr, left, top, right - left, bottom - top, 10);
  SetLinear(cr, 0, top, 0, bottom, {{0, Lighter(kWood, 0.12)}, {1, kWoodDark}});
  fillThenStroke(cr, kGoldDark, 6);
  cairo_new_path(cr);
  for (int i = 1; i < 3; ++i) {
    const double y = top + (bottom - top) * i / 3.0;
    cairo_move_to(cr, left + 8, y);
    cairo_line_to(cr, right - 8, y);
  }
  SetColor(cr, Alpha(kWoodDark, 0.8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {left + w * 0.08, right - w * 0.08}) {
    cairo_rectangle(cr, x - 12, top, 24, bottom - top);
    SetLinear(cr, x - 12, 0, x + 12, 0, {{0, kGoldDark}, {0.5, kGoldLight}, {1, kGold}});
    cairo_fill(cr);
  }
  if (!full) {
    // The shut lid.
    cairo_move_to(cr, left, top + 4);
    cairo_curve_to(cr, left, h * 0.14, right, h * 0.14, right, top + 4);
    cairo_close_path(cr);
    SetLinear(cr, 0, h * 0.14, 0, top, {{0, Lighter(kWood, 0.2)}, {1, kWood}});
    fillThenStroke(cr, kGoldDark, 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top - 6, right - left, 12);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }
  // The lock.
  RoundedRect(cr, w / 2 - 26, top - 10, 52, 62, 10);
  SetLinear(cr, 0, top - 10, 0, top + 52, {{0, kGoldLight}, {1, kGoldDark}});
  fillThenStroke(cr, kWoodDark, 3);
  cairo_new_path(cr);
  Circle(cr, w / 2, top + 14, 7);
  cairo_move_to(cr, w / 2, top + 14);
  cairo_line_to(cr, w / 2, top + 36);
  SetColor(cr, kWoodDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  if (full) {
    // Sparkles over the coins.
    const double spots[3][3] = {{0.3, 0.2, 16}, {0.68, 0.16, 12}, {0.52, 0.3, 9}};
    for (const auto& s : spots) {
      StarPath(cr, w * s[0], h * s[1], s[2], s[2] * 0.22, 4);
      SetColor(cr, Alpha(Hex(0xFFFFFF), 0.95));
      cairo_fill(cr);
    }
  }
}

void chestFull(const Canvas& c) { chestPicture(c, true); }
void chestEmpty(const Canvas& c) { chestPicture(c, false); }

// A stage's tile: light, so that the tint it is drawn with shows.
void chestTile(const Canvas& c) {
  cairo_t* cr = c.cr;
  RoundedRect(cr, 4, 6, c.width - 8, c.height - 8, 20);
  SetColor(cr, Alpha(Hex(0x000000), 0.3));
  cairo_fill(cr);
  RoundedRect(cr, 4, 2, c.width - 8, c.height - 8, 20);
  SetLinear(cr, 0, 0, 0, c.height, {{0, Hex(0x5C6E78)}, {1, Hex(0x2E3A42)}});
  fillThenStroke(cr, Alpha(Hex(0xFFFFFF), 0.8), 3);
}

// ---- the entries of the top bar

// A round button of `base` with a gold ring, its picture drawn after it.
void entryBase(const Canvas& c, Rgb base) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2, r = c.width / 2 - 5;
  roundShadow(cr, cx, cy, r, 3, 0.4);
  SetRadial(cr, cx, cy - r * 0.3, r * 0.1, r * 1.1, {{0, Lighter(base, 0.25)}, {1, Darker(base, 0.35)}});
  fillThenStroke(cr, kGold, 4);
  cairo_new_path(cr);
}

void wheelIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  entryBase(c, Hex(0x7B2D8E));
  const double cx = c.width / 2, cy = c.height / 2 + 3, r = c.width * 0.3;
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, cairoAngle(45.0 * i - 22.5), cairoAngle(45.0 * i + 22.5));
    cairo_close_path(cr);
    SetColor(cr, kSectorColours[i % 4]);
    cairo_fill(cr);
  }
  Circle(cr, cx, cy, r);
  SetColor(cr, kGoldLight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Circle(cr, cx, cy, r * 0.2);
  SetColor(cr, kGold);
  cairo_fill(cr);
  // The pointer.
  cairo_move_to(cr, cx - 9, cy - r - 10);
  cairo_line_to(cr, cx + 9, cy - r - 10);
  cairo_line_to(cr, cx, cy - r + 8);
  cairo_close_path(cr);
  FillStroke(cr, Hex(0xFFFFFF), kGoldDark, 2);
  cairo_new_path(cr);
}

void chestIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  entryBase(c, Hex(0x1F7A5C));
  const double cx = c.width / 2, cy = c.height / 2 + 6;
  RoundedRect(cr, cx - 30, cy - 6, 60, 32, 5);
  SetLinear(cr, 0, cy - 6, 0, cy + 26, {{0, Lighter(kWood, 0.25)}, {1, kWoodDark}});
  fillThenStroke(cr, kGoldLight, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 30, cy - 4);
  cairo_curve_to(cr, cx - 30, cy - 30, cx + 30, cy - 30, cx + 30, cy - 4);
  cairo_close_path(cr);
  SetLinear(cr, 0, cy - 30, 0, cy, {{0, Lighter(kWood, 0.35)}, {1, kWood}});
  fillThenStroke(cr, kGoldLight, 3);
  cairo_new_path(cr);
  RoundedRect(cr, cx - 7, cy - 10, 14, 18, 3);
  SetColor(cr, kGold);
  cairo_fill(cr);
}

// A red dot with a white mark: something is ready to take.
void readyBadge(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2, r = c.width / 2 - 2;
  Circle(cr, cx, cy, r);
  SetRadial(cr, cx - r * 0.3, cy - r * 0.3, 0, r * 1.2, {{0, Hex(0xFF6B5E)}, {1, Hex(0xC4161C)}});
  fillThenStroke(cr, Hex(0xFFFFFF), 2.5);
  cairo_new_path(cr);
  RoundedRect(cr, cx - 3, cy - r * 0.55, 6, r * 0.7, 3);
  Circle(cr, cx, cy + r * 0.42, 3.4);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

}  // namespace

const std::vector<Piece>& RewardPieces() {
  static const std::vector<Piece> pieces = {
      {"wheel/disc", {640, 640}, wheelDisc},      {"wheel/hub", {160, 160}, wheelHub},
      {"wheel/pointer", {84, 116}, wheelPointer}, {"chest/full", {380, 320}, chestFull},
      {"chest/empty", {380, 320}, chestEmpty},    {"chest/tile", {196, 176}, chestTile},
      {"icon/wheel", {112, 112}, wheelIcon},      {"icon/chest", {112, 112}, chestIcon},
      {"entry/badge", {40, 40}, readyBadge},
  };
  return pieces;
}

}  // namespace platform::art
