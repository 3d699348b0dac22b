// Scene changes after start-up (the scene controller's overlay, background and
// table art, its single instance), the table's back-key quit dialog, and the
// start-up scene's probe toast and move to the main menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/LoadingScene.h"
#include "services/Admanager.h"
#include "shell/Loading.h"
#include "shell/SceneController.h"
#include "shell/ShellFixture.h"
#include "shell/WindowManager.h"

namespace {

using engine::GameObject;

// rfind with start position 0 can match only at the beginning of the line, so this is a prefix
// test. It serves for "Exception :" lines, whose remaining text the tests leave open.
bool hasLineStartingWith(const engine::LogCapture& log, const std::string& prefix) {
  for (const std::string& line : log.lines())
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

// An image tagged `tag` showing the sprite "old".
engine::Image* taggedImage(const std::string& name, const char* tag) {
  GameObject* g = GameObject::Create(name);
  g->tag = tag;
  auto* image = g->AddComponent<engine::Image>();
  // An image still showing "old" has had no art applied since it was made.
  image->sprite = engine::MakeSprite("old");
  return image;
}

// An image without a sprite gives an empty name instead of a null access, so a failed check
// reports a readable difference.
std::string spriteName(const engine::Image* image) { return image->sprite ? image->sprite->name : ""; }

// Small stand-ins for the menu and the table: two background images, and in
// the table a table image.
void registerDummyScenes() {
  // The builders run again on each load, so every visit starts with fresh images showing "old",
  // never with art from an earlier visit.
  engine::SceneManager::Register(SceneController::MAINMENU, [] {
    taggedImage("Back1", SceneController::BackTag);
    taggedImage("Back2", SceneController::BackTag);
  });
  engine::SceneManager::Register(SceneController::GAME, [] {
    taggedImage("Back", SceneController::BackTag);
    taggedImage("Felt", "Table");
  });
}

class SceneControllerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    registerDummyScenes();
    GameObject* root = GameObject::Create("SceneController");
    // The scope lasts to the end of SetUp. Without it, the creation step would run inside
    // AddComponent, before the overlay it has to hide is assigned.
    engine::BuildScope build;  // the controller's creation step sees its fields
    controller = root->AddComponent<SceneController>();
    controller->loadingScreen = GameObject::Create("LoadingScreen", root);
    // Two backgrounds and three tables make 0 to 1 and 0 to 2 the valid stored indices; the tests
    // go just past both ends.
    controller->BackgroundSprite = {engine::MakeSprite("bg0"), engine::MakeSprite("bg1")};
    controller->TableSprite = {engine::MakeSprite("t0"), engine::MakeSprite("t1"), engine::MakeSprite("t2")};
  }

  bool overlayShown() const { return controller->loadingScreen->activeSelf(); }
  // Steps frames of a quarter second (exact in binary) until the overlay is
  // down; false after 10 s.
  bool untilOverlayHidden() {
    // Forty frames of 0.25 s are the 10 s limit; the loop ends early once the overlay is down.
    for (int i = 0; i < 40 && overlayShown(); ++i) step(0.25);
    return !overlayShown();
  }

  SceneController* controller = nullptr;
};

