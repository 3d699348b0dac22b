#pragma once
// The desktop host: owns the window, drawing, text, sound and input, plugs
// them into the engine (input and drawing hooks, the audio backend, the
// application services) and runs the frame loop.
//
// The loop: each iteration measures the real time since the last one, runs
// engine.frame(dt), and sleeps until the next frame is due. While anything
// moves (the engine has work every frame, a particle effect plays, the picture
// changed in the last settleSeconds, the pointer is held) frames come at
// Application::targetFrameRate() (60 when unset), and a frame that handled
// input is followed by one more. Otherwise the host sleeps in
// SDL_WaitEventTimeout until the engine's next wake-up (Engine::nextWakeDelay:
// a timer, a sequence, a per-frame step that moves by itself), the sound
// device's next look or an event, and with nothing due until an event; work
// queued on the main-thread dispatcher from another thread wakes it at once.
// Nothing is drawn when the picture has not changed, and the sound device is
// closed while nothing plays.
#include <chrono>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

struct HostOptions {
  WindowOptions window;
  std::string fontDir = TextRenderer::kDefaultFontDir;
  bool audio = true;
  // Writes a PNG of the window once this many seconds have passed since launch.
  std::string screenshotPath;
  double screenshotAt = 1;
  // Ends the loop this many seconds after launch (< 0: never).
  double quitAfter = -1;
  // After the picture changes, frames keep the full rate this long before the
  // loop idles (a moving scene rarely stops for a single frame).
  double settleSeconds = 0.5;
  // Frames at the full rate even when nothing is due: something outside the
  // engine acts in every frame (an autoplayer in the input phase).
  bool everyFrame = false;
  // A small screen (a phone: the window's shorter side below
  // kSmallScreenPoints, in window coordinates): texts drawn smaller than this
  // many points are asked at this size, as far as their boxes allow
  // (Renderer::setLegibleTextPixels). 0 on the desktop, whose window is
  // never that small.
  float legibleTextPoints = 0;
  static constexpr int kSmallScreenPoints = 500;
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

struct BenchReport {
  std::string renderer;
  int width = 0, height = 0;
  int frames = 0;
  double drawP50Ms = 0, drawP99Ms = 0;  // frames drawn in full, every item in turn
  double keptP50Ms = 0, keptP99Ms = 0;  // frames drawn in full over the kept still layers
  double stillP50Ms = 0;                // frames with nothing to draw
  double idleCpuPercent = 0;
  double idleSeconds = 0;
  double peakRssMb = 0;
  double firstFrameMs = 0;  // launch to the first picture on screen
};

// The size small texts are asked at, in output pixels, for a window and its
// drawing (`output`, at the screen's pixel ratio): `points` on a small screen,
// 0 (as designed) otherwise.
int LegibleTextPixels(float points, const Letterbox& window, const Letterbox& output);

class DesktopHost {
 public:
  // Starts SDL's video, opens the window, loads the fonts and opens the sound
  // (silent on the dummy driver when there is no device). Null with `error`
  // when there is no display or a font is missing.
  static std::unique_ptr<DesktopHost> Create(engine::Engine& engine, const HostOptions& options,
                                             std::string* error);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Runs until the application quits, the window closes or the time is up.
  // Returns 0, or 1 when the screenshot could not be written.
  int run();
  // One frame of `dt` real seconds without sleeping; `forceDraw` draws even
  // an unchanged picture.
  void step(double dt, bool forceDraw = false);
  // Draws a fresh picture and writes it as a PNG.
  bool screenshot(const std::string& path, std::string* error);
  // Runs the ordinary loop until `afterSeconds` since launch, then times
  // `frames` full redraws with every item drawn in turn, as many over the
  // kept still layers and as many frames with nothing to draw, then idles
  // for `idleSeconds` in the ordinary loop measuring processor use.
  BenchReport bench(int frames, double idleSeconds, double afterSeconds = 0);
  static std::string Format(const BenchReport& report);

  // Seconds the loop would sleep after a frame that began now (+infinity:
  // until an event).
  double sleepAfterFrame() const;
  bool quitting() const { return quit_; }
  // Frames that drew a new picture since the host was made.
  int framesDrawn() const { return framesDrawn_; }

  Window& window() { return *window_; }
  InputMapper& input() { return input_; }
  Renderer& renderer() { return *renderer_; }
  SpriteCache& sprites() { return *sprites_; }
  TextRenderer& text() { return *text_; }
  AudioMixer* audio() { return audio_.get(); }

 private:
  DesktopHost(engine::Engine& engine, const HostOptions& options);
  void inputPhase();
  void renderPhase();
  void handleEvent(const SDL_Event& e);
  double sinceLaunch() const;
  std::chrono::steady_clock::time_point nextFrameAt(std::chrono::steady_clock::time_point frameStart) const;
  void sleepUntilNextFrame(std::chrono::steady_clock::time_point frameStart);
  int loop(double untilSinceLaunch);

  engine::Engine& engine_;
  HostOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<AudioMixer> audio_;
  InputMapper input_;

  bool quit_ = false;
  bool forceDraw_ = false;
  bool eventsSeen_ = false;  // the last frame's input phase handled events
  double loopUntil_ = -1;    // the running loop's end, in seconds since launch (< 0: none)
  bool screenshotDue_ = false;
  bool screenshotTaken_ = false;
  std::string screenshotTo_;
  std::string screenshotError_;
  bool drewFirst_ = false;
  int framesDrawn_ = 0;
  std::chrono::steady_clock::time_point firstFrameAt_;
  std::chrono::steady_clock::time_point lastChange_;
  std::chrono::steady_clock::time_point lastFrameStart_;
};

}  // namespace platform::sdl
