// Deals on the plain rules alone (`simulate --plain`): every table plays clean
// deals, and the same ones whatever the number of threads; the balance goes
// from deal to deal in order; the checks every run makes catch the plays and
// the deals that break them; the trace lines are the JSON of their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlainSimulation.h"
#include "app/SimulationTables.h"
#include "scenes/DealCheck.h"

namespace {

using nlohmann::json;

using simtest::configFor;
using simtest::name;
using simtest::Table;

struct Outcome {
  SimulationSummary summary;
  std::string trace;
  std::vector<std::string> errors;
};

Outcome run(SimulationConfig c, int jobs) {
  Outcome r;
  std::ostringstream out;
  c.trace = &out;
  c.onError = [&r](const std::string& e) { r.errors.push_back(e); };
  r.summary = RunPlainSimulation(c, jobs);
  r.trace = out.str();
  return r;
}

std::vector<json> linesOf(const std::string& trace, const char* type) {
  std::vector<json> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    json l = json::parse(line);
    if (l["type"] == type) lines.push_back(std::move(l));
  }
  return lines;
}

TEST(PlainSimulation, EveryTablePlaysCleanDealsAndTheSameOnesWhateverTheThreads) {
  std::vector<Table> tables;
  for (const auto& [packs, jokers] :
       std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {2, false}, {3, true}, {4, true}})
    for (const Enums::GameMode mode : {Enums::GameMode::Hide, Enums::GameMode::Katte})
      for (const HumanDriver human : {HumanDriver::Bot, HumanDriver::Random})
        tables.push_back({packs, jokers, mode, human});
  for (const Table& t : tables) {
    SCOPED_TRACE(name(t));
    const Outcome one = run(configFor(t, 400, 23), 1);
    EXPECT_EQ(one.summary.deals, 400);
    EXPECT_EQ(one.summary.errors, 0);
    for (const std::string& e : one.errors) ADD_FAILURE() << e;
    EXPECT_EQ(one.summary.team1Wins + one.summary.team2Wins, 400);
    const Outcome three = run(configFor(t, 400, 23), 3);
    EXPECT_EQ(three.trace, one.trace);
    EXPECT_EQ(three.summary.team1Wins, one.summary.team1Wins);
    EXPECT_EQ(three.summary.mindikots, one.summary.mindikots);
    EXPECT_EQ(three.summary.refills, one.summary.refills);
  }
}

// Deal k draws from its own seed: the first deals of a longer run are the
// deals of a shorter one, and the dealer rotates on from the first draw.
TEST(PlainSimulation, ADealIsTheSameInAShorterRunAndTheDealerRotates) {
  const Table t{2, true, Enums::GameMode::Hide, HumanDriver::Bot};
  const std::vector<json> shortRun = linesOf(run(configFor(t, 5, 8), 2).trace, "play");
  const std::vector<json> longRun = linesOf(run(configFor(t, 40, 8), 4).trace, "play");
  ASSERT_GT(longRun.size(), shortRun.size());
  EXPECT_TRUE(std::equal(shortRun.begin(), shortRun.end(), longRun.begin()));
  const std::vector<json> deals = linesOf(run(configFor(t, 9, 8), 2).trace, "deal");
  ASSERT_EQ(deals.size(), 9u);
  for (std::size_t k = 1; k < deals.size(); ++k) {
    EXPECT_FALSE(deals[k]["draw"].get<bool>());
    EXPECT_EQ(deals[k]["dealer"].get<int>(), deals[k - 1]["dealer"].get<int>() % 4 + 1);
  }
  EXPECT_TRUE(deals[0]["draw"].get<bool>());
  // Asked to, every deal draws its dealer.
  SimulationConfig everyDraw = configFor(t, 9, 8);
  everyDraw.drawEveryDeal = true;
  for (const json& deal : linesOf(run(everyDraw, 2).trace, "deal")) EXPECT_TRUE(deal["draw"].get<bool>());
}

