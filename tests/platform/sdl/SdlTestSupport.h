/*
 * Gives tests a pixel buffer to draw into and read back, and builds SDL input events as plain
 * values. The renderer in Offscreen draws straight into its surface's memory, so results are read
 * from there, one pixel at a time or as a count over a surface. The event builders start from a
 * zeroed event and push nothing: the caller adds the window id where it matters and queues the
 * event.
 */
#pragma once
// Small helpers for the SDL backend's tests: an offscreen software renderer
// (no display needed), synthetic input events and pixel counts.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "platform/sdl/Letterbox.h"

namespace sdltest {

// A software renderer drawing into a surface of its own.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Offscreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Offscreen() {
    // The renderer draws into the surface, so it goes before the surface is freed.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  uint32_t pixel(int x, int y) const {
    // The pitch is in bytes and a pixel takes 4: with a pitch of 256, (3, 2) is index 2 * 64 + 3 =
    // 131. The point must lie inside the surface.
    return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
  }
};

inline int VisiblePixels(SDL_Surface* s) {
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    // Expects 32-bit pixels with alpha in the top byte; an alpha of 32 is not counted, 33 is.
    for (int x = 0; x < s->w; ++x) n += (row[x] >> 24) > 32 ? 1 : 0;
  }
  SDL_UnlockSurface(s);
  return n;
}

inline SDL_Event MouseButton(bool down, engine::Vec2 pixel) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = int(pixel.x);
  e.button.y = int(pixel.y);
  return e;
}

inline SDL_Event MouseMove(engine::Vec2 pixel) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = int(pixel.x);
  e.motion.y = int(pixel.y);
  return e;
}

inline SDL_Event KeyEvent(bool down, SDL_Keycode key) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

inline SDL_Event TextInput(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Text longer than the event's fixed buffer is cut, and stays terminated.
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return e;
}

}  // namespace sdltest
