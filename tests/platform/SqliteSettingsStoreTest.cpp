/*
 * Checks a settings store kept in an SQLite file, by working on real files in a scratch folder and
 * reading the results back through a second store, a plain SQLite connection or the raw bytes.
 * Values must keep their kind and survive a reopen or the sudden end of a process, and a batch
 * must reach the file whole or not at all. Damaged files are made before the store opens, since it
 * judges the file in its constructor. Log lines and write failures are caught by scoped helpers,
 * which must be alive before the step they watch.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/core/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
using platform::SqliteSettingsStore;
using Value = engine::SettingsStore::Value;
using namespace std::string_literals;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file with a plain connection of its own.
void execSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // An ASSERT in a void helper leaves the helper, not the test that called it, so the caller goes
  // on after a failed open.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocated the message, so it must be freed by SQLite; on success it is null and the
  // call does nothing.
  sqlite3_free(error);
  sqlite3_close(db);
}

// The path named after "moved it to " in a log line about path.
std::optional<std::string> movedTo(const engine::LogCapture& log, const std::string& path) {
  const std::string marker = "moved it to ";
  for (const auto& line : log.lines()) {
    const auto at = line.find(marker);
    // A line counts only if it names the path as well, so a move reported for some other file is
    // passed over.
    if (line.find(path) == std::string::npos || at == std::string::npos) continue;
    const auto start = at + marker.size();
    // The name ends at the next space or, when there is none, at the end of the line: npos minus
    // start is still a huge count, which substr cuts to what is left. This relies on the scratch
    // path holding no space.
    return line.substr(start, line.find(' ', start) - start);
  }
  return std::nullopt;
}

// Gives each test a new folder and the path of a settings.db that does not exist yet, so the first
// store opened on it starts from nothing unless the test puts something there.
class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lr-settings-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so dir_ can be taken from pattern only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override {
    // With an error code the removal reports failure without throwing, so cleanup cannot end the
    // test run.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(SqliteSettingsStoreTest, FreshStoreReadsAbsentValues) {
  auto store = std::make_shared<SqliteSettingsStore>(path_);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(fs::exists(path_));
  // The current store is shared by the whole process, so the earlier one is put back at the end.
  // Only EXPECT checks stand in between, because an ASSERT would return before that.
  auto previous = engine::Settings::SetStore(store);
  EXPECT_EQ(engine::Settings::GetInt("games_played"), 0);
  EXPECT_EQ(engine::Settings::GetFloat("coin"), 0.0f);
  EXPECT_EQ(engine::Settings::GetString("name"), "");
  EXPECT_FALSE(engine::Settings::HasKey("coin"));
  engine::Settings::SetStore(previous);
}

TEST_F(SqliteSettingsStoreTest, ValuesKeepTheirKindAcrossReopen) {
  // A key that would end the statement and drop the table if it were pasted into SQL text; it must
  // be stored as plain data.
  const std::string oddKey = "x'); DROP TABLE settings; --";
  // The s suffix keeps all three bytes; a plain C string would stop at the zero byte and store
  // just "a".
  const std::string withNul = "a\0b"s;
  {
    SqliteSettingsStore store(path_);
    store.set("games_played", int32_t(7));
    store.set("games_played", int32_t(8));
    store.set("low", std::numeric_limits<int32_t>::min());
    // A whole number on purpose: it must come back as a float and not turn into an int on its way
    // through the file.
    store.set("coin", 16777216.0f);
    // SQLite binds a NaN as NULL, so this value can easily be lost or read back as absent.
    store.set("nan", std::numeric_limits<float>::quiet_NaN());
    store.set("name", "Ōmkār \"Guest\""s);
    store.set(oddKey, withNul);
    store.set("changes kind", int32_t(3));
    store.set("changes kind", "now a string"s);
    store.set("gone", int32_t(1));
    store.remove("gone");
  }
  SqliteSettingsStore store(path_);
  // Comparing with a Value checks the kind too: two variants are equal only if they hold the same
  // alternative, so int 8 would not match float 8.
  EXPECT_EQ(store.get("games_played"), Value(int32_t(8)));
  EXPECT_EQ(store.get("low"), Value(std::numeric_limits<int32_t>::min()));
  EXPECT_EQ(store.get("coin"), Value(16777216.0f));
  ASSERT_TRUE(store.get("nan").has_value());
  ASSERT_TRUE(std::holds_alternative<float>(*store.get("nan")));
  // NaN is unequal even to itself, so it cannot be compared with a Value as the others are.
  EXPECT_TRUE(std::isnan(std::get<float>(*store.get("nan"))));
  EXPECT_EQ(store.get("name"), Value("Ōmkār \"Guest\""s));
  EXPECT_EQ(store.get(oddKey), Value(withNul));
  EXPECT_EQ(store.get("changes kind"), Value("now a string"s));
  EXPECT_FALSE(store.get("gone").has_value());
}

// Writes to the store at `path` in a child process that leaves without
// closing the store or running any destructor (as a kill would leave it):
// the committed writes alone must carry the values to the next process.
void writeInChild(const std::string& path, const std::function<void(SqliteSettingsStore&)>& writes) {
  // Callers open their own store on the file only after this returns, because an SQLite connection
  // must not be carried across a fork.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* store = new SqliteSettingsStore(path);
    writes(*store);
    // _exit skips static destructors and exit handlers, among them those the child copied from the
    // test program. Code 3 tells the parent that the store was not using the file, so the failure
    // shows here and not later as a missing value.
    _exit(store->persistent() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has a meaning only after a normal exit, so this check comes first; a child
  // killed by a signal fails here.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SqliteSettingsStoreTest, ValueWrittenByOneProcessIsReadByTheNext) {
  writeInChild(path_, [](SqliteSettingsStore& store) {
    store.set("coin", 10500.0f);
    store.set("name", "Child"s);
  });
  SqliteSettingsStore store(path_);
  EXPECT_EQ(store.get("coin"), Value(10500.0f));
  EXPECT_EQ(store.get("name"), Value("Child"s));
}

TEST_F(SqliteSettingsStoreTest, AnUnsyncedWriteOutlivesItsProcessInOrderWithTheSyncedOnes) {
  writeInChild(path_, [](SqliteSettingsStore& store) {
    store.setUnsynced("record", "moves 1"s);
    store.setUnsynced("record", "moves 2"s);
    store.setUnsynced("gone", "soon"s);
    store.remove("gone");  // a synced write after an unsynced one on the same key
    store.beginBatch();
    store.setUnsynced("stake", int32_t(500));  // the batch's, lost with it
    // The batch is still open when the child leaves, so this write must vanish although set() is
    // the synced kind.
    store.set("coin", 1.0f);
  });
  SqliteSettingsStore store(path_);
  EXPECT_EQ(store.get("record"), Value("moves 2"s));
  EXPECT_FALSE(store.get("gone").has_value());
  EXPECT_FALSE(store.get("stake").has_value()) << "the unfinished batch holds it";
  EXPECT_FALSE(store.get("coin").has_value());
}

// One way to spoil the file: make runs on the path before a store opens it, and name becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct Damage {
  const char* name;
  const char* finding;  // what the log line says was found
  std::function<void(const fs::path&)> make;
};

class DamagedStoreTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreServes) {
  GetParam().make(path_);
  const bool wasFile = fs::is_regular_file(path_);
  // Read before the store opens the file, as the copy that was moved aside is compared with it
  // byte for byte.
  const std::string original = wasFile ? readBytes(path_) : "";

  engine::LogCapture log;
  {
    SqliteSettingsStore store(path_);
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.get("coin").has_value());
    store.set("coin", 42.0f);
  }

  const auto moved = movedTo(log, path_);
  ASSERT_TRUE(moved.has_value()) << "no log line says where " << path_ << " went";
  // Searching backwards from position 0 can match only at the start, so this asks whether the new
  // name begins with the old path and the suffix.
  EXPECT_EQ(moved->rfind(path_ + ".corrupt-", 0), 0u) << *moved;
  ASSERT_TRUE(fs::exists(*moved));
  if (wasFile) {
    EXPECT_EQ(readBytes(*moved), original) << "the old file must be kept as it was";
  }
  bool namesFinding = false;
  // One matching line is enough, wherever it stands in the log.
  for (const auto& line : log.lines()) namesFinding |= line.find(GetParam().finding) != std::string::npos;
  EXPECT_TRUE(namesFinding) << "expected a line saying the file " << GetParam().finding;

  // The fresh file is a healthy store that keeps its values.
  engine::LogCapture again;
  SqliteSettingsStore store(path_);
  // The message after << is evaluated only when the check fails, that is when there is at least
  // one line, so front() is not called on an empty list.
  EXPECT_TRUE(again.lines().empty()) << again.lines().front();
  EXPECT_EQ(store.get("coin"), Value(42.0f));
}

// The cases go from a file SQLite cannot read at all, through valid databases with the wrong
// tables or the wrong columns, to one with the right layout and damaged content, so each reaches a
// later check than plain garbage does.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"Garbage", "is not a database",
               [](const fs::path& p) { writeBytes(p, std::string(3000, '\x7f') + "not a database at all"); }},
        Damage{"ForeignTable", "has another layout",
               [](const fs::path& p) { execSql(p, "CREATE TABLE scores (player TEXT, points INTEGER)"); }},
        Damage{"SettingsOfAnotherLayout", "has another layout",
               [](const fs::path& p) { execSql(p, "CREATE TABLE settings (k TEXT, v)"); }},
        Damage{"BrokenPage", "integrity check",
               [](const fs::path& p) {
                 // Enough rows for several pages, then one page overwritten.
                 execSql(p,
                         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO settings SELECT 'key-' || i, 'int', i FROM n;");
                 // Opening for both reading and writing keeps the content; writing alone would
                 // empty the file first.
                 std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                 // With SQLite's default page size of 4096 bytes this is offset 12288, the start
                 // of the fourth page. The first page, with the header and the table definitions,
                 // stays intact, so the file still opens and shows the right layout.
                 f.seekp(4096 * 3);
                 f << std::string(4096, 'Z');
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the write failures reported while it lives.
class FailureCapture {
 public:
  // Handlers are swapped, not stacked: while this object lives the earlier handler hears nothing,
  // and the destructor puts it back. Captures must therefore end in the reverse order of their
  // making.
  FailureCapture() {
    previous_ = engine::Settings::SetWriteFailureHandler(
        [this](std::string_view message) { messages.emplace_back(message); });
  }
  ~FailureCapture() { engine::Settings::SetWriteFailureHandler(std::move(previous_)); }
  // The handler holds this object's address, so a copy would collect nothing and would restore the
  // earlier handler a second time.
  FailureCapture(const FailureCapture&) = delete;
  FailureCapture& operator=(const FailureCapture&) = delete;

  std::vector<std::string> messages;

 private:
  std::function<void(std::string_view)> previous_;
};

// Another connection holds the file's write lock until it is destroyed;
// `wholeFile`: every lock, so that the file cannot even be read (it must be
// taken while no other connection is open).
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::string& path, bool wholeFile = false) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. In WAL mode even BEGIN EXCLUSIVE lets readers in, so it is the exclusive locking mode
    // that shuts them out.
    const char* sql = wholeFile ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;";
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLockHolder() {
    sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(SqliteSettingsStoreTest, FileLockedByAnotherInstanceIsLeftUntouched) {
  { SqliteSettingsStore(path_).set("coin", int32_t(300)); }
  // Held in an optional so that the lock can be released in the middle of the test; it is built in
  // place because the holder cannot be copied.
  std::optional<WriteLockHolder> other(std::in_place, path_, true);

  engine::LogCapture log;
  FailureCapture failures;
  {
    SqliteSettingsStore store(path_, std::chrono::milliseconds(20));
    EXPECT_FALSE(store.persistent());
    EXPECT_NE(store.error().find(path_), std::string::npos) << store.error();
    store.set("coin", int32_t(5));  // kept for the session, not written over the locked file
  }
  // An ASSERT, because the next line reads the first entry.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines()[0].find("left it untouched"), std::string::npos) << log.lines()[0];
  EXPECT_FALSE(movedTo(log, path_).has_value());
  EXPECT_EQ(failures.messages.size(), 1u) << "the write that was not kept is reported";

  // The lock has to go before the last check, which opens the file again and must find 300, not
  // the session's 5.
  other.reset();
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  EXPECT_EQ(SqliteSettingsStore(path_).get("coin"), Value(int32_t(300)));
}

TEST_F(SqliteSettingsStoreTest, AWriteThatFailsIsReportedAndHoldsForTheSession) {
  SqliteSettingsStore store(path_, std::chrono::milliseconds(10));
  ASSERT_TRUE(store.persistent());
  store.set("games_played", int32_t(1));
  // Installed after the first write, so the count below covers just the writes made under the
  // lock.
  FailureCapture failures;
  {
    WriteLockHolder other(path_);  // as good as a full disk for the writer
    store.set("games_played", int32_t(2));
    store.remove("games_played");
    store.set("coin", int32_t(9));
  }
  // One report for each of the two sets and the removal, in call order, so index 2 belongs to
  // "coin".
  ASSERT_EQ(failures.messages.size(), 3u);
  for (const std::string& m : failures.messages) EXPECT_NE(m.find(path_), std::string::npos) << m;
  EXPECT_NE(failures.messages[2].find("\"coin\""), std::string::npos) << failures.messages[2];
  EXPECT_EQ(store.get("coin"), Value(int32_t(9))) << "the session goes on with the value";

  // A new store reads what the file holds: the old 1, as neither the 2 nor the removal got there.
  EXPECT_EQ(SqliteSettingsStore(path_).get("games_played"), Value(int32_t(1)));
  // A failed write does not cut the store off from its file: this one succeeds, adds no fourth
  // report, and a new store sees the 10.
  store.set("coin", int32_t(10));  // the file is free again
  EXPECT_EQ(failures.messages.size(), 3u);
  EXPECT_EQ(SqliteSettingsStore(path_).get("coin"), Value(int32_t(10)));
}

TEST_F(SqliteSettingsStoreTest, ABatchIsOnDiskWhollyAtItsEndOrNotAtAll) {
  SqliteSettingsStore store(path_, std::chrono::milliseconds(10));
  {
    engine::SettingsStore& s = store;
    s.beginBatch();
    s.set("coin", int32_t(10000));
    s.beginBatch();  // nested: only the outermost commits
    s.set("name", "Guest"s);
    s.endBatch();
    s.set("isFirstGameLaunch", int32_t(1));
    // Another reader of the file sees nothing of the batch yet.
    SqliteSettingsStore reader(path_);
    // The depth has gone 1, 2, 1 by now, so the inner end has committed nothing and the outer
    // batch still holds all three values.
    EXPECT_FALSE(reader.get("coin").has_value());
    EXPECT_FALSE(reader.get("isFirstGameLaunch").has_value());
    s.endBatch();
  }
  {
    SqliteSettingsStore reader(path_);
    EXPECT_EQ(reader.get("coin"), Value(int32_t(10000)));
    EXPECT_EQ(reader.get("name"), Value("Guest"s));
    EXPECT_EQ(reader.get("isFirstGameLaunch"), Value(int32_t(1)));
  }

  // A batch that cannot be kept leaves the file as it was, and says so once.
  FailureCapture failures;
  {
    WriteLockHolder other(path_);
    store.beginBatch();
    store.set("coin", int32_t(1));
    store.set("name", "Later"s);
    store.endBatch();
  }
  // Two writes were lost but the batch fails as one unit at its end, which gives one message and
  // not two.
  EXPECT_EQ(failures.messages.size(), 1u);
  // A new store is used because the first one may answer from the session's values; the file must
  // still hold 10000 and "Guest".
  SqliteSettingsStore reader(path_);
  EXPECT_EQ(reader.get("coin"), Value(int32_t(10000)));
  EXPECT_EQ(reader.get("name"), Value("Guest"s));
}

// Only a file that was opened and shown not to be a store is moved aside: a
// path that cannot be opened is an error that names it, and stays as it is.
TEST_F(SqliteSettingsStoreTest, APathThatCannotBeOpenedIsLeftAloneAndNamed) {
  struct Case {
    const char* what;
    std::function<std::string()> make;  // returns the store's path
  };
  const Case cases[] = {
      {"a folder in its place",
       [&] {
         fs::create_directory(path_);
         // Something inside the folder, so that it is not empty when the store meets it.
         writeBytes(fs::path(path_) / "keep-me", "x");
         return path_;
       }},
      // Opening it fails for every user, root too (as a file the user may
      // not read fails for the player).
      {"a link to itself",
       [&] {
         // The link's target is its own name, so following it loops until the system gives up.
         fs::create_symlink("settings.db", path_);
         return path_;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Called inside the loop and not while the table is built, since both cases put their obstacle
    // at the same path.
    const std::string path = c.make();
    engine::LogCapture log;
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.persistent());
    EXPECT_NE(store.error().find(path), std::string::npos) << store.error();
    EXPECT_NE(store.error().find("cannot be opened"), std::string::npos) << store.error();
    EXPECT_FALSE(movedTo(log, path).has_value());
    for (const auto& entry : fs::directory_iterator(dir_))
      EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    // symlink_status looks at the link itself; following it would fail on the loop even though the
    // link is still there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    std::error_code ec;
    // Clears the path for the next case; for a link this removes the link alone.
    fs::remove_all(path, ec);
  }
}

TEST_F(SqliteSettingsStoreTest, KeepsValuesInMemoryWhenNoFileCanBeCreated) {
  // A plain file stands where the store's folder would have to be, so nothing can be created below
  // it, whichever user runs the test.
  writeBytes(dir_ / "plain-file", "x");
  const std::string path = (dir_ / "plain-file" / "settings.db").string();

  engine::LogCapture log;
  SqliteSettingsStore store(path);
  EXPECT_FALSE(store.persistent());
  // Exactly one line is expected, and it has to name the path and say that values are kept in
  // memory.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];

  store.set("coin", 7.0f);
  EXPECT_EQ(store.get("coin"), Value(7.0f));
  store.remove("coin");
  EXPECT_FALSE(store.get("coin").has_value());
}

TEST_F(SqliteSettingsStoreTest, ReadingNeverWrites) {
  {
    SqliteSettingsStore writer(path_);
    writer.set("games_played", int32_t(3));
    writer.set("coin", 900.0f);
    writer.set("name", "Guest"s);
  }
  // Opened before the first measurement, so anything that opening itself does to the files is not
  // taken for a write by a read.
  SqliteSettingsStore store(path_);

  // data_version changes for a connection whenever another connection commits.
  sqlite3* watcher = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &watcher, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto dataVersion = [&] {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(watcher, "PRAGMA data_version", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const auto v = sqlite3_column_int64(stmt, 0);
    // Finalizing ends the read, so the next call looks at the file afresh and does not repeat an
    // old view.
    sqlite3_finalize(stmt);
    return v;
  };
  auto fileState = [&] {
    std::string state;
    for (const std::string& file : {path_, path_ + "-wal"}) {
      struct stat st {};
      // A file that is absent adds nothing to the text, so a -wal file that appears or goes away
      // changes the result just as a new size or time does.
      if (stat(file.c_str(), &st) == 0)
        state += std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                 std::to_string(st.st_mtim.tv_nsec) + " ";
    }
    return state;
  };
  const auto versionBefore = dataVersion();
  const auto filesBefore = fileState();

  // Each round asks for one key that exists and one that does not, as a store could be tempted to
  // write a default for the missing one.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(store.get("games_played"), Value(int32_t(3)));
    EXPECT_FALSE(store.get("never written").has_value());
  }
  EXPECT_EQ(dataVersion(), versionBefore);
  EXPECT_EQ(fileState(), filesBefore);

  // The watcher does see a write.
  store.set("games_played", int32_t(4));
  EXPECT_NE(dataVersion(), versionBefore);
  sqlite3_close(watcher);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer be valid once the
    // variable is changed.
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // The optional tells a variable that was unset from one that was set to an empty string, and
  // each is restored as it was.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(SqliteSettingsStoreTest, DefaultPathFollowsXdgDataHome) {
  const std::string home = (dir_ / "home").string();
  const std::string xdg = (dir_ / "xdg").string();
  const std::string fromHome = home + "/.local/share/lanternrook";
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::string folder;
  };
  // A trailing slash must not be doubled, and an unset, empty or relative value must fall back to
  // the folder under HOME.
  const Case cases[] = {
      {xdg, xdg + "/lanternrook"},  {xdg + "/", xdg + "/lanternrook"},
      {std::nullopt, fromHome},     {"", fromHome},
      {"relative/share", fromHome},  // not absolute: ignored
  };
  // Points HOME into the scratch folder for the whole loop, so the fallback cases make no folder
  // in the real home.
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const auto& c : cases) {
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome ? c.xdgDataHome->c_str() : nullptr);
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    EXPECT_EQ(platform::dataFolder(), c.folder);
    // The test creates none of these folders, so the call to dataFolder() above must have done it.
    EXPECT_TRUE(fs::is_directory(c.folder));
    EXPECT_EQ(SqliteSettingsStore::defaultPath(), c.folder + "/settings.db");
  }
}

}  // namespace
