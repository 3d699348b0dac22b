#include "app/Simulator.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"

namespace {

// A card the human's seat could play (or hide) now, drawn at random; none
// when the seat is not to act.
Card* humanChoice() {
  Player* p = Player::instance;
  if (!p || !p->isMyTurn() || (p->isPlayed && !p->hideCard)) return nullptr;
  std::vector<Card*> cards;
  for (Card* c : p->handCards)
    if (c->clickable()) cards.push_back(c);
  if (cards.empty()) return nullptr;
  return cards[std::size_t(engine::Random::Range(0, int(cards.size())))];
}

}  // namespace

SimulationSummary SimulateDeals(const SimulationConfig& config) {
  SimulationSummary summary;
  const bool logWasEnabled = engine::Log::Enabled();
  engine::Log::SetEnabled(false);
  auto previousStore = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  {
    engine::Engine engine;
    engine::Random::seed(config.seed);
    UserPrefs::Coins = Constants::INIT_CHIPS;
    Dealer::deckCount = config.deckCount;
    Dealer::hasJoker = config.hasJoker;
    Dealer::dealerPlyayerId = 0;
    BoardManager::gameMode = config.mode;
    BoardManager::betAmount = config.betAmount;
    RegisterGameScene();

    constexpr double kStep = 1.0 / 30;
    for (int deal = 0; deal < config.deals; ++deal) {
      if (UserPrefs::Coins < int64_t(config.betAmount)) {
        UserPrefs::Coins = Constants::INIT_CHIPS;
        ++summary.refills;
      }
      const int32_t gamesBefore = UserPrefs::GamesPlayed;
      engine::SceneManager::LoadScene("Game");
      engine.stepHeadless(kStep);  // the load happens at the frame boundary
      bool finished = false;
      for (int step = 0; step < config.maxStepsPerDeal; ++step) {
        // The deal is over once its result is decided and the games-played
        // count has moved on (the end of the deal, 1 s after the last trick).
        if (UserPrefs::GamesPlayed != gamesBefore) {
          finished = true;
          break;
        }
        if (Card* card = humanChoice()) card->OnCardClick();
        engine.stepHeadless(kStep);
      }
      ++summary.deals;
      const ScoreBoard* score = ScoreBoard::instance;
      if (!finished || !score || score->winnerTeam == 0) {
        ++summary.stalled;
        continue;
      }
      if (score->winnerTeam == 1)
        ++summary.team1Wins;
      else
        ++summary.team2Wins;
      if (score->isMindiKot) ++summary.mindikots;
    }
  }
  engine::Settings::SetStore(previousStore);
  engine::Log::SetEnabled(logWasEnabled);
  return summary;
}
