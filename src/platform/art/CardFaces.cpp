/*
 * Paints one playing-card face from back to front: paper and frame, then the pips, ace, court or
 * joker picture, then the two corner indices. PaintFace turns a card index into a suit and a rank,
 * with 0 for both on the joker, and that pair chooses the helpers that run. Colours and measures
 * come from the set's style entry, while the set number itself is passed on where a set has
 * artwork of its own, as for paper, aces and the joker. The helpers share the context's current
 * path, and each painter here fills or strokes what it built, because leftover path would join the
 * next shape.
 */
#include "platform/art/CardFaces.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/art/Suits.h"

namespace platform::art {

namespace {

// Inks shared by several sets.
constexpr Rgb kGold = Hex(0xC9A14A);

// Entries are matched to FaceStyle by position and the row number is the set number. The eight
// doubles after the font run rankSize, rankSqueeze, cornerSuitSize, indexX, indexTop, pipSize,
// pipColumns, pipTop, so the compiler cannot notice two swapped values. Set 0 reads as rank 19
// high, squeeze 0.78, corner suit 13, column at 13.5, top at 9, pips 25, columns 24 off centre and
// first row at 34.
const std::array<FaceStyle, kFaceSets> kStyles = {{
    // 0 classic: warm white paper, serif indices, black line courts.
    {Hex(0xFFFEFA),
     Hex(0xF4F0E6),
     Hex(0xB8B0A0),
     {Hex(0x6A2C91), Hex(0x151515), Hex(0xC8102E), Hex(0xC8102E), Hex(0x151515)},
     kGold,
     Font::SerifBold,
     19.0,
     0.78,
     13.0,
     13.5,
     9.0,
     25.0,
     24.0,
     34.0,
     PipLook::Flat,
     CourtKind::Classic,
     8.0,
     false},
    // 1 modern flat: pure white, rounded sans, coral and slate inks, flat busts.
    {Hex(0xFFFFFF),
     Hex(0xFFFFFF),
     Hex(0xCFD6DE),
     {Hex(0xF2A33A), Hex(0x2D3E5C), Hex(0xEE5A52), Hex(0xEE5A52), Hex(0x2D3E5C)},
     Hex(0xF2A33A),
     Font::SansBold,
     18.0,
     0.80,
     12.0,
     13.5,
     9.5,
     26.0,
     24.5,
     34.0,
     PipLook::Flat,
     CourtKind::Flat,
     10.0,
     false},
    // 2 bold large index: huge corner figures, smaller pips, round medallions.
    {Hex(0xFFFFFF),
     Hex(0xF6F6F3),
     Hex(0xAFAFAF),
     {Hex(0x1D6FD8), Hex(0x0E0E10), Hex(0xD7192D), Hex(0xD7192D), Hex(0x0E0E10)},
     Hex(0xF4B400),
     Font::SansDisplayBold,
     34.0,
     0.70,
     19.0,
     20.0,
     6.0,
     19.0,
     17.0,
     44.0,
     PipLook::Shaded,
     CourtKind::Medallion,
     9.0,
     false},
    // 3 ornate gold: ivory paper, gold frame, gilded pips.
    {Hex(0xFCF5E1),
     Hex(0xEFE1BC),
     Hex(0xA9853A),
     {Hex(0x9E1B32), Hex(0x1E1A14), Hex(0x9E1B32), Hex(0x9E1B32), Hex(0x1E1A14)},
     Hex(0xC69A3E),
     Font::SerifDisplayBold,
     18.0,
     0.80,
     12.5,
     15.5,
     12.5,
     24.0,
     23.0,
     36.0,
     PipLook::Gilded,
     CourtKind::Ornate,
     9.0,
     true},
    // 4 night: deep navy card, glowing coral and ice inks.
    {Hex(0x222B40),
     Hex(0x121827),
     Hex(0x46587F),
     {Hex(0xFFD166), Hex(0x8FD3FF), Hex(0xFF6F91), Hex(0xFF6F91), Hex(0x8FD3FF)},
     Hex(0xFFD166),
     Font::SansDisplayBold,
     19.0,
     0.80,
     12.5,
     13.5,
     9.5,
     25.0,
     24.0,
     34.0,
     PipLook::Glow,
     CourtKind::Neon,
     9.0,
     false},
    // 5 minimal: white, light indices, monograms.
    {Hex(0xFFFFFF),
     Hex(0xFCFCFC),
     Hex(0xDADADA),
     {Hex(0x888888), Hex(0x262626), Hex(0xD64545), Hex(0xD64545), Hex(0x262626)},
     Hex(0xB8B8B8),
     Font::SansDisplay,
     17.0,
     0.82,
     10.0,
     12.5,
     10.0,
     21.0,
     23.0,
     36.0,
     PipLook::Flat,
     CourtKind::Monogram,
     10.0,
     false},
    // 6 four colour: clubs green, diamonds blue, hearts red, spades black.
    {Hex(0xFFFFFF),
     Hex(0xF7F8F6),
     Hex(0xB4B8B4),
     {Hex(0x7A3FB0), Hex(0x12843A), Hex(0x1660C9), Hex(0xD42A2A), Hex(0x151515)},
     Hex(0xE7B53B),
     Font::SansBold,
     20.0,
     0.78,
     13.0,
     13.5,
     9.0,
     25.0,
     24.0,
     34.0,
     PipLook::Shaded,
     CourtKind::FourColour,
     8.0,
     false},
}};

// Among the ranks 2 to 14 only 10 gives two characters, and rankPath relies on that length to
// decide when to squeeze.
std::string rankText(int rank) {
  switch (rank) {
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    case 14:
      return "A";
    default:
      return std::to_string(rank);
  }
}

// --- paper -------------------------------------------------------------------

void paintPaper(const Canvas& c, const FaceStyle& s, int set) {
  cairo_t* cr = c.cr;
  const double W = kCardWidth;
  const double H = kCardHeight;
  // The card outline is laid once here; each branch below only chooses its gradient and fills it.
  RoundedRect(cr, 0, 0, W, H, s.cornerRadius);
  if (set == 4) {
    // The night paper is lit a little in the middle, with a faint sky of stars
    // (tiny squares: at this size they read as dots and cost little).
    SetLinear(cr, 0, 0, 0, H,
              {{0, s.paperTop}, {0.45, Mix(s.paperTop, Hex(0x3C4D78), 0.45)}, {1, s.paperBottom}});
    cairo_fill(cr);
    // The fixed seed puts the 26 stars in the same places at every painting. They collect in one
    // path and are filled together, so overlapping squares do not become brighter.
    Rng rng(77);
    for (int i = 0; i < 26; ++i) {
      const double d = rng.Uniform(0.6, 1.4);
      cairo_rectangle(cr, rng.Uniform(6, W - 6), rng.Uniform(6, H - 6), d, d);
    }
    SetColor(cr, Alpha(Hex(0xDDE7FF), 0.35));
    cairo_fill(cr);
  } else {
    SetLinear(cr, 0, 0, 0, H, {{0, s.paperTop}, {1, s.paperBottom}});
    cairo_fill(cr);
  }

  const double hl = c.Hairline();
  // The border is 0.8 units wide but never thinner than one pixel. A bitmap 63 pixels wide has a
  // hairline of 126 / 63 = 2 units, so the border becomes 2; at 252 pixels the hairline is 0.5 and
  // 0.8 wins.
  const double line = std::max(0.8, hl);
  // Insetting by half the line keeps the whole stroke on the card, and the radius shrinks by the
  // same half so that the curve stays parallel to the paper's corner.
  RoundedRect(cr, line / 2, line / 2, W - line, H - line, s.cornerRadius - line / 2);
  SetColor(cr, s.border);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);