// The balance is settled deal after deal in order, across the batches the
// threads play, and restored when it cannot pay the stake.
TEST(PlainSimulation, TheBalanceGoesFromDealToDealAndIsRefilledInOrder) {
  SimulationConfig c = configFor({2, true, Enums::GameMode::Katte, HumanDriver::Random}, 2500, 4);
  c.stake = 500;
  c.startCoins = 700;
  const Outcome r = run(c, 4);
  ASSERT_EQ(r.summary.errors, 0);
  const std::vector<json> deals = linesOf(r.trace, "deal");
  const std::vector<json> results = linesOf(r.trace, "result");
  ASSERT_EQ(deals.size(), 2500u);
  ASSERT_EQ(results.size(), 2500u);
  int refills = 0;
  int64_t coins = 700;
  for (std::size_t k = 0; k < deals.size(); ++k) {
    if (coins < 500) {
      coins = 700;
      ++refills;
    }
    ASSERT_EQ(deals[k]["coins"].get<int64_t>(), coins) << "deal " << k + 1;
    coins = coins - 500 + (results[k]["winnerTeam"] == 1 ? 1000 : 0);
    ASSERT_EQ(results[k]["coins"].get<int64_t>(), coins) << "deal " << k + 1;
  }
  EXPECT_GT(refills, 0);
  EXPECT_EQ(r.summary.refills, refills);
  // The ledger adds up to the balance the trace ends on.
  const SimulationSummary::Ledger& l = r.summary.coins;
  EXPECT_EQ(l.start, 700);
  EXPECT_EQ(l.staked, 2500 * 500);
  EXPECT_EQ(l.paidBack, 1000 * int64_t(r.summary.team1Wins));
  EXPECT_EQ(l.end, coins);
  EXPECT_EQ(l.capped, 0);
  EXPECT_TRUE(l.conserved());
}

// A balance at the top of the stored range loses what a win would carry past
// it, and the ledger says so: the run is still conserved.
TEST(PlainSimulation, WinsPastTheStoredRangeAreCutOffAndCounted) {
  SimulationConfig c = configFor({1, false, Enums::GameMode::Hide, HumanDriver::Bot}, 200, 5);
  c.stake = 1000;
  c.startCoins = INT32_MAX;
  const Outcome r = run(c, 2);
  ASSERT_EQ(r.summary.errors, 0);
  const SimulationSummary::Ledger& l = r.summary.coins;
  EXPECT_LE(l.end, INT32_MAX);
  EXPECT_GT(l.capped, 0);
  EXPECT_TRUE(l.conserved());
}

// ---- the checks ---------------------------------------------------------------------

struct PlayCase {
  const char* what;
  std::vector<int> hand;  // indexes into the card pool
  int led;                // pool index of the trick's first card, -1: an empty trick
  int hakam;
  bool answersReveal;
  bool computer;
  int played;
  const char* problem;  // "" for a legal play
};

TEST(DealChecks, APlayIsCheckedAgainstTheSeatsHandAndTheTrick) {
  // 0: C5  1: C9  2: D3  3: joker  4: H10  5: C12 (not held: the led card)
  std::array<CardValue, 6> pool{{{1, 5}, {1, 9}, {2, 3}, {0, 0}, {3, 10}, {1, 12}}};
  const std::vector<PlayCase> cases = {
      {"follows the led suit", {0, 2}, 5, 0, false, false, 0, ""},
      {"leaves the led suit it holds", {0, 2}, 5, 0, false, false, 2, "may not be played"},
      {"cannot follow", {2, 4}, 5, 0, false, false, 2, ""},
      {"a joker on any lead", {0, 3}, 5, 0, false, false, 3, ""},
      {"leads a joker holding other cards", {0, 3}, -1, 0, false, false, 3, "may not be played"},
      {"leads its only card, a joker", {3}, -1, 0, false, false, 3, ""},
      {"anything on a joker lead", {0, 3}, 3, 0, false, false, 0, ""},
      {"a computer seat keeps its joker on a joker lead", {0, 3}, 3, 0, false, true, 0, "joker lead"},
      {"once the trump is fixed it need not", {0, 3}, 3, 2, false, true, 0, ""},
      {"after the opening: no trump while holding one", {0, 2}, 5, 2, true, false, 0, "may not be played"},
      {"after the opening: its trump", {0, 2}, 5, 2, true, false, 2, ""},
      {"after the opening: anything without a trump", {0, 4}, 5, 2, true, false, 0, ""},
      {"a card not in the hand", {0, 2}, -1, 0, false, false, 1, "not in its hand"},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<const CardValue*> hand;
    for (int i : c.hand) hand.push_back(&pool[std::size_t(i)]);
    std::vector<Move> trick;
    if (c.led >= 0) trick.emplace_back(&pool[std::size_t(c.led)], 1);
    // Where the hand holds the card is only a hint: none, the right place,
    // another card's place or past the hand give the same verdict.
    const int at = int(std::find(hand.begin(), hand.end(), &pool[std::size_t(c.played)]) - hand.begin());
    for (const int index : {-1, at, at == 0 ? 1 : 0, 13}) {
      SCOPED_TRACE(index);
      DealChecks checks;
      checks.begin();
      checks.play(1, 2, pool[std::size_t(c.played)], hand, trick, c.hakam, c.answersReveal, c.computer, index);
      if (*c.problem == 0) {
        EXPECT_EQ(checks.problemCount(), 0) << (checks.problems().empty() ? "" : checks.problems()[0]);
      } else {
        ASSERT_EQ(checks.problemCount(), 1);
        EXPECT_NE(checks.problems()[0].find(c.problem), std::string::npos) << checks.problems()[0];
      }
    }
  }
}

