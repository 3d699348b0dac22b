// Court pictures of each set: how the figure is coloured and framed
// (double-ended in a frame, a flat bust on a tile, glowing lines, a cut-out in
// a medallion) or replaced by a monogram.
#include <cmath>

#include "platform/art/CardFaces.h"
#include "platform/art/CourtFigure.h"
#include "platform/art/Suits.h"

namespace platform::art {

namespace {

using court::Look;
using court::Mode;

// --- looks per set ---------------------------------------------------------

Rgb hairOf(int rank, int suit) {
  // Suits count from 1 to 4, so slot 0 is a filler that lets the suit index the table directly. A
  // suit outside that range must not reach here.
  static const Rgb kingHair[5] = {{}, Hex(0xE8E4DC), Hex(0x6B4226), Hex(0xD9A441), Hex(0x3B2A1E)};
  static const Rgb queenHair[5] = {{}, Hex(0xE0B050), Hex(0x2E1F16), Hex(0xA0522D), Hex(0xCFA064)};
  static const Rgb jackHair[5] = {{}, Hex(0x8B5A2B), Hex(0xE3B35A), Hex(0x2A1E16), Hex(0xB5651D)};
  return rank == 13 ? kingHair[suit] : rank == 12 ? queenHair[suit] : jackHair[suit];
}

// The sum spreads the tones so that the three courts of a suit differ: for suit 1 the jack gives
// 12 % 4 = 0, the queen 1 and the king 2. Across the four suits a rank uses each tone once.
Rgb skinOf(int rank, int suit) {
  static const Rgb tones[4] = {Hex(0xF7D7B5), Hex(0xE8B98E), Hex(0xC98E62), Hex(0xF1C9A0)};
  return tones[(rank + suit) % 4];
}

// Common colours are set first and each case then overrides what it needs, so a field that a case
// leaves out keeps the value from here or the struct's own default.
Look lookFor(const FaceStyle& s, int suit, int rank) {
  Look look;
  look.skin = skinOf(rank, suit);
  look.hair = hairOf(rank, suit);
  look.lips = Hex(0xC0392B);
  look.light = Hex(0xFFFFFF);
  look.jewel = Hex(0x1E88E5);
  const Rgb red = Hex(0xC8102E);
  const Rgb blue = Hex(0x1F4E9C);
  const Rgb yellow = Hex(0xF2C230);
  const bool redSuit = suit == 2 || suit == 3;
  switch (s.court) {
    case CourtKind::Classic:
      look.outline = Hex(0x141414);
      look.lineWidth = 0.9;
      // Parity swaps the two robe colours between neighbouring ranks and suits: the king of suit 1
      // sums to 14 and wears red over blue, its queen sums to 13 and wears the reverse.
      look.robe = (suit + rank) % 2 == 0 ? red : blue;
      look.robe2 = (suit + rank) % 2 == 0 ? blue : red;
      look.trim = yellow;
      look.metal = yellow;
      look.jewel = redSuit ? blue : red;
      break;
    case CourtKind::Ornate: {
      look.outline = Hex(0x4A3418);
      look.lineWidth = 0.7;
      look.gradient = true;
      const Rgb emerald = Hex(0x1F5E4A);
      const Rgb navy = Hex(0x233A6B);
      const Rgb crimson = Hex(0x9E1B32);
      const Rgb plum = Hex(0x5B2A5E);
      const Rgb robes[5] = {{}, emerald, crimson, crimson, navy};
      // Queens of suits 1 and 4 leave the table for plum. The line below picks navy only for suits
      // 2 and 3, whose robes are crimson, so the second colour never equals the first.
      look.robe = rank == 12 && !redSuit ? plum : robes[suit];
      look.robe2 = redSuit ? navy : crimson;
      look.trim = Hex(0xD4AF55);
      look.metal = Hex(0xE0B954);
      look.light = Hex(0xFFF8E8);
      look.jewel = redSuit ? Hex(0x1B7F5A) : Hex(0xC2185B);
      break;
    }
    case CourtKind::FourColour:
      look.outline = Hex(0x2B2B2B);
      look.lineWidth = 0.7;
      look.robe = s.ink[suit];
      look.robe2 = Lighter(s.ink[suit], 0.45);
      look.trim = Hex(0xF1C34B);
      look.metal = Hex(0xF1C34B);
      look.jewel = suit == 3 ? Hex(0x1660C9) : Hex(0xD42A2A);
      // Must follow the general assignment above, because it replaces the lightened ink with a
      // fixed grey for suit 4.
      if (suit == 4) look.robe2 = Hex(0x6F6F6F);
      break;
    case CourtKind::Flat: {
      look.lineWidth = 0;
      const Rgb teal = Hex(0x2BB3A3);
      const Rgb mustard = Hex(0xF2A33A);
      look.robe = s.ink[suit];
      look.robe2 = rank == 12 ? teal : mustard;
      look.trim = rank == 13 ? mustard : Hex(0xF5EEE3);
      look.metal = Hex(0xF7C548);
      look.light = Hex(0xFDF8F0);
      look.jewel = teal;
      look.outline = Hex(0x2D3E5C);
      break;
    }
    case CourtKind::Neon:
      look.mode = Mode::Neon;
      look.robe = s.ink[suit];
      look.robe2 = redSuit ? Hex(0x8FD3FF) : Hex(0xC59BFF);
      look.trim = Hex(0xFFD166);
      look.metal = Hex(0xFFD166);
      // Skin and hair from the per-rank tables are replaced here, so the three courts of a suit
      // share one palette and only the drawing tells them apart.
      look.skin = Hex(0xFFE3C9);
      look.hair = redSuit ? Hex(0xFFB3C6) : Hex(0xB8E6FF);
      look.light = Hex(0xF4F8FF);
      look.lips = Hex(0xFF6F91);
      look.jewel = Hex(0x7CFFCB);
      look.outline = Hex(0xDDE7FF);
      break;
    case CourtKind::Medallion:
      look.mode = Mode::Silhouette;
      look.silhouette = Hex(0xFFFFFF);
      // Taken from the same ink as the disc in medallion(), whose gradient runs from a lighter to
      // a darker shade of it, so details look like holes in the white figure. Change the two
      // together.
      look.cutout = Darker(s.ink[suit], 0.1);
      look.metal = Hex(0xF4B400);
      break;
    // monogram() draws letters and an emblem and never asks for a look, so nothing is set.
    case CourtKind::Monogram:
      break;
  }
  return look;
}

// --- compositions ----------------------------------------------------------

// One half of a double-ended court, clipped above the divider through the
// box's centre (`tilt` is the divider's slope).
void halfInBox(cairo_t* cr, const Look& look, int rank, int suit, double x, double y, double w, double h,
               double tilt) {
  cairo_save(cr);
  const double cy = y + h / 2;
  // The clip is built in box units, before the scaling below. With w = 100 and a tilt of 0.32 its
  // lower edge runs from cy + 16 on the left to cy - 16 on the right. That line passes through the
  // centre, so a half turn maps it onto itself and the turned copy fills exactly the other side.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, cy - tilt * w / 2);
  cairo_line_to(cr, x, cy + tilt * w / 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  // Width and height scale separately to put the figure's bottom edge on cy: a 60 × 100 box gives
  // factors 0.6 and 0.5, so proportions hold only when h is twice w.
  cairo_scale(cr, w / 100.0, (h / 2) / 100.0);
  court::Figure(cr, look, rank, suit);
  cairo_restore(cr);
}

// Paints in layers: background, both halves of the figure, divider, frame, then pips. The clip
// covers only the first two, so the later strokes keep their full width.
void doubleEnded(cairo_t* cr, const FaceStyle& s, int suit, int rank, double x, double y, double w,
                 double h) {
  const Look look = lookFor(s, suit, rank);
  const Rgb ink = s.ink[suit];
  RoundedRect(cr, x, y, w, h, s.court == CourtKind::Ornate ? 4 : 1.5);
  if (s.court == CourtKind::Ornate) {
    SetLinear(cr, x, y, x, y + h, {{0, Hex(0xF8EDCF)}, {0.5, Hex(0xF3E3B8)}, {1, Hex(0xF8EDCF)}});
  } else if (s.court == CourtKind::FourColour) {
    SetColor(cr, Alpha(ink, 0.08));
  } else {
    SetColor(cr, Hex(0xFFFFFF, 0));
  }
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  if (s.court == CourtKind::Ornate) {
    PaintLattice(cr, x, y, w, h, 9, Alpha(Hex(0xC69A3E), 0.22), 0.45);
  }
  // The clip in halfInBox and the divider line below both use this slope. If they differed, the
  // line would no longer cover the seam.
  const double tilt = s.court == CourtKind::FourColour ? 0.32 : 0.0;
  // The figure is drawn once; the other end is the same picture turned over.
  cairo_push_group(cr);
  halfInBox(cr, look, rank, suit, x, y, w, h, tilt);
  cairo_pattern_t* half = cairo_pop_group(cr);
  cairo_set_source(cr, half);
  cairo_paint(cr);
  cairo_matrix_t turn;
  // Half turn about the box's centre, sending (px, py) to (2cx - px, 2cy - py). Pattern matrices
  // map user space to the pattern, the inverse of moving the picture, but a half turn is its own
  // inverse.
  cairo_matrix_init_translate(&turn, x + w / 2, y + h / 2);
  cairo_matrix_rotate(&turn, M_PI);
  cairo_matrix_translate(&turn, -(x + w / 2), -(y + h / 2));
  cairo_matrix_t current;
  cairo_pattern_get_matrix(half, &current);
  // The first operand applies first: a point is turned in user space, then taken through the
  // group's own matrix. Swapping them would turn it about the wrong point.
  cairo_matrix_multiply(&turn, &turn, &current);
  cairo_pattern_set_matrix(half, &turn);
  cairo_set_source(cr, half);
  cairo_paint(cr);
  // Releases the reference that cairo_pop_group handed over; the context holds its own while the
  // pattern is its source.
  cairo_pattern_destroy(half);
  cairo_restore(cr);

  // Divider across the middle.
  const double my = y + h / 2;
  if (s.court == CourtKind::FourColour) {
    cairo_move_to(cr, x, my + tilt * w / 2);
    cairo_line_to(cr, x + w, my - tilt * w / 2);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.4);
    // The path is kept for the thinner ink line, which leaves 0.8 units of white showing on either
    // side: (2.4 - 0.8) / 2.
    cairo_stroke_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  } else if (s.court == CourtKind::Ornate) {
    SetLinear(cr, x, 0, x + w, 0, {{0, Hex(0xB8893A)}, {0.5, Hex(0xF1D98D)}, {1, Hex(0xB8893A)}});
    cairo_rectangle(cr, x, my - 1.2, w, 2.4);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, my);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -4, -4, 8, 8);
    // The path is not part of the saved state, so the turned square survives the restore and is
    // painted in box coordinates.
    cairo_restore(cr);
    FillStroke(cr, look.jewel, Hex(0xE0B954), 1.2);
  } else {
    cairo_move_to(cr, x, my);
    cairo_line_to(cr, x + w, my);
    SetColor(cr, s.court == CourtKind::Classic ? Hex(0x141414) : Alpha(ink, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }

  // Frame.
  RoundedRect(cr, x, y, w, h, s.court == CourtKind::Ornate ? 4 : 1.5);
  if (s.court == CourtKind::Ornate) {
    SetLinear(cr, 0, y, 0, y + h, {{0, Hex(0xEBD08A)}, {0.5, Hex(0xA9782D)}, {1, Hex(0xE5C676)}});
    cairo_set_line_width(cr, 1.8);
  } else {
    SetColor(cr, s.court == CourtKind::Classic ? Alpha(ink, 0.85) : Alpha(ink, 0.6));
    cairo_set_line_width(cr, 0.9);
  }
  cairo_stroke(cr);
  if (s.court == CourtKind::Ornate) {
    const double corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    for (const auto& c : corners) {
      cairo_save(cr);
      cairo_translate(cr, c[0], c[1]);
      cairo_rotate(cr, M_PI / 4);
      cairo_rectangle(cr, -2.6, -2.6, 5.2, 5.2);
      cairo_restore(cr);
      FillStroke(cr, Hex(0xE0B954), Hex(0x8A6424), 0.5);
    }
  }

  // The suit beside the figure's head, at both ends.
  for (int end = 0; end < 2; ++end) {
    cairo_save(cr);
    if (end == 1) {
      // Turning the coordinates lets both ends share one pip position: a pip at (x + 9, y + 10)
      // lands upside down at (x + w - 9, y + h - 10).
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    }
    const bool right = suit == 2 || suit == 4;
    // Suits 2 and 4 get the pip near the left edge, suits 1 and 3 near the right.
    const double px = right ? x + 9 : x + w - 9;
    PaintPip(cr, s, suit, px, y + 10, 10, false);
    cairo_restore(cr);
  }
}

void flatBust(cairo_t* cr, const FaceStyle& s, int suit, int rank, double x, double y, double w, double h) {
  const Look look = lookFor(s, suit, rank);
  const Rgb ink = s.ink[suit];
  RoundedRect(cr, x, y, w, h, 8);
  SetColor(cr, Alpha(ink, 0.12));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // A big soft letter behind the figure.
  const double scale = w * 1.42 / 100.0;
  const double top = y + h - 100 * scale;
  const char* letter = rank == 13 ? "K" : rank == 12 ? "Q" : "J";
  UseFont(cr, Font::SansDisplayBold, 62);
  // Centred between the box's top and a point 8 figure units below the figure's top, so the letter
  // shows above the head. The figure, painted later, covers its lower part.
  TextPathCentered(cr, letter, x + w / 2, (y + top + 8 * scale) / 2 + 2);
  SetColor(cr, Alpha(ink, 0.22));
  cairo_fill(cr);
  // A pale disc around the figure's point (50, 42), converted by hand because the figure's
  // transform is not applied yet.
  Circle(cr, x + w / 2, top + 42 * scale, 24 * scale);
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.6));
  cairo_fill(cr);
  cairo_translate(cr, x + w / 2 - 50 * scale, top);
  cairo_scale(cr, scale, scale);
  court::Figure(cr, look, rank, suit);
  cairo_restore(cr);
  PaintPip(cr, s, suit, x + 10, y + 11, 11, false);
}