  if (s.goldFrame) {
    // Double gold frame with a knot at each corner.
    SetLinear(cr, 0, 0, 0, H, {{0, Hex(0xE9CF82)}, {0.5, Hex(0xB4873A)}, {1, Hex(0xE2C273)}});
    RoundedRect(cr, 4, 4, W - 8, H - 8, s.cornerRadius - 3);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    SetLinear(cr, 0, 0, 0, H, {{0, Hex(0xD9B862)}, {1, Hex(0xA37A30)}});
    // The frame radii are derived from the card's: with a cornerRadius of 9 the outer line gets 6
    // and this one 4. A framed style needs a cornerRadius above 5 to keep this value positive.
    RoundedRect(cr, 6.5, 6.5, W - 13, H - 13, s.cornerRadius - 5);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  if (set == 4) {
    RoundedRect(cr, 3.5, 3.5, W - 7, H - 7, s.cornerRadius - 2.5);
    SetColor(cr, Alpha(s.accent, 0.28));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

// --- corner indices ----------------------------------------------------------

void rankPath(cairo_t* cr, const FaceStyle& s, const std::string& text, double cx, double top) {
  // The font size sets the width of the glyphs, while the vertical scale below brings the measured
  // ink to rankSize. Digits therefore get the same height in every face, whatever its proportions.
  UseFont(cr, s.rankFont, s.rankSize / 0.714);
  const Extent e = InkSize(cr, text);
  const double squeeze = text.size() > 1 ? s.rankSqueeze : 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, top + e.height / 2);
  // An ink height of 20 with a rankSize of 19 gives a vertical scale of 0.95. The lower limit of
  // 1.0 prevents a division by zero when the text has no ink.
  cairo_scale(cr, squeeze, s.rankSize / std::max(1.0, e.height));
  TextPathCentered(cr, text, 0, 0);
  // Cairo's path is not part of the saved state, so the scaled glyphs survive the restore for the
  // caller to paint. A later stroke then uses an unsqueezed pen of even width.
  cairo_restore(cr);
}

void paintIndexAt(cairo_t* cr, const FaceStyle& s, int suit, int rank) {
  const Rgb ink = s.ink[suit];
  if (rank == 0) {
    // The joker's index: the word stacked letter under letter.
    const char* letters[] = {"J", "O", "K", "E", "R"};
    // With a rankSize of 19 each letter is 9.12 high and the next starts 11.67 lower, so the five
    // letters take about 58 units of the column.
    const double size = s.rankSize * 0.48;
    UseFont(cr, s.rankFont, size / 0.714);
    double y = s.indexTop;
    for (const char* l : letters) {
      TextPathCentered(cr, l, s.indexX, y + size / 2);
      y += size * 1.28;
    }
    SetColor(cr, ink);
    cairo_fill(cr);
    // After the loop y lies one full step below the top of the last letter, which puts the star
    // clear under the word.
    StarPath(cr, s.indexX, y + size * 0.6, size * 0.75, size * 0.32, 5);
    SetColor(cr, s.accent);
    cairo_fill(cr);
    return;
  }
  rankPath(cr, s, rankText(rank), s.indexX, s.indexTop);
  // The wide translucent stroke goes first and keeps the path, so the solid fill that follows
  // covers its inner half and leaves a soft rim outside the glyph.
  if (s.pipLook == PipLook::Glow) {
    cairo_save(cr);
    SetColor(cr, Alpha(ink, 0.25));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
  }
  SetColor(cr, ink);
  cairo_fill(cr);
  // The suit hangs below the rank with a gap of 22 percent of its own height. For the classic set
  // its centre is 9 + 19 + 2.86 + 6.5 = 37.36.
  const double suitY = s.indexTop + s.rankSize + s.cornerSuitSize * 0.22 + s.cornerSuitSize / 2;
  PaintPip(cr, s, suit, s.indexX, suitY, s.cornerSuitSize, false);
}

void paintIndices(cairo_t* cr, const FaceStyle& s, int suit, int rank) {
  paintIndexAt(cr, s, suit, rank);
  cairo_save(cr);
  // Moving to the far corner and turning by half a circle maps (x, y) to (126 - x, 193.3 - y). The
  // classic index at (13.5, 9) reappears upside down at (112.5, 184.3).
  cairo_translate(cr, kCardWidth, kCardHeight);
  cairo_rotate(cr, M_PI);
  paintIndexAt(cr, s, suit, rank);
  cairo_restore(cr);
}

// --- pips --------------------------------------------------------------------

struct PipSpot {
  int col;     // -1 left, 0 centre, 1 right
  double row;  // 0 top .. 1 bottom
};

// Rows are fractions of the distance between the first and last pip row, so one layout serves
// every style. Ranks outside 2 to 10 give an empty list and no pips are drawn.
std::vector<PipSpot> pipSpots(int rank) {
  const double t = 1.0 / 3.0;
  switch (rank) {
    case 2:
      return {{0, 0}, {0, 1}};
    case 3:
      return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4:
      return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6:
      return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 7:
      // The seventh pip sits at 0.25, halfway between the first two side rows, and has no partner
      // below.
      return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8:
      return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
      return {{-1, 0}, {1, 0}, {-1, t}, {1, t}, {0, 0.5}, {-1, 2 * t}, {1, 2 * t}, {-1, 1}, {1, 1}};
    case 10:
      // The side rows are at 0, 1/3, 2/3 and 1, and the two centre pips lie halfway between the
      // outer pairs, at 1/6 and 5/6.
      return {{-1, 0},     {1, 0},     {0, t / 2},     {-1, t}, {1, t},
              {-1, 2 * t}, {1, 2 * t}, {0, 1 - t / 2}, {-1, 1}, {1, 1}};
    default:
      return {};
  }
}

void paintPips(cairo_t* cr, const FaceStyle& s, int suit, int rank) {
  const double top = s.pipTop;
  // The last row lies as far from the bottom edge as the first from the top. With a pipTop of 34
  // the span is 125.3, so row 0.5 falls at 96.65, the middle of the card.
  const double span = kCardHeight - 2 * top;
  for (const PipSpot& p : pipSpots(rank)) {
    const double x = kCardWidth / 2 + p.col * s.pipColumns;
    const double y = top + p.row * span;
    // The strict comparison leaves pips on the middle row upright; only those below it are turned
    // over.
    PaintPip(cr, s, suit, x, y, s.pipSize, p.row > 0.5);
  }
}

// --- aces --------------------------------------------------------------------

void paintAce(cairo_t* cr, const FaceStyle& s, int suit, int set) {
  const double cx = kCardWidth / 2;
  const double cy = kCardHeight / 2;
  const Rgb ink = s.ink[suit];
  switch (set) {
    case 0: {
      // Sunburst medallion in warm gold behind a large suit.
      cairo_save(cr);
      Circle(cr, cx, cy, 44);
      cairo_clip(cr);
      SetLinear(cr, 0, cy - 44, 0, cy + 44, {{0, Hex(0xFFF6D8)}, {0.5, Hex(0xF8E9BE)}, {1, Hex(0xF0D898)}});
      cairo_paint(cr);
      // The 32 wedges start 11.25 degrees apart and are 5.625 degrees wide, so rays and gaps are
      // equal. They run to radius 46, past the clip at 44, which gives them a clean round end.
      for (int i = 0; i < 32; ++i) {
        const double a0 = i * M_PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 46, a0, a0 + M_PI / 32);
        cairo_close_path(cr);
      }
      SetColor(cr, Alpha(Hex(0xE2BE62), 0.45));
      cairo_fill(cr);
      // The clip must end here, or it would cut away the outer half of the ring stroked next.
      cairo_restore(cr);
      Circle(cr, cx, cy, 44);
      SetColor(cr, Hex(0xC59A3C));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      Circle(cr, cx, cy, 40.5);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      // The look is changed on a copy because the style table is constant and shared by all cards
      // of the set.
      FaceStyle shaded = s;
      shaded.pipLook = PipLook::Shaded;
      PaintPip(cr, shaded, suit, cx, cy, 60, false);
      break;
    }
    case 1: {
      Circle(cr, cx, cy, 46);
      SetColor(cr, Alpha(ink, 0.12));
      cairo_fill(cr);
      // The two translucent discs add up: where they overlap the tint covers 1 - 0.88 * 0.90,
      // about 21 percent, against 12 percent in the outer band.
      Circle(cr, cx, cy, 36);
      SetColor(cr, Alpha(ink, 0.10));
      cairo_fill(cr);
      PaintPip(cr, s, suit, cx, cy, 64, false);
      break;
    }
    case 2: {
      // The gold suit is 90 high and the inked one drawn over it 82, so a rim of gold stays
      // visible around it.
      SuitPath(cr, suit, cx, cy + 4, 90);
      SetLinear(cr, 0, cy - 40, 0, cy + 48, {{0, Hex(0xFFD54F)}, {1, Hex(0xE09A00)}});
      cairo_fill(cr);
      PaintPip(cr, s, suit, cx, cy + 4, 82, false);
      break;
    }
    case 3: {
      // Gilded cartouche with flourishes.
      SetLinear(cr, 0, cy - 50, 0, cy + 50, {{0, Hex(0xF0DA98)}, {0.5, Hex(0xBE9040)}, {1, Hex(0xEBCF84)}});
      Ellipse(cr, cx, cy, 38, 48);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      Ellipse(cr, cx, cy, 34, 44);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2);
        // Even turns place the flourish above and below, where the ellipse reaches 48; odd turns
        // place it at the sides, where it reaches 38. The bead below repeats this choice and has
        // to follow any change.
        const double r = k % 2 == 0 ? 48 : 38;
        cairo_move_to(cr, 0, -r - 2);
        cairo_curve_to(cr, 8, -r - 10, 16, -r - 2, 10, -r + 2);
        cairo_move_to(cr, 0, -r - 2);
        cairo_curve_to(cr, -8, -r - 10, -16, -r - 2, -10, -r + 2);
        cairo_restore(cr);
        // Colour and width are set after the restore, which would otherwise bring back the earlier
        // ones; the rotated path itself is kept.
        SetColor(cr, Hex(0xB8893A));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2);
        Circle(cr, 0, -(k % 2 == 0 ? 48 : 38) - 3.5, 1.8);
        cairo_restore(cr);
        SetColor(cr, Hex(0xD9B14F));
        cairo_fill(cr);
      }
      PaintPip(cr, s, suit, cx, cy, 54, false);
      break;
    }
    case 4: {
      // A soft halo in flat rings (cheaper than a radial gradient).
      for (int k = 0; k < 4; ++k) {
        // The radii are 58, 49, 40 and 31, each filled separately so that the tint builds up
        // inwards, from 7 percent at the rim to about 25 percent in the middle.
        Circle(cr, cx, cy, 58 - k * 9);
        SetColor(cr, Alpha(ink, 0.07));
        cairo_fill(cr);
      }
      Circle(cr, cx, cy, 42);
      SetColor(cr, Alpha(ink, 0.6));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      // Seeding by suit gives 18, 31, 44 and 57, so each ace has its own stars and keeps them at
      // every painting. Their centres lie 44 to 54 units out, beyond the ring at 42.
      Rng rng(suit * 13 + 5);
      for (int i = 0; i < 9; ++i) {
        const double a = rng.Uniform(0, 2 * M_PI);
        const double r = rng.Uniform(44, 54);
        StarPath(cr, cx + r * std::cos(a), cy + r * std::sin(a), rng.Uniform(1.5, 3), 0.6, 4);
      }
      SetColor(cr, Alpha(s.accent, 0.9));
      cairo_fill(cr);
      PaintPip(cr, s, suit, cx, cy, 56, false);
      break;
    }
    case 5: {
      Circle(cr, cx, cy, 38);
      SetColor(cr, Alpha(ink, 0.55));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      PaintPip(cr, s, suit, cx, cy, 40, false);
      break;
    }
    default: {
      // Four colour: a rounded diamond tile in the suit's tint.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, M_PI / 4);
      RoundedRect(cr, -34, -34, 68, 68, 10);
      cairo_restore(cr);
      SetColor(cr, Alpha(ink, 0.10));
      // The fill keeps the path so the same tile can be outlined in a stronger tint of the same
      // ink.
      cairo_fill_preserve(cr);
      SetColor(cr, Alpha(ink, 0.45));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      PaintPip(cr, s, suit, cx, cy, 60, false);
      break;
    }
  }
}

