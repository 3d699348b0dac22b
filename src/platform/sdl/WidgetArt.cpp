/*
 * Paints the interface's stock widgets with cairo into a bitmap of the size asked for. PaintWidget
 * checks the name, wraps the bitmap's own pixels in a cairo surface and draws the chosen kind from
 * shared helpers for rounded shapes, gradients, outlines and discs. The helpers pass work along
 * through cairo's current path: roundedRect leaves a path, fillVertical fills and keeps it, and
 * stroke uses it up. Insets and line widths mostly grow with the widget's size, with lower limits
 * that keep them visible on small ones.
 */
#include "platform/sdl/WidgetArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

struct Rgb {
  double r, g, b;
};
// Splits 0xRRGGBB into channels from 0 to 1: 0xF9D271 gives 249, 210 and 113 over 255.
constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Cut to half the shorter side, so a caller can pass a large radius to get a pill shape.
  r = std::min({r, w / 2, h / 2});
  // Starts afresh; otherwise cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  // The path survives for a following stroke. A caller that does not stroke must drop it with
  // cairo_new_path before drawing another shape.
  cairo_fill_preserve(cr);
  // Cairo holds its own reference to the source, so ours can go at once.
  cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, Rgb c, double alpha, double width) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A rounded slab: body gradient, a darker lip below, a highlight at the top.
void slab(cairo_t* cr, double w, double h, double radius, Rgb top, Rgb bottom, Rgb edge) {
  // The lip is painted first and the body over it, `lip` higher, so only a strip at the bottom
  // stays visible. At 200 × 100, m is 3 and lip 6: the body spans y 3 to 91, the layer beneath 9
  // to 97.
  const double m = std::max(1.0, std::min(w, h) * 0.03);
  const double lip = std::max(1.0, h * 0.06);
  roundedRect(cr, m, m + lip, w - 2 * m, h - 2 * m - lip, radius);
  cairo_set_source_rgba(cr, edge.r * 0.7, edge.g * 0.7, edge.b * 0.7, 0.9);
  cairo_fill(cr);
  roundedRect(cr, m, m, w - 2 * m, h - 2 * m - lip, radius);
  fillVertical(cr, m, h - m - lip, top, bottom);
  stroke(cr, edge, 0.9, std::max(1.0, m));
  roundedRect(cr, m * 2.5, m * 2.5, w - 5 * m, (h - 2 * m - lip) * 0.45, radius * 0.8);
  fillVertical(cr, m * 2.5, m * 2.5 + (h - 2 * m - lip) * 0.45, {1, 1, 1}, {1, 1, 1}, 0.18);
  cairo_new_path(cr);
}

void disc(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The inner circle sits up and to the left of the centre, which makes the disc look lit from
  // there. The path must be empty on entry, and is empty again after the fill.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void paintSwitch(cairo_t* cr, double w, double h, bool on) {
  const double m = std::max(1.0, h * 0.06);
  roundedRect(cr, m, m, w - 2 * m, h - 2 * m, h);
  if (on)
    fillVertical(cr, m, h - m, hex(0x5BD98A), hex(0x2E9E58));
  else
    fillVertical(cr, m, h - m, hex(0x9AA0A8), hex(0x6E747C));
  stroke(cr, on ? hex(0x1F7A42) : hex(0x50555C), 0.9, m);
  // The knob keeps a gap of `m` to the track's edge. At 100 × 40, m is 2.4 and r 15.2, so cx is 80
  // when on and 20 when off.
  const double r = (h - 2 * m) / 2 - m;
  const double cx = on ? w - m - r - m : m + r + m;
  cairo_arc(cr, cx, h / 2 + m * 0.6, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  disc(cr, cx, h / 2, r, hex(0xFFFFFF), hex(0xDADDE2));
}

}  // namespace

