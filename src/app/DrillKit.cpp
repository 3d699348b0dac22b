/*
 * Prints a drill's lines, walks its command line and opens its settings store. ReadOptions does
 * the walking and leaves the meaning of each name to two callbacks; TakeStoreOrSeed returns the
 * type that the second of them must return. The path it stores is the kind InstallStore takes, so
 * options have to be read before the store is opened.
 */
#include "app/DrillKit.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "engine/Settings.h"

namespace drillkit {

void Say(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

bool ReadOptions(const std::vector<std::string>& args, const std::function<bool(const std::string&)>& flag,
                 const std::function<Taken(const std::string& name, const std::string& value)>& take,
                 std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (flag && flag(arg)) continue;
    const bool hasValue = i + 1 < args.size();
    // The name is tried before a missing value is reported, so an unknown last argument gives
    // "unknown option" and a known one "needs a value". For that, take is handed an empty text
    // nobody typed.
    const Taken form = take(arg, hasValue ? args[i + 1] : std::string());
    if (!form) {
      error = "unknown option " + Quoted(arg);
      return false;
    }
    if (!hasValue) {
      error = arg + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (!form->empty()) {
      error = arg + " must be " + *form + " (got " + Quoted(value) + ")";
      return false;
    }
  }
  return true;
}

Taken TakeStoreOrSeed(const std::string& name, const std::string& value, std::string& storePath,
                      uint64_t& seed) {
  if (name == "--store") {
    if (value.empty()) return "a file path";
    storePath = value;
    return "";
  }
  if (name == "--seed") {
    if (!ParseWholeNumber<uint64_t>(value, 0, UINT64_MAX, seed))
      return "a whole number from 0 to 18446744073709551615";
    return "";
  }
  return std::nullopt;
}

std::optional<LockedStore> InstallStore(const char* tool, const std::string& path, int64_t& writeFailures) {
  std::string error;
  bool inUse = false;
  std::optional<LockedStore> store = OpenLockedStore(path, error, inUse);
  if (!store) {
    std::fprintf(stderr, "lanternrook %s: --store: %s\n", tool, error.c_str());
    return std::nullopt;
  }
  engine::Settings::SetStore(store->store);
  // The handler keeps a reference to writeFailures and the bare tool pointer, so both must outlive
  // it.
  engine::Settings::SetWriteFailureHandler([&writeFailures, tool](std::string_view message) {
    if (writeFailures++ == 0)
      std::fprintf(stderr, "lanternrook %s: %.*s\n", tool, int(message.size()), message.data());
  });
  return store;
}

}  // namespace drillkit
