#include "app/Desktop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/Ads.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "motion/Draggable.h"
#include "platform/ads/SimulatedPrimary.h"
#include "platform/ads/SimulatedSecondary.h"
#include "platform/art/Art.h"
#include "platform/core/DesktopFilePicker.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SceneWalk.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserFilePicker.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/FetchHttpClient.h"
#else
#include "platform/http/CurlHttpClient.h"
#endif
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/ShellObjects.h"
#include "table/ScoreBoard.h"

namespace {

using engine::GameObject;
using engine::Vec2;

Vec2 nativeOr(const std::string& sprite, Vec2 fallback) {
  const auto n = platform::art::NativeSize(sprite);
  return n.width > 0 ? Vec2{n.width, n.height} : fallback;
}

GameObject* image(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->setSize(size);
  g->AddComponent<engine::Image>()->sprite = engine::MakeSprite(sprite, size);
  return g;
}

engine::Text* label(GameObject* g, const std::string& text, float size,
                    engine::Color color = engine::Color::white()) {
  auto* t = g->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  return t;
}

// Dragging objects with a Draggable: the press picks the topmost one under the
// pointer, a move past the threshold begins the drag, the release names the
// drop zone under the pointer.
class DragBridge {
 public:
  explicit DragBridge(float threshold) : threshold_(threshold) {}

  bool operator()(platform::sdl::PointerPhase phase, Vec2 p) {
    using platform::sdl::PointerPhase;
    if (phase == PointerPhase::Down) {
      object_ = nullptr;
      begun_ = false;
      for (GameObject* g = platform::sdl::InputMapper::Raycast(p); g; g = g->parent()) {
        if (auto* d = g->GetComponent<Draggable>(); d && d->enabled()) {
          object_ = g;
          break;
        }
      }
      start_ = p;
      return false;
    }
    if (!object_) return false;
    if (!platform::sdl::StillInInterface(object_)) {
      object_ = nullptr;
      return false;
    }
    auto* drag = object_->GetComponent<Draggable>();
    if (!drag) return false;
    if (phase == PointerPhase::Move) {
      if (!begun_ && std::hypot(p.x - start_.x, p.y - start_.y) > threshold_) {
        begun_ = true;
        drag->OnBeginDrag();
      }
      if (begun_) drag->OnDrag({p.x, p.y, 0});
      return begun_;
    }
    if (begun_) {
      GameObject* zone = platform::sdl::InputMapper::TopmostWhere(
          p, [](const GameObject& g) { return g.GetComponent<DropZone>() != nullptr; }, object_);
      drag->OnEndDrag(zone ? zone->GetComponent<DropZone>() : nullptr);
    }
    object_ = nullptr;
    begun_ = false;
    return false;
  }

 private:
  float threshold_;
  GameObject* object_ = nullptr;
  bool begun_ = false;
  Vec2 start_;
};

// The object called `name` in the tree under `root` (inactive ones included).
GameObject* findInTree(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  for (const auto& child : root->children())
    if (GameObject* found = findInTree(child.get(), name)) return found;
  return nullptr;
}

// The autoplayer at the end of a deal. Once the score board is up and no ad
// covers it, it looks at it for a moment (so that it is drawn), then presses
// "Next deal" as a player would; after the board of the last deal asked for it
// writes the screenshot and ends the game.
class AutoplayDealControls {
 public:
  AutoplayDealControls(platform::sdl::DesktopHost& host, int deals, std::string screenshot)
      : host_(host), deals_(deals), screenshot_(std::move(screenshot)) {}

  void operator()() {
    const ScoreBoard* score = ScoreBoard::instance;
    GameObject* board = score ? score->scoreBoardPopup : nullptr;
    if (!board || !board->activeInHierarchy()) {
      shownAt_.reset();
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!shownAt_) {
      shownAt_ = now;
      acted_ = false;
      ++shown_;
      engine::Log::Write("Autoplay: the score board of deal " + std::to_string(shown_));
    }
    // A full-screen ad over the board: the look starts again once it is closed.
    for (const char* ad : {"HouseInterstitial", "HouseRewarded"})
      if (GameObject* g = GameObject::Find(ad); g && g->activeInHierarchy()) shownAt_ = now;
    if (acted_ || now - *shownAt_ < kLook) return;
    acted_ = true;
    if (deals_ > 0 && shown_ >= deals_) {
      std::string error;
      if (!screenshot_.empty() && !host_.screenshot(screenshot_, &error)) {
        std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
        failed_ = true;
      }
      engine::Log::Write("Autoplay: " + std::to_string(shown_) + " deals played, the game ends");
      engine::Application::Quit();
      return;
    }
    GameObject* next = findInTree(board, "NextDealButton");
    auto* button = next ? next->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      std::fprintf(stderr, "lanternrook: the score board has no \"Next deal\" button (NextDealButton)\n");
      return;
    }
    button->Click();
  }

