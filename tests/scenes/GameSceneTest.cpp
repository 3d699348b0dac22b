// Whole deals in the real game scene, headless: the human seat is driven by
// clicking one of its clickable cards on each of its turns, and the clock is
// stepped until the score board has decided, with a step bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/PlayerStatistics.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/ScoreBoardPlayer.h"
#include "table/rules/HumanRules.h"
#include "table/rules/ScoreRules.h"

namespace {

struct TableConfig {
  int deckCount = 2;
  bool hasJoker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  int32_t bet = 500;
  uint64_t seed = 1;
  int32_t dealer = 0;  // 0: the high-card draw
};

std::string describe(const TableConfig& c) {
  return std::to_string(c.deckCount) + " packs, " + (c.hasJoker ? "jokers, " : "no jokers, ") +
         (c.mode == Enums::GameMode::Hide ? "hide" : "katte") + ", seed " + std::to_string(c.seed);
}

// The human's cards that a click would play (or hide) now.
std::vector<Card*> clickableCards() {
  std::vector<Card*> cards;
  Player* p = Player::instance;
  if (!p || !p->isMyTurn()) return cards;
  if (p->isPlayed && !p->hideCard) return cards;
  for (Card* c : p->handCards)
    if (c->clickable()) cards.push_back(c);
  return cards;
}

class GameTable {
 public:
  explicit GameTable(const TableConfig& config) {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    UserPrefs::Coins = 10000;
    Dealer::deckCount = config.deckCount;
    Dealer::hasJoker = config.hasJoker;
    Dealer::dealerPlyayerId = config.dealer;
    BoardManager::gameMode = config.mode;
    BoardManager::betAmount = config.bet;
    UserPrefs::Sound = 1;
    engine::Audio::RecordHistory(true);
    engine::Audio::ClearHistory();
    logWasEnabled_ = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    engine::Random::seed(config.seed);
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    engine_.frame(1.0 / 30);
  }
  ~GameTable() {
    engine::Audio::RecordHistory(false);
    engine::Audio::ClearHistory();
    engine::Settings::SetStore(previousStore_);
    engine::Log::SetEnabled(logWasEnabled_);
  }
  GameTable(const GameTable&) = delete;
  GameTable& operator=(const GameTable&) = delete;

  // Steps the clock until `done` holds; on each step the human plays (or
  // hides) its first clickable card when it is to act.
  template <class Done>
  bool runUntil(Done done, int maxSteps = 200000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      if (onStep) onStep();
      if (autoplay) {
        const std::vector<Card*> cards = clickableCards();
        if (!cards.empty()) cards.front()->OnCardClick();
      }
      engine_.stepHeadless(1.0 / 30);
    }
    return done();
  }

  bool dealt() const {
    return BoardManager::instance && BoardManager::instance->deck() &&
           !BoardManager::instance->deck()->hasCardValues() &&
           Player::instance->handCards.size() + (Player::instance->hiddenCard ? 1 : 0) == 13 &&
           BoardManager::instance->currentTurn != 0;
  }
  static bool decided() { return ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0; }

  Bot* bot(int seat) const {
    return BoardManager::instance->Players[std::size_t(seat - 1)]->GetComponent<Bot>();
  }

  void step() { engine_.stepHeadless(1.0 / 30); }

  bool autoplay = true;
  // Called before every step (observers).
  std::function<void()> onStep;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
  bool logWasEnabled_ = true;
  engine::Engine engine_;
};

class WholeDeal : public ::testing::TestWithParam<TableConfig> {};

