// The human's hand at the real table as the renderer draws it: cards that may
// not be played are greyed and opaque, the playable ones stand raised with a
// "Your turn" label, the card under the pointer or chosen by the keys rises
// higher, and the in-game menu and the quit prompt shade the hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "TableSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/DesktopHost.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/UiLayout.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/HandKeyboard.h"
#include "table/HandLook.h"
#include "table/Player.h"

namespace {

using engine::GameObject;
using platform::sdl::DrawItem;

const platform::sdl::Letterbox kBox = platform::sdl::Letterbox::Fit(1280, 720);

// Seat 2 deals and leads: the human follows, and has greyed cards on some turn.
void setUpTable() {
  sdltest::PrepareFollowingTable();
  RegisterGameScene();
  engine::SceneManager::LoadScene("Game");
}

bool humanToAct() {
  const Player* p = Player::instance;
  return p && p->isMyTurn() && !p->isPlayed && !p->hideCard;
}

bool hasGreyedAndPlayable() {
  bool greyed = false, playable = false;
  for (const Card* c : Player::instance->handCards) (c->clickable() ? playable : greyed) = true;
  return greyed && playable;
}

// Steps until the human is to act with some cards greyed, playing the first
// playable card on the turns before.
bool untilGreyedTurn(const std::function<void()>& step) {
  for (int i = 0; i < 20000; ++i) {
    step();
    if (!humanToAct()) continue;
    if (hasGreyedAndPlayable()) return true;
    for (Card* c : Player::instance->handCards)
      if (c->clickable()) {
        c->OnCardClick();
        break;
      }
  }
  return false;
}

const DrawItem* itemOf(const std::vector<DrawItem>& items, const GameObject* g) {
  for (const auto& it : items)
    if (it.source == g) return &it;
  return nullptr;
}

class HandLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    engine::Input::Reset();
    setUpTable();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Settings::SetStore(previous_);
  }

  // One frame, with the layout the window applies after it.
  void frame(std::function<void()> input = nullptr) {
    engine_.inputHook = [input] {
      engine::Input::BeginFrame();
      if (input) input();
    };
    engine_.frame(1.0 / 30);
    engine_.inputHook = nullptr;
    platform::sdl::ApplyLayout();
  }
  void press(engine::Key key) {
    frame([key] { engine::Input::PressKey(key); });
    frame([key] { engine::Input::ReleaseKey(key); });
  }
  HandLook* look() { return Player::instance->gameObject()->GetComponent<HandLook>(); }
  bool reachGreyedTurn() {
    const bool ok = untilGreyedTurn([this] { frame(); });
    frame();
    return ok;
  }

  engine::Engine engine_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(HandLookTest, GreyedCardsAreOpaqueAndThePlayableOnesStandRaised) {
  ASSERT_TRUE(reachGreyedTurn());
  const auto items = platform::sdl::CollectDrawItems(kBox, {});
  const float grey = Card::kLockedColour.r;
  for (const Card* c : Player::instance->handCards) {
    const DrawItem* it = itemOf(items, c->gameObject());
    ASSERT_NE(it, nullptr);
    EXPECT_FLOAT_EQ(it->color.a, 1) << "nothing shows through a hand card";
    const float want = c->clickable() ? 1.0f : grey;
    EXPECT_FLOAT_EQ(it->color.r, want);
    EXPECT_FLOAT_EQ(it->color.g, want);
    EXPECT_FLOAT_EQ(it->color.b, want);
    EXPECT_EQ(look()->liftOf(c), c->clickable() ? HandLook::kPlayableLift : 0.0f);
  }
  EXPECT_TRUE(look()->turnLabel->activeInHierarchy());

  // Once the card is played the turn cue goes and the hand settles.
  Card* played = nullptr;
  for (Card* c : Player::instance->handCards)
    if (c->clickable()) played = c;
  const float restY = played->gameObject()->localPosition.y - HandLook::kPlayableLift;
  played->OnCardClick();
  frame();
  EXPECT_FALSE(look()->turnLabel->activeInHierarchy());
  for (const Card* c : Player::instance->handCards) {
    EXPECT_EQ(look()->liftOf(c), 0);
    EXPECT_FLOAT_EQ(c->gameObject()->localPosition.y, restY);
  }
}

