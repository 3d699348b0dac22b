// The table at the expert level and the player's hint, in the real game
// scene: what a seat is shown of the table, the expert seats' turns (at once
// headless, through the worker in the window), an answer that comes after
// the table has gone, and the hint's mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bots/Bot.h"
#include "engine/BackgroundWork.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "shell/TableChoice.h"
#include "support/HumanPlay.h"
#include "support/KeyPress.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/ExpertHint.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/TableLinks.h"
#include "table/TableSight.h"

namespace {

using engine::GameObject;

class ExpertTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    UserPrefs::Coins = 10000;
    UserPrefs::ForcedCard = 0;
    Dealer::deckCount = 2;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 1;
    BoardManager::gameMode = Enums::GameMode::Hide;
    BoardManager::betAmount = 500;
    TableChoice::botLevel = Enums::BotLevel::Expert;
    engine::Random::seed(33);
    RegisterGameScene();
    engine::SceneManager::Register("Empty", [] {});
  }
  void TearDown() override {
    engine::BackgroundWork::Stop();
    while (engine::MainThreadDispatcher::HasPending()) engine::MainThreadDispatcher::RunPending();
    TableChoice::botLevel = Enums::BotLevel::Classic;
    engine::Settings::SetStore(previous_);
  }

  // Steps (the human playing its first playable card) until `done` holds.
  template <class Done>
  bool playUntil(Done done, int frames = 30 * 900, bool human = true) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (human) testsupport::PlayFirstClickableCard();
      engine_.frame(1.0 / 30);
    }
    return done();
  }
  static Bot* botOf(int seat) {
    return dynamic_cast<Bot*>(tablelinks::seatOf(BoardManager::instance->Players, seat, "test"));
  }
  static std::vector<const CardValue*> handOf(const Bot* bot) {
    std::vector<const CardValue*> hand;
    for (const auto& list : bot->handCards)
      for (const Card* c : list) hand.push_back(c->CV);
    return hand;
  }
  static bots::ExpertView sightOf(const Bot* bot) {
    const std::vector<const CardValue*> hand = handOf(bot);
    const CardValue* hidden = bot->hiddenCard ? bot->hiddenCard->GetComponent<Card>()->CV : nullptr;
    return tablesight::Of(bot->playerId, std::span<const CardValue* const>(hand.data(), hand.size()), hidden);
  }
  // Everything a view holds, as text, to compare two views.
  static std::string textOf(const bots::ExpertView& v) {
    std::string t;
    const auto add = [&t](int x) { t += std::to_string(x) + ","; };
    for (int x : {v.seat, v.N, v.deckCount, int(v.hasJoker), int(v.mode), v.dealer, int(v.hasOwnHidden),
                  v.ownHidden.Suit, v.ownHidden.Rank, v.handsPlayed, v.Hakam, v.hakamSeat, v.hakamTrick,
                  v.hideCardPlayer, int(v.hiddenShown), v.shownHidden.Suit, v.shownHidden.Rank, v.leader,
                  int(v.classicSeats)})
      add(x);
    t += "|hand ";
    for (const CardValue& c : v.hand) add(c.Suit * 100 + c.Rank);
    t += "|plays ";
    for (const bots::ExpertPlay& p : v.plays) add(p.seat * 10000 + p.suit * 100 + p.rank);
    t += "|seats ";
    for (std::size_t s = 0; s < 8; ++s) add(v.voids[s] * 10 + v.askedSuit[s]);
    for (int x : {v.tricks[0], v.tricks[1], v.tens[0], v.tens[1]}) add(x);
    return t;
  }

  engine::Engine engine_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

