// The pictures of the daily quests, the achievements and the daily-reward
// calendar: the three entry icons of the menu, the rows' trophy and scroll,
// and the calendar's day cards, today's frame, the taken mark and the coin
// piles of growing days.
#include <cmath>

#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// The first three colours are the bases of the three entry discs. The gold trio runs from light to
// dark and feeds the gradients of the trophy, the coins and the chest, so changing one shifts them
// together.
constexpr Rgb kPlum = Hex(0x7B3FA0);
constexpr Rgb kAmber = Hex(0xD9822B);
constexpr Rgb kSea = Hex(0x2475B8);
constexpr Rgb kGoldTop = Hex(0xFFE27A);
constexpr Rgb kGoldMid = Hex(0xF2B632);
constexpr Rgb kGoldLow = Hex(0xA8660E);
constexpr Rgb kParchment = Hex(0xF4E3BF);
constexpr Rgb kInk = Hex(0x4A2E12);

// A round badge of `base` with a rim and a shine, the background of an entry.
void entryDisc(cairo_t* cr, double size, Rgb base) {
  // The 4 pixels of margin leave room for the shadow disc, which sits 3 lower. At 112 across, c is
  // 56 and r is 52, so the shadow ends at 56 + 3 + 52 = 111, just inside the canvas.
  const double c = size / 2, r = size / 2 - 4;
  Circle(cr, c, c + 3, r);
  SetColor(cr, Alpha(Darker(base, 0.6), 0.9));
  cairo_fill(cr);
  Circle(cr, c, c, r);
  // The gradient's centre lies above the disc's own, so the light seems to fall from above and the
  // lower edge turns darkest.
  SetRadial(cr, c, c - r * 0.3, r * 0.1, r * 1.1, {{0, Lighter(base, 0.35)}, {0.7, base}, {1, Darker(base, 0.3)}});
  cairo_fill(cr);
  // The ring is 3.5 wide around r - 2.5, so it covers r - 4.25 to r - 0.75 and leaves a thin line
  // of the base colour outside the gold.
  Circle(cr, c, c, r - 2.5);
  SetColor(cr, Alpha(kGoldTop, 0.95));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  Ellipse(cr, c, c - r * 0.5, r * 0.6, r * 0.28);
  // The fade reaches zero at c - 0.2 r, just below the ellipse's lowest point at c - 0.22 r, so
  // the shine has no visible lower edge.
  SetLinear(cr, 0, c - r * 0.8, 0, c - r * 0.2, {{0, Alpha(Hex(0xFFFFFF), 0.45)}, {1, Alpha(Hex(0xFFFFFF), 0)}});
  cairo_fill(cr);
}

// The path of a trophy cup centred on (cx, cy), `s` across.
void trophyPath(cairo_t* cr, double cx, double cy, double s) {
  // The mouth is half of `s` wide; the handles, drawn separately, bulge to about 0.38 s on either
  // side. From rim to foot the cup runs from cy - 0.42 s to cy + 0.4 s. The function only builds
  // the path, so the caller chooses the fill and the outline.
  const double w = s * 0.5, top = cy - s * 0.42;
  // Cup.
  cairo_move_to(cr, cx - w / 2, top);
  cairo_line_to(cr, cx + w / 2, top);
  // The side narrows from 0.25 s at the mouth to 0.05 s at the stem. The closing curve further
  // down uses the same numbers mirrored, so a change here has to be made there too.
  cairo_curve_to(cr, cx + w / 2, top + s * 0.36, cx + s * 0.08, top + s * 0.46, cx + s * 0.05, top + s * 0.5);
  cairo_line_to(cr, cx + s * 0.05, top + s * 0.64);
  cairo_line_to(cr, cx + s * 0.2, top + s * 0.72);
  cairo_line_to(cr, cx + s * 0.2, top + s * 0.82);
  cairo_line_to(cr, cx - s * 0.2, top + s * 0.82);
  cairo_line_to(cr, cx - s * 0.2, top + s * 0.72);
  cairo_line_to(cr, cx - s * 0.05, top + s * 0.64);
  cairo_line_to(cr, cx - s * 0.05, top + s * 0.5);
  cairo_curve_to(cr, cx - s * 0.08, top + s * 0.46, cx - w / 2, top + s * 0.36, cx - w / 2, top);
  cairo_close_path(cr);
}

