#pragma once
// The desktop window and its SDL renderer. Resizable, 1280 × 720 unless told
// otherwise, never smaller than 1152 × 648; F11 (through toggleFullscreen) switches to desktop fullscreen and
// back. The renderer is SDL's accelerated one where a graphics card draws;
// where OpenGL would run on the processor (llvmpipe under Xvfb) or there is no
// real display, it is the software renderer writing straight to the window's
// framebuffer, which costs a fraction of the processor time. Telling the two
// apart loads OpenGL (some 70 MB and 100 ms at the start), so the answer is
// kept in the settings (kRendererKey) and a later start on the same video
// driver that found OpenGL on the processor goes straight to the software
// renderer without loading it.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/Letterbox.h"

namespace platform::sdl {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Lantern Rook";
  bool software = false;  // the software renderer even where a graphics card draws
};

// What the window's start does about its renderer.
enum class RendererStart { Software, Probe };
// From the options, whether there is a real display, the stored probe result
// and the current video driver.
RendererStart ChooseRendererStart(bool askedSoftware, bool realDisplay, std::string_view remembered,
                                  std::string_view videoDriver);
// The stored form of a probe's result: "<driver>:software" or "<driver>:accelerated".
std::string ProbeRecord(std::string_view videoDriver, bool software);

class Window {
 public:
  // The setting that keeps the probe's result.
  static constexpr const char* kRendererKey = "WindowRenderer";

  // The smallest window: the canvas at 0.6 of its size, where the smallest
  // text (engine::Text::kLegibleFontSize) is still 12 pixels. A smaller size
  // asked for is raised to it, and the window cannot be made smaller.
  static constexpr int kMinWidth = 1152;
  static constexpr int kMinHeight = 648;

  // Needs SDL's video subsystem started. Reads and writes kRendererKey in
  // the installed settings store.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }

  void toggleFullscreen();
  bool fullscreen() const;
  // Drawing: the canvas in the renderer's output pixels.
  Letterbox outputLetterbox() const;
  // Pointer events: the canvas in window coordinates.
  Letterbox windowLetterbox() const;
  // The renderer's name ("software", "opengl", ...).
  std::string rendererName() const;

  // Writes what has been drawn since the last present as a PNG.
  bool saveScreenshot(const std::string& path, std::string* error) const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
