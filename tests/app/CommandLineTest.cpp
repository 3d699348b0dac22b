// The command line of the game and of `lanternrook deal`: what the options
// set, and the one-line errors for values out of range or malformed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Several numbers sit at the top of their range: 5 packs, a fast of 21 and a stake of 1000000001
// are refused further down. The seed is 2^64 - 1, the largest unsigned 64-bit value.
TEST(TableOptions, EveryOptionSetsItsField) {
  TableOptions t;
  std::string error;
  ASSERT_EQ(ParseTableOptions({"--packs",
                               "4",
                               "--no-joker",
                               "--mode",
                               "hide",
                               "--stake",
                               "1000000000",
                               "--seed",
                               "18446744073709551615",
                               "--autoplay",
                               "--fast",
                               "20",
                               "--log",
                               "/tmp/l.txt",
                               "--language",
                               "Gujarati",
                               "--ads",
                               "off",
                               "--probe-url",
                               "http://127.0.0.1:9/"},
                              t, error),
            CommandLineResult::kRun)
      << error;
  EXPECT_EQ(t.deckCount, 4);
  EXPECT_FALSE(t.hasJoker);
  EXPECT_EQ(t.mode, Enums::GameMode::Hide);
  EXPECT_EQ(t.stake, 1000000000);
  EXPECT_TRUE(t.seeded);
  EXPECT_EQ(t.seed, 18446744073709551615ull);
  EXPECT_TRUE(t.autoplay);
  EXPECT_EQ(t.fast, 20);
  EXPECT_EQ(t.logPath, "/tmp/l.txt");
  EXPECT_EQ(t.language, "Gujarati");
  EXPECT_EQ(t.ads, "off");
  EXPECT_EQ(t.probeUrl, "http://127.0.0.1:9/");
  EXPECT_TRUE(t.tableChosen);

  // A fresh object, so that tableChosen cannot be left over from the first parse. Seed 0 counts as
  // given even though it is zero.
  TableOptions plain;
  EXPECT_EQ(ParseTableOptions({"--language", "Hindi", "--seed", "0"}, plain, error), CommandLineResult::kRun);
  EXPECT_TRUE(plain.tableChosen) << "--seed chooses the table";
  TableOptions none;
  // The ads setting does not describe the table, so tableChosen stays false.
  EXPECT_EQ(ParseTableOptions({"--ads", "on"}, none, error), CommandLineResult::kRun);
  EXPECT_FALSE(none.tableChosen);
  // These two give results of their own instead of kRun, so a caller can tell them from a normal
  // start.
  EXPECT_EQ(ParseTableOptions({"--version"}, none, error), CommandLineResult::kVersion);
  EXPECT_EQ(ParseTableOptions({"-h"}, none, error), CommandLineResult::kHelp);
}

struct Refused {
  std::vector<std::string> args;
  const char* named;  // the option the error must name
};

