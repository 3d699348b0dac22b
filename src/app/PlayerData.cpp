/*
 * Takes the lock on the player's settings file, opens the file and hands it to engine::Settings,
 * through which later reads and writes of settings go. The locked store is kept in a static, so
 * the lock lasts as long as the process. The remaining functions build on that: one turns failed
 * writes into toasts, one compares a stake with the balance, and one settles whether a table has
 * jokers.
 */
#include "app/PlayerData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/core/SyncedSettingsStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/PageStorage.h"
#endif
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"
#include "shell/rules/StakeRules.h"

// The lock comes first, so a store held by another process is never opened here. `inUse` is set on
// every path, and is true only when the lock is held elsewhere.
std::optional<LockedStore> OpenLockedStore(const std::string& path, std::string& error, bool& inUse) {
  platform::StoreLock::Failure failure = platform::StoreLock::Failure::None;
  LockedStore locked;
  locked.lock = platform::StoreLock::Acquire(path, failure, error);
  inUse = failure == platform::StoreLock::Failure::HeldElsewhere;
  if (!locked.lock) return std::nullopt;
  // What the store finds goes to the debug log's listeners; the caller prints
  // the one line that matters.
  const bool console = engine::Log::Enabled();
  engine::Log::SetEnabled(false);
  locked.store = std::make_shared<platform::SqliteSettingsStore>(path);
  engine::Log::SetEnabled(console);
  // A store that is not persistent counts as a failure. `locked` then dies on return, which gives
  // the lock back.
  if (!locked.store->persistent()) {
    error = locked.store->error();
    return std::nullopt;
  }
  return locked;
}

bool InstallPlayerStore() {
  // Static because Settings shares only the store: a local would drop the lock on return while the
  // store stayed in use.
  static std::optional<LockedStore> player;
  engine::Application::setPersistentDataPath(platform::dataFolder());
  std::string error;
  bool inUse = false;
  player = OpenLockedStore(platform::SqliteSettingsStore::defaultPath(), error, inUse);
  if (!player) {
    if (inUse)
      std::fprintf(stderr, "lanternrook: the game is already running (%s)\n", error.c_str());
    else
      std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
    return false;
  }
#ifdef __EMSCRIPTEN__
  // The browser keeps the file in memory: each complete write is copied out
  // to the page's IndexedDB.
  engine::Settings::SetStore(
      std::make_shared<platform::SyncedSettingsStore>(player->store, platform::web::SyncStoredFiles));
#else
  engine::Settings::SetStore(player->store);
#endif
  return true;
}

void ShowWriteFailuresAsToasts() {
  // Shared: the settings call a copy of the handler.
  auto last = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
  engine::Settings::SetWriteFailureHandler([last](std::string_view) {
    // A failing disk fails every write of a deal: one toast says it.
    const auto now = std::chrono::steady_clock::now();
    // The five seconds run from the last toast shown, not the last failure: failures at 0, 3 and 6
    // seconds give toasts at 0 and 6.
    if (*last && now - **last < std::chrono::seconds(5)) return;
    *last = now;
    Toast::ShowToast(LocalizationManager::Text("save_failed"), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
  });
}

std::optional<std::string> TableEntryRefusal(int64_t stake) {
  const int64_t balance = UserPrefs::Coins;
  if (!StakeRules::refusesStake(balance, stake)) return std::nullopt;
  return "a stake of " + std::to_string(stake) + " needs at least that many coins, and the balance is " +
         std::to_string(balance) + ": choose a smaller --stake, or start without table options for the menu";
}

bool TableHasJokers(int deckCount, bool hasJoker, const std::vector<std::string>& args) {
  // With one pack the answer is false whatever `hasJoker` says; the line is printed only when
  // --joker was really typed.
  if (deckCount != 1) return hasJoker;
  if (std::find(args.begin(), args.end(), "--joker") != args.end())
    std::fprintf(stderr, "lanternrook: 1 pack has no jokers; --joker is ignored\n");
  return false;
}
