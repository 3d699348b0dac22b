// A computer seat in the real game scene, headless: the turn of a hider whose
// only card is its hidden one, turned over by another seat in the same trick.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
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

// The cards of tricks this test skips: out of the hand as if played.
void playAway(std::vector<Card*>& cards, int keepSuit = -1) {
  std::vector<Card*> kept;
  for (Card* c : cards) {
    if (c->CV->Suit == keepSuit && kept.empty()) {
      kept.push_back(c);
      continue;
    }
    BoardManager::instance->remainingCards.remove(*c->CV);
    engine::GameObject::Destroy(c->gameObject());
  }
  cards = kept;
}

class HiderSeat : public ::testing::Test {
 protected:
  void SetUp() override {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    UserPrefs::Coins = 10000;
    Dealer::deckCount = 1;
    Dealer::hasJoker = false;
    Dealer::dealerPlyayerId = 4;  // rotates to seat 1, which deals and hides
    BoardManager::gameMode = Enums::GameMode::Hide;
    BoardManager::betAmount = 100;
    engine::Random::seed(8);
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
  }
  void TearDown() override { engine::Settings::SetStore(previousStore_); }

  // Steps until `done`, clicking the human's first clickable card when it acts.
  template <class Done>
  bool runUntil(Done done, int maxSteps = 5000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      Player* p = Player::instance;
      if (p && BoardManager::instance && p->isMyTurn() && !p->isPlayed)
        for (Card* c : p->handCards)
          if (c->clickable()) {
            c->OnCardClick();
            break;
          }
      engine_.stepHeadless(1.0 / 30);
    }
    return done();
  }

  static Bot* bot(int seat) {
    return BoardManager::instance->Players[std::size_t(seat - 1)]->GetComponent<Bot>();
  }

  std::shared_ptr<engine::SettingsStore> previousStore_;
  engine::Engine engine_;
};

// Seat 3 leads, the human cannot follow and turns seat 1's hidden card over;
// seat 1 has nothing else and its turn comes while the card is still flying
// back from the stock. It waits for the card and plays it: the trick ends.
TEST_F(HiderSeat, PlaysItsHiddenCardOnceItIsBackWhenAnotherSeatTurnedItOver) {
  ASSERT_TRUE(runUntil([] {
    return BoardManager::instance && BoardManager::instance->Players.size() == 4 &&
           bot(1)->hiddenCard != nullptr;
  }));
  BoardManager* board = BoardManager::instance;
  ASSERT_TRUE(board->currentTrick.empty());
  Bot* hider = bot(1);
  const CardValue* hidden = hider->hiddenCard->GetComponent<Card>()->CV;
  for (auto& list : hider->handCards) playAway(list);
  // Seat 3 keeps one card, of a suit the human then lacks; it leads.
  Bot* leader = bot(3);
  int led = 0;
  for (int s = 1; s <= 4 && led == 0; ++s)
    if (!leader->handCards[std::size_t(s)].empty() && s != hidden->Suit) led = s;
  ASSERT_NE(led, 0);
  for (int s = 0; s <= 4; ++s) playAway(leader->handCards[std::size_t(s)], s == led ? led : -1);
  std::vector<Card*> humanLed, humanRest;
  for (Card* c : Player::instance->handCards) (c->CV->Suit == led ? humanLed : humanRest).push_back(c);
  ASSERT_FALSE(humanRest.empty());
  playAway(humanLed);
  Player::instance->handCards = humanRest;
  board->currentTurn = 3;
  BotHelper::instance->knowledge.firstPid = 3;

  ASSERT_TRUE(runUntil([&] { return board->currentTrick.size() == 4 || board->handsPlayed > 0; }))
      << "the trick stalled with " << board->currentTrick.size() << " cards";
  ASSERT_GE(board->currentTrick.size(), 3u);
  EXPECT_EQ(board->Hakam, hidden->Suit);
  EXPECT_EQ(board->currentTrick[1].playerID, 4);
  EXPECT_EQ(board->currentTrick[2].playerID, 1);
  EXPECT_EQ(board->currentTrick[2].CV, hidden);
  EXPECT_EQ(hider->hiddenCard, nullptr);
}

}  // namespace