  bool failed() const { return failed_; }

 private:
  static constexpr std::chrono::milliseconds kLook{1000};
  platform::sdl::DesktopHost& host_;
  int deals_;
  std::string screenshot_;
  std::optional<std::chrono::steady_clock::time_point> shownAt_;
  bool acted_ = false;
  int shown_ = 0;
  bool failed_ = false;
};

}  // namespace

void BuildDemoScene() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->setSize({1920, 1080});

  GameObject* back = image("Background", canvas, "background/0", {1920, 1080});
  back->tag = "Background";
  back->anchorMin = {0, 0};
  back->anchorMax = {1, 1};
  back->sizeDelta = {0, 0};

  const Vec2 tableSize = nativeOr("table/0", {1500, 820});
  GameObject* table = image("Table", canvas, "table/0", tableSize);
  table->localPosition = {0, -20, 0};

  GameObject* title = GameObject::Create("Title", canvas);
  title->setSize({1200, 120});
  title->localPosition = {0, 470, 0};
  label(title, "<style=H1>Lantern Rook</style>", 64);

  GameObject* line = GameObject::Create("Greeting", canvas);
  line->setSize({1700, 80});
  line->localPosition = {0, 150, 0};
  label(line, "Welcome to the table · मेज़ पर स्वागत है · ટેબલ પર સ્વાગત છે", 44);

  GameObject* coins = GameObject::Create("Coins", canvas);
  coins->setSize({800, 60});
  coins->localPosition = {0, 80, 0};
  label(coins, "Coins: १०००   ·   क्षत्रिय   ·   ગુજરાતી", 34, {0.96f, 0.90f, 0.72f, 1});

  // A fan of cards at the bottom, turned about a point below the hand.
  const Vec2 card = nativeOr("face/0/0", {126, 193.3f}) * 1.45f;
  GameObject* hand = GameObject::Create("Hand", canvas);
  hand->localPosition = {0, -505, 0};
  const int count = 9;
  const int faces[count] = {12, 25, 38, 51, 8, 21, 34, 47, 52};
  for (int i = 0; i < count; ++i) {
    const float angle = (float(i) - (count - 1) / 2.0f) * 5.5f;
    GameObject* c = image("Card" + std::to_string(i), hand, "face/0/" + std::to_string(faces[i]), card);
    c->pivot = {0.5f, 0};
    const float rad = angle * engine::kDeg2Rad;
    const float radius = 1100;
    c->localPosition = {std::sin(rad) * radius, std::cos(rad) * radius - radius + 40, 0};
    c->localRotation = engine::Quat::Euler({0, 0, -angle});
  }

  // A button that rings and throws coins.
  GameObject* button = GameObject::Create("DingButton", canvas);
  button->setSize({300, 96});
  button->localPosition = {0, -40, 0};
  auto* b = button->AddComponent<engine::Button>();
  GameObject* text = GameObject::Create("Label", button);
  text->anchorMin = {0, 0};
  text->anchorMax = {1, 1};
  label(text, "Play sound", 38)->bold = true;
  GameObject* burst = GameObject::Create("CoinBurst", button);
  auto* fx = burst->AddComponent<engine::ParticleEffect>();
  fx->kind = "coins";
  fx->playOnEnable = false;
  b->onClick.AddListener([fx] {
    engine::Audio::PlayClip("Ding");
    fx->Play();
  });

  // A row of settings controls.
  GameObject* sound = GameObject::Create("SoundToggle", canvas);
  sound->setSize({120, 60});
  sound->localPosition = {-760, -470, 0};
  sound->AddComponent<engine::Toggle>()->isOn = true;
  GameObject* volume = GameObject::Create("Volume", canvas);
  volume->setSize({320, 48});
  volume->localPosition = {760, -470, 0};
  volume->AddComponent<engine::Slider>()->SetValueWithoutNotify(0.7f);
}