TEST_F(SceneControllerTest, TheOverlayCoversTheChangeAndHalfASecondMoreIntoTheTable) {
  EXPECT_FALSE(overlayShown()) << "hidden when the controller is created";
  struct Case {
    const char* scene;
    double hiddenAt;  // the load is asked for at 1.5 s and done in the next frame, at 1.75 s
  };
  // The menu's overlay goes down in the frame that completes the load; the table's stays 0.5 s
  // longer, 1.75 + 0.5 = 2.25. The second case starts in the scene left by the first, with the
  // same controller.
  for (const Case c : {Case{SceneController::MAINMENU, 1.75}, Case{SceneController::GAME, 2.25}}) {
    SCOPED_TRACE(c.scene);
    SceneController::LoadScene(c.scene);
    EXPECT_TRUE(overlayShown());
    EXPECT_FALSE(engine::SceneManager::loadPending()) << "the controller waits under its overlay first";
    // Twelve frames reach 3 s, past both times, so an overlay that came back would be noticed.
    for (int frame = 1; frame <= 12; ++frame) {
      step(0.25);
      const double t = frame * 0.25;
      EXPECT_EQ(overlayShown(), t < c.hiddenAt) << "at " << t << " s";
      // Comparing doubles with == works here because multiples of 0.25 are exact.
      if (t == 1.25) {
        EXPECT_FALSE(engine::SceneManager::loadPending() || controller->isLoading);
      }
      if (t == 1.5) {
        EXPECT_TRUE(engine::SceneManager::loadPending());
        EXPECT_TRUE(controller->isLoading) << "set when the load is asked for";
      }
      if (t == 1.75) {
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
        EXPECT_FALSE(controller->isLoading) << "cleared by the loaded notification";
      }
    }
    EXPECT_EQ(SceneController::instance, controller) << "kept across the load";
  }
}

TEST_F(SceneControllerTest, BackgroundArtFollowsTheStoredIndexAndAnIndexBeyondTheListChangesNothing) {
  struct Case {
    int32_t index;
    const char* expected;
    bool fails;
  };
  // With two backgrounds, 2 is the first index past the end and -1 lies before the start. Both
  // leave the new scene's images at "old" and log an exception line.
  for (const Case c : {Case{1, "bg1", false}, Case{2, "old", true}, Case{-1, "old", true}}) {
    SCOPED_TRACE(c.index);
    UserPrefs::Background = c.index;
    engine::LogCapture log;
    SceneController::LoadScene(SceneController::MAINMENU);
    // The overlay must come down even when the art fails, so a bad stored index cannot hold up the
    // scene change.
    ASSERT_TRUE(untilOverlayHidden()) << "the load completes";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
    // Both tagged images are checked, since changing only the first one found would be wrong.
    for (const char* name : {"Back1", "Back2"})
      EXPECT_EQ(spriteName(GameObject::Find(name)->GetComponent<engine::Image>()), c.expected) << name;
    EXPECT_EQ(hasLineStartingWith(log, "Exception :"), c.fails);
  }
}

TEST_F(SceneControllerTest, TableArtGoesOnTheImageTaggedTable) {
  engine::Image* felt = taggedImage("Felt", "Table");
  struct Case {
    int32_t index;
    const char* expected;
  };
  // The order matters: the image is not reset between cases, so "t0" for index 3 is what the case
  // before left there.
  for (const Case c : {Case{2, "t2"}, Case{0, "t0"}, Case{3, "t0"}}) {
    SCOPED_TRACE(c.index);
    UserPrefs::Tabel = c.index;
    engine::LogCapture log;
    controller->ChangeTable();
    EXPECT_EQ(spriteName(felt), c.expected);
    EXPECT_EQ(hasLineStartingWith(log, "Exception :"), c.index >= 3);
  }
  // Destroyed at once, not at the end of a frame, so the very next call finds no tagged object.
  GameObject::DestroyImmediate(felt->gameObject());
  engine::LogCapture log;
  controller->ChangeTable();
  EXPECT_TRUE(hasLineStartingWith(log, "Exception :")) << "no object tagged Table";

  // Entering the table applies the stored table art.
  UserPrefs::Tabel = 1;
  SceneController::LoadScene(SceneController::GAME);
  ASSERT_TRUE(untilOverlayHidden());
  EXPECT_EQ(spriteName(GameObject::FindWithTag("Table")->GetComponent<engine::Image>()), "t1");
}

