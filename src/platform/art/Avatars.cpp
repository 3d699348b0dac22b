// Round cartoon avatars, 160 × 160. Avatars 0-3 are the player's four; 4-81
// the computer players', each a different mix of skin tone, hair, clothing,
// accessories and background, chosen by a fixed rule from the index.
#include <cmath>

#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// One list below takes five of these for even indexes, the other five for odd ones.
enum class Hair { Crop, SidePart, Curly, Spiky, Bald, Long, Bun, Bob, Ponytail, Wavy };

// One bit each, so extras combine: kBeard | kGlasses is 8 + 1 = 9. A new one needs the next free
// bit, 1u << 12.
enum Extra : unsigned {
  kGlasses = 1u << 0,
  kTurban = 1u << 1,
  kCap = 1u << 2,
  kBeard = 1u << 3,
  kMoustache = 1u << 4,
  kBindi = 1u << 5,
  kEarrings = 1u << 6,
  kHeadband = 1u << 7,
  kFlower = 1u << 8,
  kFreckles = 1u << 9,
  kHappyEyes = 1u << 10,  // closed, smiling eyes
  kGrin = 1u << 11,       // open smile
};

// One person's whole description: faceOf fills it once, and the painting steps read it without
// changing it.
struct Face {
  Rgb skin;
  Rgb hair;
  Hair style;
  Rgb clothes;
  Rgb background;
  Rgb accent;  // turban, cap, headband, glasses frame
  bool feminine;
  unsigned extras;
};

// The length of each colour table is written out as a plain number in faceOf (here % 7), so adding
// a colour means changing that number too.
constexpr Rgb kSkins[] = {Hex(0xFFE0C4), Hex(0xF6CBA0), Hex(0xE8B07E), Hex(0xD39866),
                          Hex(0xB87A4B), Hex(0x8D5A35), Hex(0x6B4226)};
constexpr Rgb kHairs[] = {Hex(0x1E1A18), Hex(0x4A2E1E), Hex(0x7A4A2A), Hex(0xA0452A),
                          Hex(0xE3B75A), Hex(0x9C9894), Hex(0x2B2A3A)};
// Position of the grey in kHairs; it must move with that entry if the table is reordered.
constexpr int kGreyHair = 5;
constexpr Rgb kClothes[] = {Hex(0xFF6B5B), Hex(0x1FA88F), Hex(0xF2B134), Hex(0x3B6FD8), Hex(0x8E5BD6),
                            Hex(0x2E9B4E), Hex(0xD7263D), Hex(0xFF8A2A), Hex(0x24386B), Hex(0xF06EAA)};
constexpr Rgb kBackgrounds[] = {Hex(0x8FD3FF), Hex(0x9EE8C4), Hex(0xFFC9A3), Hex(0xC9B6FF),
                                Hex(0xFFE58A), Hex(0xFFB3C7), Hex(0x8EE6E6), Hex(0xE8D3A8)};
constexpr Rgb kAccents[] = {Hex(0xE8532A), Hex(0x1E5AA8), Hex(0xF2B134), Hex(0x7B2D8E),
                            Hex(0x169C7F), Hex(0xC2185B), Hex(0x333333)};

constexpr Hair kMasculine[] = {Hair::Crop, Hair::SidePart, Hair::Curly, Hair::Spiky, Hair::Bald};
constexpr Hair kFeminine[] = {Hair::Long, Hair::Bun, Hair::Bob, Hair::Ponytail, Hair::Wavy};
// With kTurban, frontHair paints nothing, and the five styles in kMasculine add nothing behind the
// head, so the style does not show.
constexpr unsigned kMasculineExtras[] = {0,         kGlasses,       kTurban | kBeard,  kCap,
                                         kBeard,    kMoustache,     kBeard | kGlasses, kTurban,
                                         kFreckles, kCap | kGlasses};
constexpr unsigned kFeminineExtras[] = {
    0,         kGlasses, kBindi | kEarrings,   kEarrings, kBindi,
    kHeadband, kFlower,  kGlasses | kEarrings, kFreckles, kBindi | kFlower};

