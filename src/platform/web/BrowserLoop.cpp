#include "platform/web/BrowserLoop.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/SceneWalk.h"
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

Loop* running = nullptr;  // for the page's questions below

EM_JS(void, lr_count_frame, (double ms, int drawn), {
  Module.lrFrames = (Module.lrFrames || 0) + 1;
  Module.lrFrameMs = (Module.lrFrameMs || 0) + ms;
  if (drawn) Module.lrDrawn = (Module.lrDrawn || 0) + 1;
});

EM_JS(void, lr_game_ended, (), {
  if (Module.lrGameEnded) Module.lrGameEnded();
});

EM_JS(int, lr_pointer_coarse, (),
      { return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });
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
  engine::Screen::small = std::min(window.width, window.height) < sdl::HostOptions::kSmallScreenPoints;
}

bool PointerIsCoarse() { return lr_pointer_coarse() != 0; }

bool FrameDue(double now, double due, bool eventWaiting) {
  return eventWaiting || now >= due - kHalfAnimationFrameMs;
}

void RunInBrowser(std::unique_ptr<sdl::DesktopHost> host, std::unique_ptr<engine::Engine> ownEngine) {
  auto* loop = new Loop{std::move(host), std::move(ownEngine)};  // lives as long as the page
  running = loop;
  // A finger on a phone's screen is wider than a mouse pointer.
  if (PointerIsCoarse()) loop->host->input().minTapPixels = kFingerPixels;
  engine::Application::setBackend(std::make_shared<WebApplication>([loop] { loop->stopping = true; }));
  loop->last = emscripten_get_now();
  // 0 frames per second: at the browser's animation frames. The last true
  // ends main() here; the loop goes on from the browser.
  emscripten_set_main_loop_arg(tick, loop, 0, true);
}

}  // namespace platform::web

// For the page and its tests: the name of the scene on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lr_scene() {
  return engine::SceneManager::activeSceneName().c_str();
}

namespace {
// An active object by name, by path from a root, or by a path that starts at
// the first object of that name ("HowToPlayPopup/Panel/CloseButton").
const engine::GameObject* findOnScreen(const char* path) {
  if (!platform::web::running) return nullptr;
  const std::string_view p(path);
  const engine::GameObject* g = engine::GameObject::Find(p);
  if (const auto slash = p.find('/'); !g && slash != std::string_view::npos)
    if (const engine::GameObject* first = engine::GameObject::Find(p.substr(0, slash)))
      g = first->FindChild(p.substr(slash + 1));
  return g && g->activeInHierarchy() ? g : nullptr;
}
}  // namespace

// The rectangle of the object at `path` ("Canvas/Panel/Button") on the page, in
// CSS pixels from the canvas's top left: "left top width height", or "" when
// it is not on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lr_rect(const char* path) {
  static std::string out;
  out.clear();
  const engine::GameObject* g = findOnScreen(path);
  if (!g) return out.c_str();
  const auto& box = platform::web::running->host->input().letterbox();
  const engine::Vec3 a = g->worldPointOfRect({0, 1}), b = g->worldPointOfRect({1, 0});
  const engine::Vec2 p = box.toPixel({a.x, a.y}), q = box.toPixel({b.x, b.y});
  char line[96];
  std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.1f", p.x, p.y, q.x - p.x, q.y - p.y);
  out = line;
  return out.c_str();
}

// Where the scroll view on the object at `path` stands (0 top .. 1 bottom), or
// -1 when there is none on screen.
extern "C" EMSCRIPTEN_KEEPALIVE double lr_scroll(const char* path) {
  const engine::GameObject* g = findOnScreen(path);
  const auto* view = g ? g->GetComponent<engine::ScrollView>() : nullptr;
  return view ? view->position : -1;
}

// The name of the control that shows its hover look, or "" (none after a tap).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lr_hovered() {
  const engine::GameObject* g =
      platform::web::running ? platform::web::running->host->input().hovered() : nullptr;
  return g && platform::sdl::StillInInterface(g) ? g->name.c_str() : "";
}
