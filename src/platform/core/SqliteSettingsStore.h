#pragma once
// Stored settings kept in an SQLite file: one table `settings` (key, kind,
// value) that keeps each value's kind (int, float, string).
//
// - Every write is its own transaction, committed with the WAL journal and
//   synchronous=FULL, so a value is on disk when set() or remove() returns.
// - Every value is loaded into memory when the store opens; reads never touch
//   the file and never write.
// - A file that cannot be opened or is damaged (not a database, failed
//   integrity check, another layout) is renamed to "<file>.corrupt-<UTC time>"
//   and a fresh file takes its place; the log says what was found and where
//   the old file went. A file that is merely unavailable (locked by another
//   process, I/O error) is left untouched. When no file can be used, the store
//   keeps values in memory for the session and says so in the log.
// - Keys and values reach SQL only as bound parameters.
//
// Main thread only, like the rest of the stored settings.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The game's data folder, created if missing: $XDG_DATA_HOME/lanternrook, or
// $HOME/.local/share/lanternrook when XDG_DATA_HOME is unset, empty or not
// absolute. Holds the settings file and the game's own files.
std::string dataFolder();

class SqliteSettingsStore final : public engine::SettingsStore {
 public:
  // Opens (or creates) the store at path; creates missing parent folders.
  // busyTimeout: how long to wait while another process holds the file's
  // lock (another instance of the game) before giving up on it.
  explicit SqliteSettingsStore(std::string path,
                               std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(2000));
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  // dataFolder() + "/settings.db".
  static std::string defaultPath();

  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;

  const std::string& path() const { return path_; }
  // False when the values live in memory only (no usable file).
  bool persistent() const { return db_ != nullptr; }

 private:
  struct Problem;

  std::optional<Problem> open(bool fileExisted);
  std::optional<Problem> prepare();
  // What an SQLite failure says about the file.
  Problem failure(int rc) const;
  std::optional<Problem> checkLayout();
  std::optional<Problem> loadValues();
  std::optional<std::string> moveAside(std::string& error) const;
  void close();
  void logWriteFailure(std::string_view key, std::string_view action) const;

  std::string path_;
  std::chrono::milliseconds busyTimeout_;
  bool fileExisted_ = false;  // the file was there before this open
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