// --- joker -------------------------------------------------------------------

void paintJoker(cairo_t* cr, const FaceStyle& s, int set) {
  const double cx = kCardWidth / 2;
  // The figure is centred 4 units below the card's middle, and the parts that follow are placed
  // relative to this point and drawn from back to front.
  const double cy = kCardHeight / 2 + 4;
  const bool dark = set == 4;
  const Rgb red = s.ink[3];
  const Rgb black = s.ink[4];
  const Rgb gold = s.accent;
  const Rgb third = s.ink[0];
  const Rgb line = dark ? Hex(0x0B0F18) : Hex(0x2A2320);
  const double lw = set == 5 ? 0.8 : 1.2;

  // Starburst behind the jester.
  StarPath(cr, cx, cy - 6, 52, 30, 12);
  SetColor(cr, Alpha(gold, dark ? 0.22 : 0.16));
  cairo_fill(cr);

  // Collar of alternating points.
  for (int i = 0; i < 7; ++i) {
    // Angles run from 0.12 to 0.88 of pi, and as y grows downwards these point below the centre:
    // the fourth tip, at i = 3, hangs straight down.
    const double a = M_PI * (0.12 + 0.76 * i / 6.0);
    const double px = cx + 38 * std::cos(a);
    const double py = cy + 18 + 26 * std::sin(a);
    cairo_move_to(cr, cx + 14 * std::cos(a - 0.22), cy + 16 + 10 * std::sin(a - 0.22));
    cairo_line_to(cr, px, py);
    cairo_line_to(cr, cx + 14 * std::cos(a + 0.22), cy + 16 + 10 * std::sin(a + 0.22));
    cairo_close_path(cr);
    FillStroke(cr, i % 2 == 0 ? red : third, line, lw);
    Circle(cr, px, py, 2.6);
    FillStroke(cr, gold, line, lw * 0.7);
  }
  // Face.
  Ellipse(cr, cx, cy + 4, 15, 17);
  FillStroke(cr, dark ? Hex(0xF3E6D8) : Hex(0xFCEBDD), line, lw);
  // Cheeks, eyes and a wide grin.
  Circle(cr, cx - 8, cy + 9, 3);
  Circle(cr, cx + 8, cy + 9, 3);
  SetColor(cr, Alpha(red, 0.35));
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 9, cy + 1);
    cairo_curve_to(cr, cx + side * 7, cy - 2, cx + side * 3.5, cy - 2, cx + side * 2, cy + 1);
    SetColor(cr, line);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 8, cy + 10);
  cairo_curve_to(cr, cx - 4, cy + 17, cx + 4, cy + 17, cx + 8, cy + 10);
  cairo_close_path(cr);
  FillStroke(cr, Hex(0xB3202E), line, 1.0);
  // Hat: three floppy points with bells.
  const double hx[3] = {-34, 0, 34};
  const double hy[3] = {-30, -52, -30};
  const Rgb hc[3] = {red, black, third};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 14, cy - 8);
    cairo_curve_to(cr, cx - 12 + hx[i] * 0.2, cy - 30, cx + hx[i] * 0.7, cy + hy[i] + 8, cx + hx[i],
                   cy + hy[i]);
    cairo_curve_to(cr, cx + hx[i] * 0.5, cy + hy[i] + 18, cx + 12 + hx[i] * 0.2, cy - 26, cx + 14, cy - 8);
    cairo_close_path(cr);
    FillStroke(cr, hc[i], line, lw);
  }
  // Hat band with diamonds.
  RoundedRect(cr, cx - 17, cy - 12, 34, 7, 3);
  FillStroke(cr, gold, line, lw);
  // The bells wait until all three points are drawn, so no neighbouring point can cover one.
  for (int i = 0; i < 3; ++i) {
    Circle(cr, cx + hx[i], cy + hy[i], 3.6);
    FillStroke(cr, Lighter(gold, 0.2), line, lw * 0.8);
  }
  // "JOKER" ribbon.
  UseFont(cr, set == 5 ? Font::SansDisplay : Font::SansDisplayBold, 13);
  RoundedRect(cr, cx - 30, cy + 44, 60, 16, 4);
  SetColor(cr, dark ? Alpha(gold, 0.9) : black);
  cairo_fill(cr);
  // The ribbon runs from cy + 44 to cy + 60, so cy + 52 centres the word in it.
  TextPathCentered(cr, "JOKER", cx, cy + 52);
  SetColor(cr, dark ? Hex(0x121827) : Hex(0xFFFFFF));
  cairo_fill(cr);
}

}  // namespace

