// Round glossy icon buttons, the four glossy suit pictures of the trump badge,
// and particles: star, spark and glow.
#include <cmath>

#include "platform/art/Painters.h"
#include "platform/art/Suits.h"

namespace platform::art {

namespace {

// A round glossy button base; the glyph is drawn after it in white.
void roundBase(cairo_t* cr, double size, Rgb base) {
  const double c = size / 2;
  // The margin of 4 leaves room for the shadow disc, which sits 3 lower: at size 112, r is 52 and
  // the shadow ends at 56 + 3 + 52 = 111.
  const double r = size / 2 - 4;
  Circle(cr, c, c + 3, r);
  SetColor(cr, Darker(base, 0.5));
  cairo_fill(cr);
  Circle(cr, c, c, r);
  SetLinear(cr, 0, c - r, 0, c + r, {{0, Lighter(base, 0.3)}, {0.55, base}, {1, Darker(base, 0.2)}});
  cairo_fill(cr);
  // A pen 3 wide at r - 2 covers r - 3.5 to r - 0.5, so the rim stays inside the button body.
  Circle(cr, c, c, r - 2);
  SetColor(cr, Alpha(Hex(0xFFE08A), 0.9));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The gloss spans from 0.81r to 0.09r above the centre, and the gradient is fitted to nearly the
  // same range so that it has faded out by the lower edge.
  Ellipse(cr, c, c - r * 0.45, r * 0.68, r * 0.36);
  SetLinear(cr, 0, c - r * 0.8, 0, c - r * 0.1,
            {{0, Alpha(Hex(0xFFFFFF), 0.5)}, {1, Alpha(Hex(0xFFFFFF), 0.02)}});
  cairo_fill(cr);
}

// Consumes the current path, so the caller builds the glyph and sets the line join first. The dark
// stroke goes down before the white fill, which covers its inner half and leaves a 1.5 wide edge
// outside the glyph.
void glyphFill(cairo_t* cr) {
  // White glyph with a soft dark edge for contrast.
  SetColor(cr, Alpha(Hex(0x000000), 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

constexpr Rgb kTeal = Hex(0x159A86);

void settingsIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  roundBase(cr, c.width, kTeal);
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  const int teeth = 8;
  const double ro = 30;
  const double ri = 23;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = i * 2 * M_PI / teeth;
    // Each tooth owns 45 degrees. half is 22.5 * 0.55, about 12.4 degrees, the half-width at the
    // root; the tip uses 0.7 of that, which slopes the flanks.
    const double half = M_PI / teeth * 0.55;
    // cairo_arc draws a line from the current point to the start of the arc. That joins the teeth,
    // since this arc starts where the previous tooth's last one ended.
    cairo_arc(cr, cx, cy, ri, a - M_PI / teeth, a - half);
    cairo_line_to(cr, cx + ro * std::cos(a - half * 0.7), cy + ro * std::sin(a - half * 0.7));
    cairo_line_to(cr, cx + ro * std::cos(a + half * 0.7), cy + ro * std::sin(a + half * 0.7));
    cairo_arc(cr, cx, cy, ri, a + half, a + M_PI / teeth);
  }
  cairo_close_path(cr);
  // The hole, drawn the other way round so it stays empty.
  cairo_new_sub_path(cr);
  // Under cairo's default winding rule the gear counts +1 and this circle -1, which sums to zero.
  // A plain cairo_arc here would give 2 and fill the hole.
  cairo_arc_negative(cr, cx, cy, 10, 2 * M_PI, 0);
  cairo_close_path(cr);
  glyphFill(cr);
}

void backIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  roundBase(cr, c.width, kTeal);
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  cairo_move_to(cr, cx - 26, cy);
  cairo_line_to(cr, cx - 2, cy - 24);
  cairo_line_to(cr, cx - 2, cy - 11);
  cairo_line_to(cr, cx + 24, cy - 11);
  cairo_line_to(cr, cx + 24, cy + 11);
  cairo_line_to(cr, cx - 2, cy + 11);
  cairo_line_to(cr, cx - 2, cy + 24);
  cairo_close_path(cr);
  // The join is read when the path is stroked, so setting it after the outline but before
  // glyphFill is enough.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyphFill(cr);
}

void speaker(cairo_t* cr, double cx, double cy) {
  // The shape runs from cx - 26 to cx + 2, so cx is not its middle; the callers put the waves or
  // the cross in the space to the right.
  cairo_move_to(cr, cx - 26, cy - 10);
  cairo_line_to(cr, cx - 14, cy - 10);
  cairo_line_to(cr, cx + 2, cy - 24);
  cairo_line_to(cr, cx + 2, cy + 24);
  cairo_line_to(cr, cx - 14, cy + 10);
  cairo_line_to(cr, cx - 26, cy + 10);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyphFill(cr);
}

void soundOnIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  roundBase(cr, c.width, kTeal);
  const double cx = c.width / 2 - 2;
  const double cy = c.height / 2;
  speaker(cr, cx, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 2; ++i) {
    cairo_new_sub_path(cr);
    // Two waves with radii 11 and 21, each opening 56.25 degrees above and below the axis. They
    // are open curves, so they are stroked twice instead of going through glyphFill, which would
    // fill them in.
    cairo_arc(cr, cx + 4, cy, 11 + i * 10, -M_PI / 3.2, M_PI / 3.2);
    SetColor(cr, Alpha(Hex(0x000000), 0.25));
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
}

void soundOffIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  roundBase(cr, c.width, Hex(0x6B7A86));
  const double cx = c.width / 2 - 6;
  const double cy = c.height / 2;
  speaker(cr, cx, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx + 12, cy - 10);
  cairo_line_to(cr, cx + 30, cy + 10);
  cairo_move_to(cr, cx + 30, cy - 10);
  cairo_line_to(cr, cx + 12, cy + 10);
  // Both bars share one path, so the translucent dark stroke does not double where they cross. It
  // shows 1.25 on each side of the coloured one.
  SetColor(cr, Alpha(Hex(0x000000), 0.25));
  cairo_set_line_width(cr, 7.5);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xFF8A80));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void closeIcon(const Canvas& c) {
  cairo_t* cr = c.cr;
  roundBase(cr, c.width, Hex(0xE2453C));
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 17, cy - 17);
  cairo_line_to(cr, cx + 17, cy + 17);
  cairo_move_to(cr, cx + 17, cy - 17);
  cairo_line_to(cr, cx - 17, cy + 17);
  SetColor(cr, Alpha(Hex(0x000000), 0.25));
  // 13 under 10 leaves a dark edge of 1.5, the same as glyphFill gives the solid glyphs.
  cairo_set_line_width(cr, 13);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
}

