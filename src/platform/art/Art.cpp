// Sprite names to painters: parses a name, sets up a cairo surface over the
// bitmap and scales it so the painter works in native units.
#include "platform/art/Art.h"

#include <cairo.h>

#include <charconv>
#include <functional>
#include <optional>

#include "platform/art/CardFaces.h"
#include "platform/art/Painters.h"

namespace platform::art {

namespace {

// Bounds the memory too: 8192 by 8192 pixels of 4 bytes make 256 MiB, and a row of 32768 bytes
// stays far inside an int.
constexpr int kMaxSide = 8192;

// What a sprite name leads to: its size in the painter's own units and the painter, already bound
// to its index where it has one.
struct Resolved {
  Size size;
  std::function<void(const Canvas&)> paint;
};

// A decimal number in canonical form ("0", "12"; not "012", "+1", "1a").
std::optional<int> number(std::string_view s) {
  // Four digits at most, so the value ends at 9999 and cannot overflow. Refusing leading zeros
  // gives each index a single spelling.
  if (s.empty() || s.size() > 4 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "prefix/<n>" with n in [0, count).
std::optional<int> indexAfter(std::string_view name, std::string_view prefix, int count) {
  // The length test refuses a bare prefix such as "back/".
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const auto n = number(name.substr(prefix.size()));
  // number yields no negatives, so checking the upper bound is enough.
  if (!n || *n >= count) return std::nullopt;
  return n;
}

// Searches the lists in this order and the first match wins; null when no piece has the name.
const Piece* findPiece(std::string_view name) {
  for (const auto* list : {&InterfacePieces(), &IconPieces(), &ShopPieces(), &QuestPieces(), &RewardPieces()}) {
    for (const Piece& p : *list) {
      if (name == p.name) return &p;
    }
  }
  return nullptr;
}

std::optional<Resolved> resolve(std::string_view name) {
  const Size card{static_cast<float>(kCardWidth), static_cast<float>(kCardHeight)};
  if (name.substr(0, 5) == "face/") {
    // "face/2/13" has its second slash at position 6, giving set 2 and face 13. In "face/1/2/3"
    // the face part is "2/3", which number refuses. A bad face name ends here and is not looked up
    // among the pieces.
    const auto slash = name.find('/', 5);
    if (slash == std::string_view::npos) return std::nullopt;
    const auto set = number(name.substr(5, slash - 5));
    const auto face = number(name.substr(slash + 1));
    if (!set || !face || *set >= kFaceSets || *face >= kFacesPerSet) return std::nullopt;
    return Resolved{card, [s = *set, f = *face](const Canvas& c) { PaintFace(c, s, f); }};
  }
  if (auto i = indexAfter(name, "back/", kBacks)) {
    return Resolved{card, [i = *i](const Canvas& c) { PaintBack(c, i); }};
  }
  if (auto i = indexAfter(name, "background/", kBackgrounds)) {
    return Resolved{{1920, 1080}, [i = *i](const Canvas& c) { PaintBackground(c, i); }};
  }
  if (auto i = indexAfter(name, "table/", kTables)) {
    return Resolved{{1500, 820}, [i = *i](const Canvas& c) { PaintTable(c, i); }};
  }
  if (auto i = indexAfter(name, "avatar/", kAvatars)) {
    return Resolved{{160, 160}, [i = *i](const Canvas& c) { PaintAvatar(c, i); }};
  }
  if (name == "app/icon") return Resolved{{256, 256}, PaintAppIcon};
  if (const Piece* p = findPiece(name)) return Resolved{p->size, p->paint};
  return std::nullopt;
}

}  // namespace

bool Paint(const std::string& name, int width, int height, Bitmap& out) {
  // Cleared first, so a failed call leaves an empty bitmap and not the previous picture.
  out = Bitmap{};
  const auto sprite = resolve(name);
  // Cairo surfaces stop at 32767 pixels a side; nothing the game draws comes near 8192.
  if (!sprite || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  out.width = width;
  out.height = height;
  // Zero is fully transparent in ARGB32, so what a painter leaves untouched stays see-through.
  out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  // Cairo draws straight into out.pixels, so the vector must not be resized before the surface is
  // destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  // Each axis scales on its own: app/icon, 256 by 256 natively, painted at 512 by 128 is stretched
  // by 2 and 0.5.
  cairo_scale(cr, width / sprite->size.width, height / sprite->size.height);
  // A quarter pixel of curve flattening error is invisible under anti-aliasing
  // and saves much of the rasterising work.
  cairo_set_tolerance(cr, 0.25);
  const Canvas canvas{cr, sprite->size.width, sprite->size.height, width, height};
  sprite->paint(canvas);
  cairo_destroy(cr);
  // Completes pending drawing before the caller reads the pixels.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return true;
}

Size NativeSize(const std::string& name) {
  // The same lookup as in Paint, so both agree on which names exist; an unknown one gives a
  // default Size.
  const auto sprite = resolve(name);
  return sprite ? sprite->size : Size{};
}

// Uses the same counts as resolve. A new family of names has to be added in both places, or its
// sprites paint but go unlisted.
std::vector<std::string> KnownSprites() {
  std::vector<std::string> names;
  for (int s = 0; s < kFaceSets; ++s) {
    for (int f = 0; f < kFacesPerSet; ++f)
      names.push_back("face/" + std::to_string(s) + "/" + std::to_string(f));
  }
  for (int i = 0; i < kBacks; ++i) names.push_back("back/" + std::to_string(i));
  for (int i = 0; i < kBackgrounds; ++i) names.push_back("background/" + std::to_string(i));
  for (int i = 0; i < kTables; ++i) names.push_back("table/" + std::to_string(i));
  for (int i = 0; i < kAvatars; ++i) names.push_back("avatar/" + std::to_string(i));
  names.emplace_back("app/icon");
  // Must name the same lists as findPiece.
  for (const auto* list : {&InterfacePieces(), &IconPieces(), &ShopPieces(), &QuestPieces(), &RewardPieces()}) {
    for (const Piece& p : *list) names.emplace_back(p.name);
  }
  return names;
}

}  // namespace platform::art
