// The option lists behind --help, the man page and the README: every option
// they name is one the parsers take, every option the parsers take is named,
// and the README's tables name the same options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Simulator.h"
#include "app/Usage.h"

namespace {

// An unset variable gives null, which is tested before it is dereferenced; unset and empty both
// fall back to the working directory.
std::string sourceDir() {
  const char* dir = std::getenv("LR_SOURCE_DIR");
  return dir && *dir ? dir : ".";
}

std::string readSource(const std::string& path) {
  std::ifstream in(sourceDir() + "/" + path);
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. A
  // file that cannot be opened records a failure here, and the caller goes on with empty text.
  EXPECT_TRUE(in) << path << " not found: run through ctest, or set LR_SOURCE_DIR to the checkout";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> namesIn(std::span<const OptionHelp> options) {
  std::set<std::string> names;
  for (const OptionHelp& o : options)
    for (const std::string& n : OptionNames(o.synopsis)) names.insert(n);
  return names;
}

std::set<std::string> gameNames() {
  std::set<std::string> names;
  // merge moves names out of the temporary set; a name already present stays behind and is dropped
  // with it.
  for (const OptionGroup& g : GameOptionGroups()) names.merge(namesIn(g.options));
  return names;
}

// An argument list that gives `name` a value its synopsis allows.
std::vector<std::string> sampleArgs(std::string_view synopsis, const std::string& name) {
  // `name` must occur in `synopsis`, as it does when it comes from OptionNames for the same
  // synopsis.
  const std::size_t at = synopsis.find(name);
  std::string_view rest = synopsis.substr(at + name.size());
  std::vector<std::string> args{name};
  // A value follows its name after one space. In "-h, --help" a comma follows "-h" and nothing
  // follows "--help", so each goes alone.
  if (rest.empty() || rest.front() != ' ') return args;
  // The value ends at the next space or comma. With neither, npos - 1 is still past the end and
  // substr takes the rest: " 1..4" gives "1..4".
  std::string value(rest.substr(1, rest.find_first_of(" ,", 1) - 1));
  // A range is cut to its lower bound and a list of choices to its first: "1..4" becomes "1",
  // "hide|katte" becomes "hide". Placeholder words are replaced after this, and other text is
  // passed as it stands.
  if (const auto dots = value.find(".."); dots != std::string::npos) value.resize(dots);
  if (const auto bar = value.find('|'); bar != std::string::npos) value.resize(bar);
  if (value == "WIDTHxHEIGHT") value = "1280x720";
  if (value == "SECONDS" || value == "N" || value == "K" || value == "S") value = "2";
  if (value == "C") value = "100000";
  if (value == "FILE" || value == "PATH") value = "/tmp/lanternrook-usage-test";
  if (value == "URL") value = "http://127.0.0.1:9/";
  args.push_back(value);
  return args;
}

// The parser knows the option and takes the value: an error, if any, is
// about how options combine ("--jobs needs --plain").
void expectAccepted(bool ok, const std::string& name, const std::string& error) {
  if (ok) return;
  EXPECT_EQ(error.find("unknown option"), std::string::npos) << name << ": " << error;
  // rfind from position 0 matches only at the start, so a message that opens with the option's
  // name fails. One that names it later passes, such as "only --plain and --match runs take
  // --jobs".
  EXPECT_NE(error.rfind(name, 0), 0u) << name << ": " << error;
}

// `"--name"` as a literal in the parsers' source: the options they compare against.
std::set<std::string> literalOptions(const std::string& text) {
  std::set<std::string> names;
  // The closing quote must follow the name directly, so an option inside a longer message is not
  // matched, nor is a short one such as "-h". Group 1 leaves the quotes out.
  const std::regex literal("\"(--[a-z][a-z-]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

// The first column of each row of the README's tables headed "| Option | Meaning |".
std::vector<std::set<std::string>> readmeOptionTables() {
  std::istringstream in(readSource("README.md"));
  std::vector<std::set<std::string>> tables;
  bool inTable = false;
  const std::regex option("--[a-z][a-z-]*");
  for (std::string line; std::getline(in, line);) {
    if (line == "| Option | Meaning |") {
      tables.emplace_back();
      inTable = true;
    } else if (inTable && line.rfind("| ", 0) == 0) {
      // Only the first column is searched, so an option mentioned in another's meaning is not
      // counted. A "|---|" separator row misses this branch, yet starts with a pipe and so keeps
      // the table open.
      const std::string first = line.substr(0, line.find(" | ", 2));
      for (auto it = std::sregex_iterator(first.begin(), first.end(), option); it != std::sregex_iterator();
           ++it)
        tables.back().insert(it->str());
    } else if (line.rfind("|", 0) != 0) {
      inTable = false;
    }
  }
  return tables;
}

TEST(Usage, EveryListedGameOptionIsAcceptedWithItsValue) {
  for (const OptionGroup& group : GameOptionGroups()) {
    for (const OptionHelp& o : group.options) {
      for (const std::string& name : OptionNames(o.synopsis)) {
        std::vector<std::string> args = sampleArgs(o.synopsis, name);
        std::vector<char*> argv{const_cast<char*>("lanternrook")};
        // argv points into the strings of `args`, which must stay unchanged until parsing is done.
        for (std::string& a : args) argv.push_back(a.data());
        DesktopOptions desktop;
        std::vector<std::string> rest;
        std::string error;
        const bool window = ParseDesktopArgs(int(argv.size()), argv.data(), desktop, &rest, &error);
        expectAccepted(window, name, error);
        TableOptions table;
        // The second parser gets what the first left in `rest`, and only if the first succeeded.
        // Any result but kBad counts as accepted.
        if (window)
          expectAccepted(ParseTableOptions(rest, table, error) != CommandLineResult::kBad, name, error);
      }
    }
  }
}

TEST(Usage, EveryListedSimulateOptionIsAcceptedWithItsValue) {
  for (const OptionHelp& o : SimulateOptionHelp()) {
    for (const std::string& name : OptionNames(o.synopsis)) {
      const std::vector<std::string> args = sampleArgs(o.synopsis, name);
      // The views borrow from `args`, so it has to outlive the parse.
      std::vector<std::string_view> views(args.begin(), args.end());
      SimulateOptions options;
      std::string error;
      expectAccepted(ParseSimulateArgs(views, options, error), name, error);
    }
  }
}

TEST(Usage, EveryOptionTheParsersTakeIsListed) {
  const std::set<std::string> game = gameNames(), simulate = namesIn(SimulateOptionHelp());
  // The parsers' source text is scanned, so a new option compared as a quoted literal fails here
  // until it is listed.
  for (const std::string& name : literalOptions(readSource("src/app/CommandLine.cpp")))
    EXPECT_TRUE(game.count(name)) << name << " is read by the game but missing from its --help";
  for (const std::string& name : literalOptions(readSource("src/app/Simulator.cpp")))
    EXPECT_TRUE(simulate.count(name)) << name << " is read by simulate but missing from its --help";
}

TEST(Usage, ReadmeTablesNameTheListedOptions) {
  const auto tables = readmeOptionTables();
  // ASSERT stops the test before the indexing below can run past the end. The order matters: the
  // game's table comes first.
  ASSERT_EQ(tables.size(), 2u) << "the README has the game's and the simulator's option tables";
  std::set<std::string> game = gameNames(), simulate = namesIn(SimulateOptionHelp());
  // --help is the list itself.
  for (auto* names : {&game, &simulate}) {
    // Erasing a name that is absent does nothing, so either list may lack one.
    names->erase("--help");
    names->erase("-h");
  }
  // Comparing whole sets catches both a missing row and a stale one.
  EXPECT_EQ(tables[0], game) << "the README's table of the game's options";
  EXPECT_EQ(tables[1], simulate) << "the README's table of lanternrook simulate's options";
}

TEST(Usage, HelpTextsShowEveryOptionWithinTheWidth) {
  const struct {
    std::string text;
    std::set<std::string> names;
  } cases[] = {{GameUsage(), gameNames()}, {SimulateUsage(), namesIn(SimulateOptionHelp())}};
  for (const auto& c : cases) {
    for (const std::string& name : c.names) EXPECT_NE(c.text.find(name), std::string::npos) << name;
    std::istringstream in(c.text);
    // The limit counts bytes, and a line of exactly 100 passes.
    for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 100u) << line;
  }
}

}  // namespace
