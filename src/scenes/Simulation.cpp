#include "scenes/Simulation.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "bots/rules/BotDecision.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progress/UserPrefs.h"
#include "scenes/DealCheck.h"
#include "scenes/GameScene.h"
#include "shell/TableChoice.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/TableTrace.h"
#include "table/rules/HumanRules.h"
#include "table/rules/TableRules.h"

namespace {

// A seat never holds more than 13 cards (the hidden card included).
constexpr std::size_t kMaxHand = 16;

// The balance as the store gives it back (UserPrefs::Coins): held to 0 ... 2^31 - 1.
int64_t asStored(int64_t coins) { return std::clamp<int64_t>(coins, 0, INT32_MAX); }

// A seat's hand at this moment, as card values; the human's in display
// order, a computer seat's suit by suit.
struct HandNow {
  std::array<const CardValue*, kMaxHand> cards{};
  std::size_t size = 0;

  void add(const CardValue* cv) {
    if (size < kMaxHand) cards[size++] = cv;
  }
  std::span<const CardValue* const> values() const { return {cards.data(), size}; }
};

HandNow handOfSeat(int seat) {
  HandNow hand;
  BoardManager* board = BoardManager::instance;
  if (seat == int(board->Players.size())) {
    for (const Card* c : Player::instance->handCards) hand.add(c->CV);
  } else if (seat >= 1 && seat < int(board->Players.size())) {
    if (const Bot* bot = board->Players[std::size_t(seat - 1)]->GetComponent<Bot>())
      for (const auto& list : bot->handCards)
        for (const Card* c : list) hand.add(c->CV);
  }
  return hand;
}

// Watches one deal through the table's hooks: writes the trace lines when
// asked to and checks the deal as it goes and once it ends.
class DealRecorder final : public TableTrace {
 public:
  explicit DealRecorder(const SimulationConfig& config)
      : TableTrace(config.trace != nullptr), config_(config), out_(config.trace) {}

  void beginDeal(int deal, int64_t coins) {
    deal_ = deal;
    coinsBefore_ = coins;
    dealer_ = 0;
    byDraw_ = false;
    checks_.begin();
    revealSeat_ = 0;
    revealTrick_ = 0;
    decided_ = false;
    winnerTeam_ = 0;
    mindikot_ = false;
  }

  bool decided() const { return decided_; }
  int winnerTeam() const { return winnerTeam_; }
  bool mindikot() const { return mindikot_; }
  // Whether `seat` turned the hidden card over during trick `trick`.
  bool revealedBy(int seat, int trick) const { return revealSeat_ == seat && revealTrick_ == trick; }

  void problem(std::string text) { checks_.problem(std::move(text)); }
  const std::vector<std::string>& problems() const { return checks_.problems(); }
  int problemCount() const { return checks_.problemCount(); }

  // The checks that need the whole deal.
  void endDeal(bool finished, int frames) {
    BoardManager* board = BoardManager::instance;
    const int n = Dealer::noOfPlayer;
    if (!finished) {
      problem("stalled: no result after " + std::to_string(frames) + " frames, in trick " +
              std::to_string(board ? board->handsPlayed + 1 : 0));
      return;
    }
    checks_.end(n, Dealer::deckCount);
    const std::array<int, 2>& hands = checks_.hands();
    const std::array<int, 2>& tens = checks_.tens();
    if (const ScoreBoard* score = ScoreBoard::instance) {
      if (score->team1Score.hand != hands[0] || score->team2Score.hand != hands[1] ||
          score->team1Score.mindi() != tens[0] || score->team2Score.mindi() != tens[1])
        problem("the score board's tricks and tens differ from the tricks played");
    }
    for (int s = 0; s <= 4; ++s)
      if (!board->remainingCards[s].empty())
        problem("cards left among the unplayed cards of suit " + std::to_string(s));
    for (int seat = 1; seat <= n; ++seat)
      if (handOfSeat(seat).size != 0) problem("seat " + std::to_string(seat) + " still holds cards");
  }

  // ---- the table's hooks --------------------------------------------------------

  void dealerChosen(int seat, bool byDraw) override {
    dealer_ = seat;
    byDraw_ = byDraw;
  }

