// The court figure: held items, robe, head and hair, headwear. Every part is
// a path rendered by part() in the look's manner.
#include "platform/art/CourtFigure.h"

#include <cmath>

namespace platform::art::court {

namespace {

// The robe runs on below the box so that a tilted divider never shows a gap.
constexpr double kHem = 118;

// Renders the current path as one part of the figure.
void part(cairo_t* cr, const Look& look, Role role, Rgb fill) {
  // Each path through this function ends in a fill or stroke that uses up the current path, so
  // callers build one part, call it and start the next. The Filled look leaves the switch and is
  // handled after it.
  switch (look.mode) {
    case Mode::Neon: {
      // Dim fill and a bright line; the glow around the lines is added to the
      // whole figure at once (see neonBust).
      if (role == Role::Under) {
        // This role gets a nearly opaque fill and no line, so it hides what lies behind without
        // drawing an edge where it meets the next part.
        SetColor(cr, Alpha(Darker(fill, 0.1), 0.92));
        cairo_fill(cr);
        return;
      }
      // Skin is nearly opaque, so the face covers the hair drawn behind it. Other parts get a dim
      // translucent fill, and details have no fill at all, only the bright line.
      if (role == Role::Skin) {
        SetColor(cr, Alpha(Darker(fill, 0.1), 0.92));
        cairo_fill_preserve(cr);
      } else if (role != Role::Detail) {
        SetColor(cr, Alpha(Darker(fill, 0.55), 0.55));
        cairo_fill_preserve(cr);
      }
      SetColor(cr, Lighter(fill, 0.35));
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      return;
    }
    case Mode::Silhouette: {
      if (role == Role::Metal) {
        double x0, y0, x1, y1;
        // The extents have to be read while the path still exists. Running the gradient from its
        // top to its bottom gives a small pearl setting and a long staff the same full range of
        // gold.
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        SetLinear(cr, 0, y0, 0, y1, {{0, Hex(0xFFE8A0)}, {1, Hex(0xD19A2A)}});
      } else if (role == Role::Detail) {
        // Details take the cutout colour, so eyes and buttons look like holes in the silhouette.
        SetColor(cr, look.cutout);
        cairo_fill(cr);
        return;
      } else if (role == Role::Hair) {
        // Hair is shifted part of the way to the cutout colour; with the plain silhouette colour
        // it would look the same as the face.
        SetColor(cr, Mix(look.silhouette, look.cutout, 0.28));
      } else {
        SetColor(cr, look.silhouette);
      }
      if (role == Role::Body || role == Role::Under) {
        // White on white needs no cut line; the other parts are cut out.
        cairo_fill(cr);
        return;
      }
      // The line in the cutout colour separates overlapping parts that would otherwise merge into
      // one shape.
      cairo_fill_preserve(cr);
      SetColor(cr, look.cutout);
      cairo_set_line_width(cr, 0.9);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      return;
    }
    case Mode::Filled:
      break;
  }
  // Only Body parts receive the gradient, and only if the look asks for it. Reading the extents
  // lets the shading span each part from its own top to its bottom.
  if (look.gradient && role == Role::Body) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    SetLinear(cr, 0, y0, 0, y1, {{0, Lighter(fill, 0.22)}, {1, Darker(fill, 0.12)}});
  } else {
    SetColor(cr, fill);
  }
  // Details and the underlying neck stay without an outline even when the look has one. A
  // lineWidth of 0 turns outlines off for all roles.
  if (look.lineWidth > 0 && role != Role::Detail && role != Role::Under) {
    cairo_fill_preserve(cr);
    SetColor(cr, look.outline);
    cairo_set_line_width(cr, look.lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// A line (not an area) in the figure, for features and folds.
void line(cairo_t* cr, const Look& look, Rgb color, double width) {
  // Strokes the current path and uses it up. The given colour is ignored in the silhouette look,
  // where every line is a cut, and brightened in the neon look.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (look.mode == Mode::Silhouette) {
    SetColor(cr, look.cutout);
  } else if (look.mode == Mode::Neon) {
    SetColor(cr, Lighter(color, 0.3));
  } else {
    SetColor(cr, color);
  }
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Maps x to 100 - x, so 20 becomes 80, for points added afterwards. The caller must save the state
// before and restore it after, or the rest of the figure would be mirrored too.
void mirrorX(cairo_t* cr) {
  cairo_translate(cr, 100, 0);
  cairo_scale(cr, -1, 1);
}

// --- held items ------------------------------------------------------------

void sword(cairo_t* cr, const Look& look, double x) {
  // The blade is 4.4 wide and narrows to its point between y = 16 and y = 9. The centre line and
  // then the guard are drawn over it, and the robe is later painted over the lower end.
  cairo_move_to(cr, x - 2.2, 96);
  cairo_line_to(cr, x - 2.2, 16);
  cairo_line_to(cr, x, 9);
  cairo_line_to(cr, x + 2.2, 16);
  cairo_line_to(cr, x + 2.2, 96);
  cairo_close_path(cr);
  part(cr, look, Role::Light, look.light);
  cairo_move_to(cr, x, 16);
  cairo_line_to(cr, x, 90);
  line(cr, look, look.outline, 0.5);
  RoundedRect(cr, x - 9, 66, 18, 3.4, 1.5);
  part(cr, look, Role::Metal, look.metal);
}

void sceptre(cairo_t* cr, const Look& look, double x, bool orb) {
  RoundedRect(cr, x - 1.7, 22, 3.4, 76, 1.5);
  part(cr, look, Role::Metal, look.metal);
  // The flag chooses between two heads on the same staff: an orb with a cross and jewel, or a lily
  // of three leaves built as one path and rendered in a single call.
  if (orb) {
    Circle(cr, x, 18, 5);
    part(cr, look, Role::Metal, look.metal);
    cairo_move_to(cr, x, 13);
    cairo_line_to(cr, x, 6);
    cairo_move_to(cr, x - 3, 9);
    cairo_line_to(cr, x + 3, 9);
    line(cr, look, look.metal, 1.6);
    Circle(cr, x, 18, 1.7);
    part(cr, look, Role::Detail, look.jewel);
  } else {
    // Fleur-de-lis head.
    cairo_move_to(cr, x, 8);
    cairo_curve_to(cr, x + 4, 13, x + 3, 19, x, 23);
    cairo_curve_to(cr, x - 3, 19, x - 4, 13, x, 8);
    cairo_close_path(cr);
    // Multiplying the x offsets by -1 and 1 produces the left and right leaf from one set of
    // numbers.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x, 22);
      cairo_curve_to(cr, x + side * 3, 14, x + side * 10, 14, x + side * 8, 21);
      cairo_curve_to(cr, x + side * 6, 19, x + side * 3, 20, x, 24);
      cairo_close_path(cr);
    }
    part(cr, look, Role::Metal, look.metal);
  }
}

void axe(cairo_t* cr, const Look& look, double x) {
  RoundedRect(cr, x - 1.6, 14, 3.2, 84, 1.4);
  // The shaft's colour is derived from the hair, so the look needs no separate colour for wood.
  part(cr, look, Role::Body, Darker(look.hair, 0.1));
  // The blade starts at x + 1, inside the shaft's edge at x + 1.6, so no gap shows between them.
  cairo_move_to(cr, x + 1, 18);
  cairo_curve_to(cr, x + 10, 14, x + 14, 20, x + 14, 26);
  cairo_curve_to(cr, x + 14, 32, x + 10, 38, x + 1, 34);
  cairo_close_path(cr);
  part(cr, look, Role::Light, look.light);
}

void halberd(cairo_t* cr, const Look& look, double x) {
  RoundedRect(cr, x - 1.5, 10, 3, 88, 1.4);
  part(cr, look, Role::Body, Darker(look.hair, 0.1));
  // Spike and blade are two closed shapes in one path and are rendered together. The spike's base
  // at y = 12 overlaps the shaft, which begins at y = 10.
  cairo_move_to(cr, x, 2);
  cairo_line_to(cr, x + 2.6, 12);
  cairo_line_to(cr, x - 2.6, 12);
  cairo_close_path(cr);
  cairo_move_to(cr, x + 1, 14);
  cairo_curve_to(cr, x + 9, 13, x + 11, 19, x + 9, 25);
  cairo_curve_to(cr, x + 6, 22, x + 3, 22, x + 1, 23);
  cairo_close_path(cr);
  part(cr, look, Role::Light, look.light);
}

void lantern(cairo_t* cr, const Look& look, double x) {
  // A small hanging lantern on a staff, glowing orange: the game's emblem.
  RoundedRect(cr, x - 1.3, 30, 2.6, 68, 1.2);
  part(cr, look, Role::Metal, look.metal);
  cairo_move_to(cr, x, 30);
  cairo_curve_to(cr, x + 4, 24, x + 10, 24, x + 12, 28);
  line(cr, look, look.metal, 1.2);
  // The lantern hangs 12 units inward from its staff, so a staff at 18 puts it at 30; the glow,
  // caps, glass and bar are all placed from this value.
  const double lx = x + 12;
  if (look.mode != Mode::Silhouette) {
    // The discs are filled one at a time so that their tints add up: 22 percent in the outer band
    // and 1 - 0.78 * 0.78, about 39 percent, within radius 9.5. They go first so the lantern lies
    // on top.
    for (double r : {13.0, 9.5}) {
      Circle(cr, lx, 40, r);
      SetColor(cr, Alpha(Hex(0xFFB347), 0.22));
      cairo_fill(cr);
    }
  }
  RoundedRect(cr, lx - 3.5, 30, 7, 3, 1);
  part(cr, look, Role::Metal, look.metal);
  Ellipse(cr, lx, 40, 5.5, 7.5);
  part(cr, look, Role::Light, Hex(0xFFA53A));
  cairo_move_to(cr, lx, 33);
  cairo_line_to(cr, lx, 47);
  line(cr, look, Darker(look.metal, 0.2), 0.6);
  RoundedRect(cr, lx - 3, 47, 6, 2.6, 1);
  part(cr, look, Role::Metal, look.metal);
}

void flower(cairo_t* cr, const Look& look, double x) {
  // The stem ends at (x + 8, 84). Called with x = 30 this is (38, 84), exactly where heldItem puts
  // the hand, so the two have to move together.
  cairo_move_to(cr, x + 8, 84);
  cairo_curve_to(cr, x + 4, 70, x - 2, 62, x - 1, 50);
  line(cr, look, Hex(0x2F8F4E), 1.5);
  cairo_move_to(cr, x + 2, 66);
  cairo_curve_to(cr, x + 9, 62, x + 11, 66, x + 9, 70);
  cairo_curve_to(cr, x + 6, 70, x + 4, 68, x + 2, 66);
  cairo_close_path(cr);
  part(cr, look, Role::Body, Hex(0x3DA35D));
  for (int i = 0; i < 5; ++i) {
    // Petals stand 72 degrees apart, and the quarter turn subtracted puts the first one at the
    // top.
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    // The petals' centres are 3.6 from the middle but their radius is 3.4, which leaves a tiny
    // opening there; the metal disc of radius 2.2 drawn afterwards covers it.
    Circle(cr, x - 1 + 3.6 * std::cos(a), 47 + 3.6 * std::sin(a), 3.4);
  }
  part(cr, look, Role::Body, look.robe2);
  Circle(cr, x - 1, 47, 2.2);
  part(cr, look, Role::Metal, look.metal);
}

void leaf(cairo_t* cr, const Look& look, double x) {
  // As with the flower, the stalk ends where the hand goes: x = 30 gives (36, 86).
  cairo_move_to(cr, x + 6, 86);
  cairo_curve_to(cr, x + 4, 70, x, 56, x - 2, 40);
  line(cr, look, Darker(Hex(0x3DA35D), 0.2), 1.4);
  cairo_move_to(cr, x - 2, 40);
  cairo_curve_to(cr, x - 12, 48, x - 10, 62, x + 1, 64);
  cairo_curve_to(cr, x + 8, 56, x + 6, 46, x - 2, 40);
  cairo_close_path(cr);
  part(cr, look, Role::Body, Hex(0x3DA35D));
  cairo_move_to(cr, x - 2, 42);
  cairo_curve_to(cr, x - 3, 50, x - 2, 56, x + 1, 62);
  line(cr, look, Darker(Hex(0x3DA35D), 0.35), 0.6);
}

void hand(cairo_t* cr, const Look& look, double x, double y) {
  Ellipse(cr, x, y, 4.2, 3.4);
  part(cr, look, Role::Skin, look.skin);
}

// --- body ------------------------------------------------------------------

void robe(cairo_t* cr, const Look& look, int rank) {
  // The outline is symmetrical about x = 50, with pairs such as 3 and 97, 7 and 93, 37 and 63. A
  // change to one shoulder needs its counterpart on the other.
  cairo_move_to(cr, 3, kHem);
  cairo_line_to(cr, 7, 80);
  cairo_curve_to(cr, 9, 68, 22, 61, 37, 59);
  cairo_line_to(cr, 63, 59);
  cairo_curve_to(cr, 78, 61, 91, 68, 93, 80);
  cairo_line_to(cr, 97, kHem);
  cairo_close_path(cr);
  part(cr, look, Role::Body, look.robe);

  // Sleeves on each side in the second colour (both sides are one path: a
  // path outlives save and restore, so mirrored halves join it).
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) mirrorX(cr);
    cairo_move_to(cr, 4, kHem);
    cairo_line_to(cr, 7.5, 80);
    cairo_curve_to(cr, 9, 72, 14, 67, 20, 64.5);
    cairo_curve_to(cr, 22, 76, 22, 90, 25, kHem);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  // Rendering after the loop handles both sleeves in one call, with the mirroring already undone,
  // so the line and any gradient are worked out in the figure's normal space.
  part(cr, look, Role::Body, look.robe2);

  // Front panel with a row of buttons or jewels.
  cairo_move_to(cr, 42, 60);
  cairo_line_to(cr, 58, 60);
  cairo_line_to(cr, 63.5, kHem);
  cairo_line_to(cr, 36.5, kHem);
  cairo_close_path(cr);
  part(cr, look, Role::Metal, look.trim);
  // Buttons are grouped by colour so that each group needs one call: the first pass draws those at
  // y = 70 and 86, the second those at 78 and 94.
  for (int colour = 0; colour < 2; ++colour) {
    for (int i = colour; i < 4; i += 2) Circle(cr, 50, 70 + i * 8, 1.7);
    part(cr, look, Role::Detail, colour == 0 ? look.robe2 : look.outline);
  }
  // Zig-zag band across the panel.
  cairo_move_to(cr, 40, 88);
  // The points alternate between y = 84 and y = 88 in steps of 3.5, from x = 42 to x = 59.5, which
  // keeps the band within the panel.
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, 42 + i * 3.5, i % 2 == 0 ? 84 : 88);
  line(cr, look, look.robe, 1.0);

