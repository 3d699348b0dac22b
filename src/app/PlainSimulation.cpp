#include "app/PlainSimulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "bots/rules/PlainDeal.h"
#include "engine/Random.h"
#include "scenes/DealCheck.h"
#include "table/rules/ScoreRules.h"
#include "table/rules/TableRules.h"
#include "table/rules/TrickRules.h"

namespace {

// The balance as the store keeps it: held to 0 ... 2^31 - 1.
int64_t asStored(int64_t coins) { return std::clamp<int64_t>(coins, 0, INT32_MAX); }

// The dealer chosen by the high-card draw, from the generator as it stands.
int drawDealer(int seats) { return TableRules::chooseFirstDealer(TableRules::creatRandomCards(seats)); }

// One deal as a worker leaves it for the run to settle in order.
struct DealOutcome {
  int dealer = 0;
  int winnerTeam = 0;
  bool mindikot = false;
  // The trace lines, with the balances left out at the two offsets: before the
  // stake (in the deal line) and after the settlement (in the result line).
  std::string trace;
  std::size_t coinsBefore = 0;
  std::size_t coinsAfter = 0;
  std::vector<std::string> problems;
  int problemCount = 0;
};

// Plays deals on one thread: the dealer, the checks and the trace lines.
class PlainDealRun final : public bots::PlainDealEvents {
 public:
  PlainDealRun(const SimulationConfig& config, int firstDealer)
      : config_(config), firstDealer_(firstDealer), shape_(TableRules::tableShape(config.deckCount)) {}

  void play(int deal, DealOutcome& outcome) {
    engine::Random::seed(PlainDealSeed(config_.seed, deal));
    const int n = shape_.noOfPlayer;
    const bool draw = deal == 1 || config_.drawEveryDeal;
    const int dealer = draw ? drawDealer(n) : int((int64_t(firstDealer_) - 1 + deal - 1) % n) + 1;
    outcome_ = &outcome;
    outcome.dealer = dealer;
    outcome.trace.clear();
    deal_ = deal;
    checks_.begin();
    team1_.init();
    team2_.init();

    bots::PlainDealConfig c;
    c.deckCount = config_.deckCount;
    c.hasJoker = config_.hasJoker;
    c.mode = config_.mode;
    c.dealer = dealer;
    c.humanSeat = n;
    c.human = config_.human == HumanDriver::Bot ? bots::PlainHuman::Strategies : bots::PlainHuman::Random;
    c.events = this;
    c.keepLog = tracing();
    draw_ = draw;
    const bots::PlainDealResult r = dealer_.play(c);

    checks_.end(n, shape_.deckCount);
    if (r.stalls > 0) checks_.problem(std::to_string(r.stalls) + " choices gave no card");
    if (r.remainingAfter > 0)
      checks_.problem(std::to_string(r.remainingAfter) + " cards left among the unplayed cards");
    const ScoreRules::DealResult result = ScoreRules::checkWinner(
        team1_, team2_, ScoreRules::totalMindi(shape_.deckCount), ScoreRules::reqWinMindi(shape_.deckCount));
    if (result.winnerTeam == 0) checks_.problem("the deal was not decided");
    if (team1_.hand != checks_.hands()[0] || team2_.hand != checks_.hands()[1] ||
        team1_.mindi() != checks_.tens()[0] || team2_.mindi() != checks_.tens()[1])
      checks_.problem("the score's tricks and tens differ from the tricks played");
    outcome.winnerTeam = result.winnerTeam;
    outcome.mindikot = result.isMindiKot;
    if (tracing()) {
      dealtrace::resultHead(outcome.trace, deal, result.winnerTeam, result.isMindiKot,
                            {team1_.hand, team2_.hand}, {team1_.mindi(), team2_.mindi()});
      outcome.coinsAfter = outcome.trace.size();
      dealtrace::resultTail(outcome.trace);
    }
    outcome.problems = checks_.problems();
    outcome.problemCount = checks_.problemCount();
  }

  // ---- the deal's events --------------------------------------------------------

  void stockShuffled(std::span<CardValue* const> stock) override {
    checks_.stock(stock);
    if (!tracing()) return;
    dealtrace::dealHead(outcome_->trace, deal_, config_.seed, shape_.deckCount, config_.hasJoker,
                        config_.mode, shape_.noOfPlayer, outcome_->dealer, draw_, config_.stake);
    outcome_->coinsBefore = outcome_->trace.size();
    dealtrace::stockTail(outcome_->trace, stock);
  }

  void cardHidden(int seat, const CardValue& card) override {
    if (tracing()) dealtrace::hide(outcome_->trace, seat, card);
  }

