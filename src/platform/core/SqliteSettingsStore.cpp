#include "platform/core/SqliteSettingsStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace platform {

// Why a file could not be used.
struct SqliteSettingsStore::Problem {
  // True when the file itself is at fault (it is moved aside); false when it
  // is only unavailable now (it is left alone).
  bool damaged = false;
  std::string finding;  // "is not a database"
  std::string detail;   // SQLite's message or what the check found
};

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), "
    "value)";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  int prepareResult() const { return rc_; }
  int step() { return sqlite3_step(stmt_); }
  std::string text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  std::error_code ec;
  return fs::temp_directory_path(ec).string();
}

fs::path dataHome() {
  // Relative paths in XDG variables are invalid and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg);
  return fs::path(homeFolder()) / ".local" / "share";
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string dataFolder() {
  const fs::path folder = dataHome() / "lanternrook";
  std::error_code ec;
  fs::create_directories(folder, ec);  // a failure shows when the folder is used
  return folder.string();
}

std::string SqliteSettingsStore::defaultPath() { return dataFolder() + "/settings.db"; }

SqliteSettingsStore::SqliteSettingsStore(std::string path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), busyTimeout_(busyTimeout) {
  std::error_code ec;
  if (const fs::path parent = fs::path(path_).parent_path(); !parent.empty())
    fs::create_directories(parent, ec);

  const bool existed = exists(path_);
  auto problem = open();
  if (!problem) return;

  const std::string prefix = "Settings store " + path_;
  if (existed && problem->damaged) {
    // Never write over a file we cannot read: it may still hold the player's
    // progress, so it is kept under a new name where it can be examined.
    std::string error;
    const auto moved = moveAside(error);
    const std::string found = prefix + " " + problem->finding + " (" + problem->detail + ")";
    if (!moved) {
      error_ = found + " and could not be moved aside (" + error + "): move it away yourself and start again";
      engine::Log::Write(error_ + "; left it untouched and keeping settings in memory for this session");
      return;
    }
    engine::Log::Write(found + "; moved it to " + *moved + " and started a fresh store");
    problem = open();
    if (!problem) return;
    error_ = prefix + ": a fresh file could not be created (" + problem->detail +
             "): check that its folder may be written";
    engine::Log::Write(error_ + "; keeping settings in memory for this session");
    return;
  }
  if (existed)
    error_ = prefix + " " + problem->finding + " (" + problem->detail +
             "): check that it is a settings file you may read and write and that no other program holds it";
  else
    error_ = prefix + " could not be created (" + problem->detail +
             "): check that its folder exists and may be written";
  engine::Log::Write(error_ + (existed ? "; left it untouched" : "") +
                     "; keeping settings in memory for this session");
}

SqliteSettingsStore::~SqliteSettingsStore() { close(); }

std::optional<SqliteSettingsStore::Problem> SqliteSettingsStore::open() {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    // A path that cannot be opened (a folder, a file the user may not read)
    // was never shown to be anything but unavailable: it is not moved aside.
    return Problem{false, "cannot be opened", std::move(detail)};
  }
  db_ = db;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, int(busyTimeout_.count()));
  auto problem = prepare();
  if (problem) {
    close();
    values_.clear();
  }
  return problem;
}

SqliteSettingsStore::Problem SqliteSettingsStore::failure(int rc) const {
  const std::string detail = sqlite3_errmsg(db_);
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
      return Problem{true, "is not a database", detail};
    case SQLITE_CORRUPT:
      return Problem{true, "is damaged", detail};
    case SQLITE_CANTOPEN:
      return Problem{false, "cannot be opened", detail};
    default:
      return Problem{false, "is unavailable", detail};
  }
}