// Strokes with whatever source the caller has set, so the colour must be chosen first. Call it
// before trophyPath: the stroke would consume a cup path already begun, and the cup painted
// afterwards covers the handles' inner ends.
void trophyHandles(cairo_t* cr, double cx, double cy, double s, double width) {
  const double top = cy - s * 0.42;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * s * 0.25, top + s * 0.06);
    cairo_curve_to(cr, cx + side * s * 0.44, top + s * 0.04, cx + side * s * 0.44, top + s * 0.3,
                   cx + side * s * 0.17, top + s * 0.38);
  }
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A scroll: a sheet between two rolls, with ruled lines and ticks.
void scrollPicture(cairo_t* cr, double cx, double cy, double s, bool ticks) {
  // The rolls stick out 0.05 s past the sheet on every side, so the whole picture takes 0.72 s by
  // 0.82 s and fits a square of side `s`.
  const double w = s * 0.62, h = s * 0.72;
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.03);
  SetLinear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, Darker(kParchment, 0.08)}, {0.5, kParchment}, {1, Darker(kParchment, 0.12)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Alpha(kInk, 0.5));
  cairo_set_line_width(cr, s * 0.015);
  cairo_stroke(cr);
  // The rolls are centred on the sheet's top and bottom edges and painted after it, which hides
  // the sheet's outline there.
  for (int end : {-1, 1}) {
    RoundedRect(cr, cx - w / 2 - s * 0.05, cy + end * h / 2 - s * 0.05, w + s * 0.1, s * 0.1, s * 0.05);
    SetLinear(cr, 0, cy + end * h / 2 - s * 0.05, 0, cy + end * h / 2 + s * 0.05,
              {{0, Hex(0xC9915A)}, {0.5, Hex(0x8A5428)}, {1, Hex(0x5C3412)}});
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    // The lines sit at cy - 0.22 h, cy and cy + 0.22 h. At s = 96, h is 69.12 and they are about
    // 15 apart.
    const double y = cy - h * 0.22 + i * h * 0.22;
    // Without ticks the left column stays blank; the ruled lines keep their place either way.
    if (ticks) {
      cairo_move_to(cr, cx - w * 0.36, y);
      cairo_line_to(cr, cx - w * 0.28, y + s * 0.04);
      cairo_line_to(cr, cx - w * 0.14, y - s * 0.05);
      SetColor(cr, Hex(0x2F8A3B));
      cairo_set_line_width(cr, s * 0.035);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - w * 0.06, y);
    cairo_line_to(cr, cx + w * 0.36, y);
    SetColor(cr, Alpha(kInk, 0.7));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
  }
}

// A gold coin lying on its side seen from above: its edge, then its face.
void lyingCoin(cairo_t* cr, double cx, double cy, double r) {
  // The circle is flattened to 0.42 of its height to look tilted, and the edge adds 0.22 r below.
  // A coin therefore spans cy - 0.42 r to cy + 0.64 r, which matters when stacking.
  const double ry = r * 0.42, edge = r * 0.22;
  Ellipse(cr, cx, cy + edge, r, ry);
  SetColor(cr, kGoldLow);
  cairo_fill(cr);
  // The rectangle joins the widest points of the lower and upper ellipses into the coin's side.
  // The face has to come after it, or the band would cut across the lower half of the face.
  cairo_rectangle(cr, cx - r, cy, 2 * r, edge);
  SetLinear(cr, cx - r, 0, cx + r, 0, {{0, kGoldLow}, {0.45, kGoldMid}, {1, kGoldLow}});
  cairo_fill(cr);
  Ellipse(cr, cx, cy, r, ry);
  SetLinear(cr, cx - r, cy - ry, cx + r, cy + ry, {{0, kGoldTop}, {0.6, kGoldMid}, {1, kGoldLow}});
  cairo_fill(cr);
  Ellipse(cr, cx, cy, r * 0.7, ry * 0.7);
  SetColor(cr, Alpha(kGoldLow, 0.6));
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
}

// A pile of `rows` rows of coins over a soft shadow.
void coinPile(const Canvas& c, int rows) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, base = c.height * 0.78, r = c.width * 0.14;
  Ellipse(cr, cx, base + r * 0.4, c.width * 0.42, r * 0.4);
  SetColor(cr, Alpha(Hex(0x000000), 0.25));
  cairo_fill(cr);
  for (int row = 0; row < rows; ++row) {
    // The bottom row has one coin more than there are rows, and each row above has one fewer. With
    // rows = 3 the rows hold 4, 3 and 2 coins, so the top is never a single coin.
    const int n = rows - row + 1;
    for (int i = 0; i < n; ++i) {
      // Dividing by 2.0 keeps the half steps that centre an even row: two coins land at 0.725 r
      // left and right of the middle. The step of 1.45 r is less than a coin's width, so
      // neighbours overlap.
      const double x = cx + (i - (n - 1) / 2.0) * r * 1.45;
      // Rows are painted from the bottom up, so higher coins cover the ones beneath. Every second
      // coin is lifted by 0.08 r to make the row look less regular.
      lyingCoin(cr, x, base - row * r * 0.9 - (i % 2) * r * 0.08, r);
    }
  }
  // The sparkle's height follows the number of rows: 1.2 r above the base for one row and 3 r for
  // three.
  StarPath(cr, cx + r * 1.4, base - rows * r * 0.9 - r * 0.3, r * 0.5, r * 0.12, 4);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.9));
  cairo_fill(cr);
}

