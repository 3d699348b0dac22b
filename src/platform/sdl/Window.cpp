/*
 * Opens the SDL window, settles which renderer draws into it, and answers questions of size,
 * fullscreen and screenshots for the pair. Create asks ChooseRendererStart, which compares the
 * stored setting with the record ProbeRecord builds for the current video driver. The result is
 * either the software renderer at once, or a trial of the accelerated one whose outcome is stored
 * for the next start. Later calls use both handles without checking them, so Create hands out a
 * Window only when both exist.
 */
#include "platform/sdl/Window.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Settings.h"

namespace platform::sdl {
namespace {

// Whether the OpenGL renderer runs on the processor (Mesa's llvmpipe, softpipe).
bool glIsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  // Six letters are compared so that SDL's "opengles" and "opengles2" pass too; a backend such as
  // "direct3d" has no GL string to ask for.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so nothing here links to OpenGL. The lookup and the call need a current
  // context, which the renderer just created provides.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  return std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software") ||
         std::strstr(name, "swrast");
}

bool noRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

RendererStart ChooseRendererStart(bool askedSoftware, bool realDisplay, std::string_view remembered,
                                  std::string_view videoDriver) {
  if (askedSoftware || !realDisplay) return RendererStart::Software;
  // With the driver "x11", only "x11:software" skips the probe. "x11:accelerated", an empty
  // setting or "wayland:software" all lead to Probe, so a change of driver is tested afresh.
  return remembered == ProbeRecord(videoDriver, true) ? RendererStart::Software : RendererStart::Probe;
}

std::string ProbeRecord(std::string_view videoDriver, bool software) {
  return std::string(videoDriver) + (software ? ":software" : ":accelerated");
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  // Owned from the start, so each early return runs the destructor, which releases whichever
  // handles exist by then.
  std::unique_ptr<Window> w(new Window());
  const uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
#ifdef __EMSCRIPTEN__
  // In a browser the window is the page's canvas, as large as the page
  // however small that is (a phone), and follows it.
  const int minWidth = 1, minHeight = 1;
#else
  const int minWidth = kMinWidth, minHeight = kMinHeight;
#endif
  // Runs a second time when the probe discards its window. It overwrites window_ even on failure,
  // so the old window must be destroyed first and no stale pointer is left for the destructor.
  const auto makeWindow = [&]() {
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, minWidth), std::max(options.height, minHeight), flags);
    if (w->window_) SDL_SetWindowMinimumSize(w->window_, minWidth, minHeight);
    return w->window_ != nullptr;
  };
  if (!makeWindow()) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  const char* driverName = SDL_GetCurrentVideoDriver();
  const std::string driver = driverName ? driverName : "";
  bool software = ChooseRendererStart(options.software, !noRealDisplay(),
                                      engine::Settings::GetString(kRendererKey), driver) ==
                  RendererStart::Software;
  if (!software) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->renderer_ && glIsSoftware(w->renderer_)) {
      // OpenGL on the processor: the software renderer is cheaper. A fresh
      // window, since the OpenGL one keeps its context flags.
      SDL_DestroyRenderer(w->renderer_);
      // Cleared before the window is remade: if that fails, the destructor must not destroy this
      // renderer again. The null also makes the outcome count as software below.
      w->renderer_ = nullptr;
      SDL_DestroyWindow(w->window_);
      if (!makeWindow()) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
      }
    }
    // Null means that the accelerated renderer could not be created or was discarded as OpenGL on
    // the processor; both are recorded as software.
    software = w->renderer_ == nullptr;
    const std::string found = ProbeRecord(driver, software);
    if (engine::Settings::GetString(kRendererKey) != found) engine::Settings::SetString(kRendererKey, found);
  }
  if (software) {
    // Must come before the renderer is created: it keeps SDL from showing the framebuffer through
    // an accelerated texture, which could load OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullscreen() const {
  // Either kind of fullscreen counts, so toggleFullscreen leaves both.
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

Letterbox Window::outputLetterbox() const {
  int w = 0, h = 0;
  // On a high-density screen the output has more pixels than the window has units; the window's
  // size serves only when the renderer cannot tell.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return Letterbox::Fit(w, h);
}

Letterbox Window::windowLetterbox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Letterbox::Fit(w, h);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
}

bool Window::saveScreenshot(const std::string& path, std::string* error) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (ok) {
    // The window has no see-through parts: save it opaque.
    for (int y = 0; y < h; ++y) {
      // Rows are stepped in bytes by the pitch, which may exceed w * 4.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      // Alpha is the top byte in ARGB8888: 0x00336699 becomes 0xFF336699.
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    ok = IMG_SavePNG(s, path.c_str()) == 0;
  }
  if (!ok && error) *error = "cannot write " + path + ": " + SDL_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform::sdl
