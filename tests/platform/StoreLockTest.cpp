/*
 * Checks that a store's lock file admits one holder at a time, both within a process and between
 * processes, and that being refused is told apart from being unable to make the file. A lock lasts
 * as long as the object that Acquire returns, so the tests release it by ending that object or the
 * process that owns it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/StoreLock.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreLock;

class StoreLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lr-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The data folder is not created here, so Acquire has to make it.
    store_ = (dir_ / "data" / "settings.db").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  std::string store_;
};

TEST_F(StoreLockTest, OneHolderAtATimeUntilItEnds) {
  StoreLock::Failure failure;
  std::string error;
  auto first = StoreLock::Acquire(store_, failure, error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(first->path(), store_ + ".lock");

  auto second = StoreLock::Acquire(store_, failure, error);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(failure, StoreLock::Failure::HeldElsewhere);
  EXPECT_NE(error.find(store_), std::string::npos) << error;

  // Another process is refused as well, and takes it once the holder is gone.
  auto childTakes = [&] {
    const pid_t child = fork();
    if (child == 0) {
      StoreLock::Failure f;
      std::string e;
      // _exit does not return, so the lock's destructor does not run in the child; it is the end
      // of the process that frees the lock for the parent's last Acquire.
      _exit(StoreLock::Acquire(store_, f, e) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  EXPECT_FALSE(childTakes());
  first.reset();
  EXPECT_TRUE(childTakes());
  EXPECT_NE(StoreLock::Acquire(store_, failure, error), nullptr) << error;
}

TEST_F(StoreLockTest, ALockFileThatCannotBeMadeIsUnavailableNotInUse) {
  std::ofstream(dir_ / "plain-file") << "x";
  StoreLock::Failure failure;
  std::string error;
  const std::string store = (dir_ / "plain-file" / "settings.db").string();
  EXPECT_EQ(StoreLock::Acquire(store, failure, error), nullptr);
  EXPECT_EQ(failure, StoreLock::Failure::Unavailable);
  EXPECT_NE(error.find(store + ".lock"), std::string::npos) << error;
}

}  // namespace