void star(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  // With a tip at the top, a five-pointed star reaches r above its centre but about 0.81r below
  // it, so the centre is moved down by 3.
  const double cy = c.height / 2 + 3;
  const double r = c.width / 2 - 4;
  StarPath(cr, cx, cy, r, r * 0.45, 5);
  SetLinear(cr, 0, cy - r, 0, cy + r, {{0, Hex(0xFFF1A8)}, {0.5, Hex(0xFFC629)}, {1, Hex(0xE08A00)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xB36200));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Bevel: the upper-left facets lighter.
  for (int i = 0; i < 5; ++i) {
    // Each triangle joins the centre, a tip at angle a and the notch 36 degrees further on. Its
    // radii, 0.92r and 0.41r, stay just inside the outline's r and 0.45r.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    const double b = a + M_PI / 5;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.41 * std::cos(b), cy + r * 0.41 * std::sin(b));
    cairo_close_path(cr);
  }
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.25));
  cairo_fill(cr);
}

void spark(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  const double r = c.width / 2;
  SetRadial(
      cr, cx, cy, 0, r,
      {{0, Alpha(Hex(0xFFF4D0), 0.9)}, {0.3, Alpha(Hex(0xFFC861), 0.35)}, {1, Alpha(Hex(0xFFC861), 0)}});
  // Paint covers the whole canvas. Beyond r the gradient continues its last stop, so that stop
  // needs zero alpha or the square corners would show.
  cairo_paint(cr);
  StarPath(cr, cx, cy, r * 0.95, r * 0.12, 4);
  SetRadial(cr, cx, cy, 0, r, {{0, Hex(0xFFFFFF)}, {1, Alpha(Hex(0xFFE9A8), 0.6)}});
  cairo_fill(cr);
  StarPath(cr, cx, cy, r * 0.5, r * 0.1, 4, M_PI / 4);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.8));
  cairo_fill(cr);
}