TEST_F(HandLookTest, TheCardUnderThePointerOrChosenByTheKeysRisesHigher) {
  ASSERT_TRUE(reachGreyedTurn());
  const float high = HandLook::kPlayableLift + HandLook::kPointedLift;
  std::vector<Card*> playable, greyed;
  for (Card* c : Player::instance->handCards) (c->clickable() ? playable : greyed).push_back(c);

  // The pointer over the visible left part of a card, which stays under the
  // pointer once raised.
  const auto pointAt = [this](Card* c) {
    const engine::Vec3 at = c->gameObject()->worldPointOfRect({0.2f, 0.3f});
    frame([at] { engine::Input::MovePointer({at.x, at.y}); });
    frame();
  };
  pointAt(playable.front());
  EXPECT_EQ(look()->pointed(), playable.front());
  EXPECT_EQ(look()->liftOf(playable.front()), high);
  // A finger lifted from the card leaves it at the playable height.
  frame([] { engine::Input::LiftPointer(); });
  EXPECT_EQ(look()->pointed(), nullptr) << "a lifted finger rests on no card";
  EXPECT_EQ(look()->liftOf(playable.front()), HandLook::kPlayableLift);
  pointAt(playable.front());
  EXPECT_EQ(look()->pointed(), playable.front()) << "the pointer that moves again is back";
  pointAt(greyed.front());
  EXPECT_EQ(look()->pointed(), nullptr) << "a greyed card does not rise";
  EXPECT_EQ(look()->liftOf(greyed.front()), 0);
  EXPECT_EQ(look()->liftOf(playable.front()), HandLook::kPlayableLift);

  // The keys: the chosen card rises and its halo is drawn behind the hand.
  press(engine::Key::Right);
  auto* keys = Player::instance->gameObject()->GetComponent<HandKeyboard>();
  Card* chosen = keys->focused();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(look()->liftOf(chosen), high);
  const auto items = platform::sdl::CollectDrawItems(kBox, {});
  const DrawItem* halo = itemOf(items, keys->marker);
  const DrawItem* card = itemOf(items, chosen->gameObject());
  ASSERT_NE(halo, nullptr);
  ASSERT_NE(card, nullptr);
  EXPECT_LT(halo - items.data(), card - items.data()) << "the halo lies behind the cards";
  EXPECT_NEAR(halo->cx, card->cx, 1);
  EXPECT_NEAR(halo->cy, card->cy, 1);
  EXPECT_GT(halo->w, card->w);
}

TEST_F(HandLookTest, TheMenuAndTheQuitPromptShadeTheHand) {
  ASSERT_TRUE(reachGreyedTurn());
  struct Cover {
    const char* name;
    std::function<void()> open, close;
  };
  const auto click = [](const char* path) {
    GameObject* g = GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path;
    g->GetComponent<engine::Button>()->Click();
  };
  const Cover covers[] = {
      {"in-game menu", [&] { click("Canvas/SettingsButton"); }, [&] { click("Canvas/SettingsButton"); }},
      {"quit prompt", [&] { press(engine::Key::Escape); }, [&] { click("Canvas/QuitPopup/Panel/NoButton"); }},
  };
  auto* keys = Player::instance->gameObject()->GetComponent<HandKeyboard>();
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.name);
    cover.open();
    frame();
    press(engine::Key::Right);
    EXPECT_EQ(keys->focused(), nullptr) << "the keys choose nothing under it";
    const auto items = platform::sdl::CollectDrawItems(kBox, {});
    for (const Card* c : Player::instance->handCards) {
      const DrawItem* it = itemOf(items, c->gameObject());
      ASSERT_NE(it, nullptr);
      EXPECT_LE(it->color.r, Card::kShade + 1e-4f);
      EXPECT_FLOAT_EQ(it->color.a, 1);
      EXPECT_EQ(look()->liftOf(c), 0);
    }
    cover.close();
    frame();
    ASSERT_TRUE(humanToAct());
    for (const Card* c : Player::instance->handCards) {
      EXPECT_FALSE(c->shaded());
      EXPECT_EQ(look()->liftOf(c), c->clickable() ? HandLook::kPlayableLift : 0.0f);
    }
    engine::Input::Reset();
  }
}

// Pictures of the player's turn for the documentation (not part of the
// ordinary run):
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*HandScreens*'
class HandScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(HandScreens, DISABLED_WritePlayersTurn) {
  const char* dir = std::getenv("LR_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  const std::string language = GetParam();
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::UserName = std::string("Rohan");
  UserPrefs::Language = language;
  engine::Input::Reset();
  engine::Engine engine;
  platform::sdl::HostOptions options;
  options.audio = false;
  options.window.width = 1280;
  options.window.height = 720;
  options.window.software = true;
  std::string error;
  auto host = platform::sdl::DesktopHost::Create(engine, options, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  setUpTable();
  ASSERT_TRUE(untilGreyedTurn([&] { host->step(1.0 / 30); }));
  for (int i = 0; i < 20; ++i) host->step(1.0 / 30);
  // The arrow keys choose the second playable card.
  for (int i = 0; i < 2; ++i)
    for (bool down : {true, false}) {
      SDL_Event e = sdltest::KeyEvent(down, SDLK_RIGHT);
      e.key.windowID = host->window().id();
      SDL_PushEvent(&e);
      host->step(1.0 / 30);
    }
  for (int i = 0; i < 3; ++i) host->step(1.0 / 30, true);
  std::string file = "players-turn";
  if (language != "English") file += "-" + std::string(language == "Hindi" ? "hindi" : "gujarati");
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + file + ".png", &error)) << error;
  host.reset();
  engine::Settings::SetStore(previous);
}

INSTANTIATE_TEST_SUITE_P(Languages, HandScreens, ::testing::Values("English", "Hindi", "Gujarati"));

}  // namespace