// Plain arithmetic without random numbers, so an index gives the same person each time and
// changing a table or a factor changes existing players. The index must not be negative; above 81
// the remainders still keep the table lookups in range.
Face faceOf(int index) {
  // The player's four avatars are set by hand, on backgrounds of their own.
  if (index < 4) {
    static const Face kPlayer[4] = {
        // skin, hair, style, clothes, background, accent, feminine, extras
        {kSkins[2], kHairs[1], Hair::SidePart, Hex(0x1FA88F), Hex(0xFFB870), kAccents[0], false, kGrin},
        {kSkins[1], kHairs[0], Hair::Long, Hex(0xD7263D), Hex(0x6FD3B8), kAccents[0], true,
         kBindi | kEarrings | kGrin},
        {kSkins[4], kHairs[0], Hair::Crop, Hex(0x3B6FD8), Hex(0xFF8F8F), Hex(0xF2B134), false,
         kTurban | kBeard | kHappyEyes},
        {kSkins[0], kHairs[3], Hair::Bun, Hex(0x8E5BD6), Hex(0x9FB8FF), Hex(0x24386B), true,
         kGlasses | kEarrings},
    };
    return kPlayer[index];
  }
  const int k = index - 4;
  Face f;
  f.feminine = k % 2 == 1;
  // Two neighbours share each j, one masculine and one feminine. Index 20, traced: k = 16, j = 8,
  // masculine; skin 25 % 7 = 4, style 8 % 5 = 3 (Spiky), hair 16 % 7 = 2, clothes 50 % 10 = 0,
  // background 49 % 8 = 1, accent 82 % 7 = 5, extras 9 % 10 = 9 (cap and glasses).
  const int j = k / 2;  // 0..38 within each half
  // Steps of 3 visit all seven tones before repeating, as 3 and 7 share no factor. After such a
  // round k / 14 moves the start on by one, so tones and hair do not stay paired.
  f.skin = kSkins[(j * 3 + k / 14) % 7];
  f.style = f.feminine ? kFeminine[j % 5] : kMasculine[j % 5];
  // The added 1 gives the two players who share a j different hair colours.
  const int hair = (j * 2 + k / 26 + (f.feminine ? 1 : 0)) % 7;
  f.hair = kHairs[hair];
  f.clothes = kClothes[(k * 3 + k / 10 + 1) % 10];
  f.background = kBackgrounds[(k * 3 + j / 8) % 8];
  f.accent = kAccents[(k * 5 + 2) % 7];
  // Without j / 5 the style (j % 5) and the extras (j % 10) would move in step, and a style would
  // meet just two sets. With it, j = 0, 5, 10 and 15 share a style but take sets 0, 6, 2 and 8.
  f.extras = f.feminine ? kFeminineExtras[(j + j / 5) % 10] : kMasculineExtras[(j + j / 5) % 10];
  if (j % 3 == 0) f.extras |= kGrin;
  if (j % 4 == 1) f.extras |= kHappyEyes;
  // Grey-haired elders keep their beard.
  if (!f.feminine && hair == kGreyHair) f.extras |= kBeard;
  return f;
}

// Fills and uses up the current path. Pass the top and bottom of the shape: beyond y0 and y1 the
// gradient holds its end colours, so a range that misses the shape leaves it flat.
void fillShaded(cairo_t* cr, Rgb c, double y0, double y1) {
  SetLinear(cr, 0, y0, 0, y1, {{0, Lighter(c, 0.12)}, {1, Darker(c, 0.1)}});
  cairo_fill(cr);
}

// Runs before body and head, which then cover its middle. Styles that lie wholly on the head reach
// the default case and add nothing.
void backHair(cairo_t* cr, const Face& f) {
  const Rgb c = f.hair;
  switch (f.style) {
    case Hair::Long:
    case Hair::Wavy:
      cairo_move_to(cr, 44, 70);
      cairo_curve_to(cr, 40, 40, 60, 30, 80, 30);
      cairo_curve_to(cr, 100, 30, 120, 40, 116, 70);
      cairo_curve_to(cr, 120, 100, 126, 126, 120, 146);
      cairo_line_to(cr, 40, 146);
      cairo_curve_to(cr, 34, 126, 40, 100, 44, 70);
      cairo_close_path(cr);
      fillShaded(cr, c, 30, 146);
      if (f.style == Hair::Wavy) {
        // side is -1, then 1, the way pairs are mirrored about x = 80 throughout. The curls are 13
        // apart with radius 8, so they merge into one wavy edge.
        for (int side = -1; side <= 1; side += 2) {
          for (int i = 0; i < 3; ++i) Circle(cr, 80 + side * 40, 110 + i * 13, 8);
        }
        SetColor(cr, c);
        cairo_fill(cr);
      }
      break;
    case Hair::Bob:
      cairo_move_to(cr, 44, 72);
      cairo_curve_to(cr, 40, 40, 60, 30, 80, 30);
      cairo_curve_to(cr, 100, 30, 120, 40, 116, 72);
      cairo_curve_to(cr, 118, 90, 120, 104, 114, 112);
      cairo_line_to(cr, 46, 112);
      cairo_curve_to(cr, 40, 104, 42, 90, 44, 72);
      cairo_close_path(cr);
      fillShaded(cr, c, 30, 112);
      break;
    case Hair::Ponytail:
      cairo_move_to(cr, 108, 52);
      cairo_curve_to(cr, 132, 58, 134, 92, 124, 118);
      cairo_curve_to(cr, 120, 100, 116, 80, 104, 66);
      cairo_close_path(cr);
      fillShaded(cr, c, 52, 118);
      break;
    case Hair::Bun:
      Circle(cr, 80, 34, 15);
      fillShaded(cr, c, 20, 48);
      break;
    default:
      break;
  }
}