// ---- the pieces

void questsIcon(const Canvas& c) {
  // The disc goes first because it would cover the picture.
  entryDisc(c.cr, c.width, kPlum);
  scrollPicture(c.cr, c.width / 2, c.height / 2 + 2, c.width * 0.78, true);
}

void achievementsIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  entryDisc(cr, c.width, kAmber);
  const double cx = c.width / 2, cy = c.height / 2 + 4, s = c.width * 0.66;
  SetColor(cr, Hex(0xFFFFFF));
  trophyHandles(cr, cx, cy, s, s * 0.07);
  trophyPath(cr, cx, cy, s);
  // The outline is stroked before the white fill, which then hides its inner half and leaves a 1.5
  // pixel soft edge outside the cup. The path must be preserved for that fill.
  SetColor(cr, Alpha(Hex(0x000000), 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The star takes the disc's base colour, so it reads as a hole cut through the cup.
  StarPath(cr, cx, cy - s * 0.2, s * 0.11, s * 0.045, 5);
  SetColor(cr, kAmber);
  cairo_fill(cr);
}

void calendarIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  entryDisc(cr, c.width, kSea);
  const double cx = c.width / 2, cy = c.height / 2 + 3, w = c.width * 0.5, h = c.width * 0.46;
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 5);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The red header has the sheet's width and corner radius, so no white shows at the upper
  // corners.
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h * 0.3, 5);
  SetColor(cr, Hex(0xE0463C));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    // The binding pegs are 14 high and start 7 above the sheet, so half of each stands on the disc
    // and half on the red header.
    RoundedRect(cr, cx + side * w * 0.25 - 3, cy - h / 2 - 7, 6, 14, 3);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      // Columns are offset by -1, 0 and 1 steps around the middle. Both rows stay below the
      // header, which ends at cy - 0.2 h.
      Circle(cr, cx + (col - 1) * w * 0.27, cy + h * 0.03 + row * h * 0.27, 3.4);
      // The last dot of the second row is red, to mark one day out.
      SetColor(cr, row == 1 && col == 2 ? Hex(0xE0463C) : Alpha(kSea, 0.8));
      cairo_fill(cr);
    }
}