TEST_F(SceneControllerTest, ASecondControllerInALaterSceneRemovesItselfAndTheFirstCarriesOn) {
  // Held through a shared pointer because the registered builder keeps its copy and fills it when
  // the scene loads, after this statement. The weak pointer inside expires with the component,
  // which shows its destruction without touching it.
  auto second = std::make_shared<std::weak_ptr<const engine::Component* const>>();
  engine::SceneManager::Register(SceneController::MAINMENU, [second] {
    GameObject* root = GameObject::Create("SecondController");
    *second = root->AddComponent<SceneController>()->lifetime();
    GameObject::Create("SecondLoadingScreen", root);
  });
  SceneController::LoadScene(SceneController::MAINMENU);
  ASSERT_TRUE(untilOverlayHidden());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
  EXPECT_TRUE(second->expired()) << "the second controller's object is destroyed";
  EXPECT_EQ(GameObject::Find("SecondController"), nullptr);
  // The second controller must neither take over the shared pointer nor clear it on its way out.
  EXPECT_EQ(SceneController::instance, controller);

  // The first still hears the loaded notification.
  SceneController::LoadScene(SceneController::GAME);
  ASSERT_TRUE(untilOverlayHidden());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::GAME);
}

TEST_F(SceneControllerTest, WithoutALiveControllerLoadSceneIsAPlainLoad) {
  // A disabled controller is still the instance, but LoadScene goes past it: the load is pending
  // at once, without the 1.5 s under the overlay.
  controller->setEnabled(false);
  SceneController::LoadScene(SceneController::GAME);
  EXPECT_TRUE(engine::SceneManager::loadPending()) << "a disabled controller: straight to the load";
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::GAME);

  GameObject::DestroyImmediate(controller->gameObject());
  // Destroying the controller has to clear the static pointer, or the next call would use a dead
  // object.
  ASSERT_EQ(SceneController::instance, nullptr);
  SceneController::LoadScene(SceneController::MAINMENU);
  EXPECT_TRUE(engine::SceneManager::loadPending()) << "no controller";
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
}

// ---- the table's quit dialog

// Sets a flag after a delay of game time.
class GameTimer : public engine::Component {
 public:
  bool fired = false;
  // Invoke counts game time, so a time scale of 0 holds the wait without losing what has already
  // passed.
  void startWait(float seconds) {
    Invoke("fire", seconds, [this] { fired = true; });
  }
};

// Adds the quit dialog to the controller fixture, because answering yes goes through the
// controller's scene change.
class QuitDialogTest : public SceneControllerTest {
 protected:
  void SetUp() override {
    SceneControllerTest::SetUp();
    engine::Input::Reset();
    // This dialog is driven by a key press, whereas the main menu's tests inject a release. The
    // press comes after BeginFrame so that it belongs to the new frame.
    engine_.inputHook = [this] {
      engine::Input::BeginFrame();
      if (pressBack_) engine::Input::PressKey(engine::Key::Escape);
      pressBack_ = false;
    };
    GameObject* root = GameObject::Create("QuitDialog");
    // Delays the dialog's creation step until QuitCanvas is assigned.
    engine::BuildScope build;
    quit = root->AddComponent<WindowManager>();
    quit->QuitCanvas = GameObject::Create("Canvas", root)->AddComponent<engine::CanvasGroup>();
  }
  void TearDown() override {
    // Taken out first because the hook captures this fixture.
    engine_.inputHook = nullptr;
    engine::Input::Reset();
    SceneControllerTest::TearDown();
  }

  void pressBack() {
    pressBack_ = true;
    step();
  }
  // The three values have to agree: a transparent dialog that still blocked raycasts would swallow
  // clicks meant for the table.
  void expectDialog(bool shown) const {
    EXPECT_EQ(quit->QuitCanvas->alpha, shown ? 1.0f : 0.0f);
    EXPECT_EQ(quit->QuitCanvas->interactable, shown);
    EXPECT_EQ(quit->QuitCanvas->blocksRaycasts, shown);
  }

  WindowManager* quit = nullptr;

 private:
  bool pressBack_ = false;
};

