/*
 * Turns the interface into a flat list of pixel-space draw items and paints that list with SDL.
 * Each call to `draw` walks the objects through `Collector`, which pushes items in paint order,
 * then hashes them; when the combined hash matches the last one and nothing forces a repaint, it
 * stops there and returns false. Otherwise the leading items that have stayed unchanged long
 * enough come from one kept texture, and the rest are drawn one by one on top. The item hashes
 * drive both decisions, so they have to be current before the kept texture is brought up to date.
 * Sprites and text come from caches that are told about each painted frame before the first item
 * is drawn.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Time.h"
#include "platform/art/Art.h"
#include "platform/sdl/SceneWalk.h"

namespace platform::sdl {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The pixel placement of a rectangle of an object.
struct Placement {
  Vec2 centre;       // output pixels
  Vec2 axisX;        // output pixels per local unit along the object's x
  Vec2 axisY;        // ... and y (pointing down the screen for an upright object)
  float scaleX = 0;  // pixels per local unit
  float scaleY = 0;  // negative when mirrored
  float angle = 0;   // degrees clockwise on screen
};

// Splits the matrix into a turn, a width scale and a signed height scale. The width scale is a
// length, so any mirroring lands in the sign of `scaleY`. With a = -1 and d = 1 (a left-right
// mirror) sx is 1, the determinant is -1 and the angle is half a turn: turned by 180 degrees and
// flipped vertically, which looks the same as a horizontal flip.
Placement place(const engine::Affine& world, const Letterbox& box) {
  Placement p;
  const float a = world.m[0][0], b = world.m[0][1], c = world.m[1][0], d = world.m[1][1];
  const float sx = std::hypot(a, c);
  p.scaleX = sx * box.scale;
  // The determinant divided by the x length is the height left after the turn is taken out. An x
  // axis squeezed to nothing would divide by zero, so it yields 0.
  p.scaleY = sx > 1e-6f ? (a * d - b * c) / sx * box.scale : 0;
  // Canvas y is up, screen y down: a turn counter-clockwise on the canvas is a
  // negative (clockwise-positive) screen angle.
  p.angle = -std::atan2(c, a) * engine::kRad2Deg;
  p.axisX = {a * box.scale, -c * box.scale};
  p.axisY = {b * box.scale, -d * box.scale};
  p.centre = box.toPixel({world.t.x, world.t.y});
  return p;
}

// An item for the local rectangle centred at `local` (object units) of size `size`.
DrawItem itemAt(const Placement& p, Vec2 local, Vec2 size, const GameObject* source) {
  // The centre goes through both axes, so an offset inside a turned object turns with it. The
  // height is made positive and its sign moves to `flipY`.
  DrawItem it;
  it.cx = p.centre.x + p.axisX.x * local.x + p.axisY.x * local.y;
  it.cy = p.centre.y + p.axisX.y * local.x + p.axisY.y * local.y;
  it.w = size.x * p.scaleX;
  it.h = size.y * std::fabs(p.scaleY);
  it.angle = p.angle;
  it.flipY = p.scaleY < 0;
  it.source = source;
  return it;
}

Color tinted(Color c, Color by, float alpha) {
  return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a * alpha};
}

// The state colours of a control. A control that cannot be used is greyed but
// stays opaque: nothing beneath it shows through.
Color stateTint(const GameObject* g, bool interactable, const Interaction& in) {
  // The order is the priority: an unusable control stays grey even while pressed, and pressed wins
  // over hovered.
  if (!interactable) return {0.62f, 0.62f, 0.62f, 1};
  if (in.pressed == g) return {0.78f, 0.78f, 0.78f, 1};
  if (in.hovered == g) return {0.96f, 0.96f, 0.96f, 1};
  return Color::white();
}

// Each shift-xor and odd multiplication can be undone, so two different states never collapse into
// one. The addition comes first so that a state of zero does not stay zero.
uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
// Advances `state` and keeps its top 24 bits, which a float holds exactly, so the result is at
// least 0 and stays below 1.
float unit(uint64_t& state) { return float((state = mix(state)) >> 40) / float(1 << 24); }

// Nothing about a particle is stored between frames. Its random values are drawn again from the
// effect's start time and its index, and its place follows from its age. The calls to `unit` must
// therefore keep their order and number within a branch, or every later value of that particle
// changes.
void addParticles(const engine::ParticleEffect& fx, const WalkState& s, const Letterbox& box,
                  std::vector<DrawItem>& out) {
  const float t = float(engine::Time::time() - fx.startedAt());
  const float life = std::max(fx.duration, 0.05f);
  if (t < 0 || t >= life) return;
  const GameObject* g = fx.gameObject();
  const Placement p = place(s.world, box);
  const Vec2 size = g->rectSize();
  // The middle of the rectangle, wherever the pivot lies: a pivot of (0, 0) on 100 by 40 units
  // gives (50, 20).
  const Vec3 centre3 = s.world.apply({(0.5f - g->pivot.x) * size.x, (0.5f - g->pivot.y) * size.y, 0});
  const Vec2 origin = box.toPixel({centre3.x, centre3.y});
  const float scale = std::max(p.scaleX, 1e-3f);  // pixels per unit
  uint64_t seedBits = 0;
  const double started = fx.startedAt();
  // The raw bits of the start time are the seed, so two effects started at different moments
  // scatter differently.
  std::memcpy(&seedBits, &started, sizeof seedBits);
  const bool coins = fx.kind.rfind("coin", 0) == 0;
  const int count = coins ? 18 : 26;
  for (int i = 0; i < count; ++i) {
    uint64_t r = seedBits ^ (uint64_t(i) * 0x100000001B3ull);
    DrawItem it;
    it.source = g;
    float x, y, sz, alpha, spin;
    if (coins) {
      // Thrown up and out, falling back under gravity, fading at the end.
      const float dir = (90.0f + (unit(r) - 0.5f) * 150.0f) * engine::kDeg2Rad;
      const float speed = 650 + 500 * unit(r);
      const float delay = 0.12f * unit(r);
      // Held at zero until the particle's own delay has passed; such a particle gets alpha 0 below
      // and is skipped.
      const float tt = std::max(0.0f, t - delay);
      x = std::cos(dir) * speed * tt;
      y = std::sin(dir) * speed * tt - 0.5f * 2000 * tt * tt;
      sz = 54 * (0.8f + 0.4f * unit(r));
      spin = (unit(r) - 0.5f) * 720 * tt;
      // Full strength until the last 35% of the life, then a straight fade: with a life of 1 and t
      // = 0.825 it is 0.175 / 0.35 = 0.5.
      alpha = tt <= 0 ? 0 : std::min(1.0f, (life - t) / (0.35f * life));
      it.name = "coin";
    } else {
      // Out from the centre, slowing down, shrinking and fading.
      const float dir = unit(r) * 2 * engine::kPi;
      const float speed = 260 + 420 * unit(r);
      const float k = 2.6f;
      // The distance covered at a speed that decays as exp(-k t). It approaches speed / k, so a
      // spark starting at 260 units a second never gets further than 100 units.
      const float dist = speed / k * (1 - std::exp(-k * t));
      x = std::cos(dir) * dist;
      y = std::sin(dir) * dist;
      const float left = 1 - t / life;
      sz = 40 * (0.6f + 0.8f * unit(r)) * std::sqrt(left);
      spin = dir * engine::kRad2Deg + 90 * t;
      alpha = left;
      it.name = "spark";
    }
    if (alpha <= 0.01f || sz <= 0.5f) continue;
    it.cx = origin.x + x * scale;
    // The motion is worked out with y up, the screen has y down.
    it.cy = origin.y - y * scale;
    it.w = it.h = sz * scale;
    it.angle = spin;
    // The angle changes from frame to frame, so a turned copy kept by the sprite cache would
    // hardly be used again; SDL turns these at each draw.
    it.turnOnce = false;
    it.color = {1, 1, 1, alpha * s.alpha};
    out.push_back(std::move(it));
  }
}

// Receives the walk: `visit` adds an object's own items and may open a clip, `leave` closes it.
// The two stay paired only if `leave` is not called for an object whose `visit` returned false.
struct Collector {
  const Letterbox& box;
  const Interaction& in;
  std::vector<DrawItem>& out;
  int legibleTextPixels = 0;
  bool animating = false;
  // Clips of the enclosing scroll views, innermost last. Each is already cut to the one before it,
  // so the last alone is enough for an item.
  std::vector<SDL_Rect> clips;

  // Drops what is thinner than a quarter pixel. Text is exempt because its glyph size comes from
  // the font size and not from its box, which may be empty.
  void push(DrawItem it) {
    if (!clips.empty()) it.clip = clips.back();
    if (it.w < 0.25f || it.h < 0.25f) {
      if (it.kind != DrawItem::Kind::Text) return;
    }
    out.push_back(std::move(it));
  }

  void sprite(const Placement& p, Vec2 local, Vec2 size, const std::string& name, Color color,
              const GameObject* g) {
    DrawItem it = itemAt(p, local, size, g);
    it.name = name;
    it.color = color;
    push(std::move(it));
  }

  void text(const Placement& p, Vec2 local, Vec2 size, const std::string& s, float fontSize, Color color,
            bool bold, bool rich, engine::TextAlign align, const GameObject* g, bool top = false,
            float minFontSize = 0, bool wrap = true) {
    // Nothing to show, so no item; this also spares the text renderer an empty string.
    if (s.empty() || color.a <= 0.002f) return;
    DrawItem it = itemAt(p, local, size, g);
    it.kind = DrawItem::Kind::Text;
    it.name = s;
    it.color = color;
    // Text follows the vertical scale, and a mirrored object gives the same size as an upright
    // one.
    it.fontPixels = int(std::lround(fontSize * std::fabs(p.scaleY)));
    it.unitSize = fontSize;
    it.bold = bold;
    it.rich = rich;
    it.align = align;
    it.top = top;
    it.flipY = false;
    // Rounded up so that a fraction of a pixel does not push the last word to a new line; 0 when
    // wrapping is off or the box is narrower than a pixel.
    it.wrapWidth = wrap && it.w >= 1 ? int(std::ceil(it.w)) : 0;
    if (minFontSize > 0) it.minFontPixels = int(std::lround(minFontSize * std::fabs(p.scaleY)));
    if (it.fontPixels < 2) return;
    // Asked larger on a small screen; the text renderer fits it to its box.
    if (it.minFontPixels > 0 && it.w >= 1 && it.h >= 1 && it.fontPixels < legibleTextPixels) {
      // Only text that has a minimum size and a real box may be enlarged, since it can be shrunk
      // again to fit. A size of 20 at scale 0.5 with a legible size of 14 gives `designPixels` 10
      // and `fontPixels` 14.
      it.designPixels = it.fontPixels;
      it.fontPixels = legibleTextPixels;
    }
    push(std::move(it));
  }

  // Adds the object's background or control first and its text after, so the text lies on top.
  // False means that its children cannot show: it is practically transparent, or its scroll view
  // has no visible area.
  bool visit(GameObject* g, const WalkState& s) {
    if (s.alpha <= 0.002f) return false;
    const Placement p = place(s.world, box);
    const Vec2 size = g->rectSize();
    const Vec2 mid{(0.5f - g->pivot.x) * size.x, (0.5f - g->pivot.y) * size.y};

    auto* image = g->GetComponent<engine::Image>();
    // A disabled image counts as absent, so a control falls back to its built-in look below.
    if (image && !image->enabled()) image = nullptr;
    auto* button = g->GetComponent<engine::Button>();
    auto* toggle = g->GetComponent<engine::Toggle>();
    auto* slider = g->GetComponent<engine::Slider>();
    auto* field = g->GetComponent<engine::InputField>();
    Color state = Color::white();
    // The first enabled control in this chain decides the tint. A button with `stateTint` off
    // keeps white and does not pass the choice on to a toggle on the same object.
    if (button && button->enabled()) {
      if (button->stateTint) state = stateTint(g, button->interactable && s.interactable, in);
    } else if (toggle && toggle->enabled())
      state = stateTint(g, toggle->interactable && s.interactable, in);
    else if (slider && slider->enabled())
      state = stateTint(g, slider->interactable && s.interactable, in);
    else if (field && field->enabled())
      state = stateTint(g, field->interactable && s.interactable, in);

    if (image) {
      if (image->sprite) {
        Vec2 drawn = size;
        if (image->preserveAspect) {
          Vec2 native = image->sprite->size;
          if (native.x <= 0 || native.y <= 0) {
            const art::Size n = art::NativeSize(image->sprite->name);
            native = {n.width, n.height};
          }
          if (native.x > 0 && native.y > 0 && size.x > 0 && size.y > 0) {
            // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 rectangle
            // gives k = 0.5 and is drawn 100 by 50, centred.
            const float k = std::min(size.x / native.x, size.y / native.y);
            drawn = {native.x * k, native.y * k};
          }
        }
        sprite(p, mid, drawn, image->sprite->name, tinted(image->color, state, s.alpha), g);
      } else {
        DrawItem it = itemAt(p, mid, size, g);
        it.kind = DrawItem::Kind::Solid;
        it.color = tinted(image->color, state, s.alpha);
        if (it.color.a > 0.002f) push(std::move(it));
      }
    } else if (button && button->enabled()) {
      sprite(p, mid, size, "ui:button", tinted(Color::white(), state, s.alpha), g);
    } else if (toggle && toggle->enabled()) {
      // A switch at the left of the toggle's rectangle.
      float h = std::min(size.y, size.x / 1.8f) * 0.9f;
      // The switch is 1.8 times as wide as high and limited by both sides: in 180 by 60 units, h
      // is min(60, 100) * 0.9 = 54 and w is 97.2.
      const float w = h * 1.8f;
      const Vec2 at{-g->pivot.x * size.x + w / 2 + size.y * 0.05f, mid.y};
      sprite(p, at, {w, h}, toggle->isOn ? "ui:switch-on" : "ui:switch-off",
             tinted(Color::white(), state, s.alpha), g);
    } else if (slider && slider->enabled()) {
      const float left = -g->pivot.x * size.x;
      const float knob = std::min(size.y, size.x * 0.25f);
      const float track = std::max(knob * 0.38f, 2.0f);
      // The knob's centre travels only this far, so the knob stays inside the rectangle at both
      // ends. For 200 by 40 units the knob is 40 and the travel 160; at v = 0.5 its centre is 20 +
      // 80 = 100 from the left, the middle.
      const float usable = std::max(size.x - knob, 0.0f);
      const float v = engine::Clamp01(slider->normalizedValue());
      const Color c = tinted(Color::white(), state, s.alpha);
      sprite(p, {left + size.x / 2, mid.y}, {std::max(size.x - knob * 0.3f, 1.0f), track}, "ui:track", c, g);
      const float fillWidth = knob / 2 + usable * v;
      // Track and fill both start 0.15 of a knob from the left edge, so their ends line up. At
      // zero the fill is left out, as half a knob's width would otherwise remain.
      if (v > 0) sprite(p, {left + knob * 0.15f + fillWidth / 2, mid.y}, {fillWidth, track}, "ui:fill", c, g);
      sprite(p, {left + knob / 2 + usable * v, mid.y}, {knob, knob}, "ui:knob", c, g);
    } else if (field && field->enabled()) {
      sprite(p, mid, size, field->focused ? "ui:field-focus" : "ui:field",
             tinted(Color::white(), state, s.alpha), g);
    }
    // A field without an image shows its own text, unless a direct child carries a text component;
    // drawing both would print the text twice.
    if (field && field->enabled() && !image) {
      bool hasLabel = false;
      for (const auto& c : g->children())
        if (c->GetComponent<engine::Text>()) hasLabel = true;
      if (!hasLabel) {
        const float inset = std::min(size.x * 0.05f, 16.0f);
        // The bar is a caret. Being part of the string, it changes the item's hash, so gaining or
        // losing focus causes a repaint.
        const std::string shown = field->text + (field->focused ? "|" : "");
        text(p, {mid.x + inset / 2, mid.y}, {std::max(size.x - inset * 2, 1.0f), size.y}, shown,
             std::min(36.0f, size.y * 0.55f), {0.13f, 0.15f, 0.18f, s.alpha}, false, false,
             engine::TextAlign::Left, g);
      }
    }
    if (auto* t = g->GetComponent<engine::Text>(); t && t->enabled()) {
      text(p, mid, size, t->text, t->fontSize, {t->color.r, t->color.g, t->color.b, t->color.a * s.alpha},
           t->bold, t->richText, t->alignment, g, t->alignTop, t->shrinkToFit ? t->minFontSize : 0, t->wrap);
    }
    if (auto* view = g->GetComponent<engine::ScrollView>(); view && view->enabled()) {
      // Children show through the view's rectangle only.
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      // SDL clips to upright rectangles only, so a turned view is clipped to the box around its
      // four corners, rounded outwards to whole pixels.
      for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 w = s.world.apply({(uv.x - g->pivot.x) * size.x, (uv.y - g->pivot.y) * size.y, 0});
        const Vec2 px = box.toPixel({w.x, w.y});
        x0 = std::min(x0, px.x);
        y0 = std::min(y0, px.y);
        x1 = std::max(x1, px.x);
        y1 = std::max(y1, px.y);
      }
      SDL_Rect r{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                 int(std::ceil(y1) - std::floor(y0))};
      if (!clips.empty()) {
        SDL_Rect both;
        // No overlap with the outer clip becomes an empty rectangle, which the size test below
        // turns into a refusal.
        if (!SDL_IntersectRect(&r, &clips.back(), &both)) both = {r.x, r.y, 0, 0};
        r = both;
      }
      // Returns before the push, so a view that was refused leaves no clip behind on the stack.
      if (r.w <= 0 || r.h <= 0) return false;
      clips.push_back(r);
    }
    return true;
  }

  void leave(GameObject* g, const WalkState& s) {
    // The test must match the one in `visit` that pushed the clip. The clip goes before the
    // particles are added, so an effect on the scroll view itself is cut by the outer clip only.
    if (auto* view = g->GetComponent<engine::ScrollView>(); view && view->enabled() && !clips.empty())
      clips.pop_back();
    if (auto* fx = g->GetComponent<engine::ParticleEffect>(); fx && fx->enabled() && fx->playing()) {
      animating = true;
      const size_t before = out.size();
      addParticles(*fx, s, box, out);
      // `addParticles` writes straight to the list and bypasses `push`, so the clip is set on the
      // new items here.
      if (!clips.empty())
        for (size_t i = before; i < out.size(); ++i) out[i].clip = clips.back();
    }
  }
};

// FNV-1a: xor in a byte, then multiply. It continues from `h`, so a chain of calls depends on
// their order.
void fnv(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001B3ull;
  }
}
// Everything is widened to eight bytes first, so the same number hashes alike whatever integer
// type it came from.
void fnvInt(uint64_t& h, int64_t v) { fnv(h, &v, sizeof v); }
// Quarter pixels and 1/255 of a colour step: finer changes do not show.
// Steps of a quarter pixel counted from zero hold every half pixel where an
// upright sprite's rounded place or size moves to the next whole pixel.
void fnvF(uint64_t& h, float v, float step) { fnvInt(h, int64_t(std::floor(double(v) / double(step)))); }
// Colours and angles are rounded to the same steps as they are drawn with.
void fnvRounded(uint64_t& h, float v, float step) {
  // The rounding matches `byte` in `drawItem`: a channel of 0.2 becomes 51 in both, and a change
  // that leaves it at 51 causes no repaint.
  fnvInt(h, int64_t(std::lround(double(v) / double(step))));
}

}  // namespace

// The list is in paint order, later items covering earlier ones. `animating` may be null.
std::vector<DrawItem> CollectDrawItems(const Letterbox& box, const Interaction& interaction, bool* animating,
                                       int legibleTextPixels) {
  std::vector<DrawItem> out;
  // Filled by position, so these values must follow the order of the fields in `Collector`.
  Collector c{box, interaction, out, legibleTextPixels, false, {}};
  WalkInterface([&](GameObject* g, const WalkState& s) { return c.visit(g, s); },
                [&](GameObject* g, const WalkState& s) { c.leave(g, s); });
  if (animating) *animating = c.animating;
  return out;
}

// Changes when an item changes or moves to another place in the list. `draw` builds the same value
// in its own loop because it also needs the single hashes; a change to one belongs in the other.
uint64_t Signature(const std::vector<DrawItem>& items, const Letterbox& box) {
  uint64_t h = 0xCBF29CE484222325ull;
  fnvInt(h, box.width);
  fnvInt(h, box.height);
  for (const DrawItem& it : items) fnvInt(h, int64_t(ItemSignature(it)));
  return h;
}

// Whatever affects an item's pixels has to go in here, or a change to it would neither trigger a
// repaint nor renew the kept texture. `source` is left out because it is not used for painting.
uint64_t ItemSignature(const DrawItem& it) {
  uint64_t h = 0xCBF29CE484222325ull;
  fnvInt(h, int(it.kind));
  fnv(h, it.name.data(), it.name.size());
  for (float v : {it.color.r, it.color.g, it.color.b, it.color.a})
    fnvRounded(h, engine::Clamp01(v), 1.0f / 255);
  for (float v : {it.cx, it.cy, it.w, it.h}) fnvF(h, v, 0.25f);
  fnvRounded(h, it.angle, 0.05f);
  fnvF(h, it.unitSize, 1.0f / 64);
  // One bit per flag, with two bits for `align` at 4 and 5; an alignment value of 4 or more would
  // run into the bit of `top`.
  fnvInt(h, (it.flipX ? 1 : 0) | (it.flipY ? 2 : 0) | (it.bold ? 4 : 0) | (it.rich ? 8 : 0) |
                (int(it.align) << 4) | (int(it.top) << 6) | (it.turnOnce ? 1 << 7 : 0));
  fnvInt(h, it.fontPixels);
  fnvInt(h, it.minFontPixels);
  fnvInt(h, it.designPixels);
  fnvInt(h, it.wrapWidth);
  fnvInt(h, (int64_t(it.clip.x) << 48) ^ (int64_t(it.clip.y) << 32) ^ (int64_t(it.clip.w) << 16) ^ it.clip.h);
  return h;
}

TextRequest TextRequestOf(const DrawItem& it) {
  TextRequest r;
  r.text = it.name;
  r.pixelSize = it.fontPixels;
  r.unitSize = it.unitSize;
  r.color = it.color;
  r.bold = it.bold;
  r.rich = it.rich;
  r.align = it.align;
  r.wrapWidth = it.wrapWidth;
  r.top = it.top;
  // The box matters only to text that may shrink. It is rounded down so that a fitted text does
  // not exceed it.
  if (it.minFontPixels > 0 && it.w >= 1 && it.h >= 1) {
    r.boxWidth = int(std::floor(it.w));
    r.boxHeight = int(std::floor(it.h));
    r.minPixelSize = it.minFontPixels;
    r.designPixelSize = it.designPixels;
  }
  return r;
}

Renderer::Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
    : renderer_(renderer), sprites_(sprites), text_(text) {
  // A texture drawn on the processor is worth keeping; a graphics card
  // draws the whole list faster than it would be kept.
  SDL_RendererInfo info;
  // `info` is filled only when the call returns 0, so the name is compared after that test.
  stillOn_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

Renderer::~Renderer() {
  // The kept texture belongs to this object and to the SDL renderer that made it, so this object
  // must go before that renderer does.
  if (still_) SDL_DestroyTexture(still_);
}

void Renderer::setStillLayers(bool on) {
  stillOn_ = on;
  // The texture stays allocated, but a count of zero makes the next use rebuild it from the first
  // item.
  stillCount_ = 0;
}

void Renderer::clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  // `currentClip_` mirrors what SDL was last told. It is reset along with SDL's clip, or `setClip`
  // would skip a call that is needed.
  currentClip_ = {0, 0, 0, 0};
  SDL_SetRenderDrawColor(renderer_, 10, 12, 15, 255);
  SDL_RenderClear(renderer_);
}

// Draws the items from `from` up to but not including `to`, and leaves no clip set for whoever
// draws next.
void Renderer::drawItems(const std::vector<DrawItem>& items, size_t from, size_t to, const Letterbox& box) {
  for (size_t i = from; i < to; ++i) drawItem(items[i], box);
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = {0, 0, 0, 0};
}

// Returns how many leading items the kept texture holds, after checking and perhaps extending it.
// Only an unbroken run from the start can be flattened, because later items are painted over
// earlier ones. `hashes_` and `sameFor_` must already describe `items`.
size_t Renderer::updateStill(const std::vector<DrawItem>& items, const Letterbox& box) {
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return stillCount_ = 0;
  const bool sameTarget = still_ && stillWidth_ == outW && stillHeight_ == outH &&
                          stillBoxWidth_ == box.width && stillBoxHeight_ == box.height;
  // The size test also keeps the loop below within `hashes_` when the list has become shorter.
  bool holds = sameTarget && stillCount_ <= items.size();
  for (size_t i = 0; holds && i < stillCount_; ++i) holds = stillHashes_[i] == hashes_[i];
  // One changed item spoils the whole texture, since it cannot be taken out from under the others.
  // If 40 items are kept and item 12 changes, the count drops to 0 and the texture is built again
  // from the items before it.
  if (!holds) stillCount_ = 0;
  size_t want = 0;
  while (want < items.size() && sameFor_[want] >= kStillFrames) ++want;
  if (want <= stillCount_) return stillCount_;
  if (!still_ || stillWidth_ != outW || stillHeight_ != outH) {
    if (still_) SDL_DestroyTexture(still_);
    // The window's own format: copying it to the window is a plain copy, and
    // drawing into it gives the pixels drawing into the window would.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    uint32_t format = window ? SDL_GetWindowPixelFormat(window) : uint32_t(SDL_PIXELFORMAT_UNKNOWN);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    still_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, outW, outH);
    stillWidth_ = outW;
    stillHeight_ = outH;
    if (!still_) {
      stillOn_ = false;  // no target textures here: draw every item in turn
      return 0;
    }
    // The texture replaces whatever the output held, without blending.
    SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
  }
  stillBoxWidth_ = box.width;
  stillBoxHeight_ = box.height;
  if (SDL_SetRenderTarget(renderer_, still_) != 0) {
    stillOn_ = false;
    return stillCount_ = 0;
  }
  // The remembered clip described the previous target; forgetting it makes the first item set its
  // clip anew.
  currentClip_ = {0, 0, 0, 0};
  // When the kept items still hold, the new ones are painted on top of them, so the texture must
  // not be cleared.
  if (stillCount_ == 0) clear();
  drawItems(items, stillCount_, want, box);
  SDL_SetRenderTarget(renderer_, nullptr);
  // Remembers what was painted, so the next frame can tell whether the texture still matches.
  stillHashes_.assign(hashes_.begin(), hashes_.begin() + std::ptrdiff_t(want));
  stillCount_ = want;
  return stillCount_;
}

void Renderer::setClip(const SDL_Rect* clip, const Letterbox& box) {
  // Starting from the view keeps an item without a clip of its own off the letterbox bars. A null
  // or empty `clip` counts as none.
  SDL_Rect r{box.viewX, box.viewY, box.viewWidth, box.viewHeight};
  if (clip && clip->w > 0 && clip->h > 0) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&r, clip, &both)) both = {0, 0, 0, 0};
    r = both;
  }
  if (SDL_RectEquals(&r, &currentClip_)) return;
  currentClip_ = r;
  SDL_RenderSetClipRect(renderer_, &r);
}

// Returns true when a new picture was painted and is ready for `present`, false when the last one
// still stands. The item counters advance in both cases.
bool Renderer::draw(const Letterbox& box, const Interaction& interaction, bool force) {
  bool moving = false;
  std::vector<DrawItem> items = CollectDrawItems(box, interaction, &moving, legibleTextPixels_);
  uint64_t sig = 0xCBF29CE484222325ull;
  fnvInt(sig, box.width);
  fnvInt(sig, box.height);
  hashes_.resize(items.size());
  // Entries are matched by position and new ones start at 0. An item inserted near the front
  // shifts those behind it, so their counts usually start over.
  sameFor_.resize(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    hashes_[i] = ItemSignature(items[i]);
    fnvInt(sig, int64_t(hashes_[i]));
    // Every frame counts, drawn or not: a picture that stopped moving
    // becomes still layers by the next one drawn.
    sameFor_[i] =
        i < lastHashes_.size() && lastHashes_[i] == hashes_[i] ? std::min(sameFor_[i] + 1, 1 << 20) : 0;
  }
  lastHashes_ = hashes_;
  animating_ = moving;
  if (!force && !needsAnother_ && sig == lastSignature_ && drawn_ > 0) return false;
  lastSignature_ = sig;
  lastCount_ = items.size();
  ++drawn_;

  sprites_.beginFrame();
  text_.beginFrame();
  // Painted sprites stand in for a size only this frame: nothing drawn from a
  // stand-in is kept.
  const size_t still = stillOn_ && !needsAnother_ ? updateStill(items, box) : 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = {0, 0, 0, 0};
  if (still > 0) {
    // The texture covers the whole output, bars included, so this copy takes the place of `clear`.
    const SDL_Rect whole{0, 0, stillWidth_, stillHeight_};
    SDL_RenderCopy(renderer_, still_, nullptr, &whole);
  } else {
    clear();
  }
  drawItems(items, still, items.size(), box);
  needsAnother_ = sprites_.substituted();
  if (needsAnother_) stillCount_ = 0;
  return true;
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

void Renderer::drawItem(const DrawItem& it, const Letterbox& box) {
  const auto byte = [](float v) { return uint8_t(std::lround(engine::Clamp01(v) * 255)); };
  if (it.color.a <= 0.002f) return;
  setClip(it.clip.w > 0 ? &it.clip : nullptr, box);
  const SDL_RendererFlip flip =
      SDL_RendererFlip((it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0));
  // A full turn counts as upright too, so it gets the plain copy and not the resampled one.
  const bool upright = std::fabs(it.angle) < 0.01f || std::fabs(std::fabs(it.angle) - 360) < 0.01f;

  switch (it.kind) {
    case DrawItem::Kind::Solid: {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      const SDL_Color c{byte(it.color.r), byte(it.color.g), byte(it.color.b), byte(it.color.a)};
      if (upright) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect r{it.cx - it.w / 2, it.cy - it.h / 2, it.w, it.h};
        SDL_RenderFillRectF(renderer_, &r);
        break;
      }
      // Turns the four corners about the centre. With y down a positive angle is clockwise: at 90
      // degrees the top right corner (10, -5) of a 20 by 10 box goes to (5, 10), the bottom right.
      const float rad = it.angle * engine::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
      SDL_Vertex v[4];
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * it.w / 2, y = corners[i][1] * it.h / 2;
        v[i].position = {it.cx + x * cs - y * sn, it.cy + x * sn + y * cs};
        v[i].color = c;
        v[i].tex_coord = {0, 0};
      }
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
      break;
    }
    case DrawItem::Kind::Sprite: {
      // At least one pixel: an item 0.3 wide passes `push` but would round to 0.
      const int pw = std::max(1, int(std::lround(it.w))), ph = std::max(1, int(std::lround(it.h)));
      const uint8_t alpha = byte(it.color.a);
      // These settings stay on the texture, and the cache may hand the same one to several items,
      // so they are set before each copy. Blending is skipped only when both the picture and the
      // tint are fully opaque.
      const auto tint = [&](SDL_Texture* t, bool opaque) {
        SDL_SetTextureColorMod(t, byte(it.color.r), byte(it.color.g), byte(it.color.b));
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_SetTextureBlendMode(t, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      };
      if (!upright && flip == SDL_FLIP_NONE && it.turnOnce) {
        // Turned once and kept, instead of turned by SDL at every draw.
        const SpriteCache::Texture t = sprites_.getTurned(it.name, pw, ph, it.angle);
        // Without a turned copy the code goes on to the general path, where SDL does the turning.
        if (t.texture) {
          tint(t.texture, false);
          // Placed by the turned copy's own size, which differs from `pw` and `ph` because a
          // turned rectangle needs a larger upright box.
          const SDL_Rect dst{int(std::lround(it.cx - t.width / 2.0f)),
                             int(std::lround(it.cy - t.height / 2.0f)), t.width, t.height};
          SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
          break;
        }
      }
      const SpriteCache::Texture t = sprites_.get(it.name, pw, ph);
      if (!t.texture) break;
      if (upright && flip == SDL_FLIP_NONE) {
        tint(t.texture, t.opaque);
        // Whole pixels at the painted size: a copy, not a resampling.
        const SDL_Rect dst{int(std::lround(it.cx - pw / 2.0f)), int(std::lround(it.cy - ph / 2.0f)), pw, ph};
        SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
      } else {
        tint(t.texture, false);
        const SDL_FRect dst{it.cx - it.w / 2, it.cy - it.h / 2, it.w, it.h};
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, it.angle, nullptr, flip);
      }
      break;
    }
    case DrawItem::Kind::Text: {
      const TextRequest r = TextRequestOf(it);
      const TextRenderer::Texture t = text_.get(r);
      if (!t.texture) break;
      // Only the alpha is set here; the colour reached the text renderer through the request.
      SDL_SetTextureAlphaMod(t.texture, byte(it.color.a));
      const float tw = float(t.width), th = float(t.height);
      // The text's centre, from the box centre, before turning.
      const Vec2 at = TextRenderer::PlaceInBox(r, it.w, it.h, t.width, t.height);
      // The offset from the box centre to the text centre, which then turns with the box. Text 40
      // wide at the left of a 100 wide box gives 0 + 20 - 50 = -30; at 90 degrees clockwise that
      // puts it 30 pixels above the centre.
      const float lx = at.x + tw / 2 - it.w / 2;
      const float ly = at.y + th / 2 - it.h / 2;
      const float rad = it.angle * engine::kDeg2Rad;
      const float cx = it.cx + lx * std::cos(rad) - ly * std::sin(rad);
      const float cy = it.cy + lx * std::sin(rad) + ly * std::cos(rad);
      // Whole pixels at the texture's own size, so upright text is copied without blurring.
      const SDL_FRect dst{std::round(cx - tw / 2), std::round(cy - th / 2), tw, th};
      if (upright)
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
      else
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, it.angle, nullptr, SDL_FLIP_NONE);
      break;
    }
  }
}

}  // namespace platform::sdl