  // Only the queen and king wear this trim; the jack's shoulders stay plain.
  if (rank != 11) {
    // Ermine trim along the shoulders.
    for (int side = 0; side < 2; ++side) {
      cairo_save(cr);
      if (side == 1) mirrorX(cr);
      cairo_move_to(cr, 20, 64.5);
      cairo_curve_to(cr, 26, 61.5, 32, 60.2, 40, 60);
      cairo_line_to(cr, 42, 66);
      cairo_curve_to(cr, 34, 66.5, 28, 68, 22.5, 71);
      cairo_close_path(cr);
      cairo_restore(cr);
    }
    part(cr, look, Role::Light, look.light);
    for (int i = 0; i < 6; ++i) {
      // The first three tails stand at 25, 30.5 and 36 and the others at 75, 69.5 and 64, their
      // mirror images about x = 50. Both groups rise by 0.8 per step to follow the slope of the
      // shoulder.
      const double tx = i < 3 ? 25 + i * 5.5 : 75 - (i - 3) * 5.5;
      cairo_move_to(cr, tx, 64.5 - (i % 3) * 0.8);
      cairo_line_to(cr, tx, 67 - (i % 3) * 0.8);
    }
    line(cr, look, look.outline, 1.1);
  }
  // Collar: a ruff for royals, a pointed collar for the jack.
  if (rank == 11) {
    cairo_move_to(cr, 38, 58);
    cairo_line_to(cr, 50, 70);
    cairo_line_to(cr, 62, 58);
    cairo_line_to(cr, 56, 57);
    cairo_line_to(cr, 50, 63);
    cairo_line_to(cr, 44, 57);
    cairo_close_path(cr);
    part(cr, look, Role::Light, look.light);
  } else {
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 8; ++i) {
      // The angle runs from pi to 2 pi, which is the upper half of the ellipse because y grows
      // downwards: the edge starts at (35, 62), peaks at (50, 57) and ends at (65, 62).
      const double a = M_PI + i * M_PI / 8;
      const double px = 50 + 15 * std::cos(a);
      const double py = 60 + 5 * std::sin(a) + 2;
      if (i == 0) {
        cairo_move_to(cr, px, py);
      } else {
        // Both control points lie at the half step on a larger ellipse, 17.5 by 7 instead of 15 by
        // 5, so each of the eight segments bulges outwards into a fold.
        const double pa = M_PI + (i - 0.5) * M_PI / 8;
        cairo_curve_to(cr, 50 + 17.5 * std::cos(pa), 60 + 7 * std::sin(pa) + 2, 50 + 17.5 * std::cos(pa),
                       60 + 7 * std::sin(pa) + 2, px, py);
      }
    }
    // The lower edge returns to (35, 62), the ruff's first point, so closing the path adds no
    // visible straight side.
    cairo_curve_to(cr, 60, 67, 40, 67, 35, 62);
    cairo_close_path(cr);
    part(cr, look, Role::Light, look.light);
  }
}