std::optional<SqliteSettingsStore::Problem> SqliteSettingsStore::prepare() {
  {
    // A healthy file answers one row, "ok"; a damaged one lists what is wrong
    // (the first lines are enough for the log).
    Statement check(db_, "PRAGMA integrity_check(3)");
    if (!check.ok()) return failure(check.prepareResult());
    std::string findings;
    bool healthy = true;
    int rc;
    while ((rc = check.step()) == SQLITE_ROW) {
      // A row may hold several lines, led by a "*** in database main ***"
      // heading; the log gets them on one line without the heading.
      const std::string row = check.text(0);
      if (row == "ok") continue;
      healthy = false;
      for (std::size_t start = 0; start < row.size();) {
        std::size_t end = row.find('\n', start);
        if (end == std::string::npos) end = row.size();
        const std::string line = row.substr(start, end - start);
        if (!line.empty() && line.rfind("*** in database ", 0) != 0)
          findings += (findings.empty() ? "" : "; ") + line;
        start = end + 1;
      }
    }
    if (!healthy)
      return Problem{true, "failed its integrity check", findings.empty() ? "no details" : findings};
    if (rc != SQLITE_DONE) return failure(rc);
  }
  if (auto problem = checkLayout()) return problem;

  if (sqlite3_db_readonly(db_, "main") == 1) {
    // Values can still be read; changes last for this session.
    if (auto problem = loadValues()) return problem;
    error_ = "Settings store " + path_ +
             " is read-only: its values are read but changes cannot be kept; make the file writable";
    engine::Log::Write(error_);
    close();
    return std::nullopt;
  }

  {
    Statement journal(db_, "PRAGMA journal_mode=WAL");
    if (!journal.ok()) return failure(journal.prepareResult());
    const int rc = journal.step();
    if (rc != SQLITE_ROW) return failure(rc);
    if (const std::string mode = journal.text(0); mode != "wal")
      engine::Log::Write("Settings store " + path_ + " cannot use the WAL journal here; using " + mode);
  }
  // FULL: each commit is synced to disk before it returns, and survives a
  // power loss. Writes are few, so the cost (a fraction of a millisecond) is
  // affordable.
  for (const char* sql : {"PRAGMA synchronous=FULL", kCreateTable}) {
    if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) return failure(rc);
  }
  if (auto problem = loadValues()) return problem;
  for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, std::pair{kErase, &erase_}}) {
    if (const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        rc != SQLITE_OK)
      return failure(rc);
  }
  return std::nullopt;
}

std::optional<SqliteSettingsStore::Problem> SqliteSettingsStore::checkLayout() {
  bool hasTable = false;
  {
    Statement objects(db_,
                      "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (!objects.ok()) return failure(objects.prepareResult());
    int rc;
    while ((rc = objects.step()) == SQLITE_ROW) {
      const std::string type = objects.text(0), name = objects.text(1);
      if (type == "table" && name == "settings")
        hasTable = true;
      else
        return Problem{true, "has another layout", "found " + type + " " + name};
    }
    if (rc != SQLITE_DONE) return failure(rc);
  }
  if (!hasTable) return std::nullopt;  // a new file: the table is created next

  Statement columns(db_, "PRAGMA table_info(settings)");
  if (!columns.ok()) return failure(columns.prepareResult());
  // Rows: cid, name, type, notnull, default, pk.
  std::string found;
  bool matches = true;
  const char* expected[] = {"key", "kind", "value"};
  int count = 0, rc;
  while ((rc = columns.step()) == SQLITE_ROW) {
    const std::string name = columns.text(1);
    const bool isKey = sqlite3_column_int(columns.get(), 5) != 0;
    found += (count ? ", " : "") + name;
    if (count >= 3 || name != expected[count] || isKey != (count == 0)) matches = false;
    ++count;
  }
  if (rc != SQLITE_DONE) return failure(rc);
  if (!matches || count != 3) return Problem{true, "has another layout", "settings columns: " + found};
  return std::nullopt;
}

std::optional<SqliteSettingsStore::Problem> SqliteSettingsStore::loadValues() {
  Statement rows(db_, "SELECT key, kind, value FROM settings");
  if (!rows.ok()) return failure(rows.prepareResult());
  int rc;
  while ((rc = rows.step()) == SQLITE_ROW) {
    std::string key = rows.text(0);
    const std::string kind = rows.text(1);
    const int type = sqlite3_column_type(rows.get(), 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        values_.insert_or_assign(std::move(key), int32_t(v));
        continue;
      }
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values_.insert_or_assign(std::move(key), float(sqlite3_column_double(rows.get(), 2)));
      continue;
    } else if (kind == "float" && type == SQLITE_NULL) {
      // SQLite keeps a NaN as NULL.
      values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
      continue;
    } else if (kind == "string" && type == SQLITE_TEXT) {
      values_.insert_or_assign(std::move(key), rows.text(2));
      continue;
    }
    engine::Log::Write("Settings store " + path_ + ": ignored the value of \"" + key + "\" (kind " + kind +
                       ", not readable as one)");
  }
  if (rc != SQLITE_DONE) return failure(rc);
  return std::nullopt;
}

