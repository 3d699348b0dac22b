// A turn whose only playable card is known plays it by itself after a short
// beat, when the setting is on (the default); otherwise the turn waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"

namespace {

class ForcedCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    UserPrefs::Coins = 10000;
    Dealer::deckCount = 2;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 1;  // seat 2 deals, the human follows in the first trick
    BoardManager::gameMode = Enums::GameMode::Katte;
    BoardManager::betAmount = 500;
    engine::Random::seed(21);
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }

  void start() {
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
  }
  // Steps until the human may play (the turn starts in the last frame).
  bool untilHumansTurn() {
    for (int i = 0; i < 6000; ++i) {
      engine_.frame(1.0 / 30);
      Player* p = Player::instance;
      if (p && p->isMyTurn() && !p->isPlayed && !p->hideCard) return true;
    }
    return false;
  }
  // Leaves the first `playable` cards of the hand playable, greys the rest.
  static void leavePlayable(size_t playable) {
    std::vector<Card*>& hand = Player::instance->handCards;
    for (size_t i = 0; i < hand.size(); ++i) hand[i]->setPlayable(i < playable);
  }
  void run(double seconds) {
    // Long, uneven frames.
    for (double t = 0; t < seconds; t += 0.15) engine_.frame(0.15);
  }

  engine::Engine engine_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(ForcedCardTest, TheOnlyPlayableCardGoesAfterTheBeat) {
  start();
  ASSERT_TRUE(untilHumansTurn());
  leavePlayable(1);
  Card* only = Player::instance->handCards[0];
  const size_t before = Player::instance->handCards.size();
  run(Player::kForcedCardBeat / 2);
  EXPECT_FALSE(Player::instance->isPlayed) << "the player sees the card first";
  run(Player::kForcedCardBeat);
  EXPECT_TRUE(Player::instance->isPlayed);
  EXPECT_EQ(Player::instance->handCards.size(), before - 1);
  EXPECT_EQ(std::count(Player::instance->handCards.begin(), Player::instance->handCards.end(), only), 0);
}

TEST_F(ForcedCardTest, TheTurnWaitsWithTheSettingOffOrAChoiceLeft) {
  struct Case {
    int forcedCard;
    size_t playable;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}}) {
    UserPrefs::ForcedCard = c.forcedCard;
    start();
    ASSERT_TRUE(untilHumansTurn());
    leavePlayable(c.playable);
    run(5);
    EXPECT_FALSE(Player::instance->isPlayed)
        << "setting " << c.forcedCard << ", " << c.playable << " playable";
  }
}

}  // namespace