TEST_F(QuitDialogTest, TheBackKeyOpensTheDialogAndStopsGameTimeUntilNo) {
  expectDialog(false);
  auto* timer = GameObject::Create("Timer")->AddComponent<GameTimer>();
  timer->startWait(1);
  step(0.5);
  pressBack();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  expectDialog(true);
  // Read after the press frame, from which on game time must not move at all.
  const double frozenAt = engine::Time::time();
  // Five seconds of frames, far more than the timer's remaining half second, so a wait on real
  // time would fire here.
  for (int i = 0; i < 10; ++i) step(0.5);
  EXPECT_FALSE(timer->fired) << "a game-time wait stands still while the dialog is open";
  EXPECT_EQ(engine::Time::time(), frozenAt);

  quit->DoConfirmQuitNo();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  expectDialog(false);
  step(0.4);  // 0.92 s of game time
  EXPECT_FALSE(timer->fired);
  // Game time passes 1 s here: 0.5 s before the press, a short press frame, then 0.4 and 0.1 s
  // after the answer.
  step(0.1);
  EXPECT_TRUE(timer->fired) << "the wait goes on from where it stopped";
}

TEST_F(QuitDialogTest, YesRestoresTimeAndReturnsToTheMainMenu) {
  pressBack();
  expectDialog(true);
  // Time has to run again before the change: the controller waits under its overlay on game time,
  // and with the scale at 0 the overlay would never come down.
  quit->DoConfirmQuitYes();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(overlayShown()) << "through the controller's overlay";
  ASSERT_TRUE(untilOverlayHidden()) << "the change runs on game time";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
}

// ---- the start-up scene

// Answers every request with a fixed response at once, or never.
class FakeHttp : public engine::HttpBackend {
 public:
  explicit FakeHttp(engine::HttpResponse response, bool answers = true)
      : response_(std::move(response)), answers_(answers) {}
  // Calls back before send returns, so the caller sees the answer within its own request. With
  // answers_ false the callback is dropped and the request stays open for good.
  void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override {
    urls.push_back(request.url);
    if (answers_) done(response_);
  }
  std::vector<std::string> urls;

 private:
  engine::HttpResponse response_;
  bool answers_;
};

class StartUpTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Runs whatever is still queued, so that it cannot act in the middle of this test.
    engine::MainThreadDispatcher::RunPending();
    engine::Settings::SetString(Loading::kProbeUrlKey, "https://probe.invalid/");
    RegisterLoadingScene();
    // Counts how often the menu is built, which reveals a second load even if the active scene's
    // name stays the same.
    engine::SceneManager::Register(SceneController::MAINMENU, [this] { ++menuBuilds; });
  }
  void TearDown() override {
    engine::Http::SetBackend(nullptr);
    // Queued work runs while the fixture still exists and before the connectivity result is reset,
    // so a late probe answer cannot overwrite that reset.
    engine::MainThreadDispatcher::RunPending();
    Admanager::noteInternetAvailable(false);
    // The counting builder captures this fixture and the registration outlives it, so an empty
    // builder replaces it.
    engine::SceneManager::Register(SceneController::MAINMENU, [] {});
    ShellTest::TearDown();
  }

  // Loads the start-up scene and runs its first frame.
  Loading* start(std::shared_ptr<FakeHttp> http) {
    // Set before the scene loads, because probes already go out while it is being created.
    engine::Http::SetBackend(http);
    engine::SceneManager::LoadScene(kLoadingSceneName);
    // The load is only pending until a frame runs. This step builds the scene and moves the bar
    // once, which is why callers count from frame 1.
    step(kFrame);
    return GameObject::FindObjectOfType<Loading>();
  }

  static constexpr double kFrame = 1.0 / 60;
  int menuBuilds = 0;
};