  void cardPlayed(const bots::PlainPlay& p) override {
    // The trick's start and length were just stored one at a time: read one
    // at a time too (a load of both at once waits for the stores to land).
    const std::span<const Move> trick(p.trick.data(), p.trick.size());
    checks_.play(p.trickNumber, p.seat, *p.card, p.hand, trick, p.Hakam, p.answersReveal,
                 p.seat != shape_.noOfPlayer, p.handIndex);
    if (tracing()) dealtrace::play(outcome_->trace, p.trickNumber, p.seat, *p.card, p.strategy, p.log);
  }

  void trumpFixed(int trick, int seat, int suit, bool reveal, int hider) override {
    checks_.trumpFixed(trick);
    if (tracing()) dealtrace::trump(outcome_->trace, trick, seat, suit, reveal, hider);
  }

  void hiddenCardReturned(int seat, const CardValue& card) override {
    if (tracing()) dealtrace::returned(outcome_->trace, seat, card);
  }

  void trickEvaluated(int trick, int winner, std::span<const Move> moves) override {
    checks_.trick(trick, winner, moves, shape_.noOfPlayer);
    ScoreRules::updateScore(team1_, team2_, winner, moves);
    if (tracing()) dealtrace::trick(outcome_->trace, trick, winner, moves);
  }

 private:
  bool tracing() const { return config_.trace != nullptr; }

  const SimulationConfig& config_;
  const int firstDealer_;
  const TableRules::TableShape shape_;
  bots::PlainDealer dealer_;
  DealChecks checks_;
  Score team1_;
  Score team2_;
  DealOutcome* outcome_ = nullptr;
  int deal_ = 0;
  bool draw_ = false;
};

// Settles the deals in order: the refill, the stake, the result, the balance,
// the trace and the summary.
class Settlement {
 public:
  Settlement(const SimulationConfig& config, SimulationSummary& summary)
      : config_(config),
        summary_(summary),
        seats_(TableRules::tableShape(config.deckCount).noOfPlayer),
        coins_(config.startCoins) {
    summary_.coins.start = coins_;
  }

  void settle(int deal, DealOutcome& o) {
    SimulationSummary::Ledger& ledger = summary_.coins;
    if (coins_ < int64_t(config_.stake)) {
      ledger.refilled += config_.startCoins - coins_;
      coins_ = config_.startCoins;
      ++summary_.refills;
    }
    const int64_t before = coins_;
    const int64_t afterStake = asStored(before - config_.stake);
    const int64_t change = ScoreRules::playerCoinsChange(o.winnerTeam, config_.stake);
    coins_ = asStored(afterStake + change);
    ledger.staked += before - afterStake;
    ledger.paidBack += change;
    ledger.capped += afterStake + change - coins_;
    ledger.end = coins_;
    const int64_t expected =
        o.winnerTeam == 1 ? asStored(afterStake + 2 * int64_t(config_.stake)) : afterStake;
    if (coins_ != expected)
      problem(o, "the balance is " + std::to_string(coins_) + " after the result, not " +
                     std::to_string(expected));
    // The pot holds every seat's stake and goes whole to the winning team:
    // the seats' lines add up to nothing, and the player's line with its
    // stake is what the player is paid.
    int64_t table = 0;
    for (int seat = 1; seat <= seats_; ++seat)
      table += ScoreRules::seatLineAmount(seat, o.winnerTeam, config_.stake);
    if (table != 0) problem(o, "the seats' results add up to " + std::to_string(table) + " coins, not 0");
    if (ScoreRules::seatLineAmount(seats_, o.winnerTeam, config_.stake) + config_.stake != change)
      problem(o, "the player is paid " + std::to_string(change) + " coins, not the seat's result and its stake");
    if (config_.trace) {
      std::string& t = o.trace;
      std::ostream& out = *config_.trace;
      number_.clear();
      dealtrace::number(number_, before);
      out.write(t.data(), std::streamsize(o.coinsBefore));
      out.write(number_.data(), std::streamsize(number_.size()));
      out.write(t.data() + o.coinsBefore, std::streamsize(o.coinsAfter - o.coinsBefore));
      number_.clear();
      dealtrace::number(number_, coins_);
      out.write(number_.data(), std::streamsize(number_.size()));
      out.write(t.data() + o.coinsAfter, std::streamsize(t.size() - o.coinsAfter));
    }
    ++summary_.deals;
    if (o.winnerTeam == 1) ++summary_.team1Wins;
    if (o.winnerTeam == 2) ++summary_.team2Wins;
    if (o.mindikot && o.winnerTeam != 0) ++summary_.mindikots[o.winnerTeam == 1 ? 0 : 1];
    if (o.problemCount == 0) return;
    ++summary_.errors;
    if (!config_.onError) return;
    const std::string where = "deal " + std::to_string(deal) + " (seed " + std::to_string(config_.seed) +
                              ", dealer " + std::to_string(o.dealer) + "): ";
    for (const std::string& p : o.problems) config_.onError(where + p);
    if (o.problemCount > int(o.problems.size()))
      config_.onError(where + std::to_string(o.problemCount - int(o.problems.size())) + " more problems");
  }