// Comes after backHair so that long hair falls behind the shoulders, and before head so that the
// chin covers the top of the neck. The shoulders run to y 162, past the picture's edge at 160, and
// PaintAvatar's round clip trims them.
void body(cairo_t* cr, const Face& f) {
  // Neck.
  RoundedRect(cr, 68, 96, 24, 30, 8);
  SetColor(cr, Darker(f.skin, 0.12));
  cairo_fill(cr);
  // Shoulders.
  cairo_move_to(cr, 14, 162);
  cairo_curve_to(cr, 16, 132, 44, 118, 80, 118);
  cairo_curve_to(cr, 116, 118, 144, 132, 146, 162);
  cairo_close_path(cr);
  fillShaded(cr, f.clothes, 118, 162);
  // Neckline.
  cairo_move_to(cr, 66, 119);
  cairo_curve_to(cr, 70, 132, 90, 132, 94, 119);
  cairo_close_path(cr);
  SetColor(cr, Darker(f.skin, 0.12));
  cairo_fill(cr);
  cairo_move_to(cr, 64, 118.5);
  cairo_curve_to(cr, 69, 135, 91, 135, 96, 118.5);
  SetColor(cr, Darker(f.clothes, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The ears go first so that the head covers their inner halves. The head spans x 47 to 113 and y
// 39 to 113; hair, beard and headband are drawn to those side edges, so they must move with it.
void head(cairo_t* cr, const Face& f) {
  // Ears.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, 80 + side * 33, 82, 6.5, 9);
    SetColor(cr, Darker(f.skin, 0.05));
    cairo_fill(cr);
  }
  Ellipse(cr, 80, 76, 33, 37);
  SetRadial2(cr, 70, 62, 4, 80, 76, 44, {{0, Lighter(f.skin, 0.12)}, {1, Darker(f.skin, 0.06)}});
  cairo_fill(cr);
}

// Painted after features, so a low fringe lies over the brows. The switch has no default: a new
// style gets no front hair until it has a case here.
void frontHair(cairo_t* cr, const Face& f) {
  const Rgb c = f.hair;
  if (f.extras & kTurban) return;  // covered
  switch (f.style) {
    case Hair::Crop:
      cairo_move_to(cr, 47, 72);
      cairo_curve_to(cr, 44, 42, 62, 34, 80, 34);
      cairo_curve_to(cr, 98, 34, 116, 42, 113, 72);
      cairo_curve_to(cr, 108, 58, 100, 52, 80, 52);
      cairo_curve_to(cr, 60, 52, 52, 58, 47, 72);
      cairo_close_path(cr);
      fillShaded(cr, c, 34, 72);
      break;
    case Hair::SidePart:
      cairo_move_to(cr, 47, 74);
      cairo_curve_to(cr, 42, 40, 64, 32, 84, 33);
      cairo_curve_to(cr, 104, 34, 118, 46, 113, 74);
      cairo_curve_to(cr, 110, 60, 104, 54, 96, 52);
      cairo_curve_to(cr, 80, 58, 62, 56, 54, 50);
      cairo_curve_to(cr, 50, 56, 48, 64, 47, 74);
      cairo_close_path(cr);
      fillShaded(cr, c, 32, 74);
      break;
    case Hair::Curly:
      for (int i = 0; i < 9; ++i) {
        // The angles run from 1.05 pi to 1.95 pi, which is the upper arc because y points down. At
        // i = 4 the angle is 1.5 pi and the curl sits at (80, 36).
        const double a = M_PI * (1.05 + i * 0.9 / 8);
        Circle(cr, 80 + 30 * std::cos(a), 66 + 30 * std::sin(a), 11);
      }
      Circle(cr, 80, 40, 14);
      fillShaded(cr, c, 26, 70);
      break;
    case Hair::Spiky:
      cairo_move_to(cr, 47, 70);
      for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double x = 47 + t * 66;
        // The base rises towards the middle to follow the skull, and odd spikes are 4 taller. At i
        // = 0 the base is 52 and the tip 40; at i = 4 they are 40 and 28.
        const double base = 52 - std::sin(t * M_PI) * 12;
        cairo_line_to(cr, x - 4, base);
        cairo_line_to(cr, x, base - 12 - (i % 2) * 4);
      }
      cairo_line_to(cr, 113, 70);
      cairo_curve_to(cr, 106, 58, 96, 54, 80, 54);
      cairo_curve_to(cr, 64, 54, 54, 58, 47, 70);
      cairo_close_path(cr);
      fillShaded(cr, c, 30, 70);
      break;
    case Hair::Bald:
      // Hair only at the sides, and a shine on top.
      for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 80 + side * 30, 72, 6, 12);
        SetColor(cr, c);
        cairo_fill(cr);
      }
      Ellipse(cr, 70, 50, 10, 5);
      SetColor(cr, Alpha(Hex(0xFFFFFF), 0.3));
      cairo_fill(cr);
      break;
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Bob:
      // These three share one fringe; what tells them apart is the shape backHair painted.
      cairo_move_to(cr, 46, 80);
      cairo_curve_to(cr, 42, 44, 62, 34, 80, 34);
      cairo_curve_to(cr, 98, 34, 118, 44, 114, 80);
      cairo_curve_to(cr, 110, 62, 96, 50, 84, 48);
      cairo_curve_to(cr, 74, 56, 58, 62, 46, 80);
      cairo_close_path(cr);
      fillShaded(cr, c, 34, 80);
      break;
    case Hair::Bun:
    case Hair::Ponytail:
      cairo_move_to(cr, 47, 74);
      cairo_curve_to(cr, 44, 42, 62, 35, 80, 35);
      cairo_curve_to(cr, 98, 35, 116, 42, 113, 74);
      cairo_curve_to(cr, 108, 56, 96, 50, 80, 50);
      cairo_curve_to(cr, 64, 50, 52, 56, 47, 74);
      cairo_close_path(cr);
      fillShaded(cr, c, 35, 74);
      // Parting line.
      cairo_move_to(cr, 80, 36);
      cairo_line_to(cr, 80, 49);
      SetColor(cr, Alpha(Lighter(c, 0.25), 0.6));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
  }
}

