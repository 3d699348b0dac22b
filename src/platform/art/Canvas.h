#pragma once
// Drawing helpers shared by every painter: colours, gradients, rounded shapes,
// the Noto fonts, a deterministic random source and fine grain textures.
// Painters draw in the sprite's native units; the context is already scaled to
// the bitmap's pixels.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform::art {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;
};

constexpr Rgb Hex(uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white by t
Rgb Darker(Rgb c, double t);   // towards black by t
Rgb Alpha(Rgb c, double alpha);

// What a painter receives: the context (scaled to native units) and the sizes.
struct Canvas {
  cairo_t* cr = nullptr;
  double width = 0;   // native units
  double height = 0;  // native units
  int pixelWidth = 0;
  int pixelHeight = 0;
  // Native units per pixel: the width of a one-pixel hairline.
  double Hairline() const { return width / pixelWidth; }
};

void SetColor(cairo_t* cr, Rgb c);
struct Stop {
  double offset;
  Rgb color;
};
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
void SetRadial2(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<Stop> stops);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; rotation 0 puts a tip straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// Fill the current path with `fill` and keep it, then stroke it with `line`.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double lineWidth);

// The Noto faces the art uses.
enum class Font {
  Sans,
  SansBold,
  SansDisplay,
  SansDisplayBold,
  Serif,
  SerifBold,
  SerifDisplay,
  SerifDisplayBold,
  SerifItalic,
  SerifDisplayBoldItalic,
};
void UseFont(cairo_t* cr, Font font, double size);
// Appends `text` as a path whose ink box is centred on (cx, cy).
void TextPathCentered(cairo_t* cr, std::string_view text, double cx, double cy);
// Appends `text` as a path with its ink box's left edge at x and top at y.
void TextPathTopLeft(cairo_t* cr, std::string_view text, double x, double y);
// Width and height of the ink box of `text` in the current font.
struct Extent {
  double width;
  double height;
};
Extent InkSize(cairo_t* cr, std::string_view text);

// Splitmix-based deterministic random numbers (art must paint the same every time).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next();
  double Uniform(double lo = 0, double hi = 1);
  int Int(int lo, int hiExclusive);

 private:
  uint64_t state_;
};

// Fills the rectangle with a diagonal lattice `spacing` apart, drawn once into
// a small tile at pixel resolution and repeated (cheap over large areas).
void PaintLattice(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb color,
                  double lineWidth);

// Paints a tile of fine grain (felt, paper) over the current clip, repeated.
// `strength` is the grain's opacity; dark and light specks alternate.
void PaintGrain(cairo_t* cr, double x, double y, double w, double h, double strength, uint32_t seed,
                double scale = 1.0);

}  // namespace platform::art