  void stockShuffled(std::span<CardValue* const> stock) override {
    checks_.stock(stock);
    // A resumed deal's stake was taken when it began, before this run.
    if (DealJournal::instance && DealJournal::instance->resumed())
      coinsBefore_ = asStored(coinsBefore_ + int64_t(BoardManager::betAmount));
    const int64_t afterStake = asStored(coinsBefore_ - int64_t(BoardManager::betAmount));
    if (int64_t(UserPrefs::Coins) != afterStake)
      problem("the balance is " + std::to_string(int64_t(UserPrefs::Coins)) + " after the stake, not " +
              std::to_string(afterStake));
    if (!out_) return;
    dealtrace::dealHead(line_, deal_, config_.seed, Dealer::deckCount, Dealer::hasJoker,
                        BoardManager::gameMode, Dealer::noOfPlayer, dealer_, byDraw_,
                        BoardManager::betAmount);
    dealtrace::number(line_, coinsBefore_);
    dealtrace::stockTail(line_, stock);
    write();
  }

  void cardHidden(int seat, const CardValue& card) override {
    if (!out_) return;
    dealtrace::hide(line_, seat, card);
    write();
  }

  void cardPlayed(int trick, int seat, const CardValue& card, std::string_view strategy,
                  std::span<const std::string> log) override {
    BoardManager* board = BoardManager::instance;
    const HandNow hand = handOfSeat(seat);
    checks_.play(trick, seat, card, hand.values(), board->currentTrick, board->Hakam, revealedBy(seat, trick),
                 seat < int(board->Players.size()));
    if (!out_) return;
    dealtrace::play(line_, trick, seat, card, strategy, log);
    write();
  }

  void trumpFixed(int trick, int seat, int suit, TrumpHow how, int hider) override {
    checks_.trumpFixed(trick);
    if (how == TrumpHow::Reveal) {
      revealSeat_ = seat;
      revealTrick_ = trick;
    }
    if (!out_) return;
    dealtrace::trump(line_, trick, seat, suit, how == TrumpHow::Reveal, hider);
    write();
  }

  void hiddenCardReturned(int seat, const CardValue& card) override {
    if (!out_) return;
    dealtrace::returned(line_, seat, card);
    write();
  }

  void trickEvaluated(int trick, int winner, std::span<const Move> moves) override {
    checks_.trick(trick, winner, moves, Dealer::noOfPlayer);
    if (!out_) return;
    dealtrace::trick(line_, trick, winner, moves);
    write();
  }

  void dealDecided(int winnerTeam, bool mindikot, const Score& team1, const Score& team2) override {
    if (decided_) problem("the deal was decided twice");
    decided_ = true;
    winnerTeam_ = winnerTeam;
    mindikot_ = mindikot;
    const int64_t stake = BoardManager::betAmount;
    const int64_t afterStake = asStored(coinsBefore_ - stake);
    const int64_t expected = winnerTeam == 1 ? asStored(afterStake + 2 * stake) : afterStake;
    const int64_t coins = UserPrefs::Coins;
    if (coins != expected)
      problem("the balance is " + std::to_string(coins) + " after the result, not " +
              std::to_string(expected));
    if (!out_) return;
    dealtrace::resultHead(line_, deal_, winnerTeam, mindikot, {team1.hand, team2.hand},
                          {team1.mindi(), team2.mindi()});
    dealtrace::number(line_, coins);
    dealtrace::resultTail(line_);
    write();
  }

 private:
  void write() {
    out_->write(line_.data(), std::streamsize(line_.size()));
    line_.clear();
  }