int RunDesktop(const DesktopOptions& options) {
  std::unique_ptr<engine::Engine> own;
  if (!engine::Engine::exists()) own = std::make_unique<engine::Engine>();
  engine::Engine& engine = engine::Engine::current();

  // Requests go out on libcurl's worker for as long as the window runs; it
  // stops (answering what is still open with "cancelled") before the rest.
  // In a browser they are the browser's own.
  struct HttpGuard {
    HttpGuard() {
#ifdef __EMSCRIPTEN__
      engine::Http::SetBackend(std::make_shared<platform::web::FetchHttpClient>());
#else
      engine::Http::SetBackend(std::make_shared<platform::CurlHttpClient>(engine::Application::version()));
#endif
    }
    ~HttpGuard() { engine::Http::SetBackend(nullptr); }
  } http;
  // The two ad networks of the desktop: simulated, showing the game's own
  // house ads (their behaviour comes from ads.json in the data folder).
  struct AdsGuard {
    AdsGuard() {
      engine::ads::Networks::Set(std::make_shared<platform::ads::SimulatedPrimary>(),
                                 std::make_shared<platform::ads::SimulatedSecondary>());
    }
    ~AdsGuard() { engine::ads::Networks::Set(nullptr, nullptr); }
  } ads;
  // The player's own picture: decoded by SDL_image, chosen in the desktop's
  // file dialog where one is installed (else the profile asks for a path),
  // and in a browser in the page's file chooser.
  struct PictureGuard {
    PictureGuard() {
      engine::PictureCodec::Set(std::make_shared<platform::sdl::PictureDecoder>());
#ifdef __EMSCRIPTEN__
      engine::FilePicker::Set(std::make_shared<platform::web::BrowserFilePicker>());
#else
      engine::FilePicker::Set(platform::DesktopFilePicker::Create());
#endif
    }
    ~PictureGuard() {
      engine::FilePicker::Set(nullptr);
      engine::PictureCodec::Set(nullptr);
    }
  } pictures;

  std::string error;
  // An autoplayed run of a number of deals writes its screenshot at the end
  // of the last one, not at a time.
  const bool shootAtEnd = options.autoplayNextDeal && options.autoplayDeals > 0;
  platform::sdl::HostOptions hostOptions = options.host;
  if (shootAtEnd) hostOptions.screenshotPath.clear();
  // The autoplayer plays (--autoplay) in the input phase of every frame: the
  // loop keeps its frame rate for it instead of sleeping till something is due.
  hostOptions.everyFrame = hostOptions.everyFrame || options.autoplayNextDeal;
#ifdef __EMSCRIPTEN__
  platform::web::FitWindowToPage(hostOptions.window);
  hostOptions.legibleTextPoints = platform::web::kLegibleTextPoints;
#endif
  auto host = platform::sdl::DesktopHost::Create(engine, hostOptions, &error);
  if (!host) {
    std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
    return 1;
  }
#ifndef __EMSCRIPTEN__
  // The expert computer players and the hint think on a worker thread while
  // the window draws; it stops (and late answers are dropped) before the
  // window goes. The page has no threads: there they think at once.
  engine::BackgroundWorkScope thinking;
#endif
  if (!engine::SceneManager::IsRegistered("Game")) RegisterGameScene();
  if (!engine::SceneManager::IsRegistered("MainMenu")) RegisterMainMenuScene();
  if (!engine::SceneManager::IsRegistered(kLoadingSceneName)) RegisterLoadingScene();
  auto dealControls = std::make_shared<AutoplayDealControls>(
      *host, options.autoplayDeals, shootAtEnd ? options.host.screenshotPath : std::string());
  if (options.autoplay || options.autoplayNextDeal) {
    // The host reads input at the start of every frame; the autoplayer acts
    // right after it, before the scene's updates. The host clears the hook
    // when it goes.
    engine.inputHook = [readInput = engine.inputHook, autoplay = options.autoplay,
                        controls = options.autoplayNextDeal ? dealControls : nullptr] {
      if (readInput) readInput();
      if (autoplay) autoplay();
      if (controls) (*controls)();
    };
  }
  if (!options.startScene.empty() && engine::SceneManager::IsRegistered(options.startScene)) {
    // The start-up scene makes the scene controller; a start elsewhere makes
    // it here, so that scene changes look the same.
    shellobjects::EnsureSceneController();
    shellobjects::EnsureAdmanager();
    engine::SceneManager::LoadScene(options.startScene);
  } else {
    if (!options.startScene.empty())
      std::fprintf(stderr, "lanternrook: no scene %s; showing the demo scene\n",
                   Quoted(options.startScene).c_str());
    if (!engine::SceneManager::IsRegistered("DesktopDemo"))
      engine::SceneManager::Register("DesktopDemo", BuildDemoScene);
    engine::SceneManager::LoadScene("DesktopDemo");
  }
  host->input().onPointer = DragBridge(host->input().dragThreshold);

  if (options.benchFrames > 0) {
    const auto report = host->bench(options.benchFrames, options.benchIdleSeconds, options.benchAfterSeconds);
    std::fputs(platform::sdl::DesktopHost::Format(report).c_str(), stdout);
    return 0;
  }
#ifdef __EMSCRIPTEN__
  // The browser runs the frames from here on; main() ends.
  platform::web::RunInBrowser(std::move(host), std::move(own));
  return 0;
#else
  const int status = host->run();
  return dealControls->failed() ? 1 : status;
#endif
}