// Every card value held by the other seats, the human and the hidden card
// included, is dealt round among them again (each keeps its number of
// cards): the seat's sight and the expert's answer stay the same.
TEST_F(ExpertTableTest, ASeatSeesTheSameTableWhateverTheOtherSeatsHold) {
  engine::SceneManager::LoadScene("Game");
  int checked = 0;
  for (int round = 0; round < 4; ++round) {
    // A computer seat about to choose, some tricks in, the hidden card still hidden or not.
    ASSERT_TRUE(playUntil([round] {
      const BoardManager* b = BoardManager::instance;
      return b && b->handsPlayed >= 1 + 3 * round && b->currentTurn >= 1 &&
             b->currentTurn < int(b->Players.size()) && !b->currentTrick.empty() &&
             b->currentTrick.size() < b->Players.size() && !botOf(b->currentTurn)->isPlayed;
    }));
    BoardManager* board = BoardManager::instance;
    const Bot* looking = botOf(board->currentTurn);
    ASSERT_NE(looking, nullptr);
    const bots::ExpertView before = sightOf(looking);
    EXPECT_EQ(before.hand.size(), handOf(looking).size());
    EXPECT_EQ(before.plays.size(),
              std::size_t(board->handsPlayed) * board->Players.size() + board->currentTrick.size());

    // The values the other seats hold, and the places that hold them.
    std::vector<CardValue*> places;
    for (int seat = 1; seat <= int(board->Players.size()); ++seat) {
      if (seat == looking->playerId) continue;
      TableSeat* other = tablelinks::seatOf(board->Players, seat, "test");
      if (seat == int(board->Players.size())) {
        for (Card* c : Player::instance->handCards) places.push_back(c->CV);
      } else {
        for (const auto& list : botOf(seat)->handCards)
          for (Card* c : list) places.push_back(c->CV);
      }
      if (other && other->hiddenCard) places.push_back(other->hiddenCard->GetComponent<Card>()->CV);
    }
    ASSERT_GT(places.size(), 4u);
    std::vector<CardValue> values;
    for (const CardValue* v : places) values.push_back(*v);
    std::rotate(values.begin(), values.begin() + 3, values.end());
    for (std::size_t i = 0; i < places.size(); ++i) *places[i] = values[i];

    const bots::ExpertView after = sightOf(looking);
    EXPECT_EQ(textOf(after), textOf(before)) << "round " << round;
    const bots::ExpertDecision a = expertadvice::Think(before, expertadvice::Question::Play);
    const bots::ExpertDecision b = expertadvice::Think(after, expertadvice::Question::Play);
    EXPECT_TRUE(a.hasCard || a.openHiddenCard) << textOf(before);
    EXPECT_EQ(a.card, b.card);
    EXPECT_EQ(a.reason, b.reason);
    ++checked;
    // Put the deal back as it was, so that it plays on by its rules.
    std::rotate(values.rbegin(), values.rbegin() + 3, values.rend());
    for (std::size_t i = 0; i < places.size(); ++i) *places[i] = values[i];
  }
  EXPECT_EQ(checked, 4);
}

