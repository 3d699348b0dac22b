// The table in a real window: a click on a playable card plays it, a click on
// a greyed card does nothing. Mouse events go through SDL like a player's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "SdlTestSupport.h"
#include "TableSupport.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "platform/sdl/DesktopHost.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/HandLook.h"
#include "table/Player.h"

namespace {

using platform::sdl::DesktopHost;

class TableClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With neither an X11 nor a Wayland display, SDL gets its dummy video driver, which needs no
    // screen. The last argument, 0, keeps a driver the environment has already chosen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    // Comes after the store is swapped, so that the coins it sets do not reach the previous store.
    sdltest::PrepareFollowingTable();
    platform::sdl::HostOptions options;
    options.audio = false;
    options.settleSeconds = 0;
    std::string error;
    host_ = DesktopHost::Create(engine_, options, &error);
    // A failed host leaves host_ null and no scene loaded, so each test checks host_ first and
    // skips.
    if (!host_) return;
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }

  bool humanMayAct() const {
    Player* p = Player::instance;
    return p && p->isMyTurn() && !p->isPlayed && !p->hideCard;
  }
  bool untilHumanMayAct() {
    // Gives up after 6000 steps, which is 200 simulated seconds.
    for (int i = 0; i < 6000 && !humanMayAct(); ++i) host_->step(1.0 / 30);
    host_->step(1.0 / 30, true);  // one drawn frame: the hand is laid out
    // Asked again because the drawn frame also moves the game on.
    return humanMayAct();
  }
  // Clicks the visible strip of a card (neighbours in the fan overlap its right side).
  void click(Card* card) {
    // A point 18% across the card and halfway up, turned from world units into a window pixel
    // through the letterbox, as SDL reports mouse positions in pixels.
    const engine::Vec3 at = card->gameObject()->worldPointOfRect({0.18f, 0.5f});
    const engine::Vec2 pixel = host_->window().windowLetterbox().toPixel({at.x, at.y});
    // Press and release are both queued before the single step, so one frame handles the whole
    // click.
    for (bool down : {true, false}) {
      SDL_Event e = sdltest::MouseButton(down, pixel);
      // The helper leaves the window id at 0; the event has to name the host's window.
      e.button.windowID = host_->window().id();
      SDL_PushEvent(&e);
    }
    host_->step(1.0 / 30);
  }

  engine::Engine engine_;
  std::unique_ptr<DesktopHost> host_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

// Plays turn after turn until one offers both a playable and a greyed card. The greyed card is
// clicked first, so the playable card's success afterwards also shows that the turn was still
// open.
TEST_F(TableClickTest, PlayableCardIsPlayedByAClickAndAGreyedOneIsNot) {
  if (!host_) GTEST_SKIP() << "no display for the desktop host";
  bool greyedTried = false;
  for (int turn = 0; turn < 13 && !greyedTried; ++turn) {
    ASSERT_TRUE(untilHumanMayAct()) << "turn " << turn;
    Player* p = Player::instance;
    Card* legal = nullptr;
    Card* greyed = nullptr;
    for (Card* c : p->handCards) {
      if (c->clickable() && !legal) legal = c;
      if (!c->clickable() && !greyed) greyed = c;
    }
    ASSERT_NE(legal, nullptr);
    const size_t before = p->handCards.size();
    if (greyed) {
      click(greyed);
      EXPECT_EQ(p->handCards.size(), before) << "a greyed card is not played";
      EXPECT_FALSE(p->isPlayed);
      greyedTried = true;
    }
    // Copied before the click, so the comparison below does not depend on the card object once it
    // has been played.
    const CardValue played = *legal->CV;
    click(legal);
    ASSERT_EQ(p->handCards.size(), before - 1) << "the playable card is played";
    EXPECT_EQ(*BoardManager::instance->currentTrick.back().CV, played);
  }
  // Without this check, a deal that never greyed a card would pass with half of the test not run.
  EXPECT_TRUE(greyedTried) << "no turn of the deal had a greyed card";
}

// The mouse over a playable card raises it above the other playable ones.
TEST_F(TableClickTest, TheCardUnderTheMouseRises) {
  if (!host_) GTEST_SKIP() << "no display for the desktop host";
  ASSERT_TRUE(untilHumanMayAct());
  Card* card = nullptr;
  // There is no break, so the last clickable card of the hand is taken.
  for (Card* c : Player::instance->handCards)
    if (c->clickable()) card = c;
  ASSERT_NE(card, nullptr);
  const engine::Vec3 at = card->gameObject()->worldPointOfRect({0.18f, 0.5f});
  SDL_Event e = sdltest::MouseMove(host_->window().windowLetterbox().toPixel({at.x, at.y}));
  e.motion.windowID = host_->window().id();
  SDL_PushEvent(&e);
  host_->step(1.0 / 30);
  const HandLook* look = Player::instance->gameObject()->GetComponent<HandLook>();
  EXPECT_EQ(look->pointed(), card);
  // The two lifts add up: one for being playable, one for being under the mouse.
  EXPECT_EQ(look->liftOf(card), HandLook::kPlayableLift + HandLook::kPointedLift);
}

}  // namespace
