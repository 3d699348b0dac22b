#pragma once
// The player's data as the executable opens it: the settings store behind the
// data-folder lock, how a failed write reaches the player, and the balance
// check of a table chosen on the command line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SqliteSettingsStore.h"
#include "platform/core/StoreLock.h"

// A store with the lock that keeps other processes away from it; the lock is
// held for as long as this lives.
struct LockedStore {
  std::unique_ptr<platform::StoreLock> lock;
  std::shared_ptr<platform::SqliteSettingsStore> store;
};

// Takes the lock of the store at path, then opens it. On failure returns
// nothing and `error` says why, naming the path; `inUse` tells whether
// another running copy holds the lock.
std::optional<LockedStore> OpenLockedStore(const std::string& path, std::string& error, bool& inUse);

// Opens the player's own store (the data folder's) and installs it, keeping
// its lock for the rest of the process. On failure prints one line to stderr
// and returns false: the caller ends.
bool InstallPlayerStore();

// From now on a failed write of the stored settings shows a toast in the
// window (at most one every few seconds).
void ShowWriteFailuresAsToasts();

// Why a table with this stake cannot be entered with the stored balance (a
// line that says what to do), or nothing when it can.
std::optional<std::string> TableEntryRefusal(int64_t stake);

// One pack has no jokers: when `args` ask for them with one pack, prints a
// line saying so. Returns whether the table has jokers.
bool TableHasJokers(int deckCount, bool hasJoker, const std::vector<std::string>& args);
