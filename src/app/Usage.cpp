/*
 * Holds the command's help as constant tables and lays it out in two columns. Each row pairs a
 * synopsis with a meaning, and the accessors return views of the same rows that GameUsage and
 * SimulateUsage pass to appendOption, so an edit to a row reaches both the lists and the printed
 * text. OptionNames goes the other way and takes a synopsis apart into its option names. Nothing
 * here parses a command line or keeps state, so the functions can be called in any order.
 */
#include "app/Usage.h"

#include <array>

namespace {

// A meaning split over several literals is joined into one string, so each piece but the last ends
// with its own space.
constexpr OptionHelp kForms[] = {
    {"lanternrook [options]",
     "the game in a window: straight at the table when a table option is given, else from the start-up "
     "screen"},
    {"lanternrook simulate [options]",
     "whole deals headless in the game scene (lanternrook simulate --help)"},
    {"lanternrook deal [table options]", "one deal between computer seats on the plain rules, printed"},
    {"lanternrook serve-feeds --dir DIR",
     "the web services the game asks, answered from files on this "
     "machine (lanternrook serve-feeds --help)"},
};

constexpr OptionHelp kTable[] = {
    {"--packs 1..4", "packs at the table: 1 or 2 seat four, 3 six, 4 eight (default 2)"},
    {"--joker, --no-joker", "jokers in the stock or not (default: jokers; 1 pack has none)"},
    {"--mode hide|katte",
     "how the trump is fixed: the dealer's hidden card, or the first seat that cannot follow suit "
     "(default katte)"},
    {"--stake S", "stake per seat, 1 to 1000000000 (default 500); a stake the balance cannot pay is refused"},
    {"--seed N", "the shuffles and draws of the run, 0 to 18446744073709551615 (default: drawn at start)"},
    {"--autoplay", "the computer plays your seat and presses \"Next deal\" after each result"},
    {"--deals N", "with --autoplay: end after N deals, writing the --screenshot of the last score board"},
    {"--fast K", "game time runs K times faster, 1 to 20"},
};

// --scene names no default because the choice depends on the other options: main.cpp starts at
// Game when a table was chosen, else at Loading.
constexpr OptionHelp kWindow[] = {
    {"--screenshot FILE", "write a PNG of the window at the time --at gives"},
    {"--at SECONDS", "when to write the --screenshot, in seconds after launch"},
    {"--quit-after SECONDS", "end cleanly that long after launch"},
    {"--window WIDTHxHEIGHT", "the window's size (a size below 1152x648 is raised to it)"},
    {"--fullscreen", "start in full screen (F11 switches)"},
    {"--software", "draw with the software renderer"},
    {"--silent", "no sound"},
    {"--bench-frames N",
     "after N frames print the frame-time percentiles, idle processor use, peak memory and the time to "
     "the first frame"},
    {"--bench-after SECONDS", "with --bench-frames: play on that long after launch before measuring"},
    {"--scene Loading|MainMenu|Game", "the first scene"},
};

// main.cpp writes the language and the ads setting only when their option is given, so leaving one
// out keeps the earlier choice.
constexpr OptionHelp kStored[] = {
    {"--language English|Hindi|Gujarati", "the interface language (stored, as the settings panel does)"},
    {"--ads on|off", "show the ads or not (stored as the setting AdsEnabled)"},
    {"--probe-url URL", "the address the connectivity check asks (stored as ConnectivityProbeUrl)"},
};

constexpr OptionHelp kOther[] = {
    {"--log FILE", "write every debug-log line to FILE"},
    {"--version", "print the version and the commit it was built from"},
    {"--help, -h", "print this help"},
};

// Groups print in this order. The title "table options" is also what the `lanternrook deal` form
// above refers to, so the two wordings go together.
constexpr std::array<OptionGroup, 4> kGroups = {{
    {"table options", kTable},
    {"window options", kWindow},
    {"stored settings", kStored},
    {"other options", kOther},
}};

// Separate from kTable even where names match, since meanings differ: --deals here is the number
// of deals to play, there a limit for --autoplay. The defaults are only text, so a changed default
// in SimulateOptions has to be changed here too.
constexpr OptionHelp kSimulate[] = {
    {"--deals N", "deals to play (default 1)"},
    {"--packs 1..4", "packs at the table: 1 or 2 seat four, 3 six, 4 eight (default 2)"},
    {"--joker, --no-joker", "jokers in the stock (default: jokers)"},
    {"--mode hide|katte", "how the trump is fixed (default katte)"},
    {"--stake S", "stake per seat (default 500)"},
    {"--coins C", "starting balance, restored when it cannot pay the stake (default 10000)"},
    {"--seed S", "seed of the run: the same seed and options give the same trace (default: drawn at start)"},
    {"--trace FILE", "write every deal as JSON lines to FILE (- for stdout)"},
    {"--bots classic|expert",
     "how the computer players choose: their rules or the expert's search (default classic)"},
    {"--human bot|random", "the human's seat clicks the strategies' card or a random one (default bot)"},
    {"--store PATH", "play against the SQLite settings store at PATH (default: in memory)"},
    {"--stats", "add the peak resident memory and the frames per deal to the summary"},
    {"--frames steady|irregular",
     "frames that go to the next wake-up, or long uneven ones (0.05 to 0.8 s, one in four 0.8 to 3 s, "
     "from the seed; default steady)"},
    {"--draw-every-deal", "every deal draws its dealer by high card (default: only the first)"},
    {"--plain", "play on the plain rules alone, without the scene (no clock, no store)"},
    {"--jobs N",
     "with --plain or --match: spread the deals over N threads (default 1); deal k plays the same "
     "whatever N"},
    {"--match expert:classic|expert+classic:classic",
     "duplicate deals on the plain rules: an expert team (or one expert with a classic partner) "
     "against classic players, each deal played twice with the teams' cards swapped; prints the "
     "expert team's shares with a 95 % interval and the time per expert move"},
    {"--pairs N", "with --match: duplicate pairs to play (default 100)"},
    {"--budget N", "with --match: the playouts one expert choice may spend at four seats, fewer at more (default 3000)"},
    {"--help, -h", "print this help"},
};

// Counted in bytes, so a character outside ASCII would take more than one column of the width.
constexpr std::size_t kWidth = 100;

// "  synopsis   meaning", the meaning wrapped at kWidth and indented under itself.
void appendOption(std::string& out, const OptionHelp& o, std::size_t column) {
  std::string line = "  " + std::string(o.synopsis);
  // Two spaces must fit between synopsis and meaning. At column 36 a synopsis of 32 characters
  // still shares its line (2 + 32 + 2 = 36), as "lanternrook deal [table options]" does; one of 33
  // gets a line to itself and its meaning starts below.
  if (line.size() + 2 > column) {
    out += line + "\n";
    line.clear();
  }
  // Pads a short synopsis, or makes the whole indent when the synopsis has already been written
  // out. The line is only added in the loop below, so a short synopsis with an empty meaning would
  // not be printed.
  line.resize(column, ' ');
  std::string_view rest = o.meaning;
  bool first = true;
  while (!rest.empty()) {
    // The column must stay below kWidth: the subtraction is unsigned, and a room of 0 would let
    // the loop take no text.
    std::size_t room = kWidth - column;
    std::size_t cut = rest.size();
    if (cut > room) {
      // The search starts at index room itself, so a word that ends exactly at the edge stays on
      // the line. Text without a usable space is cut hard at the edge.
      cut = rest.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    if (!first) line.assign(column, ' ');
    line += rest.substr(0, cut);
    out += line + "\n";
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    first = false;
  }
}

}  // namespace

// The spans point into constant arrays with static storage, so callers may keep them for the whole
// run.
std::span<const OptionHelp> CommandForms() { return kForms; }
std::span<const OptionGroup> GameOptionGroups() { return kGroups; }
std::span<const OptionHelp> SimulateOptionHelp() { return kSimulate; }

std::vector<std::string> OptionNames(std::string_view synopsis) {
  std::vector<std::string> names;
  std::size_t i = 0;
  while (i < synopsis.size()) {
    const std::size_t end = synopsis.find_first_of(" ,", i);
    const std::string_view word = synopsis.substr(i, end == std::string_view::npos ? end : end - i);
    // A comma followed by a space yields an empty word, which the size check drops along with a
    // lone "-". "--help, -h" splits into "--help", "" and "-h", and two names remain; values such
    // as "FILE" fail the dash check.
    if (word.size() > 1 && word.front() == '-') names.emplace_back(word);
    // Must leave here: npos + 1 wraps to 0 and the scan would start over.
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return names;
}

std::string GameUsage() {
  std::string out = "usage:\n";
  // Forms and options share column 36, which leaves 64 characters a line for the meanings.
  for (const OptionHelp& form : kForms) appendOption(out, form, 36);
  for (const OptionGroup& group : kGroups) {
    out += std::string(group.title) + ":\n";
    for (const OptionHelp& o : group.options) appendOption(out, o, 36);
  }
  out += "A bad option or value prints one line naming it and exits with 2.\n";
  return out;
}

std::string SimulateUsage() {
  std::string out = "usage: lanternrook simulate [options]\n";
  for (const OptionHelp& o : kSimulate) appendOption(out, o, 30);
  // This closing text does not pass through appendOption, so its line breaks are set by hand to
  // stay within the width.
  out +=
      "Prints a JSON summary; exits 1 when a deal stalled or broke a check, 2 on bad options or when\n"
      "the trace or the summary cannot be written.\n";
  return out;
}