// Works from back to front, with the rear hair first, then neck, face, beard or fringe, and the
// features last. Moving a step would let a larger shape cover a smaller one.
void headAndHair(cairo_t* cr, const Look& look, int rank, int suit) {
  // Hair behind the head.
  if (rank == 12) {
    // The queen's hair falls to about y = 68, below the neckline at 59. It lies over the shoulders
    // because the robe has been drawn before.
    cairo_move_to(cr, 38, 28);
    cairo_curve_to(cr, 29, 42, 30, 56, 27, 68);
    cairo_curve_to(cr, 33, 69, 38, 64, 40, 58);
    cairo_line_to(cr, 60, 58);
    cairo_curve_to(cr, 62, 64, 67, 69, 73, 68);
    cairo_curve_to(cr, 70, 56, 71, 42, 62, 28);
    cairo_close_path(cr);
    part(cr, look, Role::Hair, look.hair);
  } else {
    // This ellipse is 2.5 units wider than the face on each side and rises 2 units above it, while
    // both end at y = 53.5, so the hair shows as a rim around the sides and top.
    Ellipse(cr, 50, 39, 13.5, 14.5);
    part(cr, look, Role::Hair, look.hair);
  }
  // Neck and face.
  cairo_rectangle(cr, 45, 48, 10, 12);
  part(cr, look, Role::Under, Darker(look.skin, 0.08));
  Ellipse(cr, 50, 40, 11, 13.5);
  part(cr, look, Role::Skin, look.skin);

  if (rank == 13) {
    // Beard and moustache.
    cairo_move_to(cr, 39.2, 42);
    cairo_curve_to(cr, 39.5, 56, 45, 65, 50, 66);
    cairo_curve_to(cr, 55, 65, 60.5, 56, 60.8, 42);
    cairo_curve_to(cr, 58, 48, 55, 50.5, 50, 50.5);
    cairo_curve_to(cr, 45, 50.5, 42, 48, 39.2, 42);
    cairo_close_path(cr);
    part(cr, look, Role::Hair, look.hair);
    cairo_move_to(cr, 50, 47.5);
    cairo_curve_to(cr, 47, 46, 44, 47, 42.5, 49.5);
    cairo_move_to(cr, 50, 47.5);
    cairo_curve_to(cr, 53, 46, 56, 47, 57.5, 49.5);
    line(cr, look, Darker(look.hair, 0.25), 1.8);
    cairo_move_to(cr, 46.5, 54);
    cairo_curve_to(cr, 48, 56, 52, 56, 53.5, 54);
    line(cr, look, Darker(look.hair, 0.3), 0.6);
  } else {
    // Fringe over the forehead.
    cairo_move_to(cr, 39, 36);
    cairo_curve_to(cr, 40, 26, 50, 24, 58, 27);
    cairo_curve_to(cr, 62, 29, 62, 33, 61, 36);
    cairo_curve_to(cr, 56, 31, 47, 30, 39, 36);
    cairo_close_path(cr);
    part(cr, look, Role::Hair, look.hair);
  }
  // Odd suits are clubs and hearts, so those are the two jacks with a moustache.
  if (rank == 11 && suit % 2 == 1) {
    // A thin moustache for two of the jacks.
    cairo_move_to(cr, 45.5, 47.5);
    cairo_curve_to(cr, 48, 46.3, 52, 46.3, 54.5, 47.5);
    line(cr, look, Darker(look.hair, 0.2), 0.9);
  }

  // Eyes, brows, nose and mouth.
  const Rgb ink = Darker(look.hair, 0.45);
  // The white of the eye is drawn only in the filled look. In the other looks the pupils alone
  // mark the eyes, rendered through part() in that look's colours.
  if (look.mode == Mode::Filled) {
    for (int side = -1; side <= 1; side += 2) Ellipse(cr, 50 + side * 4.6, 39.5, 2.3, 1.3);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  for (int side = -1; side <= 1; side += 2) Circle(cr, 50 + side * 4.8, 39.6, 1.0);
  part(cr, look, Role::Detail, ink);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = 50 + side * 4.6;
    cairo_move_to(cr, ex - 2.6, 36.2 - (side > 0 ? 0.2 : 0));
    cairo_curve_to(cr, ex - 1, 35, ex + 1, 35, ex + 2.6, 36.2);
  }
  line(cr, look, ink, 0.8);
  cairo_move_to(cr, 50.3, 40.5);
  cairo_curve_to(cr, 50, 43, 48.6, 44.2, 49.2, 45);
  cairo_curve_to(cr, 50, 45.4, 51, 45.2, 51.6, 44.8);
  line(cr, look, Darker(look.skin, 0.3), 0.6);
  // The king is left out because his mouth was already drawn with the beard.
  if (rank != 13) {
    cairo_move_to(cr, 47.4, 48.6);
    cairo_curve_to(cr, 49, 50, 51, 50, 52.6, 48.6);
    line(cr, look, look.lips, 1.2);
  }
  // The blush is a fixed translucent pink that bypasses part(), so it is limited to the filled
  // look, where it fits the palette.
  if (look.mode == Mode::Filled) {
    Circle(cr, 44, 45, 2.2);
    Circle(cr, 56, 45, 2.2);
    SetColor(cr, Alpha(Hex(0xE66A6A), 0.18));
    cairo_fill(cr);
  }
}