// A set outside 0 to 6, such as -1 or 7, falls back to the style of set 0 instead of reading past
// the table.
const FaceStyle& StyleOf(int set) {
  return kStyles[static_cast<size_t>(set < 0 || set >= kFaceSets ? 0 : set)];
}

// The origin moves to the pip's centre, so turning it over is a plain rotation about that point.
// Shading and the gilt offset turn with the shape.
void PaintPip(cairo_t* cr, const FaceStyle& s, int suit, double cx, double cy, double size, bool flipped) {
  const Rgb ink = s.ink[suit];
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (flipped) cairo_rotate(cr, M_PI);
  if (s.pipLook == PipLook::Glow) {
    // A faint halo behind the pip.
    Circle(cr, 0, 0, size * 0.7);
    SetColor(cr, Alpha(ink, 0.13));
    cairo_fill(cr);
  }
  if (s.pipLook == PipLook::Gilded) {
    // A slightly larger gold copy underneath reads as a gilt edge.
    SuitPath(cr, suit, 0, size * 0.01, size * 1.1);
    SetColor(cr, Hex(0xD4AA55));
    cairo_fill(cr);
  }
  SuitPath(cr, suit, 0, 0, size);
  // The switch only chooses the source colour; the suit path laid above stays pending until the
  // fill after it.
  switch (s.pipLook) {
    case PipLook::Flat:
      SetColor(cr, ink);
      break;
    case PipLook::Shaded:
      SetLinear(cr, 0, -size / 2, 0, size / 2,
                {{0, Lighter(ink, 0.22)}, {0.55, ink}, {1, Darker(ink, 0.22)}});
      break;
    case PipLook::Gilded:
      SetColor(cr, ink);
      break;
    case PipLook::Glow:
      SetColor(cr, Lighter(ink, 0.2));
      break;
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintFace(const Canvas& canvas, int set, int index) {
  cairo_t* cr = canvas.cr;
  const FaceStyle& s = StyleOf(set);
  // The index must be within 0 to 52. Index 25 gives suit 25 / 13 + 1 = 2 and rank 25 % 13 + 2 =
  // 14, the ace of diamonds. The joker needs its own case because 52 / 13 + 1 would be 5, past the
  // last ink.
  const int suit = index == 52 ? 0 : index / 13 + 1;
  const int rank = index == 52 ? 0 : index % 13 + 2;
  // Faces are painted often and small: the faster 4 × 4 anti-aliasing grid
  // looks the same at card size and takes a fraction of the time.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  paintPaper(canvas, s, set);
  // The ace has to be tested before the courts, since its rank of 14 also satisfies rank >= 11.
  if (rank == 0) {
    paintJoker(cr, s, set);
  } else if (rank == 14) {
    paintAce(cr, s, suit, set);
  } else if (rank >= 11) {
    // The margins leave the court picture a box of 78 by 153.3 units in the middle of the card.
    const double mx = 24;
    const double my = 20;
    PaintCourt(cr, s, suit, rank, mx, my, kCardWidth - 2 * mx, kCardHeight - 2 * my);
  } else {
    paintPips(cr, s, suit, rank);
  }
  // The indices come last so that they lie over any part of the picture that reaches into the
  // corners.
  paintIndices(cr, s, suit, rank);
}

}  // namespace platform::art