// Returns false for a name without the "ui:" prefix, an unknown kind or an empty size, and leaves
// `out` untouched then.
bool PaintWidget(const std::string& name, int width, int height, art::Bitmap& out) {
  if (name.rfind("ui:", 0) != 0 || width <= 0 || height <= 0) return false;
  const std::string kind = name.substr(3);
  static const char* const kKnown[] = {"panel", "button", "switch-on",   "switch-off", "track", "fill",
                                       "knob",  "field",  "field-focus", "coin",       "spark"};
  if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return kind == k; }))
    return false;

  out.width = width;
  out.height = height;
  // Zero is fully transparent, so whatever a widget does not cover stays clear.
  out.pixels.assign(size_t(width) * size_t(height), 0);
  // Cairo draws straight into out.pixels, so the vector must not be resized while the surface
  // lives. This format holds premultiplied alpha.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  const double w = width, h = height, s = std::min(w, h);

  if (kind == "panel") {
    const double m = std::max(1.0, s * 0.02);
    const double r = std::min(s * 0.12, 28.0);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    fillVertical(cr, m, h - m, hex(0xF6F3EC), hex(0xDCD6C8));
    stroke(cr, hex(0xA89F8C), 0.8, m);
  } else if (kind == "button") {
    slab(cr, w, h, std::min(h * 0.32, 30.0), hex(0xF9D271), hex(0xD88F25), hex(0x8F5510));
  } else if (kind == "switch-on" || kind == "switch-off") {
    paintSwitch(cr, w, h, kind == "switch-on");
  } else if (kind == "track") {
    // The half-pixel inset puts the 1-pixel outline exactly on the outermost pixels. "fill" uses
    // the same shape, so at equal size it lies exactly over the track.
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
    fillVertical(cr, 0, h, hex(0x1C2027), hex(0x3A404A));
    stroke(cr, hex(0x0E1014), 0.8, 1);
  } else if (kind == "fill") {
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
    fillVertical(cr, 0, h, hex(0xFBD774), hex(0xD4891F));
    cairo_new_path(cr);
  } else if (kind == "knob") {
    // Leaves room for the shadow: at s = 100, r is 44 and the shadow, 4 lower, ends at 98.
    const double r = s / 2 - std::max(1.0, s * 0.06);
    cairo_arc(cr, w / 2, h / 2 + s * 0.04, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    disc(cr, w / 2, h / 2, r, hex(0xFFFFFF), hex(0xCDD2D8));
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    stroke(cr, hex(0x7D848C), 0.9, std::max(1.0, s * 0.04));
  } else if (kind == "field" || kind == "field-focus") {
    const bool focus = kind == "field-focus";
    // The focused border is thicker as well as blue: 2 against 1.2 at s = 40.
    const double m = focus ? std::max(1.5, s * 0.05) : std::max(1.0, s * 0.03);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(h * 0.22, 18.0));
    fillVertical(cr, m, h - m, hex(0xF2F4F7), hex(0xFFFFFF));
    stroke(cr, focus ? hex(0x3D8BFD) : hex(0x9AA3AD), 1, m);
  } else if (kind == "coin") {
    const double r = s / 2 - std::max(0.5, s * 0.03);
    disc(cr, w / 2, h / 2, r, hex(0xFFE9A0), hex(0xC7861A));
    cairo_arc(cr, w / 2, h / 2, r * 0.72, 0, 2 * M_PI);
    stroke(cr, hex(0x9C6410), 0.8, std::max(1.0, s * 0.05));
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    stroke(cr, hex(0x8A560C), 1, std::max(1.0, s * 0.04));
    cairo_arc(cr, w / 2 - r * 0.35, h / 2 - r * 0.4, r * 0.18, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
    cairo_fill(cr);
  } else if (kind == "spark") {
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, s / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.85, 0.4, 0.45);
    // Alpha reaches 0 at the radius s / 2 and stays 0 beyond it, so cairo_paint leaves the corners
    // clear.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A four-pointed star.
    const double cx = w / 2, cy = h / 2, R = s / 2, r = s * 0.07;
    cairo_move_to(cr, cx, cy - R);
    cairo_line_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx + R, cy);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_line_to(cr, cx, cy + R);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_line_to(cr, cx - R, cy);
    cairo_line_to(cr, cx - r, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  // Finishes any pending drawing into out.pixels before the caller reads them.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return true;
}

}  // namespace platform::sdl
