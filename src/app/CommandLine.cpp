/*
 * Turns argument lists into plain option structs, one pass from left to right. ParseDesktopArgs
 * takes the window options and can hand what it doesn't know, in order, to a list of the kind
 * ParseTableOptions reads. Both move their index past a value they consume, and both fill the
 * struct as they go, so after a failure the options read earlier stay set. The number readers
 * store a result only once the whole text has passed, and Quoted makes rejected text fit for a
 * one-line message.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The option's value, or false with the error set when none follows.
class Args {
 public:
  // Keeps references only: the list and the error string must outlive this object, and the const
  // methods can still write the error through its reference.
  Args(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

  bool value(std::size_t& i, std::string& out) const {
    // Tested before the index moves, so the message names the option itself and not what follows
    // it.
    if (i + 1 >= args_.size()) {
      error_ = args_[i] + " needs a value";
      return false;
    }
    // Leaves the index on the value, and the caller's loop then steps past it: for "--fast 4" at 0
    // and 1, the index becomes 1 here and 2 on the next round.
    out = args_[++i];
    return true;
  }

  // Sets the error and returns kBad in one step, so a caller can return the result directly.
  CommandLineResult bad(const std::string& option, const char* expected, const std::string& got) const {
    error_ = option + " must be " + expected + " (got " + Quoted(got) + ")";
    return CommandLineResult::kBad;
  }

 private:
  const std::vector<std::string>& args_;
  std::string& error_;
};

}  // namespace

bool ParseSeconds(std::string_view text, double& out) {
  // The first character must be a digit or a point, which shuts out signs and the words "inf" and
  // "nan" that the number parsers would accept.
  if (text.empty() || (text.front() != '.' && (text.front() < '0' || text.front() > '9'))) return false;
  double value = 0;
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library reads no floating-point numbers with
  // from_chars: strtod, on digits, a point and an exponent only.
  if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* stop = nullptr;
  value = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0 || value > kMaxOptionSeconds)
    return false;
#else
  // Stopping short of the end means trailing text: "2s" fails although the 2 was read. "1e7"
  // parses fully but exceeds the limit.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      value > kMaxOptionSeconds)
    return false;
#endif
  out = value;
  return true;
}

bool ParseWindowSize(std::string_view text, int& width, int& height) {
  // Splits at the first x. A second one, as in "1280x720x2", ends up in the height text and fails
  // there as a non-digit.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // Read into locals so that a good width with a bad height changes neither output.
  int w = 0, h = 0;
  if (!ParseWholeNumber(text.substr(0, x), 160, 16384, w) ||
      !ParseWholeNumber(text.substr(x + 1), 90, 16384, h))
    return false;
  width = w;
  height = h;
  return true;
}

std::string Quoted(std::string_view value) {
  std::string out = "\"";
  for (const char c : value) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, don't compare as negative and get
    // escaped as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Exactly a backslash, an x, two hex digits and the terminating zero: byte 0x1b becomes
      // \x1b.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

CommandLineResult ParseTableOptions(const std::vector<std::string>& args, TableOptions& t,
                                    std::string& error) {
  const Args in(args, error);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string arg = args[i];
    // Marked before the value is checked. Options such as --log or --language are left out, so
    // they alone don't open the table.
    for (const char* option :
         {"--autoplay", "--fast", "--joker", "--no-joker", "--seed", "--packs", "--stake", "--mode"})
      if (arg == option) t.tableChosen = true;
    std::string v;
    if (arg == "--version") {
      // Ends the reading at once: later arguments are not checked, while a bad one earlier has
      // already returned kBad.
      return CommandLineResult::kVersion;
    } else if (arg == "--help" || arg == "-h") {
      return CommandLineResult::kHelp;
    } else if (arg == "--autoplay") {
      t.autoplay = true;
    } else if (arg == "--fast") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (!ParseWholeNumber(v, 1, 20, t.fast)) return in.bad(arg, "a whole number from 1 to 20", v);
    } else if (arg == "--joker") {
      t.hasJoker = true;
    } else if (arg == "--no-joker") {
      t.hasJoker = false;
    } else if (arg == "--log") {
      if (!in.value(i, t.logPath)) return CommandLineResult::kBad;
      if (t.logPath.empty()) return in.bad(arg, "a file name", v);
    } else if (arg == "--seed") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      // The type is spelled out because the two bounds have different types. The upper bound is
      // the type's own maximum, so larger numbers are refused as overflow.
      if (!ParseWholeNumber<uint64_t>(v, 0, UINT64_MAX, t.seed))
        return in.bad(arg, "a whole number from 0 to 18446744073709551615", v);
      t.seeded = true;
    } else if (arg == "--packs") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (!ParseWholeNumber(v, 1, 4, t.deckCount)) return in.bad(arg, "1, 2, 3 or 4", v);
    } else if (arg == "--stake") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (!ParseWholeNumber<int32_t>(v, 1, 1000000000, t.stake))
        return in.bad(arg, "a whole number from 1 to 1000000000", v);
    } else if (arg == "--probe-url") {
      if (!in.value(i, t.probeUrl)) return CommandLineResult::kBad;
      if (t.probeUrl.empty()) return in.bad(arg, "an address", v);
    } else if (arg == "--ads") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (v != "on" && v != "off") return in.bad(arg, "on or off", v);
      t.ads = v;
    } else if (arg == "--language") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (v != "English" && v != "Hindi" && v != "Gujarati")
        return in.bad(arg, "English, Hindi or Gujarati", v);
      t.language = v;
    } else if (arg == "--mode") {
      if (!in.value(i, v)) return CommandLineResult::kBad;
      if (v == "hide")
        t.mode = Enums::GameMode::Hide;
      else if (v == "katte")
        t.mode = Enums::GameMode::Katte;
      else
        return in.bad(arg, "hide or katte", v);
    } else {
      error = "unknown option " + Quoted(arg) + " (lanternrook --help lists them)";
      return CommandLineResult::kBad;
    }
  }
  return CommandLineResult::kRun;
}

bool ParseDesktopArgs(int argc, char** argv, DesktopOptions& out, std::vector<std::string>* rest,
                      std::string* error) {
  // Returns false so that callers can fail in one statement; the message is dropped when the
  // caller passed no error string.
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
      out.host.screenshotPath = v;
    } else if (arg == "--at" || arg == "--quit-after") {
      // Both options share one check and differ only in the field written, which keeps its earlier
      // value if the text is refused.
      double& seconds = arg == "--at" ? out.host.screenshotAt : out.host.quitAfter;
      if (!value(v) || !ParseSeconds(v, seconds))
        return fail(arg + " needs seconds from 0 to 1000000 (got " + Quoted(v) + ")");
    } else if (arg == "--bench-frames") {
      if (!value(v) || !ParseWholeNumber(v, 1, 100000, out.benchFrames))
        return fail("--bench-frames needs a count from 1 to 100000 (got " + Quoted(v) + ")");
    } else if (arg == "--bench-after") {
      if (!value(v) || !ParseSeconds(v, out.benchAfterSeconds))
        return fail("--bench-after needs seconds from 0 to 1000000 (got " + Quoted(v) + ")");
    } else if (arg == "--window") {
      if (!value(v) || !ParseWindowSize(v, out.host.window.width, out.host.window.height))
        return fail("--window needs WIDTHxHEIGHT from 160x90 to 16384x16384, for example 1280x720 (got " +
                    Quoted(v) + ")");
    } else if (arg == "--deals") {
      if (!value(v) || !ParseWholeNumber(v, 1, 1000000, out.autoplayDeals))
        return fail("--deals needs a count from 1 to 1000000 (got " + Quoted(v) + ")");
    } else if (arg == "--fullscreen") {
      out.host.window.fullscreen = true;
    } else if (arg == "--software") {
      out.host.window.software = true;
    } else if (arg == "--silent") {
      out.host.audio = false;
    } else if (arg == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      out.startScene = v;
    } else if (rest) {
      // An unknown option's value comes through here on the next round, so "--seed 7" arrives in
      // the list as two entries in their original order.
      rest->push_back(arg);
    } else {
      return fail("unknown option " + Quoted(arg));
    }
  }
  return true;
}