std::optional<std::string> SqliteSettingsStore::moveAside(std::string& error) const {
  const std::string base = path_ + ".corrupt-" + utcStamp();
  std::string target = base;
  for (int n = 2; exists(target) || exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The journals belong to the old file: they go with it, so the fresh file
  // does not pick them up and the old one stays readable as it was.
  for (const char* suffix : {"-wal", "-journal"}) {
    if (!exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) fs::remove(path_ + suffix, ec);
  }
  fs::remove(path_ + "-shm", ec);
  return target;
}

void SqliteSettingsStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<SqliteSettingsStore::Value> SqliteSettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SqliteSettingsStore::set(std::string_view key, const Value& value) {
  if (auto it = values_.find(key); it != values_.end())
    it->second = value;
  else
    values_.emplace(std::string(key), value);
  if (!db_) {
    engine::Settings::ReportWriteFailure(error_ + "; the change to \"" + std::string(key) +
                                         "\" holds for this session only");
    return;
  }
  if (batchFailed_) return;  // the batch is lost already, and was reported

  // Outside a batch, one statement in autocommit mode: its own transaction, synced on commit.
  // The bound texts are only read by this step; clearing the bindings
  // afterwards drops the pointers.
  sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) {
          sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
          sqlite3_bind_int(upsert_, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
          sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
          sqlite3_bind_double(upsert_, 3, double(v));
        } else {
          sqlite3_bind_text(upsert_, 2, "string", 6, SQLITE_STATIC);
          sqlite3_bind_text(upsert_, 3, v.data(), int(v.size()), SQLITE_STATIC);
        }
      },
      value);
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    reportWriteFailure("store \"" + std::string(key) + "\"", sqlite3_errmsg(db_));
    if (batchDepth_ > 0) batchFailed_ = true;
  }
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
}

void SqliteSettingsStore::setUnsynced(std::string_view key, const Value& value) {
  if (!db_ || batchDepth_ > 0) return set(key, value);
  // Should the switch fail, the write is synced as any other.
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  set(key, value);
  sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

void SqliteSettingsStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;  // nothing stored under key, in memory or on disk
  values_.erase(it);
  if (!db_) {
    engine::Settings::ReportWriteFailure(error_ + "; the change to \"" + std::string(key) +
                                         "\" holds for this session only");
    return;
  }
  if (batchFailed_) return;
  sqlite3_bind_text(erase_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  if (sqlite3_step(erase_) != SQLITE_DONE) {
    reportWriteFailure("remove \"" + std::string(key) + "\"", sqlite3_errmsg(db_));
    if (batchDepth_ > 0) batchFailed_ = true;
  }
  sqlite3_reset(erase_);
  sqlite3_clear_bindings(erase_);
}

void SqliteSettingsStore::beginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  batchFailed_ = false;
  // IMMEDIATE: the write lock is taken now, so the commit cannot find the file
  // changed underneath.
  inTransaction_ = batchStep("BEGIN IMMEDIATE", "start a batch of changes");
  batchFailed_ = !inTransaction_;
}

void SqliteSettingsStore::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !db_) return;
  if (inTransaction_) {
    if (batchFailed_ || !batchStep("COMMIT", "keep a batch of changes")) {
      // SQLite may have rolled the transaction back on its own already.
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  inTransaction_ = false;
  batchFailed_ = false;
}

bool SqliteSettingsStore::batchStep(const char* sql, std::string_view what) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  reportWriteFailure(what, sqlite3_errmsg(db_));
  return false;
}

void SqliteSettingsStore::reportWriteFailure(std::string_view what, std::string_view why) const {
  engine::Settings::ReportWriteFailure("Settings store " + path_ + ": could not " + std::string(what) + " (" +
                                       std::string(why) +
                                       "); the change holds for this session only: free some disk space, "
                                       "check that the file may be written, then start again");
}

}  // namespace platform