void glow(const Canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  SetRadial(cr, cx, cy, 0, c.width / 2,
            {{0, Alpha(Hex(0xFFFFFF), 0.95)},
             {0.25, Alpha(Hex(0xFFF0C8), 0.6)},
             {0.6, Alpha(Hex(0xFFC870), 0.18)},
             {1, Alpha(Hex(0xFFC870), 0)}});
  cairo_paint(cr);
}

void suitPicture(const Canvas& c, int suit) {
  cairo_t* cr = c.cr;
  const double cx = c.width / 2;
  const double cy = c.height / 2;
  const double size = c.height * 0.84;
  // Suits are numbered 1 club, 2 diamond, 3 heart, 4 spade, as the wrappers below pass them;
  // SuitPath gets the same number.
  const bool red = suit == 2 || suit == 3;
  const Rgb base = red ? Hex(0xE5262E) : Hex(0x26303A);
  // White keyline (a wide stroke under the body, so inner seams stay hidden),
  // then the glossy body.
  SuitPath(cr, suit, cx, cy + 2, size);
  SetColor(cr, Hex(0xFFFFFF));
  // The pen is centred on the outline, so half its width shows around the body: on a canvas 120
  // high, size is 100.8 and about 5 remains visible.
  cairo_set_line_width(cr, size * 0.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  SuitPath(cr, suit, cx, cy + 2, size);
  SetLinear(cr, 0, cy - size / 2, 0, cy + size / 2,
            {{0, Lighter(base, 0.35)}, {0.5, base}, {1, Darker(base, 0.35)}});
  cairo_fill(cr);
  // Gloss: the top half of the shape, fading out.
  cairo_save(cr);
  // A clip at 0.9 of the size keeps the gloss off the rim of the shape. The restore lifts it again
  // before the sparkle is drawn.
  SuitPath(cr, suit, cx, cy + 2, size * 0.9);
  cairo_clip(cr);
  Ellipse(cr, cx, cy - size * 0.28, size * 0.5, size * 0.3);
  SetLinear(cr, 0, cy - size * 0.55, 0, cy, {{0, Alpha(Hex(0xFFFFFF), 0.5)}, {1, Alpha(Hex(0xFFFFFF), 0.0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // A little sparkle.
  StarPath(cr, cx - size * 0.2, cy - size * 0.2, size * 0.07, size * 0.015, 4);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.95));
  cairo_fill(cr);
}

void club(const Canvas& c) { suitPicture(c, 1); }
void diamond(const Canvas& c) { suitPicture(c, 2); }
void heart(const Canvas& c) { suitPicture(c, 3); }
void spade(const Canvas& c) { suitPicture(c, 4); }

}  // namespace

const std::vector<Piece>& IconPieces() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Button bases follow the canvas width, but their glyphs use fixed offsets, so changing
  // an icon's size here alters the proportion between them.
  static const std::vector<Piece> pieces = {
      {"suit/1", {120, 120}, club},
      {"suit/2", {120, 120}, diamond},
      {"suit/3", {120, 120}, heart},
      {"suit/4", {120, 120}, spade},
      {"icon/settings", {112, 112}, settingsIcon},
      {"icon/back", {112, 112}, backIcon},
      {"icon/sound-on", {112, 112}, soundOnIcon},
      {"icon/sound-off", {112, 112}, soundOffIcon},
      {"icon/close", {112, 112}, closeIcon},
      {"star", {100, 100}, star},
      {"spark", {64, 64}, spark},
      {"glow", {160, 160}, glow},
  };
  return pieces;
}

}  // namespace platform::art
