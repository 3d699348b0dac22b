#pragma once
// Keeps a second process away from a settings store: an advisory lock
// (flock) on the file "<store>.lock" beside it, held for as long as the
// StoreLock lives (the game and the simulator keep it for their whole run).
// The store reads its file once, so two processes on one store would
// overwrite each other's values; with the lock the second one is refused.
// The system drops the lock when the process ends, however it ends.
#include <memory>
#include <string>
#include <utility>

namespace platform {

class StoreLock {
 public:
  enum class Failure {
    None,
    // Another process (another game window, another simulator run) holds it.
    HeldElsewhere,
    // The lock file cannot be made or locked (a read-only folder, ...).
    Unavailable,
  };

  // Takes the lock of the store at storePath without waiting, creating its
  // folder when missing. On failure returns null, sets `failure` and writes to
  // `error` a line that names the lock file and what to do.
  static std::unique_ptr<StoreLock> Acquire(const std::string& storePath, Failure& failure,
                                            std::string& error);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  const std::string& path() const { return path_; }

 private:
  StoreLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace platform