// The round line ends set here stay in force for the strokes in accessories, until PaintAvatar
// restores the context. Brows take the hair colour, so a bald face shows it here too.
void features(cairo_t* cr, const Face& f) {
  const Rgb brow = Darker(f.hair, 0.2);
  const Rgb ink = Hex(0x2A1C17);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = 80 + side * 13;
    // Brows.
    cairo_move_to(cr, ex - 7, 68 - (side < 0 ? 0.5 : 0));
    cairo_curve_to(cr, ex - 3, 64.5, ex + 3, 64.5, ex + 7, 67.5);
    SetColor(cr, brow);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    if (f.extras & kHappyEyes) {
      cairo_move_to(cr, ex - 6, 80);
      cairo_curve_to(cr, ex - 3, 75, ex + 3, 75, ex + 6, 80);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
    } else {
      Ellipse(cr, ex, 79, 6, 6.6);
      SetColor(cr, Hex(0xFFFFFF));
      cairo_fill(cr);
      // Iris, pupil and glint shift the same way in both eyes instead of being mirrored, so the
      // eyes look in one direction.
      Circle(cr, ex + 0.5, 79.8, 4.1);
      SetColor(cr, Hex(0x3A2418));
      cairo_fill(cr);
      Circle(cr, ex + 0.5, 79.8, 2.2);
      SetColor(cr, Hex(0x120B08));
      cairo_fill(cr);
      Circle(cr, ex + 2, 78, 1.3);
      SetColor(cr, Hex(0xFFFFFF));
      cairo_fill(cr);
      if (f.feminine) {
        cairo_move_to(cr, ex + side * 5.5, 75.5);
        cairo_line_to(cr, ex + side * 8.5, 73.5);
        SetColor(cr, ink);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
    }
  }
  // Nose.
  cairo_move_to(cr, 80, 84);
  cairo_curve_to(cr, 78, 89, 77, 91, 80, 92.5);
  cairo_curve_to(cr, 82, 93, 83.5, 92, 84, 91);
  SetColor(cr, Darker(f.skin, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Cheeks.
  Circle(cr, 60, 93, 6);
  Circle(cr, 100, 93, 6);
  SetColor(cr, Alpha(Hex(0xFF6B6B), 0.22));
  cairo_fill(cr);
  if (f.extras & kFreckles) {
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 3; ++i) Circle(cr, 80 + side * (17 + i * 3.5), 89 + (i % 2) * 3, 0.9);
    }
    SetColor(cr, Alpha(Darker(f.skin, 0.4), 0.7));
    cairo_fill(cr);
  }
}