// The cards played against the stock, for a stock in one pool (checked card
// by card) and for one scattered in memory (checked by sorting).
TEST(DealChecks, EveryCardOfTheStockIsPlayedOnce) {
  std::array<CardValue, 4> pool{{{1, 2}, {1, 3}, {2, 4}, {3, 5}}};
  std::array<CardValue, 1> far{{{4, 6}}};
  std::vector<CardValue> elsewhere(1000);
  elsewhere.back() = CardValue(4, 7);
  const std::vector<CardValue*> inPool = {&pool[2], &pool[0], &pool[1]};
  const std::vector<CardValue*> scattered = {&pool[0], &far[0], &elsewhere.back()};
  const auto problemsAfter = [](const std::vector<CardValue*>& stock, const std::vector<CardValue*>& played) {
    DealChecks checks;
    checks.begin();
    checks.stock(stock);
    for (const CardValue* c : played) {
      const std::vector<const CardValue*> hand = {c};
      checks.play(1, 1, *c, hand, {}, 0, false, false);
    }
    checks.end(1, 1);
    std::string all;
    for (const std::string& p : checks.problems()) all += p + "; ";
    return all;
  };
  for (const auto& stock : {inPool, scattered}) {
    const std::string clean = problemsAfter(stock, {stock[1], stock[0], stock[2]});
    EXPECT_EQ(clean.find("stock"), std::string::npos) << clean;
    EXPECT_EQ(clean.find("twice"), std::string::npos) << clean;
    EXPECT_NE(problemsAfter(stock, {stock[0], stock[0], stock[2]}).find("played twice"), std::string::npos);
    EXPECT_NE(problemsAfter(stock, {stock[0], stock[1]}).find("not the cards of the stock"),
              std::string::npos);
  }
  // A card of the pool that is not in the stock.
  EXPECT_NE(problemsAfter(inPool, {inPool[0], inPool[1], &pool[3]}).find("not the cards of the stock"),
            std::string::npos);
}

// ---- the trace lines ------------------------------------------------------------------

TEST(DealTrace, LinesAreTheJsonOfTheirRecords) {
  CardValue stockCards[] = {{4, 10}, {0, 0}};
  const std::vector<const CardValue*> stock = {&stockCards[0], &stockCards[1]};
  std::string out;
  dealtrace::dealHead(out, 3, 18446744073709551615ull, 2, true, Enums::GameMode::Hide, 4, 2, false, 500);
  dealtrace::number(out, -7);
  dealtrace::stockTail(out, stock);
  nlohmann::ordered_json deal;
  deal["type"] = "deal";
  deal["deal"] = 3;
  deal["seed"] = 18446744073709551615ull;
  deal["packs"] = 2;
  deal["joker"] = true;
  deal["mode"] = "hide";
  deal["seats"] = 4;
  deal["dealer"] = 2;
  deal["draw"] = false;
  deal["stake"] = 500;
  deal["coins"] = -7;
  deal["stock"] = json::array({json::array({4, 10}), json::array({0, 0})});
  EXPECT_EQ(out, deal.dump() + "\n");

  // Log lines with the characters JSON escapes, and a decision's numbered lines.
  const std::vector<std::string> text = {"a \"quoted\" \\ line", "tab\there\nnew\x01", "ગુજરાતી"};
  std::string play;
  dealtrace::play(play, 1, 4, stockCards[0], "human", text);
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(play);
  EXPECT_EQ(parsed["log"], json(text));
  EXPECT_EQ(play, parsed.dump() + "\n");
  const std::array<bots::LogLine, 2> lines{{{"Bot :", 3, "", 0, 1}, {"from ", -2, " to ", 14, 2}}};
  std::string decided;
  dealtrace::play(decided, 2, 1, stockCards[1], "FirstTurnBeforeHakam", lines);
  EXPECT_EQ(json::parse(decided)["log"], json({"Bot :3", "from -2 to 14"}));
}

}  // namespace
