/*
 * Runs the game in a desktop window. Create builds the window, drawing and audio parts and hangs
 * inputPhase and renderPhase on the engine's hooks, so each call of engine_.frame polls events and
 * draws if something changed. The loop then asks nextFrameAt when the next frame is due and sleeps
 * until that moment or an event. Screenshots and the benchmark use the same frame path, steered by
 * flags such as forceDraw_ and screenshotDue_.
 */
#include "platform/sdl/DesktopHost.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "platform/sdl/DesktopApplication.h"
#include "platform/sdl/UiLayout.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// A wake-up further away than this is taken as a longer sleep in steps (an
// SDL time-out is a 32-bit count of milliseconds).
constexpr double kLongestSleepSeconds = 3600;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// User and system time of the whole process, all threads together, so over a stretch of wall time
// it can exceed that time.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Nearest-rank percentile on a sorted copy. With 10 values, q = 0.5 gives ceil(5) - 1 = index 4,
// and 0.99 gives ceil(9.9) - 1 = index 9. For q = 0 nothing is subtracted, which keeps the
// unsigned index from wrapping. An empty list gives 0.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(std::ceil(q * double(v.size()))) - (q > 0 ? 1 : 0));
  return v[i];
}

// The result lies between 1 and 240, so callers can divide by it; a target of 0 or less counts as
// 60.
int frameRate() {
  const int fps = engine::Application::targetFrameRate();
  return fps > 0 ? std::min(fps, 240) : 60;
}

// The spade of the game's art as the window's icon (a coin while the art has none).
void setIcon(SDL_Window* window) {
  constexpr int kSide = 64;
  art::Bitmap b;
  bool standIn = false;
  SpriteCache::Paint("suit/4", kSide, kSide, b, &standIn);
  if (standIn) SpriteCache::Paint("ui:coin", kSide, kSide, b);
  // The surface borrows these pixels, so the vector has to live until SDL_FreeSurface. SDL copies
  // the icon, so both may go afterwards.
  std::vector<uint32_t> pixels = SpriteCache::Straighten(b);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

}  // namespace

DesktopHost::DesktopHost(engine::Engine& engine, const HostOptions& options)
    : engine_(engine), options_(options), lastChange_(Clock::now()), lastFrameStart_(Clock::now()) {}

// The window comes first because text, sprites and renderer are built on its SDL renderer. When a
// step fails, returning null destroys the half-built host, whose destructor copes with the parts
// not made yet. Missing audio is only logged.
std::unique_ptr<DesktopHost> DesktopHost::Create(engine::Engine& engine, const HostOptions& options,
                                                 std::string* error) {
  // Drawing runs on the software renderer where OpenGL would be emulated;
  // joysticks and game controllers stay off (their polling costs idle time).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error)
      *error = std::string("no display (") + SDL_GetError() +
               "): set DISPLAY, run under xvfb-run -a, or set SDL_VIDEODRIVER=dummy";
    return nullptr;
  }
  std::unique_ptr<DesktopHost> h(new DesktopHost(engine, options));
  h->window_ = Window::Create(options.window, error);
  if (!h->window_) return nullptr;
  setIcon(h->window_->sdlWindow());
  h->text_ = TextRenderer::Create(h->window_->sdlRenderer(), options.fontDir, error);
  if (!h->text_) return nullptr;
  h->sprites_ = std::make_unique<SpriteCache>(h->window_->sdlRenderer());
  h->renderer_ = std::make_unique<Renderer>(h->window_->sdlRenderer(), *h->sprites_, *h->text_);
  if (options.audio) {
    std::string why;
    h->audio_ = AudioMixer::Open(&why);
    if (!h->audio_) engine::Log::Write(why);
  }
  h->screenshotTo_ = options.screenshotPath;

  // The hooks keep a plain pointer. It stays good while the unique_ptr changes hands, since the
  // host itself does not move, and the destructor clears the hooks.
  DesktopHost* self = h.get();
  engine.inputHook = [self] { self->inputPhase(); };
  engine.renderHook = [self] { self->renderPhase(); };
  engine::Application::setBackend(std::make_shared<DesktopApplication>([self] { self->quit_ = true; }));
  if (h->audio_) engine::Audio::SetBackend(h->audio_);
  // Work handed over from another thread (a finished web request) ends the
  // loop's sleep at once instead of at the next look-in.
  static const uint32_t wakeEvent = SDL_RegisterEvents(1);
  // SDL_RegisterEvents gives -1 when no event numbers are left; then no handler is set and
  // handed-over work waits for the next frame. The number is static, so the handler needs no
  // capture and does not depend on a host.
  if (wakeEvent != uint32_t(-1))
    engine::MainThreadDispatcher::SetWakeHandler([] {
      // This runs on the thread that hands over the work; SDL_PushEvent may be called from any
      // thread.
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    });
  return h;
}