// One line, naming the option; a value that came with a line break or a
// control byte is shown escaped.
void expectOneLineNaming(const std::string& error, const char* named) {
  EXPECT_NE(error.find(named), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(error.find('\r'), std::string::npos) << error;
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative
  // and fail the comparison.
  for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
}

TEST(TableOptions, BadValuesAreRefusedWithOneLine) {
  // Some values lie past a type's range and not just the option's: 18446744073709551620 packs is
  // 2^64 + 4 and would wrap to an accepted 4, and the stake 9223372036854775808 is 2^63, one above
  // the signed 64-bit maximum. Others leave the value out, or carry line breaks or an escape byte
  // that the message must not repeat raw.
  const Refused cases[] = {
      {{"--seed", "9999999999999999999999"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", " 7"}, "--seed"},
      {{"--seed", "7\nmore"}, "--seed"},
      {{"--stake", "9223372036854775808"}, "--stake"},
      {{"--stake", "1000000001"}, "--stake"},
      {{"--stake", "0"}, "--stake"},
      {{"--stake", "+5"}, "--stake"},
      {{"--fast", "99999999999999999999"}, "--fast"},
      {{"--fast", "0"}, "--fast"},
      {{"--fast", "21"}, "--fast"},
      {{"--packs", "18446744073709551620"}, "--packs"},
      {{"--packs", "5"}, "--packs"},
      {{"--packs", "2.0"}, "--packs"},
      {{"--packs", ""}, "--packs"},
      {{"--mode", "hide\r\n"}, "--mode"},
      {{"--ads", "yes"}, "--ads"},
      {{"--language", "Klingon\x1b[2J"}, "--language"},
      {{"--log", ""}, "--log"},
      {{"--probe-url", ""}, "--probe-url"},
      {{"--seed"}, "--seed"},
      {{"--packs", "2", "--stake"}, "--stake"},
      {{"--frobnicate\nx"}, "--frobnicate"},
  };
  for (const Refused& c : cases) {
    // The last argument, usually the bad value, labels the case in a failure message.
    SCOPED_TRACE(c.args.back());
    TableOptions t;
    std::string error;
    EXPECT_EQ(ParseTableOptions(c.args, t, error), CommandLineResult::kBad);
    expectOneLineNaming(error, c.named);
  }
}

bool parseDesktop(std::vector<std::string> args, DesktopOptions& out, std::string& error,
                  std::vector<std::string>* rest = nullptr) {
  // Fills argv[0], the program name. It goes in before any pointer is taken, because inserting
  // moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "lanternrook");
  std::vector<char*> argv;
  // The strings belong to this function's own copy, so these writable pointers stay valid through
  // the call.
  for (std::string& a : args) argv.push_back(a.data());
  return ParseDesktopArgs(int(argv.size()), argv.data(), out, rest, &error);
}

// The window takes the greatest width and the smallest height: 16385 and 89 are refused in the
// next test, as are 100001 bench frames. 2.5 is exact in binary, so it can be compared for
// equality.
TEST(DesktopArgs, EveryOptionSetsItsFieldAndTheRestIsPassedOn) {
  DesktopOptions d;
  std::string error;
  std::vector<std::string> rest;
  ASSERT_TRUE(parseDesktop({"--screenshot", "/tmp/s.png", "--at", "2.5", "--quit-after", "0",
                            "--bench-frames", "100000", "--bench-after", "20", "--window", "16384x90", "--fullscreen", "--software",
                            "--silent", "--scene", "Game", "--deals", "2", "--packs", "3"},
                           d, error, &rest))
      << error;
  EXPECT_EQ(d.host.screenshotPath, "/tmp/s.png");
  EXPECT_EQ(d.host.screenshotAt, 2.5);
  EXPECT_EQ(d.host.quitAfter, 0);
  EXPECT_EQ(d.benchFrames, 100000);
  EXPECT_EQ(d.benchAfterSeconds, 20);
  EXPECT_EQ(d.host.window.width, 16384);
  EXPECT_EQ(d.host.window.height, 90);
  EXPECT_TRUE(d.host.window.fullscreen);
  EXPECT_TRUE(d.host.window.software);
  EXPECT_FALSE(d.host.audio);
  EXPECT_EQ(d.startScene, "Game");
  EXPECT_EQ(d.autoplayDeals, 2);
  // A table option is handed over with its value and in order, in the form ParseTableOptions
  // takes.
  EXPECT_EQ(rest, (std::vector<std::string>{"--packs", "3"}));
}

TEST(DesktopArgs, BadValuesAreRefusedWithOneLine) {
  // The height 4294967386 likewise wraps to 90, and 4294967297 deals to 1. A nan compares false
  // against both ends of a range, so a check for too low or too high alone would let it through.
  const Refused cases[] = {
      // 4294967456 wraps to 160 in 32 bits.
      {{"--window", "4294967456x720"}, "--window"},
      {{"--window", "1280x4294967386"}, "--window"},
      {{"--window", "159x720"}, "--window"},
      {{"--window", "1280x89"}, "--window"},
      {{"--window", "16385x720"}, "--window"},
      {{"--window", "1280x720x"}, "--window"},
      {{"--window", "-1280x720"}, "--window"},
      {{"--window", "1280 x720"}, "--window"},
      {{"--window", "1280x720\n"}, "--window"},
      {{"--window"}, "--window"},
      {{"--bench-frames", "99999999999999999999"}, "--bench-frames"},
      {{"--bench-frames", "100001"}, "--bench-frames"},
      {{"--bench-frames", "0"}, "--bench-frames"},
      {{"--at", "-1"}, "--at"},
      {{"--at", "nan"}, "--at"},
      {{"--at", "inf"}, "--at"},
      {{"--at", "1e308"}, "--at"},
      {{"--at", "1000001"}, "--at"},
      {{"--quit-after", "5s"}, "--quit-after"},
      {{"--quit-after", "2\n3"}, "--quit-after"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--scene"}, "--scene"},
      {{"--deals", "0"}, "--deals"},
      {{"--deals", "1000001"}, "--deals"},
      {{"--deals", "4294967297"}, "--deals"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.args.back());
    DesktopOptions d;
    std::string error;
    // A list for the rest is supplied, so these failures come from the values themselves and not
    // from an unknown option.
    std::vector<std::string> rest;
    EXPECT_FALSE(parseDesktop(c.args, d, error, &rest));
    expectOneLineNaming(error, c.named);
    // Still the default: a refused size such as 16385x720 must not leave its width behind.
    EXPECT_EQ(d.host.window.width, 1280);
  }
  // Without a place for the rest, an option it does not know is an error too.
  DesktopOptions d;
  std::string error;
  EXPECT_FALSE(parseDesktop({"--packs\n2"}, d, error));
  expectOneLineNaming(error, "--packs");
}

TEST(Quoted, EscapesWhatWouldBreakTheLine) {
  EXPECT_EQ(Quoted("plain value"), "\"plain value\"");
  EXPECT_EQ(Quoted("a\nb\r\tc"), "\"a\\nb\\r\\tc\"");
  // The byte 0x7f is a control character although it is not below 0x20, so it is escaped too. A
  // backslash is doubled so that a typed one cannot be mistaken for the start of an escape.
  EXPECT_EQ(Quoted("say \"hi\" \\ \x01\x7f"), "\"say \\\"hi\\\" \\\\ \\x01\\x7f\"");
  // The bytes of multi-byte UTF-8 text pass unchanged, so other scripts stay readable.
  EXPECT_EQ(Quoted("ગુજરાતી"), "\"ગુજરાતી\"");
}

}  // namespace
