/*
 * Supplies the drawing helpers that the picture painters build on: colour mixing, gradients, basic
 * shapes, text outlines, repeatable random numbers and two repeating textures. A painter adds
 * shapes to the cairo context's current path, sets a colour or gradient as its source, then fills
 * or strokes. Text works the same way, but UseFont has to come first because measuring and
 * outlining use the context's current font. The fonts are loaded once and shared by later calls;
 * the textures are built anew on each call.
 */
#include "platform/art/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace platform::art {

// Moves from a (t = 0) to b (t = 1), alpha included: 0.2 towards 1 with t = 0.25 gives 0.4. t is
// not clamped. Lighter and Darker pass a target with c's own alpha, so opacity survives.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
// Replaces the opacity rather than multiplying it.
Rgb Alpha(Rgb c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace {

void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}

// The context takes its own reference to the pattern, so ours can be dropped at once. The order
// matters: destroying first would free the pattern before it is used.
void useAndRelease(cairo_t* cr, cairo_pattern_t* p) {
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

}  // namespace

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p, stops);
  useAndRelease(cr, p);
}

void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  SetRadial2(cr, cx, cy, r0, cx, cy, r1, stops);
}

void SetRadial2(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
  addStops(p, stops);
  useAndRelease(cr, p);
}

// Quarter circles as single cubic curves (error 0.03 % of the radius): far
// cheaper to rasterise than cairo_arc's finer subdivision, and invisible.
constexpr double kKappa = 0.5522847498;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a radius of 10 on an 8 by 11 box becomes 4, which
  // rounds the short ends fully. A negative radius becomes 0.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  const double k = r * (1 - kKappa);
  cairo_move_to(cr, x + r, y);
  cairo_line_to(cr, x + w - r, y);
  cairo_curve_to(cr, x + w - k, y, x + w, y + k, x + w, y + r);
  cairo_line_to(cr, x + w, y + h - r);
  cairo_curve_to(cr, x + w, y + h - k, x + w - k, y + h, x + w - r, y + h);
  cairo_line_to(cr, x + r, y + h);
  cairo_curve_to(cr, x + k, y + h, x, y + h - k, x, y + h - r);
  cairo_line_to(cr, x, y + r);
  cairo_curve_to(cr, x, y + k, x + k, y, x + r, y);
  cairo_close_path(cr);
}

// Starts with its own move_to, so shapes can be collected in one path without joining lines.
// RoundedRect runs in the same direction, so under cairo's default fill rule overlapping shapes
// merge instead of cutting holes.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  const double k = r * kKappa;
  cairo_move_to(cr, cx + r, cy);
  cairo_curve_to(cr, cx + r, cy + k, cx + k, cy + r, cx, cy + r);
  cairo_curve_to(cr, cx - k, cy + r, cx - r, cy + k, cx - r, cy);
  cairo_curve_to(cr, cx - r, cy - k, cx - k, cy - r, cx, cy - r);
  cairo_curve_to(cr, cx + k, cy - r, cx + r, cy - k, cx + r, cy);
  cairo_close_path(cr);
}

// Scales a unit circle. The restore comes before any stroke, so the line keeps an even width while
// the path keeps its shape. Neither radius may be 0: cairo rejects such a scale and the context
// stays in error.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // With no rotation the first point is straight up; outer and inner corners then alternate, 36
    // degrees apart for five points.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double x = cx + r * std::cos(a);
    const double y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

// The line goes on after the fill, so its inner half stays visible. The path is used up.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double lineWidth) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Fonts

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/noto/";

// Indexed by the value of Font, so the enum must count from 0 and stay within ten entries. isSerif
// also relies on the serif fonts coming last.
struct FontTable {
  std::array<cairo_font_face_t*, 10> faces{};
};

const char* fileOf(Font f) {
  switch (f) {
    case Font::Sans:
      return "NotoSans-Regular.ttf";
    case Font::SansBold:
      return "NotoSans-Bold.ttf";
    case Font::SansDisplay:
      return "NotoSansDisplay-Regular.ttf";
    case Font::SansDisplayBold:
      return "NotoSansDisplay-Bold.ttf";
    case Font::Serif:
      return "NotoSerif-Regular.ttf";
    case Font::SerifBold:
      return "NotoSerif-Bold.ttf";
    case Font::SerifDisplay:
      return "NotoSerifDisplay-Regular.ttf";
    case Font::SerifDisplayBold:
      return "NotoSerifDisplay-Bold.ttf";
    case Font::SerifItalic:
      return "NotoSerif-Italic.ttf";
    case Font::SerifDisplayBoldItalic:
      return "NotoSerifDisplay-BoldItalic.ttf";
  }
  return "NotoSans-Regular.ttf";
}

bool isSerif(Font f) { return f >= Font::Serif; }
bool isBold(Font f) {
  return f == Font::SansBold || f == Font::SansDisplayBold || f == Font::SerifBold ||
         f == Font::SerifDisplayBold || f == Font::SerifDisplayBoldItalic;
}