void headwear(cairo_t* cr, const Look& look, int rank, int suit) {
  if (rank == 13) {
    // Royal crown: five points with pearls, a jewelled band.
    cairo_move_to(cr, 37, 29);
    cairo_line_to(cr, 36, 12);
    cairo_line_to(cr, 42, 19);
    cairo_line_to(cr, 45, 9);
    cairo_line_to(cr, 50, 17);
    cairo_line_to(cr, 55, 9);
    cairo_line_to(cr, 58, 19);
    cairo_line_to(cr, 64, 12);
    cairo_line_to(cr, 63, 29);
    cairo_close_path(cr);
    part(cr, look, Role::Metal, look.metal);
    // The band spans y = 24 to 30 and so covers the crown's lower edge at 29.
    RoundedRect(cr, 36, 24, 28, 6, 1.5);
    part(cr, look, Role::Metal, Darker(look.metal, 0.08));
    // These pairs repeat points of the crown's outline above, and each pearl sits 1.4 units over
    // its point. They have to follow any change to that path.
    const double tips[5][2] = {{36, 12}, {45, 9}, {50, 17}, {55, 9}, {64, 12}};
    for (const auto& t : tips) Circle(cr, t[0], t[1] - 1.4, 1.6);
    part(cr, look, Role::Light, look.light);
    Circle(cr, 43, 27, 1.6);
    Circle(cr, 57, 27, 1.6);
    part(cr, look, Role::Detail, look.robe2);
    Circle(cr, 50, 27, 1.6);
    part(cr, look, Role::Detail, look.jewel);
  } else if (rank == 12) {
    // Tiara of arches with a jewel.
    cairo_move_to(cr, 38.5, 29);
    cairo_line_to(cr, 38, 21);
    cairo_curve_to(cr, 40, 16, 44, 16, 45, 20);
    cairo_curve_to(cr, 46, 13, 54, 13, 55, 20);
    cairo_curve_to(cr, 56, 16, 60, 16, 62, 21);
    cairo_line_to(cr, 61.5, 29);
    cairo_close_path(cr);
    part(cr, look, Role::Metal, look.metal);
    Circle(cr, 50, 12.2, 2.0);
    part(cr, look, Role::Light, look.light);
    Ellipse(cr, 50, 23, 2.2, 3);
    part(cr, look, Role::Detail, look.jewel);
    // The band comes after the arches so that it hides their lower edge at y = 29.
    RoundedRect(cr, 38, 26, 24, 4, 1.2);
    part(cr, look, Role::Metal, Darker(look.metal, 0.08));
  } else {
    // Jack's cap with a plume, tilted to the side of the suit.
    cairo_save(cr);
    // Diamonds and spades, the even suits, flip the cap. heldItem mirrors the same suits, so the
    // plume is on the opposite side from the held item: on the right while a halberd stands at the
    // left.
    if (suit % 2 == 0) mirrorX(cr);
    // The plume goes first so that the cap covers its root, and the trim goes last over the cap's
    // rim.
    cairo_move_to(cr, 58, 22);
    cairo_curve_to(cr, 66, 12, 76, 8, 84, 4);
    cairo_curve_to(cr, 80, 12, 72, 18, 62, 26);
    cairo_close_path(cr);
    part(cr, look, Role::Light, look.robe2);
    cairo_move_to(cr, 36, 31);
    cairo_curve_to(cr, 34, 16, 58, 12, 66, 24);
    cairo_curve_to(cr, 67, 27, 66, 29, 64, 30);
    cairo_curve_to(cr, 56, 27, 44, 27, 36, 31);
    cairo_close_path(cr);
    part(cr, look, Role::Body, look.robe);
    cairo_move_to(cr, 36, 31);
    cairo_curve_to(cr, 44, 26.5, 56, 26.5, 64, 30);
    cairo_line_to(cr, 63.5, 33);
    cairo_curve_to(cr, 56, 29.5, 44, 29.5, 36.5, 34);
    cairo_close_path(cr);
    part(cr, look, Role::Metal, look.trim);
    cairo_restore(cr);
  }
}