void mouth(cairo_t* cr, const Face& f) {
  const Rgb lips = f.feminine ? Hex(0xC2344A) : Hex(0x8A3A2E);
  if (f.extras & kGrin) {
    cairo_move_to(cr, 69, 99);
    cairo_curve_to(cr, 73, 101, 87, 101, 91, 99);
    cairo_curve_to(cr, 89, 110, 71, 110, 69, 99);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x6E1F1F));
    // The mouth path is kept to serve as a clip, which gives the straight strip of teeth and the
    // oval tongue the mouth's curved edge. The restore below brings back the avatar's round clip.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 66, 96, 28, 5.5);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    Ellipse(cr, 80, 108, 7, 4);
    SetColor(cr, Hex(0xF27A7A));
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    cairo_move_to(cr, 71, 100);
    cairo_curve_to(cr, 75, 105, 85, 105, 89, 100);
    SetColor(cr, lips);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Must run before features and mouth, so that nose and lips lie on top of the hair.
void facialHair(cairo_t* cr, const Face& f) {
  const Rgb c = f.hair;
  if (f.extras & kBeard) {
    cairo_move_to(cr, 47, 82);
    cairo_curve_to(cr, 48, 112, 64, 122, 80, 122);
    cairo_curve_to(cr, 96, 122, 112, 112, 113, 82);
    cairo_curve_to(cr, 108, 96, 100, 97, 92, 96);
    // The upper edge dips to y 108 between x 68 and 92, which leaves skin bare around the mouth.
    cairo_curve_to(cr, 88, 112, 72, 112, 68, 96);
    cairo_curve_to(cr, 60, 97, 52, 96, 47, 82);
    cairo_close_path(cr);
    fillShaded(cr, c, 82, 122);
  }
  // A beard brings the moustache with it; kMoustache alone gives just this part.
  if (f.extras & (kBeard | kMoustache)) {
    cairo_move_to(cr, 80, 95);
    cairo_curve_to(cr, 74, 92, 66, 94, 64, 100);
    cairo_curve_to(cr, 70, 98, 76, 99, 80, 97.5);
    cairo_curve_to(cr, 84, 99, 90, 98, 96, 100);
    cairo_curve_to(cr, 94, 94, 86, 92, 80, 95);
    cairo_close_path(cr);
    SetColor(cr, Darker(c, 0.1));
    cairo_fill(cr);
  }
}

