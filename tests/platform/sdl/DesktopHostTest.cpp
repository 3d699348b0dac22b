/*
 * Checks the desktop host end to end: it opens a window on a real display or SDL's dummy driver,
 * builds a small scene, and reads back pixels, click counts, drawn frames, sleep times and
 * settings. The fixture holds an engine and a host; a test first calls open, then creates objects,
 * then drives them with step or run. Input goes through SDL's own queue, so an event takes effect
 * only at the next step. Tests at the end cover pure functions that pick a text size or a renderer
 * and need no window, and the waking of the loop from another thread.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/DesktopHost.h"

namespace {

using engine::GameObject;
using platform::sdl::DesktopHost;
using platform::sdl::HostOptions;

// Keeps a sequence waiting: every frame (wait 0) or every `wait` seconds.
class Ticker : public engine::Component {
 public:
  // Read once, when the component starts, so it has to be set before the step that starts it; a
  // later change does not reach the running sequence.
  float wait = 0;

 protected:
  void Start() override { StartSequence(tick(wait)); }

 private:
  // Static with the wait passed by value, so the coroutine frame holds its own copy and does not
  // read the component after each resume. The loop has no exit, which leaves some wait pending for
  // as long as the sequence lives.
  static engine::Sequence tick(float wait) {
    for (;;) {
      if (wait > 0)
        co_await engine::WaitForSeconds(wait);
      else
        co_await engine::WaitForFrame();
    }
  }
};

class DesktopHostTest : public ::testing::Test {
 protected:
  // The final 0 given to setenv keeps a video driver that the environment already names.
  void SetUp() override {
    // Under a real or virtual display the window opens there; without one,
    // SDL's dummy video driver stands in.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The rate is set through a static call and one test lowers it to 24, so each test starts
    // again from the 60 its sleep limits assume.
    engine::Application::setTargetFrameRate(60);
  }
  // Takes the options by value and overrides audio and settleSeconds even when the test passed its
  // own options. On false host_ is null, so the caller must leave the test before using it.
  bool open(HostOptions options = {}) {
    options.audio = false;
    options.settleSeconds = 0;
    std::string error;
    host_ = DesktopHost::Create(engine_, options, &error);
    if (!host_) std::fprintf(stderr, "skipped: no display for the desktop host: %s\n", error.c_str());
    return host_ != nullptr;
  }
  GameObject* canvas() {
    GameObject* c = GameObject::Create("Canvas");
    c->setSize({1920, 1080});
    return c;
  }
  // The process id in the name keeps test processes that run at the same time from overwriting or
  // removing each other's files.
  std::string tempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
  }

  // Declared before host_, which is created from it: members are destroyed in reverse order, so
  // the host goes first while its engine still exists.
  engine::Engine engine_;
  std::unique_ptr<DesktopHost> host_;
};

// GTEST_SKIP returns from the enclosing function, so this has to stand in the test body itself and
// not in a helper. The closing static_assert takes up the semicolon written after the macro.
#define OPEN_OR_SKIP(...)                               \
  if (!open(__VA_ARGS__)) GTEST_SKIP() << "no display"; \
  static_assert(true)

TEST_F(DesktopHostTest, ScreenshotIsAPngOfWhatIsShown) {
  OPEN_OR_SKIP();
  GameObject* root = canvas();
  GameObject* back = GameObject::Create("Background", root);
  back->setSize({1920, 1080});
  back->AddComponent<engine::Image>()->sprite = engine::MakeSprite("background/0");
  GameObject* block = GameObject::Create("Block", root);
  block->setSize({300, 300});
  block->localPosition = {-600, 0, 0};
  block->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  GameObject* title = GameObject::Create("Title", root);
  title->setSize({1200, 200});
  auto* text = title->AddComponent<engine::Text>();
  text->text = "Lantern Rook · हिन्दी · ગુજરાતી";
  text->fontSize = 80;

  const std::string path = tempFile("shot.png");
  std::string error;
  // No step has run since the objects were made, so the picture depends on screenshot itself
  // drawing the current scene.
  ASSERT_TRUE(host_->screenshot(path, &error)) << error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // Converting to one fixed 32-bit format lets the pixels be read as 0xAARRGGBB words, whatever
  // format the PNG was loaded in.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(argb, nullptr);
  const auto box = host_->window().outputLetterbox();
  EXPECT_EQ(argb->w, box.width);
  EXPECT_EQ(argb->h, box.height);
  std::set<uint32_t> colours;
  const auto* px = static_cast<const uint32_t*>(argb->pixels);
  for (int i = 0; i < argb->w * argb->h; i += 7) colours.insert(px[i]);
  EXPECT_GT(colours.size(), 100u) << "a picture, not a blank window";
  // The block's centre: with a side of 300 units there are 150 units of red on each side, so
  // rounding to a whole pixel cannot land outside it.
  const engine::Vec2 red = box.toPixel({-600, 0});
  // The pitch is in bytes, hence the division by 4 for the pixels of a row, which may include
  // padding.
  EXPECT_EQ(px[int(red.y) * (argb->pitch / 4) + int(red.x)], 0xFFFF0000u);
  SDL_FreeSurface(argb);
  std::filesystem::remove(path);
}

// 800 × 600 drew the canvas at 800 × 450 with 8 px text: a window that small
// is raised to the smallest size where text stays legible.
TEST_F(DesktopHostTest, ASmallWindowIsRaisedToTheSmallestLegibleSize) {
  HostOptions options;
  options.window.width = 800;
  options.window.height = 600;
  options.window.software = true;
  OPEN_OR_SKIP(options);
  int w = 0, h = 0;
  SDL_GetWindowSize(host_->window().sdlWindow(), &w, &h);
  EXPECT_GE(w, platform::sdl::Window::kMinWidth);
  EXPECT_GE(h, platform::sdl::Window::kMinHeight);
  const platform::sdl::Letterbox box = host_->window().outputLetterbox();
  // The scale is pixels per canvas unit. A picture 800 pixels wide has 800 / 1920, about 0.42, and
  // the raised window must have enough for the smallest legible font to reach 12 pixels.
  EXPECT_GE(engine::Text::kLegibleFontSize * box.scale, 12.0f) << "the smallest text in pixels";
}

TEST_F(DesktopHostTest, ClickInTheWindowReachesTheButtonUnderIt) {
  OPEN_OR_SKIP();
  GameObject* root = canvas();
  GameObject* button = GameObject::Create("Button", root);
  button->setSize({300, 100});
  button->localPosition = {400, -200, 0};
  int clicks = 0;
  button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  host_->step(0, true);
  // Mouse events carry window coordinates, while screenshots are measured in output pixels; on a
  // high-density display the two differ, so this uses the window's letterbox and not the output's.
  const engine::Vec2 at = host_->window().windowLetterbox().toPixel({400, -200});
  // Press and release are both queued before the step, so one step must handle the two in order
  // and still count a single click.
  for (bool down : {true, false}) {
    SDL_Event e = sdltest::MouseButton(down, at);
    e.button.windowID = host_->window().id();
    SDL_PushEvent(&e);
  }
  host_->step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopHostTest, UnchangedPictureIsNotDrawnAgain) {
  OPEN_OR_SKIP();
  GameObject* root = canvas();
  GameObject* card = GameObject::Create("Card", root);
  card->setSize({180, 270});
  card->AddComponent<engine::Image>()->sprite = engine::MakeSprite("face/0/0");
  host_->step(0, true);
  // The count is taken after the first picture, so only later draws show: five steps with nothing
  // changed must add none, and moving the card must add exactly one.
  const auto drawn = host_->renderer().drawnFrames();
  for (int i = 0; i < 5; ++i) host_->step(1.0 / 60);
  EXPECT_EQ(host_->renderer().drawnFrames(), drawn);
  card->localPosition.x += 40;
  host_->step(1.0 / 60);
  EXPECT_EQ(host_->renderer().drawnFrames(), drawn + 1);
}

// The picture drawn over the kept still layers, in the window's own pixel
// format, is the one drawn afresh item by item: after a card moves among them
// and after the window is made smaller.
TEST_F(DesktopHostTest, KeptStillLayersShowTheFreshPicture) {
  HostOptions options;
  options.window.software = true;
  OPEN_OR_SKIP(options);
  GameObject* root = canvas();
  for (const char* sprite : {"background/0", "table/0"}) {
    GameObject* g = GameObject::Create(sprite, root);
    g->setSize({1920, 1080});
    g->AddComponent<engine::Image>()->sprite = engine::MakeSprite(sprite);
  }
  // After the loop this points to the last card, the one at x = 0 that lies over the other two.
  // The cards stand 100 apart and are 180 wide, so neighbours overlap by 80.
  GameObject* card = nullptr;
  for (int i = 0; i < 3; ++i) {
    card = GameObject::Create("Card", root);
    card->setSize({180, 270});
    card->localPosition = {-200.0f + i * 100, 0, 0};
    card->AddComponent<engine::Image>()->sprite = engine::MakeSprite("face/0/" + std::to_string(i + 4));
  }
  GameObject* label = GameObject::Create("Label", root);
  label->setSize({800, 100});
  label->localPosition = {0, 300, 0};
  label->AddComponent<engine::Text>()->text = "Lantern Rook · हिन्दी · ગુજરાતી";
  platform::sdl::Renderer& renderer = host_->renderer();
  ASSERT_TRUE(renderer.stillLayers());

  // The window's pixels, as a screenshot writes them.
  const auto shot = [&](const char* name) {
    const std::string path = tempFile(name);
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. On failure the lambda goes on and returns an empty vector.
    EXPECT_TRUE(host_->screenshot(path, &error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    SDL_Surface* argb = png ? SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // SDL_FreeSurface accepts null, so a failed load needs no branch here or below.
    SDL_FreeSurface(png);
    std::vector<uint32_t> px;
    if (argb)
      px.assign(static_cast<const uint32_t*>(argb->pixels),
                static_cast<const uint32_t*>(argb->pixels) + argb->w * argb->h);
    SDL_FreeSurface(argb);
    return px;
  };
  // Runs more frames than kStillFrames with nothing moving, so that every item can pass into the
  // kept layers.
  const auto settle = [&] {
    for (int i = 0; i < platform::sdl::Renderer::kStillFrames + 20; ++i) host_->step(1.0 / 60, true);
  };
  // Draws the same scene with the layers switched off as the reference picture, then switches them
  // on again for the steps that follow.
  const auto fresh = [&] {
    renderer.setStillLayers(false);
    auto px = shot("fresh.png");
    renderer.setStillLayers(true);
    return px;
  };
  settle();
  EXPECT_EQ(renderer.stillItems(), renderer.lastItemCount());

  card->localPosition.x -= 60;  // the top card: the layers under it stay kept
  host_->step(1.0 / 60);
  EXPECT_GT(renderer.stillItems(), 0u) << "the background and the table stay kept";
  // Taken before fresh is called, since fresh turns the layers off and this shot has to come from
  // the kept ones.
  const auto moved = shot("moved.png");
  // Two failed shots would both be empty and compare equal, so emptiness is ruled out first; the
  // size check further down does the same for the smaller window.
  ASSERT_FALSE(moved.empty());
  EXPECT_TRUE(moved == fresh());

  SDL_SetWindowSize(host_->window().sdlWindow(), 1200, 700);
  // A window manager may answer a resize some time later, so the loop steps up to 200 times until
  // the new width shows. If it is never granted, the rest is skipped and not failed.
  for (int i = 0; i < 200 && host_->window().outputLetterbox().width != 1200; ++i) host_->step(1.0 / 60);
  if (host_->window().outputLetterbox().width != 1200) GTEST_SKIP() << "the window was not resized";
  settle();
  const auto smaller = shot("smaller.png");
  // 1200 × 700 is wider in height than the 16:9 canvas, whose picture would be 1200 × 675, so the
  // shot covers the bars as well.
  ASSERT_EQ(smaller.size(), size_t(1200 * 700));
  EXPECT_TRUE(smaller == fresh());
}

TEST_F(DesktopHostTest, LoopSleepsLongOnlyWhenNothingIsDue) {
  OPEN_OR_SKIP();
  GameObject* root = canvas();
  host_->step(0, true);
  host_->step(0);
  EXPECT_EQ(host_->sleepAfterFrame(), std::numeric_limits<double>::infinity())
      << "nothing due: only an event wakes it";
  SDL_Event motion = sdltest::MouseMove({100, 100});
  motion.motion.windowID = host_->window().id();
  SDL_PushEvent(&motion);
  host_->step(0);
  EXPECT_LE(host_->sleepAfterFrame(), 1.0 / 60 + 1e-3) << "a frame after input";
  // With no further input the extra frame is used up, and the wait is endless again.
  host_->step(0);
  EXPECT_EQ(host_->sleepAfterFrame(), std::numeric_limits<double>::infinity());

  auto* ticker = root->AddComponent<Ticker>();
  host_->step(0);  // starts it
  EXPECT_LE(host_->sleepAfterFrame(), 1.0 / 60 + 1e-3) << "work every frame: the frame rate";
  engine::Application::setTargetFrameRate(24);
  // No step lies between the change of rate and this check, so the sleep must be worked out from
  // the current rate: 1 / 24 is about 0.042 s.
  EXPECT_NEAR(host_->sleepAfterFrame(), 1.0 / 24, 2e-3);
  engine::Application::setTargetFrameRate(60);
  // The ticker sits on the root canvas, so this removes the whole first scene; its every-frame
  // wait would otherwise hide the timer measured next.
  GameObject::DestroyImmediate(ticker->gameObject());

  GameObject* other = canvas();
  // 0.05 s is three frames at 60 per second, so a sleep that merely followed the frame rate, about
  // 0.017 s, would fail the check below.
  other->AddComponent<Ticker>()->wait = 0.05f;
  host_->step(0);
  host_->step(0);
  EXPECT_NEAR(host_->sleepAfterFrame(), 0.05, 0.01) << "until the next timer";
}

TEST_F(DesktopHostTest, RunEndsAfterTheTimeAndWritesTheScreenshot) {
  HostOptions options;
  options.screenshotPath = tempFile("run.png");
  options.screenshotAt = 0.1;
  options.quitAfter = 0.3;
  OPEN_OR_SKIP(options);
  canvas();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(host_->run(), 0);
  // A generous limit: the run should take about 0.3 s, and the margin allows for slow machines
  // while still catching a loop that ignores quitAfter.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
  std::filesystem::remove(options.screenshotPath);
}

TEST_F(DesktopHostTest, ClosingTheWindowQuits) {
  OPEN_OR_SKIP();
  canvas();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  e.window.windowID = host_->window().id();
  SDL_PushEvent(&e);
  host_->step(1.0 / 60);
  EXPECT_TRUE(host_->quitting());
  // The earlier step has already set the quitting state, so run must notice it without waiting for
  // another event.
  EXPECT_EQ(host_->run(), 0) << "returns at once";
}

}  // namespace

namespace {

using platform::sdl::ChooseRendererStart;
using platform::sdl::ProbeRecord;
using platform::sdl::RendererStart;

// Small texts are asked larger only on a small screen, at its pixel ratio.
TEST(LegibleTextTest, OnlyASmallScreenAsksSmallTextsLarger) {
  using platform::sdl::Letterbox;
  // Here points 0 stands for a host that does not ask, and pixels 0 for texts left as they are.
  struct Case {
    const char* name;
    float points;
    int width, height, ratio;
    int pixels;
  };
  const Case cases[] = {
      {"a phone held across at 3x", 12, 844, 390, 3, 36}, {"a phone held upright", 12, 390, 844, 3, 36},
      {"a small page at 1x", 12, 640, 480, 1, 12},        {"a desktop window", 12, 1280, 720, 1, 0},
      {"a large page at 2x", 12, 1280, 720, 2, 0},        {"not asked (the desktop)", 0, 844, 390, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first letterbox is in page units and the second in device pixels, so their ratio gives
    // the density: 844 × 390 against 2532 × 1170 is 3, and 12 points become 36 pixels.
    EXPECT_EQ(platform::sdl::LegibleTextPixels(c.points, Letterbox::Fit(c.width, c.height),
                                               Letterbox::Fit(c.width * c.ratio, c.height * c.ratio)),
              c.pixels);
  }
}

TEST(RendererStartTest, TheProbeRunsUnlessItsSoftwareAnswerIsKeptForThisDriver) {
  struct Case {
    bool askedSoftware, realDisplay;
    std::string remembered, driver;
    RendererStart want;
  };
  // Only a software answer recorded for the same driver spares the probe. The whole record must
  // match, so "x11:softwarex" does not count, and an accelerated answer is probed again at each
  // start.
  const Case cases[] = {
      {false, true, "", "x11", RendererStart::Probe},  // the first start
      {false, true, "x11:software", "x11", RendererStart::Software},
      {false, true, "x11:accelerated", "x11", RendererStart::Probe},
      {false, true, "x11:software", "wayland", RendererStart::Probe},  // another display
      {false, true, "x11:softwarex", "x11", RendererStart::Probe},
      {true, true, "x11:accelerated", "x11", RendererStart::Software},  // --software
      {false, false, "", "dummy", RendererStart::Software},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseRendererStart(c.askedSoftware, c.realDisplay, c.remembered, c.driver), c.want)
        << c.remembered << " on " << c.driver;
  EXPECT_EQ(ProbeRecord("x11", true), "x11:software");
  EXPECT_EQ(ProbeRecord("x11", false), "x11:accelerated");
}

// Under a display the first window probes and keeps the answer; a kept
// software answer opens the next window on the software renderer at once.
TEST_F(DesktopHostTest, TheRendererProbeIsKeptInTheSettings) {
  const auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  // A destructor puts the old store back on every way out of the test: the skip, the early return
  // for a dummy driver, and a failed ASSERT.
  struct Restore {
    std::shared_ptr<engine::SettingsStore> store;
    ~Restore() { engine::Settings::SetStore(store); }
  } restore{previous};
  const std::string key = platform::sdl::Window::kRendererKey;
  if (!open()) GTEST_SKIP() << "no display";
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "dummy" || driver == "offscreen") {
    EXPECT_FALSE(engine::Settings::HasKey(key)) << "no probe without a real display";
    return;
  }
  const std::string found = engine::Settings::GetString(key);
  const bool software = host_->window().rendererName() == "software";
  EXPECT_EQ(found, ProbeRecord(driver, software));
  // Closes the first window before the second opens; open assigns host_ only after Create returns,
  // so without this two hosts would exist at once.
  host_.reset();

  // Written whatever the probe found, so the second half tests a kept software answer even on a
  // machine with an accelerated renderer.
  engine::Settings::SetString(key, ProbeRecord(driver, true));
  ASSERT_TRUE(open());
  EXPECT_EQ(host_->window().rendererName(), "software");
  EXPECT_EQ(engine::Settings::GetString(key), ProbeRecord(driver, true));
}

}  // namespace

namespace {

// Work handed to the main thread from another one wakes the sleeping loop:
// the handover puts an event in SDL's queue. Without a host it puts none.
TEST_F(DesktopHostTest, WorkFromAnotherThreadWakesTheLoop) {
  OPEN_OR_SKIP();
  canvas();
  host_->step(0, true);
  // Clears user events left by the opening and the first step, so an event found below can only
  // come from the handover.
  SDL_FlushEvents(SDL_USEREVENT, SDL_LASTEVENT);
  bool ran = false;
  // Joined at once, so the enqueue has finished before the queue is looked at. The work itself
  // runs later, in the step on this thread.
  std::thread([&] { engine::MainThreadDispatcher::Enqueue([&] { ran = true; }); }).join();
  EXPECT_TRUE(SDL_HasEvents(SDL_USEREVENT, SDL_LASTEVENT));
  host_->step(0);
  EXPECT_TRUE(ran);
  host_.reset();
  std::thread([] { engine::MainThreadDispatcher::Enqueue([] {}); }).join();
  // Runs what was queued without a host, so that it is not left over for a later test in the same
  // process.
  engine::MainThreadDispatcher::RunPending();
}

}  // namespace