TEST_P(WholeDeal, PlaysThirteenTricksAndSettlesTheStake) {
  const TableConfig config = GetParam();
  SCOPED_TRACE(describe(config));
  GameTable table(config);
  engine::LogCapture log;
  const int32_t gamesBefore = UserPrefs::GamesPlayed;
  // Every card seen in a trick; a trick lies on the table for 2.5 s, so
  // looking once a step sees all of them.
  std::set<const CardValue*> played;
  table.onStep = [&played] {
    if (BoardManager::instance)
      for (const Move& m : BoardManager::instance->currentTrick) played.insert(m.CV);
  };
  ASSERT_TRUE(table.runUntil([] { return GameTable::decided(); }));
  ScoreBoard* score = ScoreBoard::instance;
  BoardManager* board = BoardManager::instance;
  const int n = Dealer::noOfPlayer;
  EXPECT_EQ(n, config.deckCount == 4 ? 8 : (config.deckCount == 3 ? 6 : 4));
  EXPECT_EQ(board->deck()->getDeckCount(), 0);

  EXPECT_EQ(score->team1Score.hand + score->team2Score.hand, 13);
  const int packs = config.deckCount >= 1 && config.deckCount <= 4 ? config.deckCount : 1;
  EXPECT_EQ(Dealer::deckCount, packs);
  EXPECT_EQ(score->team1Score.mindi() + score->team2Score.mindi(), 4 * packs);
  // Every card was played once: each play removed one unplayed card, and
  // every list is empty.
  const auto& clips = engine::Audio::history();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "CardPut"), 13 * n);
  EXPECT_EQ(played.size(), std::size_t(13 * n));
  EXPECT_EQ(board->betCoins->text, LocalizationManager::Number(int64_t(config.bet) * n))
      << "the pot, grouped";
  for (int s = 0; s <= 4; ++s) EXPECT_TRUE(board->remainingCards[s].empty()) << "suit " << s;
  EXPECT_FALSE(log.contains("removeFromRemainCards: card not among the remaining cards"));
  EXPECT_TRUE(Player::instance->handCards.empty());
  EXPECT_EQ(Player::instance->hiddenCard, nullptr);
  for (int seat = 1; seat < n; ++seat) {
    EXPECT_EQ(table.bot(seat)->cardCount(), 0) << "seat " << seat;
    EXPECT_EQ(table.bot(seat)->hiddenCard, nullptr) << "seat " << seat;
  }
  EXPECT_NE(board->Hakam, 0);

  const int64_t expected = 10000 - config.bet + (score->winnerTeam == 1 ? 2 * config.bet : 0);
  EXPECT_EQ(int64_t(UserPrefs::Coins), expected);
  ASSERT_TRUE(table.runUntil([&] { return UserPrefs::GamesPlayed == gamesBefore + 1; }, 1000));
  EXPECT_TRUE(table.runUntil([&] { return score->scoreBoardPopup->activeSelf(); }, 1000));

  // One line per seat on the result, under its team: the winners' lines lit
  // and showing the stake won, the others the stake lost.
  ASSERT_EQ(score->seatLines().size(), std::size_t(n));
  for (const auto& [id, line] : score->seatLines()) {
    const bool won = (id % 2 == 0) == (score->winnerTeam == 1);
    EXPECT_EQ(line->gameObject()->parent(), id % 2 == 0 ? score->team1Player : score->team2Player);
    EXPECT_EQ(line->animatedRing->activeSelf(), won) << "seat " << id;
    EXPECT_EQ(line->coins->text, won ? "+ " + std::to_string(config.bet) : "-" + std::to_string(config.bet));
  }
  EXPECT_EQ(score->team1WinnerText->text, score->winnerTeam == 1 ? "Winner" : "Loser");
}

