/*
 * Crops, shrinks and rounds RGBA pictures, and keeps the process-wide registry that maps generated
 * sprite names to their pixels. Add stores a picture under a fresh name and hands back a sprite
 * carrying that name, by which Find and Remove reach the pixels later. The installed codec and
 * file picker live in the same registry, and one mutex guards all of it.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const Picture>> pictures;
  // Only ever goes up, so a removed picture's name is not handed out again and a stale sprite name
  // cannot show another picture.
  uint64_t next = 1;
  std::shared_ptr<PictureCodec> codec;
  std::shared_ptr<FilePicker> picker;
};

// The static is built on first use, which C++ makes thread-safe, so callers need no set-up order.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Picture SquareOf(const Picture& p, int side) {
  if (!p.valid() || side <= 0) return {};
  const int crop = std::min(p.width, p.height);
  const int x0 = (p.width - crop) / 2, y0 = (p.height - crop) / 2;
  // Never larger than the crop, so each output pixel covers at least one source pixel.
  const int out = std::min(side, crop);
  Picture r;
  r.width = r.height = out;
  r.rgba.resize(std::size_t(out) * std::size_t(out) * 4);
  // Each output pixel averages the source pixels its square covers, weighted
  // by alpha so that clear pixels do not darken the edges.
  for (int y = 0; y < out; ++y) {
    // Block edges come from the running product, so the blocks tile the crop with no gap or
    // overlap even when it does not divide evenly: a crop of 10 into 4 has edges 0, 2, 5, 7, 10.
    // The 64-bit product avoids overflow on large sides.
    const int sy0 = y0 + int(int64_t(y) * crop / out), sy1 = y0 + int(int64_t(y + 1) * crop / out);
    for (int x = 0; x < out; ++x) {
      const int sx0 = x0 + int(int64_t(x) * crop / out), sx1 = x0 + int(int64_t(x + 1) * crop / out);
      uint64_t sum[3] = {0, 0, 0}, alpha = 0, count = 0;
      for (int sy = sy0; sy < std::max(sy1, sy0 + 1); ++sy)
        for (int sx = sx0; sx < std::max(sx1, sx0 + 1); ++sx) {
          const uint8_t* s = &p.rgba[(std::size_t(sy) * std::size_t(p.width) + std::size_t(sx)) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += uint64_t(s[c]) * s[3];
          alpha += s[3];
          ++count;
        }
      uint8_t* d = &r.rgba[(std::size_t(y) * std::size_t(out) + std::size_t(x)) * 4];
      // Half the divisor is added to round to nearest. One opaque red pixel averaged with one
      // clear pixel keeps red 255 and gets alpha (255 + 1) / 2 = 128; a wholly clear block becomes
      // all zeros.
      for (int c = 0; c < 3; ++c) d[c] = alpha ? uint8_t((sum[c] + alpha / 2) / alpha) : 0;
      d[3] = uint8_t((alpha + count / 2) / count);
    }
  }
  return r;
}

Picture RoundOf(Picture p) {
  if (!p.valid()) return p;
  const double r = std::min(p.width, p.height) / 2.0;
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Distance is measured from the pixel's centre, hence the 0.5.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);  // one pixel of soft edge
      uint8_t& a = p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4 + 3];
      a = uint8_t(std::lround(a * cover));
    }
  return p;
}

SpriteRef Pictures::Add(Picture picture) {
  if (!picture.valid()) return nullptr;
  Registry& r = registry();
  // Read before the picture is moved into the registry below.
  const Vec2 size{float(picture.width), float(picture.height)};
  std::lock_guard lock(r.mutex);
  std::string name = "picture/" + std::to_string(r.next++);
  r.pictures[name] = std::make_shared<const Picture>(std::move(picture));
  return MakeSprite(std::move(name), size);
}

// Names without the prefix are turned away before taking the lock. The caller shares ownership, so
// the pixels outlive a Remove while they are in use.
std::shared_ptr<const Picture> Pictures::Find(const std::string& name) {
  if (name.rfind("picture/", 0) != 0) return nullptr;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.pictures.find(name);
  return it == r.pictures.end() ? nullptr : it->second;
}

void Pictures::Remove(const std::string& name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.pictures.erase(name);
}

std::size_t Pictures::Count() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.pictures.size();
}

void PictureCodec::Set(std::shared_ptr<PictureCodec> codec) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.codec = std::move(codec);
}

std::shared_ptr<PictureCodec> PictureCodec::Get() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.codec;
}

void FilePicker::Set(std::shared_ptr<FilePicker> picker) {
  Registry& r = registry();
  // Declared outside the inner block so that it is destroyed after the lock is released: the mutex
  // is not recursive, and a picker whose destructor came back to the registry would deadlock.
  std::shared_ptr<FilePicker> old;
  {
    std::lock_guard lock(r.mutex);
    old = std::exchange(r.picker, std::move(picker));
  }
  // The old picker (and a dialog it may still have open) ends outside the lock.
}

std::shared_ptr<FilePicker> FilePicker::Get() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.picker;
}

}  // namespace engine
