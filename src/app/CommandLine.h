#pragma once
// The command line of the game in a window and of `lanternrook deal`: the
// window options and the table options, read into plain values, and the value
// readers that `lanternrook simulate` shares. Nothing here prints: a bad
// argument gives one line that names the option and says what it takes.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Desktop.h"
#include "table/rules/GameMode.h"

// A whole number in [lo, hi] written as decimal digits only: no sign, no
// spaces, nothing after it. Numbers too large for T are out of range too.
template <class T>
bool ParseWholeNumber(std::string_view text, T lo, T hi, T& out) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
  out = value;
  return true;
}

// The longest time an option of seconds takes (about eleven days).
inline constexpr double kMaxOptionSeconds = 1e6;

// Seconds from 0 to kMaxOptionSeconds, a decimal number ("2", "0.5").
bool ParseSeconds(std::string_view text, double& out);

// "WIDTHxHEIGHT": a width from 160 to 16384 and a height from 90 to 16384.
bool ParseWindowSize(std::string_view text, int& width, int& height);

// The value in double quotes as it may stand inside a one-line message:
// quotes, backslashes and control characters are escaped (a newline as \n,
// another control byte as \xNN).
std::string Quoted(std::string_view value);

struct TableOptions {
  int deckCount = 2;
  bool hasJoker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  int32_t stake = 500;
  bool seeded = false;
  uint64_t seed = 0;
  bool autoplay = false;
  int fast = 1;
  std::string logPath;
  std::string language;  // "English", "Hindi" or "Gujarati"; empty: as stored
  std::string ads;       // "on" or "off"; empty: as stored
  std::string probeUrl;  // the connectivity check's address; empty: as stored
  // A table option was given: the window opens straight at the table.
  bool tableChosen = false;
};

enum class CommandLineResult {
  kRun,      // go on with the options read
  kHelp,     // --help or -h: print the usage and end
  kVersion,  // --version: print the version and end
  kBad,      // `error` says which argument and what it takes
};

// Reads the table options (and --log, --language, --ads, --probe-url,
// --version, --help) from `args`.
CommandLineResult ParseTableOptions(const std::vector<std::string>& args, TableOptions& out,
                                    std::string& error);

// Reads the window options:
//   --screenshot FILE --at SECONDS   write a PNG of the window at that time since launch
//   --quit-after SECONDS             end cleanly that long after launch
//   --bench-frames N                 print frame-time percentiles, idle CPU, peak RSS, first frame
//   --bench-after SECONDS            ... measured that long after launch (the scene plays on till then)
//   --window WIDTHxHEIGHT, --fullscreen, --software, --silent, --scene NAME
//   --deals N                        with autoplay: end after N deals (see autoplayDeals)
// Arguments it does not know go to `rest` (or are an error without it).
bool ParseDesktopArgs(int argc, char** argv, DesktopOptions& out, std::vector<std::string>* rest,
                      std::string* error);