// Every pack count x jokers x mode, each with three shuffles.
std::vector<TableConfig> everyTable() {
  std::vector<TableConfig> cases;
  uint64_t seed = 11;
  for (int packs = 1; packs <= 4; ++packs)
    for (bool jokers : {false, true})
      for (Enums::GameMode mode : {Enums::GameMode::Hide, Enums::GameMode::Katte})
        for (int shuffle = 0; shuffle < 3; ++shuffle) cases.push_back({packs, jokers, mode, 500, seed++, 0});
  // Pack counts outside 1 to 4 are played as one pack.
  cases.push_back({0, true, Enums::GameMode::Katte, 500, seed++, 0});
  cases.push_back({5, true, Enums::GameMode::Hide, 500, seed++, 0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTable, WholeDeal, ::testing::ValuesIn(everyTable()),
                         [](const ::testing::TestParamInfo<TableConfig>& info) {
                           const TableConfig& c = info.param;
                           return "Packs" + std::to_string(c.deckCount) +
                                  (c.hasJoker ? "Jokers" : "NoJokers") +
                                  (c.mode == Enums::GameMode::Hide ? "Hide" : "Katte") + "Seed" +
                                  std::to_string(c.seed);
                         });

// Keeps values in memory and records the keys of each durable step: a write
// outside a batch, or a whole batch when it ends.
class DurableSteps final : public engine::SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override { return values_.get(key); }
  void set(std::string_view key, const Value& value) override {
    values_.set(key, value);
    written(key);
  }
  void remove(std::string_view key) override {
    values_.remove(key);
    written(key);
  }
  void beginBatch() override { ++depth_; }
  void endBatch() override {
    if (--depth_ == 0) steps.push_back(std::exchange(open_, {}));
  }

  std::vector<std::set<std::string>> steps;

 private:
  void written(std::string_view key) {
    open_.insert(std::string(key));
    if (depth_ == 0) steps.push_back(std::exchange(open_, {}));
  }
  engine::MemorySettingsStore values_;
  std::set<std::string> open_;
  int depth_ = 0;
};

// A won deal pays the player, counts the win, advances the win achievements
// and adds the deal to the statistics in one durable step: a kill can never
// leave one without the others. A lost deal stores its statistics once too.
TEST(DealResult, PayoutAndTheWinItPaysForAreStoredTogether) {
  int wins = 0, losses = 0;
  for (uint64_t seed = 40; seed < 80 && (wins < 2 || losses < 1); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameTable table({2, true, Enums::GameMode::Katte, 500, seed, 0});
    auto steps = std::make_shared<DurableSteps>();
    const auto previous = engine::Settings::SetStore(steps);
    UserPrefs::Coins = 10000;
    const std::string achievement(ScoreRules::kWinAchievements.front());
    engine::Settings::SetString(achievement, AchievementInterface::recordText(0, false));
    ASSERT_TRUE(table.runUntil([] { return GameTable::decided(); }));
    table.step();
    const bool won = ScoreBoard::instance->winnerTeam == 1;
    (won ? wins : losses) += 1;
    const StatsRules::Statistics stats = PlayerStatistics::Load();
    EXPECT_EQ(stats.played(), 1);
    EXPECT_EQ(stats.tables[0][StatsRules::kKatte], (StatsRules::TableRecord{1, won ? 1 : 0}));
    EXPECT_EQ(stats.tensTaken, ScoreBoard::instance->team1Score.mindi());
    EXPECT_EQ(won ? stats.coinsWon : stats.coinsLost, 500);
    const std::string coin(UserPrefs::Coins.key()), played(PlayerStatistics::kKey);
    int statistics = 0;
    for (const auto& step : steps->steps) {
      if (!step.contains(played)) continue;
      ++statistics;
      EXPECT_EQ(step.contains(coin), won) << "the statistics are stored apart from the payout";
    }
    EXPECT_EQ(statistics, 1);
    if (won) {
      ASSERT_EQ(int64_t(UserPrefs::Coins), 10000 + 500);
      ASSERT_EQ(int32_t(UserPrefs::GamesWon), 1);
      const std::string wonKey(UserPrefs::GamesWon.key());
      int payouts = 0;
      for (const auto& step : steps->steps) {
        if (!step.contains(wonKey)) continue;
        ++payouts;
        EXPECT_TRUE(step.contains(coin)) << "the win is stored without its payout";
        EXPECT_TRUE(step.contains(achievement)) << "the win achievement is stored apart from the win";
      }
      EXPECT_EQ(payouts, 1);
    }
    engine::Settings::SetStore(previous);
  }
  EXPECT_GT(wins, 0) << "no seed gave the player's team a win";
  EXPECT_GT(losses, 0) << "no seed gave the player's team a loss";
}

// The dealer rotates from the last deal's dealer at the current table size,
// receives the first card and leads the first trick.
struct RotationCase {
  int deckCount;
  int lastDealer;
  int dealer;
};

class DealerRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(DealerRotation, NextSeatAtThisTableLeadsTheFirstTrick) {
  const RotationCase c = GetParam();
  GameTable table({c.deckCount, false, Enums::GameMode::Katte, 100, 3, c.lastDealer});
  ASSERT_TRUE(table.runUntil([] { return !BoardManager::instance->currentTrick.empty(); }));
  EXPECT_EQ(Dealer::dealerPlyayerId, c.dealer);
  EXPECT_EQ(BoardManager::instance->currentTrick.front().playerID, c.dealer);
}

INSTANTIATE_TEST_SUITE_P(CarriedOver, DealerRotation,
                         ::testing::Values(RotationCase{2, 8, 1}, RotationCase{1, 6, 3},
                                           RotationCase{3, 6, 1}, RotationCase{4, 3, 4},
                                           RotationCase{2, 4, 1}));

// The table's controls: pausing freezes every game-time wait of the deal
// until it is resumed; the bots' hands are shown and hidden again.
TEST(TableControls, PauseFreezesTheDealAndBotHandsToggle) {
  GameTable table({2, true, Enums::GameMode::Katte, 500, 9, 0});
  ASSERT_TRUE(table.runUntil([&] { return table.dealt(); }));
  BoardManager* board = BoardManager::instance;
  board->PauseGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const size_t trick = board->currentTrick.size();
  for (int i = 0; i < 300; ++i) table.step();
  EXPECT_EQ(board->currentTrick.size(), trick);
  EXPECT_EQ(board->handsPlayed, 0);
  board->PauseGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(table.runUntil([&] { return board->handsPlayed == 1; }));

  auto* hand = table.bot(1)->handTransform->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->alpha, 0.0f);
  board->HideBotsCard();
  EXPECT_EQ(hand->alpha, 1.0f);
  board->HideBotsCard();
  EXPECT_EQ(hand->alpha, 0.0f);
}

