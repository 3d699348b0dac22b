// Keyboard play at the real table: the arrow keys choose among the cards that
// may be played, Enter plays the chosen one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "support/KeyPress.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/HandKeyboard.h"
#include "table/Player.h"

namespace {

// Each test starts with the real game scene freshly loaded under a fixed random seed, so the deal
// repeats from run to run. untilHumansTurn() must succeed before press() is of use, because the
// test needs a moment when the human may play.
class HandKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is swapped before the first preference is written, and the earlier one is kept so
    // that TearDown can put it back.
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    engine::Input::Reset();
    UserPrefs::Coins = 10000;
    Dealer::deckCount = 2;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 3;  // the human (seat 4) deals next and leads the first trick
    BoardManager::gameMode = Enums::GameMode::Katte;
    BoardManager::betAmount = 500;
    engine::Random::seed(11);
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }

  // Steps until the human may play a card; false if that never happens.
  bool untilHumansTurn() {
    // The cap is 4000 frames of 1/30 s, about 133 s of game time, so a stalled deal fails the test
    // instead of hanging it.
    for (int i = 0; i < 4000; ++i) {
      engine_.frame(1.0 / 30);
      Player* p = Player::instance;
      if (p && p->isMyTurn() && !p->isPlayed && !p->hideCard) return true;
    }
    return false;
  }

  void press(engine::Key key) { testsupport::PressKey(engine_, key); }

  engine::Engine engine_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(HandKeyboardTest, ArrowsChooseAPlayableCardAndEnterPlaysIt) {
  ASSERT_TRUE(untilHumansTurn());
  auto* keys = Player::instance->gameObject()->GetComponent<HandKeyboard>();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->focused(), nullptr) << "no highlight until a key is used";
  press(engine::Key::Right);
  press(engine::Key::Right);
  Card* chosen = keys->focused();
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(chosen->clickable()) << "only cards that may be played are chosen";
  EXPECT_TRUE(keys->marker->activeInHierarchy());
  const size_t before = Player::instance->handCards.size();
  // The value is copied before Enter, since the card leaves the hand when it is played and the
  // trick is compared afterwards.
  const CardValue played = *chosen->CV;
  press(engine::Key::Enter);
  EXPECT_EQ(Player::instance->handCards.size(), before - 1);
  // back() on an empty trick would be undefined, so this check has to stop the test first.
  ASSERT_FALSE(BoardManager::instance->currentTrick.empty());
  EXPECT_EQ(*BoardManager::instance->currentTrick.back().CV, played);
  EXPECT_FALSE(keys->marker->activeSelf()) << "the highlight leaves with the card";
}

}  // namespace
