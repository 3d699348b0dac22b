#pragma once
// Stored settings kept in an SQLite file: one table `settings` (key, kind,
// value) that keeps each value's kind (int, float, string).
//
// - Every write is its own transaction, committed with the WAL journal and
//   synchronous=FULL, so a value is on disk when set() or remove() returns; a
//   batch (beginBatch()/endBatch()) is one transaction for all its writes.
// - A write that fails (a full disk, an I/O error, the file locked) is
//   reported through engine::Settings::ReportWriteFailure; the value holds for
//   the session only. A locked file is waited for at most the busy time-out,
//   which is short: the data-folder lock (StoreLock) keeps other instances of
//   the game away, so nothing else should hold the file.
// - Every value is loaded into memory when the store opens; reads never touch
//   the file and never write.
// - A file that was opened and proven not to be a store (not a database,
//   failed integrity check, another layout) is renamed to
//   "<file>.corrupt-<UTC time>" and a fresh file takes its place; the log says
//   what was found and where the old file went. Anything else (a path that
//   cannot be opened, such as a folder or a file the user may not read; a file
//   locked by another process; an I/O error) leaves the path untouched and
//   makes error() say what is wrong with it; the store then keeps values in
//   memory, and every write to it is reported as failed.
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
  // busyTimeout: how long a write waits while another connection holds the
  // file's lock before it fails.
  explicit SqliteSettingsStore(std::string path,
                               std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(100));
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  // dataFolder() + "/settings.db".
  static std::string defaultPath();

  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;
  // One statement committed with synchronous=NORMAL: in the WAL when it
  // returns (a kill keeps it), synced by the next FULL commit, which keeps
  // the order of the commits (a power cut keeps a prefix of them).
  void setUnsynced(std::string_view key, const Value& value) override;
  void beginBatch() override;
  void endBatch() override;

  const std::string& path() const { return path_; }
  // False when the values live in memory only (no usable file).
  bool persistent() const { return db_ != nullptr; }
  // Why the file at path() cannot be used, naming it and saying what to do;
  // empty when the store is persistent.
  const std::string& error() const { return error_; }

 private:
  struct Problem;

  std::optional<Problem> open();
  std::optional<Problem> prepare();
  // What an SQLite failure says about the file.
  Problem failure(int rc) const;
  std::optional<Problem> checkLayout();
  std::optional<Problem> loadValues();
  std::optional<std::string> moveAside(std::string& error) const;
  void close();
  void reportWriteFailure(std::string_view what, std::string_view why) const;
  // Runs one statement of the batch protocol; false (and reported) on failure.
  bool batchStep(const char* sql, std::string_view what);

  std::string path_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::string error_;
  int batchDepth_ = 0;
  // The outermost batch's transaction is open on the file.
  bool inTransaction_ = false;
  // A write of the open batch failed: the batch is rolled back at its end.
  bool batchFailed_ = false;
};

}  // namespace platform