DesktopHost::~DesktopHost() {
  // The engine may be gone or replaced by now, and engine_ is only a reference, so it is touched
  // only if it is still the current one.
  if (engine::Engine::exists() && &engine::Engine::current() == &engine_) {
    engine_.inputHook = nullptr;
    engine_.renderHook = nullptr;
  }
  engine::MainThreadDispatcher::SetWakeHandler(nullptr);
  engine::Application::setBackend(nullptr);
  if (audio_) engine::Audio::SetBackend(nullptr);
  // Users go before what they use: the renderer refers to sprites and text, and these hold
  // resources of the window's SDL renderer. The engine gave up its share of the mixer just above,
  // so the device can close before SDL_Quit.
  audio_.reset();
  renderer_.reset();
  sprites_.reset();
  text_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

double DesktopHost::sinceLaunch() const { return seconds(Clock::now() - options_.launched); }

void DesktopHost::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine::Application::Quit();
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          engine::Application::Quit();
          return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          // The window's content may be lost or the wrong size although nothing in the scene
          // changed, so the next draw must not be skipped.
          forceDraw_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Key repeats are ignored, or holding F11 would flip the mode over and over. The key still
      // reaches input_ below.
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_->toggleFullscreen();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      forceDraw_ = true;
      // A reset loses what was drawn into render targets, so the kept still layers can no longer
      // be reused.
      renderer_->forgetStill();
      break;
    default:
      break;
  }
  input_.handle(e);
}

// The layout and letterbox are set before polling, so input_ handles the events with the window's
// current geometry. Any event, even the wake event, sets eventsSeen_, which makes nextFrameAt ask
// for a further frame.
void DesktopHost::inputPhase() {
  input_.beginFrame();
  ApplyLayout();
  input_.setLetterbox(window_->windowLetterbox());
  SDL_Event e;
  eventsSeen_ = false;
  while (SDL_PollEvent(&e)) {
    handleEvent(e);
    eventsSeen_ = true;
  }
}

// Converts points to output pixels by the ratio of the two widths: 12 points with a window 400
// wide and an output 800 wide give 24. The result is 0 when no size is asked for or the window's
// shorter side reaches kSmallScreenPoints. A width of 0 is taken as 1 to avoid dividing by zero.
int LegibleTextPixels(float points, const Letterbox& window, const Letterbox& output) {
  if (points <= 0 || std::min(window.width, window.height) >= HostOptions::kSmallScreenPoints) return 0;
  return int(std::lround(points * float(output.width) / float(std::max(window.width, 1))));
}

void DesktopHost::renderPhase() {
  ApplyLayout();
  const Letterbox box = window_->outputLetterbox();
  renderer_->setLegibleTextPixels(
      LegibleTextPixels(options_.legibleTextPoints, window_->windowLetterbox(), box));
  // A due screenshot forces the draw, because an unchanged scene would otherwise be skipped and
  // leave nothing to save.
  const bool drew = renderer_->draw(box, {input_.hovered(), input_.pressed()}, forceDraw_ || screenshotDue_);
  forceDraw_ = false;
  // Without a draw lastChange_ stays as it is, so the settle time can run out and the loop can
  // sleep longer.
  if (!drew) return;
  ++framesDrawn_;
  lastChange_ = Clock::now();
  if (screenshotDue_) {
    screenshotDue_ = false;
    // Set even if saving fails, so the loop does not try again every frame; screenshotError_
    // carries the failure to the exit status.
    screenshotTaken_ = true;
    if (!window_->saveScreenshot(screenshotTo_, &screenshotError_)) {
      engine::Log::Write(screenshotError_);
      std::fprintf(stderr, "lanternrook: %s\n", screenshotError_.c_str());
    } else {
      screenshotError_.clear();
    }
  }
  // The screenshot is read before this, since the back buffer's content is undefined once it has
  // been presented.
  renderer_->present();
  if (!drewFirst_) {
    drewFirst_ = true;
    firstFrameAt_ = Clock::now();
  }
}

void DesktopHost::step(double dt, bool forceDraw) {
  // Combined with the old value so that a redraw asked for earlier is not lost.
  forceDraw_ = forceDraw_ || forceDraw;
  engine_.frame(dt);
}

