// The large hand cards in a real window: about 1.3 times the normal size,
// all thirteen inside the window, each showing its own corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "TableSupport.h"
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
#include "table/Player.h"

namespace {

using platform::sdl::DesktopHost;

// The hand's thirteen cards at the human's first turn, laid out in a drawn frame.
struct Hand {
  engine::Vec2 size;
  // The bounds start inverted and far out, so the first card measured replaces each of them; with
  // no cards they keep these values, which is why callers look at the card count first.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float narrowestStep = 1e9f;  // the least distance between neighbouring cards' left edges
  size_t cards = 0;
};

// Plays headlong to the human's first turn with the chosen card size and measures the hand in
// canvas units. When the host can't be created, the hand comes back with zero cards, and the
// caller takes that as a reason to skip.
Hand firstHand(bool large) {
  engine::Engine engine;
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  sdltest::PrepareFollowingTable();
  UserPrefs::LargeCards = large ? 1 : 0;
  platform::sdl::HostOptions options;
  options.audio = false;
  options.settleSeconds = 0;
  std::string error;
  Hand hand;
  if (auto host = DesktopHost::Create(engine, options, &error)) {
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    auto acting = [] {
      Player* p = Player::instance;
      return p && p->isMyTurn() && !p->isPlayed && !p->hideCard;
    };
    // Bounded at 6000 steps of 1/30 s, 200 seconds of table time, so a deal that never reaches the
    // human ends the wait instead of hanging the test.
    for (int i = 0; i < 6000 && !acting(); ++i) host->step(1.0 / 30);
    host->step(1.0 / 30, true);
    float previousLeft = -1e9f;
    for (Card* c : Player::instance->handCards) {
      const engine::GameObject* g = c->gameObject();
      const engine::Vec3 lo = g->worldPointOfRect({0, 0}), hi = g->worldPointOfRect({1, 1});
      hand.size = g->rectSize();
      hand.left = std::min(hand.left, lo.x);
      hand.right = std::max(hand.right, hi.x);
      hand.bottom = std::min(hand.bottom, lo.y);
      hand.top = std::max(hand.top, hi.y);
      // The first card has no left neighbour, so it only sets previousLeft; thirteen cards give
      // twelve steps.
      if (hand.cards++ > 0) hand.narrowestStep = std::min(hand.narrowestStep, lo.x - previousLeft);
      previousLeft = lo.x;
    }
  }
  // Reached with or without a host, so the in-memory store never outlasts this call.
  engine::Settings::SetStore(previous);
  return hand;
}

TEST(LargeCards, ThirteenLargeCardsFitTheWindowAndEachShowsItsCorner) {
  // The last argument 0 keeps a video driver already chosen in the environment.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  const Hand normal = firstHand(false);
  if (normal.cards == 0) GTEST_SKIP() << "no display for the desktop host";
  const Hand large = firstHand(true);
  ASSERT_EQ(large.cards, 13u);
  EXPECT_NEAR(large.size.x / normal.size.x, 1.3f, 0.01f);
  EXPECT_NEAR(large.size.y / normal.size.y, 1.3f, 0.01f);
  // The canvas is 1920 × 1080 around the origin.
  EXPECT_GE(large.left, -960);
  EXPECT_LE(large.right, 960);
  EXPECT_GE(large.bottom, -540) << "the lower edge stays in the window";
  EXPECT_GE(large.narrowestStep, 45) << "every card's index stays in sight";
}

}  // namespace