void heldItem(cairo_t* cr, const Look& look, int rank, int suit, bool front) {
  // Which hand: clubs and hearts on the left, diamonds and spades on the right.
  const bool right = suit == 2 || suit == 4;
  // All items are written for the left side, and mirroring moves them across: a sword at x = 20
  // stands at 80 for spades.
  cairo_save(cr);
  if (right) mirrorX(cr);
  // Figure calls this twice. The back pass draws tall items before the robe, and the front pass
  // draws hands, and anything held before the chest, over it.
  if (!front) {
    if (rank == 13) {
      if (suit == 3 || suit == 4) sword(cr, look, 20);
      if (suit == 1) sceptre(cr, look, 20, true);
      if (suit == 2) axe(cr, look, 19);
    } else if (rank == 12) {
      // The queens of diamonds and hearts get nothing in this pass; their flower belongs to the
      // front one, as does the leaf of the jack of diamonds.
      if (suit == 1 || suit == 4) sceptre(cr, look, 21, false);
    } else {
      if (suit == 1) halberd(cr, look, 19);
      if (suit == 4) sceptre(cr, look, 20, true);
      if (suit == 3) lantern(cr, look, 18);
    }
  } else {
    if (rank == 12 && (suit == 2 || suit == 3)) {
      flower(cr, look, 30);
      hand(cr, look, 38, 84);
    } else if (rank == 11 && suit == 2) {
      leaf(cr, look, 30);
      hand(cr, look, 36, 86);
    } else {
      // The remaining cards need only a hand. At x = 20 with a half-width of 4.2 it spans 15.8 to
      // 24.2, which covers every shaft drawn in the back pass at 18 to 21.
      hand(cr, look, 20, 84);
    }
  }
  cairo_restore(cr);
}

}  // namespace

// Draws the figure in its own space, 100 units wide, and relies on order alone for depth. The robe
// must precede the head so that hair falls on the shoulders, and the headwear must follow the head
// to sit on it.
void Figure(cairo_t* cr, const Look& look, int rank, int suit) {
  heldItem(cr, look, rank, suit, false);
  robe(cr, look, rank);
  headAndHair(cr, look, rank, suit);
  headwear(cr, look, rank, suit);
  heldItem(cr, look, rank, suit, true);
}

}  // namespace platform::art::court
