#include "platform/web/BrowserLoop.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "platform/web/WebApplication.h"

namespace platform::web {
namespace {

constexpr double kHalfAnimationFrameMs = 8;
// A frame after a long pause (a hidden tab) counts as this long at most, so
// that game time does not leap.
constexpr double kLongestFrameSeconds = 0.25;

struct Loop {
  std::unique_ptr<sdl::DesktopHost> host;
  std::unique_ptr<engine::Engine> engine;
  double last = 0;
  double due = 0;
  bool stopping = false;
};

EM_JS(void, lr_count_frame, (double ms, int drawn), {
  Module.lrFrames = (Module.lrFrames || 0) + 1;
  Module.lrFrameMs = (Module.lrFrameMs || 0) + ms;
  if (drawn) Module.lrDrawn = (Module.lrDrawn || 0) + 1;
});

EM_JS(void, lr_game_ended, (), {
  if (Module.lrGameEnded) Module.lrGameEnded();
});

EM_JS(int, lr_viewport_width, (), { return window.innerWidth | 0; });
EM_JS(int, lr_viewport_height, (), { return window.innerHeight | 0; });

void tick(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (loop.stopping) {
    emscripten_cancel_main_loop();
    lr_game_ended();
    return;
  }
  const double now = emscripten_get_now();
  SDL_PumpEvents();
  if (!FrameDue(now, loop.due, SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))) return;
  const double dt = std::min(kLongestFrameSeconds, (now - loop.last) / 1000);
  loop.last = now;
  const int drawnBefore = loop.host->framesDrawn();
  loop.host->step(dt);
  const double end = emscripten_get_now();
  lr_count_frame(end - now, loop.host->framesDrawn() != drawnBefore);
  loop.due = now + loop.host->sleepAfterFrame() * 1000;
  if (engine::Application::quitRequested()) loop.stopping = true;
}

}  // namespace

void FitWindowToPage(sdl::WindowOptions& window) {
  if (const int w = lr_viewport_width(), h = lr_viewport_height(); w > 0 && h > 0) {
    window.width = w;
    window.height = h;
  }
}

bool FrameDue(double now, double due, bool eventWaiting) {
  return eventWaiting || now >= due - kHalfAnimationFrameMs;
}

void RunInBrowser(std::unique_ptr<sdl::DesktopHost> host, std::unique_ptr<engine::Engine> ownEngine) {
  auto* loop = new Loop{std::move(host), std::move(ownEngine)};  // lives as long as the page
  engine::Application::setBackend(std::make_shared<WebApplication>([loop] { loop->stopping = true; }));
  loop->last = emscripten_get_now();
  // 0 frames per second: at the browser's animation frames. The last true
  // ends main() here; the loop goes on from the browser.
  emscripten_set_main_loop_arg(tick, loop, 0, true);
}

}  // namespace platform::web

// For the page and its tests: the name of the scene on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lr_scene() { return engine::SceneManager::activeSceneName().c_str(); }
