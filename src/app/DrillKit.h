#pragma once
// What the test drills (`reward-drill`, `resume-drill`) share: their flushed
// lines on stdout, the reading of their options and their store, opened
// behind its lock as the game opens the player's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerData.h"

namespace drillkit {

// One line on stdout, out at once: a kill may come right after it.
void Say(const std::string& line);

// How an option's value was taken: nothing for an unknown option, an empty
// text when it was taken, else the form it must have ("a file path").
using Taken = std::optional<std::string>;

// Reads the options: a name that `flag` takes stands alone, any other is
// followed by its value, which `take` stores. False with `error` (one line
// naming the option) on the first that is unknown, lacks its value or has a
// bad one.
bool ReadOptions(const std::vector<std::string>& args, const std::function<bool(const std::string&)>& flag,
                 const std::function<Taken(const std::string& name, const std::string& value)>& take,
                 std::string& error);

// Takes "--store PATH" and "--seed S", the options every drill has.
Taken TakeStoreOrSeed(const std::string& name, const std::string& value, std::string& storePath,
                      uint64_t& seed);

// Opens the store at `path` behind its lock and installs it; every failed
// write is counted in `writeFailures` and the first is said on stderr. On
// failure says why on stderr and returns nothing.
std::optional<LockedStore> InstallStore(const char* tool, const std::string& path, int64_t& writeFailures);

}  // namespace drillkit