FontTable loadFonts() {
  FontTable table;
  FT_Library library = nullptr;
  // If FreeType does not start, the test below skips opening files and each font takes the
  // fallback, which is upright even for the italic ones.
  const bool haveLibrary = FT_Init_FreeType(&library) == 0;
  for (size_t i = 0; i < table.faces.size(); ++i) {
    const Font f = static_cast<Font>(i);
    FT_Face face = nullptr;
    const std::string path = std::string(kFontDir) + fileOf(f);
    if (haveLibrary && FT_New_Face(library, path.c_str(), 0, &face) == 0) {
      // The face lives as long as the program: the font table is never torn down.
      table.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    } else {
      engine::Log::Write(std::string("font ") + fileOf(f) + " not found in " + kFontDir +
                         ": install fonts-noto-core (falling back to the system font)");
      table.faces[i] =
          cairo_toy_font_face_create(isSerif(f) ? "serif" : "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                     isBold(f) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
  }
  return table;
}

}  // namespace

// The first call loads all ten fonts and is the slow one. Call it before InkSize or the TextPath
// functions.
void UseFont(cairo_t* cr, Font font, double size) {
  static const FontTable table = loadFonts();
  static cairo_font_options_t* const options = [] {
    // Outlines are drawn scaled and turned, so grid-fitting only costs time.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  cairo_set_font_face(cr, table.faces[static_cast<size_t>(font)]);
  cairo_set_font_options(cr, options);
  cairo_set_font_size(cr, size);
}

Extent InkSize(cairo_t* cr, std::string_view text) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return {e.width, e.height};
}

void TextPathCentered(cairo_t* cr, std::string_view text, double cx, double cy) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Centres the visible ink, not the advance width. Ink 10 by 14 with bearings 1 and -14, centred
  // on (50, 50), puts the origin at (44, 57), so the ink covers x 45 to 55 and y 43 to 57.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, s.c_str());
}

void TextPathTopLeft(cairo_t* cr, std::string_view text, double x, double y) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.x_bearing, y - e.y_bearing);
  cairo_text_path(cr, s.c_str());
}

// ---------------------------------------------------------------------------
// Random numbers and grain

uint64_t Rng::Next() {
  // The state moves by a fixed odd step and wraps around, so any seed works, 0 included; the lines
  // below scramble a copy.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, giving
  // a fraction from 0 up to but not including 1.
  return lo + (hi - lo) * ((Next() >> 11) * (1.0 / 9007199254740992.0));
}

int Rng::Int(int lo, int hiExclusive) {
  // An empty or reversed range counts as one value, so Int(3, 3) returns 3 instead of dividing by
  // zero.
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(std::max(1, hiExclusive - lo)));
}

void PaintLattice(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb color,
                  double lineWidth) {
  double ux = spacing;
  double uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  // Measures how many device pixels a unit covers, so the tile is drawn at final resolution.
  // spacing must not be 0.
  const double pixelsPerUnit = std::hypot(ux, uy) / spacing;
  const int tile = std::max(2, static_cast<int>(std::lround(spacing * pixelsPerUnit)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tile, tile);
  cairo_t* t = cairo_create(surface);
  // Both diagonals, repeated past the edges so the tile joins seamlessly.
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(t, k * tile, 0);
    cairo_line_to(t, (k + 1) * tile, tile);
    cairo_move_to(t, (k + 1) * tile, 0);
    cairo_line_to(t, k * tile, tile);
  }
  SetColor(t, color);
  cairo_set_line_width(t, std::max(0.5, lineWidth * pixelsPerUnit));
  cairo_stroke(t);
  cairo_destroy(t);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_matrix_t m;
  // Maps the drawing's units to tile pixels, starting at (x, y). With spacing 11 at 1.3 pixels a
  // unit the tile rounds from 14.3 to 14 pixels, and the factor 14 / 11 keeps the repeat at
  // exactly 11 units.
  cairo_matrix_init_scale(&m, tile / spacing, tile / spacing);
  cairo_matrix_translate(&m, -x, -y);
  cairo_pattern_set_matrix(p, &m);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(surface);
}

void PaintGrain(cairo_t* cr, double x, double y, double w, double h, double strength, uint32_t seed,
                double scale) {
  constexpr int kTile = 128;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile, kTile);
  cairo_surface_flush(tile);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
  const int stride = cairo_image_surface_get_stride(tile) / 4;
  Rng rng(seed);
  for (int row = 0; row < kTile; ++row) {
    for (int col = 0; col < kTile; ++col) {
      const double v = rng.Uniform(-1, 1);
      // Squaring makes faint specks more common than strong ones: v = 0.5 at strength 0.2 gives 12
      // of 255. Strength must stay within 0 to 1, or the alpha no longer fits its byte.
      const auto a = static_cast<uint32_t>(std::fabs(v) * std::fabs(v) * 255.0 * strength);
      // Premultiplied: light specks are white, dark specks black.
      const uint32_t c = v > 0 ? a : 0;
      data[row * stride + col] = (a << 24) | (c << 16) | (c << 8) | c;
    }
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
  cairo_matrix_t m;
  // At scale 2 a speck covers two units and the tile repeats after 256. The pattern starts at the
  // drawing's origin, not at (x, y), so adjoining areas with the same seed, scale and transform
  // continue one grain.
  cairo_matrix_init_scale(&m, 1.0 / scale, 1.0 / scale);
  cairo_pattern_set_matrix(p, &m);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(tile);
}

}  // namespace platform::art