// Headless the expert seats choose at once: a deal ends, and the same seed
// plays it the same way.
TEST_F(ExpertTableTest, ExpertSeatsPlayWholeDealsTheSameWayForASeed) {
  std::vector<std::vector<int>> runs;
  for (int run = 0; run < 2; ++run) {
    engine::Random::seed(77);
    Dealer::dealerPlyayerId = 1;
    engine::SceneManager::LoadScene("Game");
    ASSERT_TRUE(playUntil([] { return ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0; }));
    std::vector<int> trace;
    for (const Move& m : BoardManager::instance->playedTricks) trace.push_back(m.CV->Suit * 100 + m.CV->Rank);
    EXPECT_EQ(trace.size(), 13u * BoardManager::instance->Players.size());
    runs.push_back(trace);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// In the window the question goes to the worker and its answer comes back
// through the dispatcher: the seat waits for it. A table torn down while the
// expert thinks drops the late answer.
TEST_F(ExpertTableTest, TheWorkersAnswerIsPlayedAndALateOneAfterTheTableIsGoneIsDropped) {
  engine::BackgroundWork::Start();
  engine::SceneManager::LoadScene("Game");
  // Frames of 1/30 s of game time until `done`, for up to four minutes of
  // real time: the worker's answers take real time, which a busy machine or a
  // sanitized build stretches many times over.
  const auto realFrames = [this](auto done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (std::chrono::steady_clock::now() < until) {
      if (done()) return true;
      testsupport::PlayFirstClickableCard();
      engine_.frame(1.0 / 30);
      if (engine::MainThreadDispatcher::HasPending()) continue;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  };
  ASSERT_TRUE(realFrames([] { return BoardManager::instance && BoardManager::instance->handsPlayed >= 2; }))
      << "the expert seats' answers came back from the worker";

  // Hold the worker, let a seat ask, then leave the table.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  engine::BackgroundWork::Run([released] {
    released.wait();
    return engine::BackgroundWork::Handover{};
  });
  ASSERT_TRUE(playUntil([] {
    const BoardManager* b = BoardManager::instance;
    const Bot* bot =
        b && b->currentTurn >= 1 && b->currentTurn < int(b->Players.size()) ? botOf(b->currentTurn) : nullptr;
    return bot && bot->pendingAsk() && !bot->pendingAsk()->ready();
  }));
  engine::SceneManager::LoadScene("Empty");
  engine_.frame(1.0 / 30);
  engine_.frame(1.0 / 30);
  EXPECT_EQ(BoardManager::instance, nullptr) << "the table is gone";
  release.set_value();
  for (int i = 0; i < 5000 && !engine::MainThreadDispatcher::HasPending(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(engine::MainThreadDispatcher::HasPending()) << "the late answer came";
  engine_.frame(1.0 / 30);  // runs it: nothing is left to take it
  EXPECT_FALSE(engine::MainThreadDispatcher::HasPending());
}

// The hint at a classic table: greyed until the player's turn, then (button
// or H) it marks a card the player may click, with its line; the mark goes
// with the turn.
TEST_F(ExpertTableTest, TheHintMarksACardThePlayerMayPlayOnlyAtThePlayersTurn) {
  TableChoice::botLevel = Enums::BotLevel::Classic;
  engine::SceneManager::LoadScene("Game");
  ExpertHint* hint = nullptr;
  ASSERT_TRUE(playUntil(
      [&hint] {
        hint = GameObject::FindObjectOfType<ExpertHint>();
        return hint && BoardManager::instance && BoardManager::instance->handsPlayed >= 1 &&
               !Player::instance->acting();
      },
      30 * 900, true));
  engine_.frame(1.0 / 30);
  ASSERT_NE(hint->button, nullptr);
  EXPECT_FALSE(hint->button->interactable) << "not the player's turn";
  hint->button->Click();
  EXPECT_EQ(hint->marked(), nullptr);

  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(
        playUntil([] { return Player::instance->acting() && !Player::instance->isPlayed; }, 30 * 300, false));
    engine_.frame(1.0 / 30);
    EXPECT_TRUE(hint->button->interactable);
    if (turn % 2 == 0)
      hint->button->Click();
    else
      testsupport::PressKey(engine_, engine::Key::H);
    engine_.frame(1.0 / 30);
    Card* marked = hint->marked();
    ASSERT_NE(marked, nullptr) << "turn " << turn;
    EXPECT_TRUE(marked->clickable());
    EXPECT_NE(std::find(Player::instance->handCards.begin(), Player::instance->handCards.end(), marked),
              Player::instance->handCards.end());
    ASSERT_TRUE(hint->reasonPlate && hint->reasonText);
    EXPECT_TRUE(hint->reasonPlate->activeSelf());
    EXPECT_FALSE(hint->reasonText->text.empty());
    EXPECT_TRUE(hint->marker->activeSelf());
    marked->OnCardClick();
    engine_.frame(1.0 / 30);
    EXPECT_EQ(hint->marked(), nullptr) << "the mark goes with the turn";
    EXPECT_FALSE(hint->reasonPlate->activeSelf());
    EXPECT_FALSE(hint->button->interactable);
  }
}

}  // namespace
