#pragma once
// Sprite textures by name and pixel size. A sprite is painted by the game's
// art (platform::art::Paint) at the size it shows on screen, so it stays sharp
// at any window size; the desktop's own "ui:" pictures and a neutral rounded
// panel stand in where the art knows no such name. Painting is limited per
// frame: past the limit a sprite that changes size every frame (a card being
// flipped or zoomed) is drawn from its nearest painted size and painted at the
// right size in a later frame.
#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/art/Art.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

class SpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // may be copied without blending
  };

  explicit SpriteCache(SDL_Renderer* renderer, size_t byteBudget = size_t(256) << 20);

  // The texture of `name` for a width × height pixel area; texture is null
  // only when SDL cannot make one.
  Texture get(const std::string& name, int width, int height);
  // The sprite painted at width × height and turned by `degrees` (clockwise
  // on screen) into a texture that holds the turned picture, smooth-edged.
  // The software renderer turns pictures each time they are drawn; this turns
  // them once. Null texture when the frame's painting budget is spent (draw
  // the upright texture turned by SDL then).
  Texture getTurned(const std::string& name, int width, int height, float degrees);
  void beginFrame();
  // Whether some sprite was drawn from another size this frame.
  bool substituted() const { return substituted_; }

  // Paints `name`: a picture of pixels (engine::Pictures), else the art, else
  // the desktop's own picture, else the panel.
  // `standIn` tells whether the panel was used.
  static void Paint(const std::string& name, int width, int height, art::Bitmap& out,
                    bool* standIn = nullptr);
  // A texture with straight alpha from a premultiplied bitmap.
  // Premultiplied pixels to straight alpha, as SDL blends them; `opaque`
  // tells whether every pixel is fully covered.
  static std::vector<uint32_t> Straighten(const art::Bitmap& bitmap, bool* opaque = nullptr);
  // An opaque bitmap becomes a texture of `opaqueFormat` (a 32-bit format
  // with the same bits, the alpha left out or kept).
  static SDL_Texture* Upload(SDL_Renderer* renderer, const art::Bitmap& bitmap, bool* opaque = nullptr,
                             uint32_t opaqueFormat = SDL_PIXELFORMAT_ARGB8888);
  // `bitmap` turned by `degrees` about its centre, on a canvas that holds it.
  static art::Bitmap Turn(const art::Bitmap& bitmap, float degrees);

  size_t paintCount() const { return paints_; }
  size_t textureCount() const { return cache_.size(); }
  size_t bytes() const { return cache_.bytes(); }

 private:
  SDL_Renderer* renderer_;
  uint32_t opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
  TextureCache cache_;
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> sizes_;
  double paintedMs_ = 0;
  double turnedMs_ = 0;
  bool overBudget() const;
  bool substituted_ = false;
  size_t paints_ = 0;
};

}  // namespace platform::sdl
