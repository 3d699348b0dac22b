// The command line of `lanternrook simulate`: what each option sets, and the
// one-line errors (naming the option) for arguments it cannot take.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Simulator.h"

namespace {

bool parse(std::vector<std::string_view> args, SimulateOptions& out, std::string& error) {
  return ParseSimulateArgs(args, out, error);
}

TEST(SimulateArgs, EveryOptionSetsItsField) {
  SimulateOptions o;
  std::string error;
  ASSERT_TRUE(parse(
      {"--deals", "250",     "--packs",   "3",      "--no-joker",           "--mode",  "hide", "--stake",
       "100",     "--coins", "2500",      "--seed", "18446744073709551615", "--trace", "-",    "--human",
       "random",  "--store", "/tmp/s.db", "--stats"},
      o, error))
      << error;
  EXPECT_EQ(o.config.deals, 250);
  EXPECT_EQ(o.config.deckCount, 3);
  EXPECT_FALSE(o.config.hasJoker);
  EXPECT_EQ(o.config.mode, Enums::GameMode::Hide);
  EXPECT_EQ(o.config.stake, 100);
  EXPECT_EQ(o.config.startCoins, 2500);
  EXPECT_EQ(o.config.seed, 18446744073709551615ull);
  EXPECT_TRUE(o.seeded);
  EXPECT_EQ(o.tracePath, "-");
  EXPECT_EQ(o.config.human, HumanDriver::Random);
  EXPECT_EQ(o.storePath, "/tmp/s.db");
  EXPECT_TRUE(o.stats);
}

TEST(SimulateArgs, PlainRunsTakeTheirThreads) {
  SimulateOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--plain", "--jobs", "12", "--deals", "9"}, o, error)) << error;
  EXPECT_TRUE(o.plain);
  EXPECT_EQ(o.jobs, 12);
  EXPECT_EQ(o.config.deals, 9);
}

TEST(SimulateArgs, DefaultsPlayOneDealAtTwoPacksWithJokersKatteAgainstMemory) {
  SimulateOptions o;
  std::string error;
  ASSERT_TRUE(parse({}, o, error)) << error;
  EXPECT_EQ(o.config.deals, 1);
  EXPECT_EQ(o.config.deckCount, 2);
  EXPECT_TRUE(o.config.hasJoker);
  EXPECT_EQ(o.config.mode, Enums::GameMode::Katte);
  EXPECT_EQ(o.config.startCoins, 10000);
  EXPECT_EQ(o.config.human, HumanDriver::Bot);
  EXPECT_FALSE(o.seeded);
  EXPECT_TRUE(o.tracePath.empty());
  EXPECT_TRUE(o.storePath.empty());
  // The last of --joker / --no-joker holds.
  ASSERT_TRUE(parse({"--no-joker", "--joker"}, o, error));
  EXPECT_TRUE(o.config.hasJoker);
}

struct BadArgs {
  std::vector<std::string_view> args;
  const char* named;  // the option the error must name
};

class SimulateArgsRefused : public ::testing::TestWithParam<BadArgs> {};

TEST_P(SimulateArgsRefused, WithOneLineNamingTheOption) {
  SimulateOptions o;
  std::string error;
  EXPECT_FALSE(parse(GetParam().args, o, error));
  EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

const std::vector<BadArgs> kRefused = {
    // unknown
    {{"--frobnicate"}, "--frobnicate"},
    {{"simulate"}, "simulate"},
    // missing value
    {{"--deals"}, "--deals"},
    {{"--seed"}, "--seed"},
    // out of range
    {{"--deals", "0"}, "--deals"},
    {{"--deals", "-3"}, "--deals"},
    {{"--deals", "2147483648"}, "--deals"},
    {{"--packs", "5"}, "--packs"},
    {{"--packs", "0"}, "--packs"},
    {{"--stake", "0"}, "--stake"},
    {{"--coins", "0"}, "--coins"},
    {{"--seed", "18446744073709551616"}, "--seed"},
    // not a number
    {{"--deals", "ten"}, "--deals"},
    {{"--deals", "10x"}, "--deals"},
    {{"--seed", "1.5"}, "--seed"},
    {{"--seed", "+7"}, "--seed"},
    // not one of the choices
    {{"--mode", "trumps"}, "--mode"},
    {{"--human", "cat"}, "--human"},
    // a line break in a value or a name is shown escaped
    {{"--deals", "3\n4"}, "--deals"},
    {{"--mode", "hide\r\n"}, "--mode"},
    {{"--stakes\n"}, "--stakes"},
    {{"--trace", ""}, "--trace"},
    // a starting balance that cannot pay the stake
    {{"--coins", "400", "--stake", "500"}, "--coins"},
    // Threads play the plain rules only, which keep no store.
    {{"--jobs", "2"}, "only --plain and --match runs take --jobs"},
    {{"--plain", "--jobs", "0"}, "--jobs"},
    {{"--plain", "--store", "/tmp/s.db"}, "--store"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimulateArgsRefused, ::testing::ValuesIn(kRefused));

}  // namespace