  // After the last deal: the balance is what the ledger adds up to.
  void finish() {
    const SimulationSummary::Ledger& l = summary_.coins;
    if (l.conserved()) return;
    ++summary_.errors;
    if (config_.onError)
      config_.onError("the balance ends at " + std::to_string(l.end) + " coins, the start " +
                      std::to_string(l.start) + " plus refills " + std::to_string(l.refilled) + " less stakes " +
                      std::to_string(l.staked) + " plus payouts " + std::to_string(l.paidBack) + " less " +
                      std::to_string(l.capped) + " over the stored range");
  }

 private:
  static void problem(DealOutcome& o, std::string text) {
    ++o.problemCount;
    if (o.problems.size() < DealChecks::kMaxProblems) o.problems.push_back(std::move(text));
  }

  const SimulationConfig& config_;
  SimulationSummary& summary_;
  const int seats_;
  int64_t coins_;
  std::string number_;
};

}  // namespace

uint64_t PlainDealSeed(uint64_t runSeed, int deal) {
  uint64_t z = runSeed + 0x9e3779b97f4a7c15ULL * uint64_t(deal);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

SimulationSummary RunPlainSimulation(const SimulationConfig& config, int jobs) {
  const auto start = std::chrono::steady_clock::now();
  SimulationSummary summary;
  const int seats = TableRules::tableShape(config.deckCount).noOfPlayer;
  engine::Random::seed(PlainDealSeed(config.seed, 1));
  const int firstDealer = drawDealer(seats);
  Settlement settlement(config, summary);
  jobs = std::clamp(jobs, 1, std::max(1, config.deals));

  if (jobs == 1) {
    PlainDealRun run(config, firstDealer);
    DealOutcome outcome;
    for (int deal = 1; deal <= config.deals; ++deal) {
      run.play(deal, outcome);
      settlement.settle(deal, outcome);
    }
  } else {
    // The workers take chunks of deals in turn and leave each in a ring of
    // slots; the calling thread settles the chunks in order as they are
    // done. No one waits for the slowest worker of a batch: a worker waits
    // only when the ring is full, the settling only for the next chunk.
    constexpr int kChunk = 32;
    const int chunks = (config.deals + kChunk - 1) / kChunk;
    const int ring = std::min(chunks, 8 * jobs);
    std::vector<DealOutcome> outcomes(std::size_t(ring) * kChunk);
    // The chunk each slot holds once it is played (-1: none yet).
    std::vector<std::atomic<int>> played(static_cast<std::size_t>(ring));
    for (std::atomic<int>& p : played) p.store(-1);
    std::atomic<int> next{0};
    std::atomic<int> settled{0};
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(jobs));
    for (int w = 0; w < jobs; ++w) {
      workers.emplace_back([&] {
        PlainDealRun run(config, firstDealer);
        for (int c = next.fetch_add(1); c < chunks; c = next.fetch_add(1)) {
          // The chunk's slot is free once the chunk a ring earlier is settled.
          for (int s = settled.load(std::memory_order_acquire); c >= s + ring;
               s = settled.load(std::memory_order_acquire))
            settled.wait(s, std::memory_order_acquire);
          const std::size_t slot = std::size_t(c % ring);
          const int first = c * kChunk + 1;
          const int last = std::min(config.deals, first + kChunk - 1);
          for (int deal = first; deal <= last; ++deal)
            run.play(deal, outcomes[slot * kChunk + std::size_t(deal - first)]);
          played[slot].store(c, std::memory_order_release);
          played[slot].notify_one();
        }
      });
    }
    for (int c = 0; c < chunks; ++c) {
      const std::size_t slot = std::size_t(c % ring);
      for (int p = played[slot].load(std::memory_order_acquire); p != c;
           p = played[slot].load(std::memory_order_acquire))
        played[slot].wait(p, std::memory_order_acquire);
      const int first = c * kChunk + 1;
      const int last = std::min(config.deals, first + kChunk - 1);
      for (int deal = first; deal <= last; ++deal)
        settlement.settle(deal, outcomes[slot * kChunk + std::size_t(deal - first)]);
      settled.store(c + 1, std::memory_order_release);
      settled.notify_all();
    }
    for (std::thread& t : workers) t.join();
  }
  settlement.finish();
  if (config.trace) config.trace->flush();
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}