bool DesktopHost::screenshot(const std::string& path, std::string* error) {
  screenshotTo_ = path;
  screenshotDue_ = true;
  screenshotError_.clear();
  step(0, true);
  screenshotTo_ = options_.screenshotPath;
  if (!screenshotError_.empty() && error) *error = screenshotError_;
  // renderPhase clears screenshotDue_ only when it drew. A frame without a draw leaves it set and
  // counts as a failure even with no error text.
  return screenshotError_.empty() && !screenshotDue_;
}

// Picks the earliest moment at which anything is due. At 60 frames a second a busy host gets
// frameStart plus 16.7 ms; an idle one with a wake in 5 s gets now plus 5 s, and a wake in 1 ms is
// stretched to one interval. An infinite wake leaves time_point::max. Screenshot, quit, loop end
// and audio can only bring the moment forward.
Clock::time_point DesktopHost::nextFrameAt(Clock::time_point frameStart) const {
  const auto after = [](double secs) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secs));
  };
  const double interval = 1.0 / frameRate();
  const double wake = engine_.nextWakeDelay();
  const Clock::time_point now = Clock::now();
  // After a frame with input the next one comes too: the per-frame steps
  // see in it what the input's handlers changed.
  const bool busy = wake <= 0 || eventsSeen_ || options_.everyFrame || renderer_->animating() ||
                    engine::MainThreadDispatcher::HasPending() || input_.pointerHeld() ||
                    seconds(now - lastChange_) < options_.settleSeconds;
  // Nothing due at all: only an event ends the sleep.
  Clock::time_point at = Clock::time_point::max();
  if (busy)
    at = frameStart + after(interval);
  else if (!std::isinf(wake))
    at = now + after(std::min(std::max(wake, interval), kLongestSleepSeconds));
  if (!screenshotTaken_ && !options_.screenshotPath.empty())
    at = std::min(at, options_.launched + after(options_.screenshotAt));
  if (options_.quitAfter >= 0) at = std::min(at, options_.launched + after(options_.quitAfter));
  if (loopUntil_ >= 0) at = std::min(at, options_.launched + after(loopUntil_));
  if (audio_) {
    // The mixer counts seconds since launch, the same clock loop passes to closeWhenQuiet, so the
    // answer is added to options_.launched.
    const double look = audio_->nextLook(seconds(now - options_.launched));
    if (!std::isinf(look)) at = std::min(at, options_.launched + after(std::max(look, 0.0)));
  }
  return at;
}

// Gives the wait without sleeping, as if a frame began now; infinity means only an event would end
// it.
double DesktopHost::sleepAfterFrame() const {
  const Clock::time_point now = Clock::now();
  const Clock::time_point at = nextFrameAt(now);
  if (at == Clock::time_point::max()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, seconds(at - now));
}

// Waits in two parts. The first ignores events, so a stream of mouse moves cannot push the rate
// above frameRate(). An event that arrives meanwhile stays queued and ends the second part at
// once.
void DesktopHost::sleepUntilNextFrame(Clock::time_point frameStart) {
  const Clock::time_point target = nextFrameAt(frameStart);
  const Clock::time_point earliest =
      std::min(target, frameStart + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(1.0 / frameRate())));
  // The frame interval passes in any case; beyond it an event ends the wait.
  std::this_thread::sleep_until(earliest);
  if (target == Clock::time_point::max()) {
    // With a null pointer SDL leaves the event in the queue, where inputPhase finds it.
    SDL_WaitEvent(nullptr);
    return;
  }
  const double rest = seconds(target - Clock::now());
  // Rounded up to whole milliseconds so the wait does not end early: 12.3 ms becomes 13. Half a
  // millisecond or less is not worth a wait.
  if (rest > 0.0005) SDL_WaitEventTimeout(nullptr, std::max(1, int(std::ceil(rest * 1000))));
}

// Runs frames until a quit or until the given seconds since launch; a negative value sets no end.
// The limits are tested after the frame, so one frame runs even if the time has already passed,
// unless quit_ was set before. The first dt is close to 0.
int DesktopHost::loop(double untilSinceLaunch) {
  loopUntil_ = untilSinceLaunch;
  Clock::time_point last = Clock::now();
  while (!quit_) {
    const Clock::time_point start = Clock::now();
    const double dt = seconds(start - last);
    last = start;
    const double now = seconds(start - options_.launched);
    if (!screenshotTaken_ && !options_.screenshotPath.empty() && now >= options_.screenshotAt) {
      screenshotTo_ = options_.screenshotPath;
      screenshotDue_ = true;
    }
    engine_.frame(dt);
    if (audio_) audio_->closeWhenQuiet(now);
    if (quit_ || (options_.quitAfter >= 0 && now >= options_.quitAfter) ||
        (untilSinceLaunch >= 0 && now >= untilSinceLaunch))
      break;
    sleepUntilNextFrame(start);
  }
  // Only a screenshot that was tried and could not be saved gives 1.
  return screenshotTaken_ && !screenshotError_.empty() ? 1 : 0;
}