void neonBust(cairo_t* cr, const FaceStyle& s, int suit, int rank, double x, double y, double w, double h) {
  const Look look = lookFor(s, suit, rank);
  const Rgb ink = s.ink[suit];
  RoundedRect(cr, x, y, w, h, 10);
  SetColor(cr, Alpha(ink, 0.07));
  cairo_fill_preserve(cr);
  // Wide and faint first, then narrow and bright on the same path, which makes the edge look like
  // a lit tube.
  SetColor(cr, Alpha(ink, 0.25));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  SetColor(cr, Alpha(Lighter(ink, 0.3), 0.9));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_save(cr);
  // The stroke above consumed the path, so it is built again for the clip.
  RoundedRect(cr, x, y, w, h, 10);
  cairo_clip(cr);
  SetLinear(cr, 0, y, 0, y + h, {{0, Alpha(ink, 0.02)}, {0.45, Alpha(ink, 0.2)}, {1, Alpha(ink, 0.04)}});
  cairo_paint(cr);
  const double scale = w * 1.38 / 100.0;
  // Recording the figure once lets it be painted five times below. Popping the group also undoes
  // the translate and scale made inside it, so later steps work in box units again.
  cairo_push_group(cr);
  cairo_translate(cr, x + w / 2 - 50 * scale, y + h - 100 * scale);
  cairo_scale(cr, scale, scale);
  court::Figure(cr, look, rank, suit);
  cairo_pattern_t* lines = cairo_pop_group(cr);
  // The glow: the figure spread a pixel in four directions, faintly.
  cairo_matrix_t base;
  cairo_pattern_get_matrix(lines, &base);
  // Whole device pixels, so each copy is a plain shifted blend.
  double px = 1;
  double py = 1;
  // Turns one device pixel into user units, for instance 0.5 when the context draws two pixels per
  // unit.
  cairo_device_to_user_distance(cr, &px, &py);
  const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& d : dirs) {
    cairo_matrix_t shifted;
    cairo_matrix_init_translate(&shifted, d[0] * px, d[1] * py);
    // A shift in the pattern's matrix moves the image the opposite way, which makes no difference
    // as all four directions are used.
    cairo_matrix_multiply(&shifted, &shifted, &base);
    cairo_pattern_set_matrix(lines, &shifted);
    cairo_set_source(cr, lines);
    // Where the four copies overlap fully they build up to about 0.68 opacity (1 - 0.75^4), still
    // weaker than the sharp figure painted last.
    cairo_paint_with_alpha(cr, 0.25);
  }
  cairo_pattern_set_matrix(lines, &base);
  cairo_set_source(cr, lines);
  cairo_paint(cr);
  cairo_pattern_destroy(lines);
  cairo_restore(cr);
  // Little stars above the crown.
  Rng rng(suit * 31 + rank);
  for (int i = 0; i < 6; ++i) {
    // The ranges stay in order only if w is at least 20 and h at least 27.
    StarPath(cr, x + rng.Uniform(10, w - 10), y + rng.Uniform(8, h * 0.3), rng.Uniform(1.2, 2.4), 0.5, 4);
  }
  SetColor(cr, Alpha(s.accent, 0.85));
  cairo_fill(cr);
}