void trophy(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2 + 3, s = c.width * 0.86;
  // trophyHandles sets no colour itself, so this gold has to be in place before the call.
  SetColor(cr, kGoldMid);
  trophyHandles(cr, cx, cy, s, s * 0.06);
  trophyPath(cr, cx, cy, s);
  // The gradient spans the full `s`, but the cup is half as wide and shows only the stretch from
  // 0.25 to 0.75. Its sides are therefore mid tones and not the dark gold of the end stops.
  SetLinear(cr, cx - s / 2, 0, cx + s / 2, 0, {{0, kGoldLow}, {0.4, kGoldTop}, {0.7, kGoldMid}, {1, kGoldLow}});
  cairo_fill_preserve(cr);
  SetColor(cr, Alpha(kGoldLow, 0.9));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  StarPath(cr, cx, cy - s * 0.2, s * 0.1, s * 0.04, 5);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

void scroll(const Canvas& c) { scrollPicture(c.cr, c.width / 2, c.height / 2, c.width, true); }

void dayCell(const Canvas& c) {
  cairo_t* cr = c.cr;
  // The shadow is the card's own shape moved 3 down. At 184 by 320 the card ends at y = 314 and
  // the shadow at 317, so a strip shows along the bottom.
  RoundedRect(cr, 3, 5, c.width - 6, c.height - 8, 22);
  SetColor(cr, Alpha(Hex(0x000000), 0.3));
  cairo_fill(cr);
  RoundedRect(cr, 3, 2, c.width - 6, c.height - 8, 22);
  SetLinear(cr, 0, 0, 0, c.height, {{0, Hex(0x2B4C6F)}, {0.5, Hex(0x1C3550)}, {1, Hex(0x132539)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Alpha(kGoldTop, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The band behind the day's name.
  RoundedRect(cr, 12, 12, c.width - 24, 50, 14);
  // A thin white layer lightens the card's gradient and lets it show through.
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.1));
  cairo_fill(cr);
}

void todayFrame(const Canvas& c) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 4; ++i) {
    // Each ring is inset 2 further than the last and is more opaque, from 0.2 to 0.8, so the glow
    // strengthens inwards. Strokes 3 wide at steps of 2 overlap without gaps. The innermost
    // outline at 200 by 336 measures 184 by 320, the size of "calendar/cell". Nothing is filled,
    // so the middle stays transparent.
    RoundedRect(cr, 2 + i * 2, 2 + i * 2, c.width - 4 - i * 4, c.height - 4 - i * 4, 26 - i * 2);
    SetColor(cr, Alpha(kGoldTop, 0.2 + 0.2 * i));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void takenMark(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2, cy = c.height / 2, r = c.width / 2 - 4;
  Circle(cr, cx, cy, r);
  SetRadial(cr, cx, cy - r * 0.3, r * 0.1, r, {{0, Hex(0x5FD06A)}, {1, Hex(0x23883A)}});
  cairo_fill_preserve(cr);
  // This white also colours the tick below, which sets no source of its own.
  SetColor(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.45, cy + r * 0.02);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.35);
  cairo_line_to(cr, cx + r * 0.48, cy - r * 0.32);
  cairo_set_line_width(cr, r * 0.2);
  // Round caps and joins soften the tick's ends and its corner; they must be set before the
  // stroke.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// One, two and three rows give piles of 2, 5 and 9 coins.
void coinsSmall(const Canvas& c) { coinPile(c, 1); }
void coinsMedium(const Canvas& c) { coinPile(c, 2); }
void coinsLarge(const Canvas& c) { coinPile(c, 3); }

void chest(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.width * 0.8, x = (c.width - w) / 2, top = c.height * 0.42, h = c.height * 0.44;
  // The open lid, tipped back behind the coins.
  cairo_move_to(cr, x + 6, top);
  // The control points are 0.75 h above the rim, but a cubic curve with level ends rises to three
  // quarters of that, about 0.56 h. The lid's gradient starts just above, at 0.6 h.
  cairo_curve_to(cr, x + w * 0.05, top - h * 0.75, x + w * 0.95, top - h * 0.75, x + w - 6, top);
  cairo_close_path(cr);
  SetLinear(cr, 0, top - h * 0.6, 0, top, {{0, Hex(0x7A4420)}, {1, Hex(0x40200B)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldLow);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Coins spilling over the rim.
  for (int i = 0; i < 5; ++i) lyingCoin(cr, x + w * (0.14 + i * 0.18), top - c.height * 0.02 - (i % 2) * 6, c.width * 0.1);
  // The body is painted after the lid and the coins, so its front covers the lower edges of the
  // coins lying deepest.
  RoundedRect(cr, x, top, w, h, 8);
  SetLinear(cr, 0, top, 0, top + h, {{0, Hex(0x9A5A2A)}, {1, Hex(0x5A2F12)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldLow);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The bands and the lock.
  for (double t : {0.2, 0.8}) {
    cairo_rectangle(cr, x + w * t - 5, top, 10, h);
    SetColor(cr, kGoldMid);
    cairo_fill(cr);
  }
  RoundedRect(cr, x + w / 2 - 11, top + h * 0.2, 22, 26, 5);
  SetLinear(cr, 0, top, 0, top + h * 0.5, {{0, kGoldTop}, {1, kGoldLow}});
  cairo_fill(cr);
  StarPath(cr, x + w * 0.85, top - h * 0.45, 10, 2.5, 4);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.9));
  cairo_fill(cr);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Several painters use fixed pixel measures, such as the day card's 50 pixel band, so
// changing a size here may also mean adjusting its painter.
const std::vector<Piece>& QuestPieces() {
  static const std::vector<Piece> pieces = {
      {"icon/quests", {112, 112}, questsIcon},
      {"icon/achievements", {112, 112}, achievementsIcon},
      {"icon/calendar", {112, 112}, calendarIcon},
      {"quest/trophy", {96, 96}, trophy},
      {"quest/scroll", {96, 96}, scroll},
      {"calendar/cell", {184, 320}, dayCell},
      {"calendar/today", {200, 336}, todayFrame},
      {"calendar/taken", {110, 110}, takenMark},
      {"calendar/coins-1", {128, 128}, coinsSmall},
      {"calendar/coins-2", {128, 128}, coinsMedium},
      {"calendar/coins-3", {128, 128}, coinsLarge},
      {"calendar/chest", {128, 128}, chest},
  };
  return pieces;
}

}  // namespace platform::art