  const SimulationConfig& config_;
  std::ostream* out_;
  std::string line_;
  int deal_ = 0;
  int64_t coinsBefore_ = 0;
  int dealer_ = 0;
  bool byDraw_ = false;
  DealChecks checks_;
  int revealSeat_ = 0;
  int revealTrick_ = 0;
  bool decided_ = false;
  int winnerTeam_ = 0;
  bool mindikot_ = false;
};

// ---- the human's seat ------------------------------------------------------------

// The card the computer strategies would pick for the human's seat now (to
// hide, to answer its own opening of the hidden card, or to play), without
// applying anything the choice asks of the table.
Card* strategiesChoice(const Player& player, bool hiding, bool answersOpening) {
  std::array<Card*, kMaxHand> cards{};
  std::array<CardValue*, kMaxHand> values{};
  std::size_t n = 0;
  for (Card* c : player.handCards) {
    if (n == kMaxHand) break;
    // Sorted as the strategies expect (jokers, then suit by suit, each rising);
    // equal cards keep their order.
    std::size_t i = n++;
    for (; i > 0 && c->CV->CompareTo(*values[i - 1]) < 0; --i) {
      cards[i] = cards[i - 1];
      values[i] = values[i - 1];
    }
    cards[i] = c;
    values[i] = c->CV;
  }
  const bots::BotView view =
      BotHelper::viewFor(player.playerId, std::span<CardValue* const>(values.data(), n),
                         player.hiddenCard ? player.hiddenCard->GetComponent<Card>()->CV : nullptr);
  const bots::BotDecision d = hiding           ? bots::ChooseCardToHide(view)
                              : answersOpening ? bots::ThrowHakamCard(view)
                                               : bots::ChooseCard(view);
  if (d.handIndex < 0 || std::size_t(d.handIndex) >= n) return nullptr;
  return cards[std::size_t(d.handIndex)];
}

// The card the human's seat clicks now, or none when it is not to act.
Card* humanClick(HumanDriver driver, const DealRecorder* recorder) {
  Player* p = Player::instance;
  if (!p || !BoardManager::instance || !p->isMyTurn()) return nullptr;
  const bool hiding = p->hideCard;
  if (p->isPlayed && !hiding) return nullptr;
  std::array<Card*, kMaxHand> clickable{};
  std::size_t n = 0;
  for (Card* c : p->handCards)
    if (n < kMaxHand && c->clickable()) clickable[n++] = c;
  if (n == 0) return nullptr;
  if (driver == HumanDriver::Steady) return clickable[0];
  if (driver == HumanDriver::Bot) {
    const int trick = BoardManager::instance->handsPlayed + 1;
    const bool answersOpening = !hiding && recorder && recorder->revealedBy(p->playerId, trick);
    Card* wanted = strategiesChoice(*p, hiding, answersOpening);
    if (wanted && wanted->clickable()) return wanted;
  }
  return clickable[std::size_t(engine::Random::Range(0, int(n)))];
}

bool dealOver(const DealRecorder& recorder, int32_t gamesBefore) {
  if (!recorder.decided()) return false;
  const ScoreBoard* score = ScoreBoard::instance;
  if (!score || (score->scoreBoardPopup && !score->scoreBoardPopup->activeSelf())) return false;
  // The board's end of the deal (games played) has run too.
  return UserPrefs::GamesPlayed != gamesBefore;
}

// The table configuration and the switches a run changes, put back at its end.
struct SavedState {
  SavedState() : logEnabled(engine::Log::Enabled()), sink(TableTrace::sink()) {}
  ~SavedState() {
    Dealer::deckCount = deckCount;
    Dealer::hasJoker = hasJoker;
    Dealer::noOfPlayer = noOfPlayer;
    Dealer::dealerPlyayerId = dealer;
    BoardManager::gameMode = mode;
    BoardManager::betAmount = bet;
    TableChoice::botLevel = bots;
    engine::Log::SetEnabled(logEnabled);
    TableTrace::setSink(sink);
    if (store) engine::Settings::SetStore(store);
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  int32_t deckCount = Dealer::deckCount;
  bool hasJoker = Dealer::hasJoker;
  int32_t noOfPlayer = Dealer::noOfPlayer;
  int32_t dealer = Dealer::dealerPlyayerId;
  Enums::GameMode mode = BoardManager::gameMode;
  int32_t bet = BoardManager::betAmount;
  Enums::BotLevel bots = TableChoice::botLevel;
  bool logEnabled;
  TableTrace* sink;
  std::shared_ptr<engine::SettingsStore> store;
};

}  // namespace

// Members in the order they are set up (and torn down in reverse): the saved
// state outlives the engine, whose objects still reach the table's statics
// and the store as they go.
struct Simulation::Run {
  explicit Run(const SimulationConfig& c) : config(c), recorder(config) {
    saved.store = engine::Settings::SetStore(config.store ? config.store
                                                          : std::make_shared<engine::MemorySettingsStore>());
    engine::Log::SetEnabled(false);
    TableTrace::setSink(&recorder);
    engine = std::make_unique<engine::Engine>();
    // Nothing is drawn and, unless a test acts before the frames, nothing
    // reads the keys or the pointer.
    engine->setUnwatched(!config.beforeFrame);
    engine->setReuseScenes(config.reuseTable);
    engine::Random::seed(config.seed);
    Dealer::deckCount = config.deckCount;
    Dealer::hasJoker = config.hasJoker;
    Dealer::dealerPlyayerId = 0;  // the first deal of the run draws its dealer
    BoardManager::gameMode = config.mode;
    BoardManager::betAmount = config.stake;
    TableChoice::botLevel = config.bots;
    UserPrefs::Coins = config.startCoins;
    RegisterGameScene();
  }
  ~Run() {
    engine.reset();
    if (config.trace) config.trace->flush();
  }