void medallion(cairo_t* cr, const FaceStyle& s, int suit, int rank, double x, double y, double w, double h) {
  const Look look = lookFor(s, suit, rank);
  const Rgb ink = s.ink[suit];
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  // Only the width limits the radius. The height must leave room for the pip centred 11 above the
  // disc and the tab ending 18 below it: with r = 37, at least 55 units below cy.
  const double r = std::min(w / 2, 37.0);
  // The gold disc goes first; the inked one over it leaves a rim 3 units wide.
  Circle(cr, cx, cy, r + 3);
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, Hex(0xFFD54F)}, {1, Hex(0xE09A00)}});
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  SetLinear(cr, cx, cy - r, cx, cy + r, {{0, Lighter(ink, 0.2)}, {1, Darker(ink, 0.25)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const double scale = 2 * r * 1.05 / 100.0;
  // The figure's bottom edge falls 2 units below the disc's, and the clip trims it, so no gap
  // shows at the rim.
  cairo_translate(cr, cx - 50 * scale, cy + r - 100 * scale + 2);
  cairo_scale(cr, scale, scale);
  court::Figure(cr, look, rank, suit);
  cairo_restore(cr);
  // Gloss across the top of the medallion.
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  // The ellipse reaches 1.05 r above the centre, past the disc, hence the clip. Its gradient fades
  // out at 0.1 r above the centre, before the ellipse ends, so no lower edge is visible.
  Ellipse(cr, cx, cy - r * 0.55, r * 0.9, r * 0.5);
  SetLinear(cr, 0, cy - r, 0, cy - r * 0.1, {{0, Alpha(Hex(0xFFFFFF), 0.28)}, {1, Alpha(Hex(0xFFFFFF), 0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // The rank's letter in a small tab below the medallion.
  const char* letter = rank == 13 ? "KING" : rank == 12 ? "QUEEN" : "JACK";
  UseFont(cr, Font::SansDisplayBold, 9.5);
  // Measured with the font just chosen, so the tab fits each word with 6 units to spare on either
  // side. A height of 13 and radius of 6.5 give round ends, and the text centre at 11.5 is 5 +
  // 6.5.
  const Extent e = InkSize(cr, letter);
  RoundedRect(cr, cx - e.width / 2 - 6, cy + r + 5, e.width + 12, 13, 6.5);
  SetColor(cr, ink);
  cairo_fill(cr);
  TextPathCentered(cr, letter, cx, cy + r + 11.5);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  UseFont(cr, Font::SansDisplayBold, 9.5);
  PaintPip(cr, s, suit, cx, cy - r - 11, 12, false);
}

// Only builds the path; the caller sets colour and width and strokes it. Restoring the scale
// before returning keeps that line width in the caller's units.
void emblem(cairo_t* cr, int rank, double cx, double cy, double size) {
  // Line-drawn crown (king), tiara (queen) or plumed cap (jack), 1 unit = size/20.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 20, size / 20);
  if (rank == 13) {
    cairo_move_to(cr, -10, 6);
    cairo_line_to(cr, -11, -6);
    cairo_line_to(cr, -5, 0);
    cairo_line_to(cr, 0, -9);
    cairo_line_to(cr, 5, 0);
    cairo_line_to(cr, 11, -6);
    cairo_line_to(cr, 10, 6);
    cairo_close_path(cr);
  } else if (rank == 12) {
    cairo_move_to(cr, -10, 5);
    cairo_curve_to(cr, -10, -4, -4, -4, -3.5, 0);
    cairo_curve_to(cr, -3, -8, 3, -8, 3.5, 0);
    cairo_curve_to(cr, 4, -4, 10, -4, 10, 5);
    cairo_close_path(cr);
    Circle(cr, 0, -9.5, 1.6);
  } else {
    cairo_move_to(cr, -9, 5);
    cairo_curve_to(cr, -10, -6, 6, -8, 9, 3);
    cairo_close_path(cr);
    // The plume is an open curve, so the emblem suits a stroke; a fill would close it into a
    // shape.
    cairo_move_to(cr, 4, -4);
    cairo_curve_to(cr, 8, -9, 12, -10, 15, -12);
  }
  cairo_restore(cr);
}

void monogram(cairo_t* cr, const FaceStyle& s, int suit, int rank, double x, double y, double w, double h) {
  const Rgb ink = s.ink[suit];
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  Ellipse(cr, cx, cy, w * 0.46, h * 0.36);
  SetColor(cr, Alpha(ink, 0.35));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  const char* letter = rank == 13 ? "K" : rank == 12 ? "Q" : "J";
  UseFont(cr, Font::SerifDisplay, 78);
  TextPathCentered(cr, letter, cx, cy + 4);
  SetColor(cr, ink);
  cairo_fill(cr);
  emblem(cr, rank, cx, cy - 40, 18);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Two short rules with a gap of 14 between them for the pip of size 8. They keep the ink colour
  // set for the emblem. These offsets are fixed while the ellipse follows the box, so a much
  // smaller box would not hold them.
  cairo_move_to(cr, cx - 16, cy + 40);
  cairo_line_to(cr, cx - 7, cy + 40);
  cairo_move_to(cr, cx + 7, cy + 40);
  cairo_line_to(cr, cx + 16, cy + 40);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  PaintPip(cr, s, suit, cx, cy + 40, 8, false);
}

}  // namespace

// Expects a suit from 1 to 4, which indexes the ink and colour tables, and a rank from 11 to 13;
// lower ranks would come out as jacks. A kind without a case here paints nothing.
void PaintCourt(cairo_t* cr, const FaceStyle& style, int suit, int rank, double x, double y, double w,
                double h) {
  switch (style.court) {
    case CourtKind::Classic:
    case CourtKind::Ornate:
    case CourtKind::FourColour:
      doubleEnded(cr, style, suit, rank, x, y, w, h);
      break;
    case CourtKind::Flat:
      flatBust(cr, style, suit, rank, x, y, w, h);
      break;
    case CourtKind::Neon:
      neonBust(cr, style, suit, rank, x, y, w, h);
      break;
    case CourtKind::Medallion:
      medallion(cr, style, suit, rank, x, y, w, h);
      break;
    case CourtKind::Monogram:
      monogram(cr, style, suit, rank, x, y, w, h);
      break;
  }
}

}  // namespace platform::art
