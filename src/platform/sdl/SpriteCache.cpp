/*
 * Paints sprites into premultiplied bitmaps in memory, turns those into SDL textures and keeps the
 * textures in a cache with a byte budget. A request looks in the cache first; on a miss it runs
 * Paint, for turned pictures also Turn, and then Upload, which converts to straight alpha. The
 * time of each miss is added to the frame's totals. Once these reach their limits, get falls back
 * to another cached size and getTurned returns an empty result. beginFrame has to run every frame,
 * because nothing else resets the totals.
 */
#include "platform/sdl/SpriteCache.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Picture.h"
#include "platform/sdl/WidgetArt.h"

namespace platform::sdl {
namespace {

constexpr double kPaintBudgetMs = 8.0;
constexpr double kTurnBudgetMs = 3.0;  // of it for turned pictures, which SDL can turn instead
constexpr int kMaxSide = 4096;

// The name "card" at 64 by 90 gives "card@64x90". getTurned appends another '@' and the angle
// step, so upright and turned pictures share one cache as separate entries.
std::string keyOf(const std::string& name, int w, int h) {
  return name + '@' + std::to_string(w) + 'x' + std::to_string(h);
}

// A picture of pixels (engine::Pictures) scaled to width × height.
bool paintPicture(const engine::Picture& p, int width, int height, art::Bitmap& out) {
  if (!p.valid()) return false;
  std::vector<uint32_t> source(std::size_t(p.width) * std::size_t(p.height));
  for (std::size_t i = 0; i < source.size(); ++i) {
    const uint8_t* s = &p.rgba[i * 4];
    // Cairo's ARGB32 holds premultiplied colours. Adding 127 rounds to the nearest value: 200 at
    // alpha 128 gives 25727 / 255 = 100.
    const auto pre = [a = uint32_t(s[3])](uint8_t c) { return (uint32_t(c) * a + 127) / 255; };
    source[i] = uint32_t(s[3]) << 24 | pre(s[0]) << 16 | pre(s[1]) << 8 | pre(s[2]);
  }
  out.width = width;
  out.height = height;
  out.pixels.assign(std::size_t(width) * std::size_t(height), 0);
  // Both surfaces borrow the vectors' memory instead of copying it, so neither vector may be
  // resized or freed until its surface is destroyed.
  cairo_surface_t* src = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(source.data()), CAIRO_FORMAT_ARGB32, p.width, p.height, p.width * 4);
  cairo_surface_t* dst = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(dst);
  cairo_scale(cr, double(width) / p.width, double(height) / p.height);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Without padding, the filter would mix transparent pixels from outside the picture into its
  // border and leave the edges see-through.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, size_t byteBudget)
    : renderer_(renderer), cache_(byteBudget) {
  // On the processor an opaque sprite in the window's own format is copied
  // row by row instead of converted pixel by pixel; the window's 32-bit
  // format without alpha holds the same bits.
  SDL_RendererInfo info;
  SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
  if (window && SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0 &&
      SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888)
    opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
}

void SpriteCache::beginFrame() {
  cache_.nextFrame();
  paintedMs_ = turnedMs_ = 0;
  substituted_ = false;
}

void SpriteCache::Paint(const std::string& name, int width, int height, art::Bitmap& out, bool* standIn) {
  if (standIn) *standIn = false;
  out = {};
  if (const auto picture = engine::Pictures::Find(name);
      picture && paintPicture(*picture, width, height, out))
    return;
  // A result of the art counts only when its size and pixel count are exactly as asked, since
  // Upload reads the rows by those numbers; otherwise the next source is tried. Names that begin
  // with "ui:" skip the art.
  if (name.rfind("ui:", 0) != 0 && art::Paint(name, width, height, out) && out.width == width &&
      out.height == height && out.pixels.size() == size_t(width) * size_t(height))
    return;
  if (PaintWidget(name, width, height, out)) return;
  if ((name == "coin" || name == "spark") && PaintWidget("ui:" + name, width, height, out)) return;
  // Lives as long as the process, so an unknown name is logged once and not at every size it is
  // painted in.
  static std::unordered_set<std::string> told;
  if (told.insert(name).second)
    engine::Log::Write("sprite \"" + name + "\" is not in the art; drawing a plain panel in its place");
  if (standIn) *standIn = true;
  PaintWidget("ui:panel", width, height, out);
}

std::vector<uint32_t> SpriteCache::Straighten(const art::Bitmap& b, bool* opaque) {
  std::vector<uint32_t> straight(b.pixels.size());
  bool solid = true;
  for (size_t i = 0; i < b.pixels.size(); ++i) {
    const uint32_t p = b.pixels[i];
    const uint32_t a = p >> 24;
    solid = solid && a == 255;
    // Alpha 0 would divide by zero below and has no colour to recover; at 255 premultiplied and
    // straight values are the same.
    if (a == 0 || a == 255) {
      straight[i] = a == 0 ? 0 : p;
      continue;
    }
    // Undoes the premultiplying with rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199.
    // The cap keeps a channel that is larger than its alpha from spilling into the next channel's
    // bits.
    const auto un = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    straight[i] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
  }
  // The loop leaves `solid` true when there are no pixels, so an empty bitmap is ruled out here.
  if (opaque) *opaque = solid && !b.pixels.empty();
  return straight;
}

SDL_Texture* SpriteCache::Upload(SDL_Renderer* renderer, const art::Bitmap& b, bool* opaque,
                                 uint32_t opaqueFormat) {
  if (opaque) *opaque = false;
  if (b.width <= 0 || b.height <= 0) return nullptr;
  bool solid = false;
  const std::vector<uint32_t> straight = Straighten(b, &solid);
  if (opaque) *opaque = solid;
  SDL_Texture* t = SDL_CreateTexture(renderer, solid ? opaqueFormat : uint32_t(SDL_PIXELFORMAT_ARGB8888),
                                     SDL_TEXTUREACCESS_STATIC, b.width, b.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, straight.data(), b.width * 4);
  // Set for opaque textures too, so that an opacity applied at drawing time still has an effect.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

art::Bitmap SpriteCache::Turn(const art::Bitmap& b, float degrees) {
  const double rad = double(degrees) * M_PI / 180.0;
  const double c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  art::Bitmap out;
  // One pixel of margin around the turned picture keeps its edges smooth.
  out.width = int(std::ceil(b.width * c + b.height * s)) + 2;
  out.height = int(std::ceil(b.width * s + b.height * c)) + 2;
  out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
  // The cast only satisfies cairo's signature; this surface is used as a source and is not drawn
  // on.
  cairo_surface_t* src = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels.data())), CAIRO_FORMAT_ARGB32, b.width,
      b.height, b.width * 4);
  cairo_surface_t* dst =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, out.width, out.height, out.width * 4);
  cairo_t* cr = cairo_create(dst);
  // Cairo applies these to the picture in reverse: its centre moves to the origin, it turns there,
  // then it moves to the middle of the canvas. With y pointing down, a positive angle turns
  // clockwise.
  cairo_translate(cr, out.width / 2.0, out.height / 2.0);
  cairo_rotate(cr, rad);
  cairo_translate(cr, -b.width / 2.0, -b.height / 2.0);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return out;
}