  bool playDeal();

  // The length of the next headless frame.
  double nextFrame() {
    if (config.frames == FrameTiming::Steady) return engine->stepHeadless(config.frameStep, config.readyStep);
    std::uniform_real_distribution<double> length(0.05, 0.8), stall(0.8, 3.0);
    const double dt = frameLengths() % 4 == 0 ? stall(frameLengths) : length(frameLengths);
    engine->frame(dt);
    return dt;
  }

  const SimulationConfig config;
  // Frame lengths have their own generator: the game's draws stay the seed's.
  std::mt19937_64 frameLengths{config.seed ^ 0x9e3779b97f4a7c15ull};
  SavedState saved;
  DealRecorder recorder;
  std::unique_ptr<engine::Engine> engine;
  SimulationSummary summary;
};

bool Simulation::Run::playDeal() {
  const auto start = std::chrono::steady_clock::now();
  const int deal = summary.deals + 1;
  // The next deal at the same table needs the stake.
  if (UserPrefs::Coins < int64_t(config.stake)) {
    UserPrefs::Coins = config.startCoins;
    ++summary.refills;
  }
  recorder.beginDeal(deal, UserPrefs::Coins);
  const int32_t gamesBefore = UserPrefs::GamesPlayed;
  engine::Time::setTimeScale(1);
  if (config.drawEveryDeal) Dealer::dealerPlyayerId = 0;
  engine::SceneManager::LoadScene("Game");
  const int64_t reusedBefore = engine->sceneReuses();
  int frames = 0;
  bool finished = false;
  for (; frames < config.maxFramesPerDeal; ++frames) {
    if (dealOver(recorder, gamesBefore)) {
      finished = true;
      break;
    }
    if (config.beforeFrame) config.beforeFrame();
    if (Card* card = humanClick(config.human, &recorder)) card->OnCardClick();
    nextFrame();
  }
  summary.frames += frames;
  summary.tablesReused += int(engine->sceneReuses() - reusedBefore);
  recorder.endDeal(finished, frames);
  ++summary.deals;
  if (recorder.decided()) {
    (recorder.winnerTeam() == 1 ? summary.team1Wins : summary.team2Wins)++;
    if (recorder.mindikot()) ++summary.mindikots[recorder.winnerTeam() == 1 ? 0 : 1];
  }
  const bool clean = recorder.problemCount() == 0;
  if (!clean) {
    ++summary.errors;
    if (config.onError) {
      const std::string where = "deal " + std::to_string(deal) + " (seed " + std::to_string(config.seed) +
                                ", dealer " + std::to_string(Dealer::dealerPlyayerId) + "): ";
      for (const std::string& p : recorder.problems()) config.onError(where + p);
      if (recorder.problemCount() > int(recorder.problems().size()))
        config.onError(where + std::to_string(recorder.problemCount() - int(recorder.problems().size())) +
                       " more problems");
    }
  }
  summary.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return clean;
}

Card* AutoplayHumanClick(HumanDriver driver) {
  // The autoplayer stands in for the player's hand, not for the table: what
  // its choice draws is put back, so that the table's draws stay those a
  // deal replayed from its record makes.
  const engine::Random::State table = engine::Random::state();
  Card* card = humanClick(driver, nullptr);
  engine::Random::setState(table);
  return card;
}

Simulation::Simulation(const SimulationConfig& config) : run_(std::make_unique<Run>(config)) {}
Simulation::~Simulation() = default;
bool Simulation::playDeal() { return run_->playDeal(); }
const SimulationSummary& Simulation::summary() const { return run_->summary; }

SimulationSummary RunSimulation(const SimulationConfig& config) {
  Simulation simulation(config);
  for (int deal = 0; deal < config.deals; ++deal) simulation.playDeal();
  return simulation.summary();
}