// ---- decisions of the human seat and the hider -------------------------------

bool humanActingWithHandUp() {
  Player* p = Player::instance;
  if (!p || !p->acting()) return false;
  for (Card* c : p->handCards)
    if (!c->isFaceUp) return false;
  return true;
}

std::vector<const CardValue*> handOf(const Player* p) {
  std::vector<const CardValue*> hand;
  for (const Card* c : p->handCards) hand.push_back(c->CV);
  return hand;
}

bool holdsJoker(const std::vector<Card*>& hand) {
  for (Card* c : hand)
    if (c->isJoker()) return true;
  return false;
}

// The cards of the other tricks of the deal: taken out of the hand as if
// played.
void playAwayHand(std::vector<Card*>& hand) {
  for (Card* c : hand) {
    BoardManager::instance->remainingCards.remove(*c->CV);
    engine::GameObject::Destroy(c->gameObject());
  }
  hand.clear();
}

// The human deals (so it leads the first trick, and hides in hide mode) and
// holds a joker. Its hand is turned up one card at a time after its first
// turn has set the legal cards; turning it up must not unlock the joker.
class FirstTurnWhileHandTurnsUp : public ::testing::TestWithParam<Enums::GameMode> {};

TEST_P(FirstTurnWhileHandTurnsUp, JokerStaysLockedForTheLead) {
  const Enums::GameMode mode = GetParam();
  bool checked = false;
  for (uint64_t seed = 1; seed < 60 && !checked; ++seed) {
    GameTable table({2, true, mode, 500, seed, 3});
    table.autoplay = false;
    ASSERT_TRUE(table.runUntil([&] { return table.dealt(); }));
    if (!holdsJoker(Player::instance->handCards)) continue;
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (mode == Enums::GameMode::Hide) {
      ASSERT_TRUE(table.runUntil([] { return Player::instance->hideCard; }));
      for (Card* c : Player::instance->handCards)
        if (!c->isJoker()) {
          c->OnCardClick();
          break;
        }
      ASSERT_FALSE(Player::instance->hideCard);
    }
    ASSERT_TRUE(table.runUntil(humanActingWithHandUp));
    ASSERT_TRUE(BoardManager::instance->currentTrick.empty());
    for (Card* c : Player::instance->handCards)
      EXPECT_EQ(c->clickable(), !c->isJoker()) << c->CV->Suit << "/" << c->CV->Rank;
    checked = true;
  }
  EXPECT_TRUE(checked) << "no shuffle dealt the human a joker";
}

INSTANTIATE_TEST_SUITE_P(BothModes, FirstTurnWhileHandTurnsUp,
                         ::testing::Values(Enums::GameMode::Katte, Enums::GameMode::Hide),
                         [](const ::testing::TestParamInfo<Enums::GameMode>& info) {
                           return info.param == Enums::GameMode::Hide ? "Hide" : "Katte";
                         });