// Checked before a paint starts, so the last paint of a frame may run past the limit.
bool SpriteCache::overBudget() const { return paintedMs_ >= kPaintBudgetMs; }

SpriteCache::Texture SpriteCache::getTurned(const std::string& name, int width, int height, float degrees) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line; both spellings of an
  // angle then share one cache entry.
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0) degrees += 360;
  const long step = std::lround(double(degrees) * 20);  // 1/20 degree
  const std::string key = keyOf(name, width, height) + '@' + std::to_string(step);
  if (auto* e = cache_.find(key)) return {e->texture, e->width, e->height, false};
  // Turning stops at its own smaller share so that it cannot use up the time upright sprites need.
  // The flag tells the renderer that this frame is not final.
  if (overBudget() || turnedMs_ >= kTurnBudgetMs) {
    substituted_ = true;
    return {};
  }
  const auto start = std::chrono::steady_clock::now();
  art::Bitmap bitmap;
  Paint(name, width, height, bitmap);
  // Turned by the rounded step and not by the angle asked for, so the picture depends on its key
  // alone: 12.34 degrees is step 247, drawn at 12.35.
  const art::Bitmap turned = Turn(bitmap, float(step) / 20.0f);
  // Opacity is not asked for: the clear margin around a turned picture means it has to be blended.
  SDL_Texture* t = Upload(renderer_, turned);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  paintedMs_ += ms;
  turnedMs_ += ms;
  ++paints_;
  if (!t) return {};
  cache_.insert(key, t, turned.width, turned.height);
  return {t, turned.width, turned.height, false};
}

SpriteCache::Texture SpriteCache::get(const std::string& name, int width, int height) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  const std::string key = keyOf(name, width, height);
  if (auto* e = cache_.find(key)) return {e->texture, e->width, e->height, e->opaque};

  auto& known = sizes_[name];
  // A name with no painted size yet is painted even over the budget, because there is nothing to
  // show in its place.
  if (overBudget() && !known.empty()) {
    // Over the budget: the nearest size painted before, if it is still cached.
    std::sort(known.begin(), known.end(), [&](auto a, auto b) {
      return std::abs(a.first - width) + std::abs(a.second - height) <
             std::abs(b.first - width) + std::abs(b.second - height);
    });
    // The index never advances: a size that has left the cache is erased and the next nearest
    // moves into its place. When none is left, the sprite is painted below despite the budget.
    for (size_t i = 0; i < known.size();) {
      if (auto* e = cache_.find(keyOf(name, known[i].first, known[i].second))) {
        substituted_ = true;
        return {e->texture, e->width, e->height, e->opaque};
      }
      known.erase(known.begin() + long(i));
    }
  }

  const auto start = std::chrono::steady_clock::now();
  art::Bitmap bitmap;
  Paint(name, width, height, bitmap);
  bool opaque = false;
  SDL_Texture* t = Upload(renderer_, bitmap, &opaque, opaqueFormat_);
  paintedMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++paints_;
  if (!t) return {};
  cache_.insert(key, t, width, height, opaque);
  known.emplace_back(width, height);
  // Sizes that left the cache are forgotten only once the list is long, which spares a lookup per
  // size on ordinary paints. The list can stay above 32 while its sizes are still cached.
  if (known.size() > 32) {
    std::erase_if(
        known, [&](auto s) { return s != known.back() && !cache_.contains(keyOf(name, s.first, s.second)); });
  }
  return {t, width, height, opaque};
}

}  // namespace platform::sdl