int DesktopHost::run() {
  const int status = loop(-1);
  if (!options_.screenshotPath.empty() && !screenshotTaken_) {
    // Quit before the moment came: take it now rather than not at all.
    std::string error;
    if (!screenshot(options_.screenshotPath, &error)) return 1;
  }
  return status;
}

// Times forced and unforced frames back to back, then measures processor use while the real loop
// idles. The frame passes call step directly, so no sleep is counted, and a quit cuts them short.
BenchReport DesktopHost::bench(int frames, double idleSeconds, double afterSeconds) {
  if (afterSeconds > 0) loop(afterSeconds);
  BenchReport r;
  r.renderer = window_->rendererName();
  const Letterbox box = window_->outputLetterbox();
  r.width = box.width;
  r.height = box.height;
  // firstFrameAt_ is set by the first frame drawn, so one is forced if the loop has not drawn yet.
  if (!drewFirst_) step(0, true);
  r.firstFrameMs = seconds(firstFrameAt_ - options_.launched) * 1000;

  const double interval = 1.0 / frameRate();
  std::vector<double> drawn, kept, still;
  const auto timed = [&](std::vector<double>& into, bool force) {
    for (int i = 0; i < frames && !quit_; ++i) {
      const auto t0 = Clock::now();
      // The engine gets a fixed interval as dt, so game time advances equally per frame however
      // long drawing takes.
      step(interval, force);
      into.push_back(seconds(Clock::now() - t0) * 1000);
    }
  };
  // The first pass redraws everything, the second uses the caller's still-layer setting again, and
  // the third forces nothing, which shows the cost of an unchanged frame.
  const bool stillLayers = renderer_->stillLayers();
  renderer_->setStillLayers(false);
  timed(drawn, true);
  renderer_->setStillLayers(stillLayers);
  timed(kept, true);
  timed(still, false);
  r.frames = int(drawn.size());
  r.drawP50Ms = percentile(drawn, 0.5);
  r.drawP99Ms = percentile(drawn, 0.99);
  r.keptP50Ms = percentile(kept, 0.5);
  r.keptP99Ms = percentile(kept, 0.99);
  r.stillP50Ms = percentile(still, 0.5);

  // Let the picture settle, then measure an idle stretch of the real loop.
  lastChange_ = Clock::now() - std::chrono::seconds(1);
  loop(sinceLaunch() + 0.6);
  const double cpu0 = cpuSeconds();
  const auto wall0 = Clock::now();
  loop(sinceLaunch() + idleSeconds);
  r.idleSeconds = seconds(Clock::now() - wall0);
  // 0.05 s of processor time over 5 s is 1 %. The zero test covers a loop that ended with no
  // measurable time.
  r.idleCpuPercent = r.idleSeconds > 0 ? (cpuSeconds() - cpu0) / r.idleSeconds * 100 : 0;
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux reports ru_maxrss in kilobytes, so 204800 becomes 200. It is the peak since the process
  // started, not just of the idle stretch.
  r.peakRssMb = double(u.ru_maxrss) / 1024.0;
  return r;
}

std::string DesktopHost::Format(const BenchReport& r) {
  char buf[1024];
  // snprintf cuts the text at the buffer's size and still ends it with a zero, so a long renderer
  // name cannot overrun it.
  std::snprintf(buf, sizeof buf,
                "renderer        %s, %d x %d\n"
                "frames          %d drawn in full, %d with nothing to draw\n"
                "frame time      p50 %.2f ms, p99 %.2f ms (full redraw)\n"
                "over still      p50 %.2f ms, p99 %.2f ms (full redraw over the kept still layers)\n"
                "unchanged frame p50 %.3f ms\n"
                "idle CPU        %.2f %% over %.1f s\n"
                "peak RSS        %.1f MB\n"
                "first frame     %.0f ms after launch\n",
                r.renderer.c_str(), r.width, r.height, r.frames, r.frames, r.drawP50Ms, r.drawP99Ms,
                r.keptP50Ms, r.keptP99Ms, r.stillP50Ms, r.idleCpuPercent, r.idleSeconds, r.peakRssMb,
                r.firstFrameMs);
  return buf;
}

}  // namespace platform::sdl