// Every seat followed suit in every trick, so the hidden card was never
// opened, and the hider leads the last trick with nothing else: it turns its
// hidden card over (its suit becomes trump) and leads it.
TEST(HiderWithOnlyItsHiddenCard, HumanOpensItAndLeadsIt) {
  GameTable table({1, false, Enums::GameMode::Hide, 500, 5, 3});
  ASSERT_TRUE(table.runUntil([] { return Player::instance && Player::instance->hideCard; }));
  Player::instance->handCards.front()->OnCardClick();
  ASSERT_NE(Player::instance->hiddenCard, nullptr);
  const CardValue* hidden = Player::instance->hiddenCard->GetComponent<Card>()->CV;
  playAwayHand(Player::instance->handCards);
  table.autoplay = false;

  ASSERT_TRUE(table.runUntil([] { return !clickableCards().empty(); }, 5000));
  EXPECT_EQ(BoardManager::instance->Hakam, hidden->Suit);
  ASSERT_EQ(Player::instance->handCards.size(), 1u);
  EXPECT_EQ(Player::instance->handCards.front()->CV, hidden);
  clickableCards().front()->OnCardClick();
  ASSERT_EQ(BoardManager::instance->currentTrick.size(), 1u);
  EXPECT_EQ(BoardManager::instance->currentTrick.front().playerID, 4);
  EXPECT_EQ(BoardManager::instance->currentTrick.front().CV, hidden);
  EXPECT_TRUE(table.runUntil([] { return BoardManager::instance->handsPlayed == 1; }, 5000));
}

TEST(HiderWithOnlyItsHiddenCard, BotOpensItAndLeadsItAfterTheReveal) {
  GameTable table({1, false, Enums::GameMode::Hide, 500, 5, 4});
  table.autoplay = false;
  ASSERT_TRUE(table.runUntil([&] { return table.dealt() && table.bot(1)->hiddenCard != nullptr; }));
  Bot* hider = table.bot(1);
  const CardValue* hidden = hider->hiddenCard->GetComponent<Card>()->CV;
  for (auto& list : hider->handCards) playAwayHand(list);
  const double hiddenAt = engine::Time::time();

  ASSERT_TRUE(table.runUntil([] { return !BoardManager::instance->currentTrick.empty(); }, 5000));
  const Move& lead = BoardManager::instance->currentTrick.front();
  EXPECT_EQ(lead.playerID, 1);
  EXPECT_EQ(lead.CV, hidden);
  EXPECT_EQ(BoardManager::instance->Hakam, hidden->Suit);
  EXPECT_EQ(hider->hiddenCard, nullptr);
  // The turn's 0.5 s, then the answer 3 s after the reveal.
  EXPECT_GE(engine::Time::time() - hiddenAt, 3.5 - 1e-3);
}

// The human hid its only card of a suit and is itself the first seat unable
// to follow: its own card comes back as the only trump, and once it is back
// it is the only card that may be played.
TEST(HiderFirstUnableToFollow, OwnCardComesBackAndOnlyTrumpsArePlayable) {
  bool checked = false;
  for (uint64_t seed = 1; seed < 400 && !checked; ++seed) {
    GameTable table({1, false, Enums::GameMode::Hide, 500, seed, 3});
    table.autoplay = false;
    const CardValue* hidden = nullptr;
    bool wasActing = false;
    int hakamBefore = 0;  // as seen in the step before
    int hakamAtTurnStart = 0;
    for (int i = 0; i < 20000 && !checked && !GameTable::decided(); ++i, table.step()) {
      Player* p = Player::instance;
      BoardManager* board = BoardManager::instance;
      if (!p || !board) continue;
      if (p->hideCard && p->isMyTurn()) {
        p->handCards.front()->OnCardClick();
        hidden = p->hiddenCard->GetComponent<Card>()->CV;
        continue;
      }
      // The turn opens the hidden card in its first frame: compare with the
      // trump as it was before the turn began.
      if (p->acting() && !wasActing) hakamAtTurnStart = hakamBefore;
      wasActing = p->acting();
      hakamBefore = board->Hakam;
      if (!p->acting() || p->isPlayed) continue;
      const bool openedByMe =
          hakamAtTurnStart == 0 && board->Hakam != 0 && board->hideCardPlayer == p->playerId;
      if (openedByMe && p->hiddenCard) {                                  // on its way back
        if (HumanRules::hasThisSuitCard(handOf(p), board->Hakam)) break;  // not the case looked for
        continue;
      }
      if (openedByMe) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(board->Hakam, hidden->Suit);
        bool returned = false;
        for (Card* c : p->handCards) {
          EXPECT_EQ(c->clickable(), c->CV->Suit == board->Hakam) << c->CV->Suit << "/" << c->CV->Rank;
          if (c->CV == hidden) returned = c->clickable();
        }
        EXPECT_TRUE(returned);
        checked = true;
        break;
      }
      const std::vector<Card*> cards = clickableCards();
      if (!cards.empty()) cards.front()->OnCardClick();
    }
  }
  EXPECT_TRUE(checked) << "no shuffle made the hider the first unable to follow";
}