// The last layer, over hair and skin. The pieces are independent of each other, and where two
// overlap the later block wins.
void accessories(cairo_t* cr, const Face& f) {
  const Rgb a = f.accent;
  if (f.extras & kBindi) {
    Circle(cr, 80, 62, 2.8);
    SetColor(cr, Hex(0xD0142C));
    cairo_fill(cr);
  }
  if (f.extras & kEarrings) {
    for (int side = -1; side <= 1; side += 2) {
      Circle(cr, 80 + side * 34, 95, 4);
      SetColor(cr, Hex(0xF2C14E));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  if (f.extras & kGlasses) {
    for (int side = -1; side <= 1; side += 2) Circle(cr, 80 + side * 13, 79, 10);
    SetColor(cr, Alpha(Hex(0xFFFFFF), 0.18));
    // Keeping the path lets one pair of circles serve as both tint and frame. Bridge and side arms
    // then reuse the frame's colour and width.
    cairo_fill_preserve(cr);
    SetColor(cr, a);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 77, 78);
    cairo_curve_to(cr, 79, 76.5, 81, 76.5, 83, 78);
    cairo_move_to(cr, 57, 77);
    cairo_line_to(cr, 48, 75);
    cairo_move_to(cr, 103, 77);
    cairo_line_to(cr, 112, 75);
    cairo_stroke(cr);
  }
  if (f.extras & kTurban) {
    // A wrapped turban with folds rising to a peak at the front.
    cairo_move_to(cr, 45, 70);
    cairo_curve_to(cr, 40, 38, 60, 22, 80, 22);
    cairo_curve_to(cr, 100, 22, 120, 38, 115, 70);
    cairo_curve_to(cr, 106, 62, 94, 58, 80, 62);
    cairo_curve_to(cr, 66, 58, 54, 62, 45, 70);
    cairo_close_path(cr);
    fillShaded(cr, a, 22, 70);
    // Three folds a side start at y 62, 51 and 40 and meet at the front at 61, 58 and 55.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 48 + i * 2, 62 - i * 11);
      cairo_curve_to(cr, 60, 50 - i * 10, 74, 56 - i * 10, 80, 61 - i * 3);
      cairo_move_to(cr, 112 - i * 2, 62 - i * 11);
      cairo_curve_to(cr, 100, 50 - i * 10, 86, 56 - i * 10, 80, 61 - i * 3);
    }
    SetColor(cr, Darker(a, 0.25));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  if (f.extras & kCap) {
    cairo_move_to(cr, 46, 62);
    cairo_curve_to(cr, 44, 34, 64, 28, 80, 28);
    cairo_curve_to(cr, 96, 28, 116, 34, 114, 62);
    cairo_close_path(cr);
    fillShaded(cr, a, 28, 62);
    cairo_move_to(cr, 44, 62);
    cairo_curve_to(cr, 60, 56, 100, 56, 116, 62);
    cairo_curve_to(cr, 112, 70, 100, 70, 80, 68);
    cairo_curve_to(cr, 60, 70, 48, 70, 44, 62);
    cairo_close_path(cr);
    SetColor(cr, Darker(a, 0.2));
    cairo_fill(cr);
    Circle(cr, 80, 29, 3);
    SetColor(cr, Lighter(a, 0.3));
    cairo_fill(cr);
    cairo_move_to(cr, 80, 30);
    cairo_line_to(cr, 80, 58);
    SetColor(cr, Alpha(Darker(a, 0.3), 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  if (f.extras & kHeadband) {
    cairo_move_to(cr, 47, 58);
    cairo_curve_to(cr, 60, 44, 100, 44, 113, 58);
    SetColor(cr, a);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  if (f.extras & kFlower) {
    for (int i = 0; i < 5; ++i) {
      const double ang = i * 2 * M_PI / 5;
      Circle(cr, 108 + 5 * std::cos(ang), 48 + 5 * std::sin(ang), 4.2);
    }
    SetColor(cr, Lighter(a, 0.35));
    cairo_fill(cr);
    Circle(cr, 108, 48, 3);
    SetColor(cr, Hex(0xFFD54F));
    cairo_fill(cr);
  }
}

}  // namespace

// Layers are painted from back to front, and their order alone decides what covers what.
// Coordinates are those of the 160-unit design, so the canvas must arrive scaled to it.
void PaintAvatar(const Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr;
  const Face f = faceOf(index);
  Circle(cr, 80, 80, 80);
  // Saving does not touch the path, so the circle is still there to clip with.
  cairo_save(cr);
  cairo_clip(cr);
  SetRadial2(cr, 80, 40, 10, 80, 80, 95, {{0, Lighter(f.background, 0.35)}, {1, Darker(f.background, 0.12)}});
  cairo_paint(cr);
  // A faint sunburst behind the head.
  for (int i = 0; i < 16; ++i) {
    // Sixteen wedges start 22.5 degrees apart and are 11.25 wide, so lit and plain stripes are
    // equal. Their radius of 120 overshoots the circle and is clipped.
    const double a = i * M_PI / 8;
    cairo_move_to(cr, 80, 80);
    cairo_arc(cr, 80, 80, 120, a, a + M_PI / 16);
    cairo_close_path(cr);
  }
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.12));
  cairo_fill(cr);
  backHair(cr, f);
  body(cr, f);
  head(cr, f);
  facialHair(cr, f);
  features(cr, f);
  mouth(cr, f);
  frontHair(cr, f);
  accessories(cr, f);
  cairo_restore(cr);
  // Rim.
  Circle(cr, 80, 80, 78.5);
  // The clip is gone by now. Radius 78.5 with a width of 3 covers 77 to 80, which ends exactly at
  // the avatar's edge.
  SetColor(cr, Alpha(Hex(0xFFFFFF), 0.85));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace platform::art