TEST_F(StartUpTest, TheProbeChoosesTheToastAndTheMenuOpensFiveSecondsAfterTheBarPassesSevenTenths) {
  engine::HttpResponse offline;
  offline.error = "Could not resolve host";
  engine::HttpResponse online;
  online.status = 200;
  const char* kOffline = "Toast: Check Your Internet Connection!";
  const char* kWelcome = "Toast: Welcome to Lantern Rook!";
  struct Case {
    const char* name;
    std::shared_ptr<FakeHttp> http;
    const char* toast;  // none: the probe never finishes
    bool online;
  };
  const Case cases[] = {{"offline", std::make_shared<FakeHttp>(offline), kOffline, false},
                        {"online", std::make_shared<FakeHttp>(online), kWelcome, true},
                        {"no answer", std::make_shared<FakeHttp>(online, false), nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // The cases share one fixture, so the counter and the connectivity result are set back by hand
    // for each.
    menuBuilds = 0;
    Admanager::noteInternetAvailable(false);
    Loading* loading = start(c.http);
    ASSERT_NE(loading, nullptr);
    auto* slider = loading->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    // The bar starts somewhere from 0.1 to 0.3, and the frame run by start() has already added one
    // step of 0.005.
    EXPECT_GE(slider->value(), 0.1f + 0.005f);
    EXPECT_LE(slider->value(), 0.3f + 0.005f);

    int frames = 1;
    float before = slider->value();
    // From the lowest start, 0.1, the bar needs about 120 frames of 0.005 to reach 0.7, so 200 is
    // a generous bound that still ends a stuck run.
    while (!loading->done && frames < 200) {
      before = slider->value();
      step(kFrame);
      ++frames;
    }
    ASSERT_TRUE(loading->done);
    // With the check after it, this pins done to the very frame that crosses 0.7: the frame before
    // was not past it.
    EXPECT_LE(before, 0.7f);
    EXPECT_GT(slider->value(), 0.7f) << "started in the frame the bar passed 0.7";
    EXPECT_NEAR(slider->value() - before, 0.005f, 1e-5f);

    // 299 frames of 1/60 s are about 4.98 s, just short of the 5 s delay. The two steps after the
    // checks leave room for one frame to ask for the load and one to carry it out.
    for (int i = 0; i < 299; ++i) step(kFrame);
    EXPECT_FALSE(engine::SceneManager::loadPending()) << "not before 5 s";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kLoadingSceneName);
    step(kFrame);
    step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
    EXPECT_EQ(menuBuilds, 1);

    // The start-up screen's probe and the ad manager's (on creation and on
    // its first frame) all ask the stored address.
    ASSERT_FALSE(c.http->urls.empty());
    for (const std::string& u : c.http->urls)
      EXPECT_EQ(u, "https://probe.invalid/") << "the stored probe address";
    // Compares pointers, which works because the cases store these same two pointers. The null of
    // "no answer" equals neither, so neither toast may appear.
    EXPECT_EQ(log.contains(kOffline), c.toast == kOffline);
    EXPECT_EQ(log.contains(kWelcome), c.toast == kWelcome);
    // A probe that never answers leaves the held result as it was.
    if (c.toast) {
      EXPECT_EQ(Admanager::isInternetAvailabel(), c.online);
    }
  }
}

TEST_F(StartUpTest, TheMoveToTheMenuHappensOnce) {
  engine::HttpResponse online;
  online.status = 200;
  Loading* loading = start(std::make_shared<FakeHttp>(online));
  ASSERT_NE(loading, nullptr);
  // The bar outlives the change here, and stays past 0.7 every frame after.
  engine::SceneManager::DontDestroyOnLoad(GameObject::Find("Canvas"));
  // 900 frames are 15 s. The bar passes 0.7 within about 2 s and the menu opens about 5 s later,
  // which leaves roughly 8 s in which a repeated move would build the menu again.
  for (int i = 0; i < 60 * 15; ++i) step(kFrame);
  // The component can still be read after the change because its canvas was kept across the load.
  EXPECT_TRUE(loading->done);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::MAINMENU);
  EXPECT_EQ(menuBuilds, 1);
}

}  // namespace