// A computer seat that cannot follow before the trump is known asks for the
// hidden card; its own play ends without a card, and 3 s later it plays its
// answer. The turn stays with it until then.
TEST(BotRevealsHiddenCard, AnswersThreeSecondsLaterWithoutPassingTheTurn) {
  bool checked = false;
  for (uint64_t seed = 1; seed < 40 && !checked; ++seed) {
    GameTable table({2, true, Enums::GameMode::Hide, 500, seed, 0});
    int hakamBefore = 0;
    int revealer = 0;
    size_t trickSize = 0;
    double revealedAt = 0;
    bool turnKept = true;
    table.onStep = [&] {
      BoardManager* board = BoardManager::instance;
      if (!board || checked) return;
      const int n = int(board->Players.size());
      if (revealer == 0 && hakamBefore == 0 && board->Hakam != 0 && board->currentTurn >= 1 &&
          board->currentTurn < n && board->hideCardPlayer != 0) {
        revealer = board->currentTurn;
        trickSize = board->currentTrick.size();
        revealedAt = engine::Time::time();
      }
      hakamBefore = board->Hakam;
      if (revealer == 0) return;
      if (board->currentTrick.size() == trickSize) {
        turnKept = turnKept && board->currentTurn == revealer;
        return;
      }
      SCOPED_TRACE("seed " + std::to_string(seed) + ", seat " + std::to_string(revealer));
      EXPECT_TRUE(turnKept);
      EXPECT_EQ(board->currentTrick.back().playerID, revealer);
      EXPECT_GE(engine::Time::time() - revealedAt, 3.0 - 1e-3);
      checked = true;
    };
    table.runUntil([&] { return checked || GameTable::decided(); });
  }
  EXPECT_TRUE(checked) << "no shuffle had a computer seat open the hidden card";
}

// A joker that led the trick and lost its power when the trump was declared
// asks for no suit: the human may play any card, reveals nothing, owes no
// declaration, and the joker's seat keeps the trick unless a trump comes.
struct DeadJokerCase {
  const char* name;
  bool playTrump;
  int winner;
};

class DeadJokerLead : public ::testing::TestWithParam<DeadJokerCase> {};

TEST_P(DeadJokerLead, EveryCardPlayableAndOnlyATrumpTakesIt) {
  const DeadJokerCase c = GetParam();
  CardValue deadJoker(-1, -1);
  GameTable table({2, true, Enums::GameMode::Katte, 500, 7, 3});
  table.autoplay = false;
  ASSERT_TRUE(table.runUntil(humanActingWithHandUp));
  Player* player = Player::instance;
  BoardManager* board = BoardManager::instance;
  Card* trump = nullptr;
  Card* offSuit = nullptr;
  for (Card* card : player->handCards)
    if (!card->isJoker() && !trump) trump = card;
  ASSERT_NE(trump, nullptr);
  for (Card* card : player->handCards)
    if (!card->isJoker() && card->CV->Suit != trump->CV->Suit) offSuit = card;
  ASSERT_NE(offSuit, nullptr);

  board->Hakam = trump->CV->Suit;
  board->currentTrick = {Move(&deadJoker, 3)};
  player->ChangeCardState();
  for (Card* card : player->handCards)
    EXPECT_TRUE(card->clickable()) << card->CV->Suit << "/" << card->CV->Rank;
  EXPECT_FALSE(player->hakamPadvani);
  EXPECT_FALSE(player->chatBox->activeSelf());
  EXPECT_TRUE(BotHelper::instance->knowledge.noCards[3].empty());

  (c.playTrump ? trump : offSuit)->OnCardClick();
  ASSERT_EQ(board->currentTrick.size(), 2u);
  EXPECT_EQ(board->getTrickWinner(), c.winner);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeadJokerLead,
                         ::testing::Values(DeadJokerCase{"OffSuitLeavesItToTheJokersSeat", false, 3},
                                           DeadJokerCase{"TrumpTakesIt", true, 4}),
                         [](const ::testing::TestParamInfo<DeadJokerCase>& info) { return info.param.name; });

}  // namespace
