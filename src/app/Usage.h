#pragma once
// Every option of `lanternrook` and of `lanternrook simulate`, written once:
// `--help` prints these lists, the manual page is made from them, and a test
// holds the README's option tables to them. Plain data and text only.
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One option as a user writes it ("--packs 1..4", "--joker, --no-joker") and
// what it does.
struct OptionHelp {
  std::string_view synopsis;
  std::string_view meaning;
};

struct OptionGroup {
  std::string_view title;  // "table options", ...
  std::span<const OptionHelp> options;
};

// The forms of the command, one a line ("lanternrook simulate [options]" ...)
// with what each does.
std::span<const OptionHelp> CommandForms();
// The game's options in their groups (the table, the window, the stored
// settings, the rest).
std::span<const OptionGroup> GameOptionGroups();
// The options of `lanternrook simulate`.
std::span<const OptionHelp> SimulateOptionHelp();

// The option names a synopsis holds: "--joker, --no-joker" gives both,
// "--packs 1..4" gives "--packs".
std::vector<std::string> OptionNames(std::string_view synopsis);

// The texts of `lanternrook --help` and `lanternrook simulate --help`, lines
// within 100 columns.
std::string GameUsage();
std::string SimulateUsage();
