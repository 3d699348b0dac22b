/*
 * Opens or creates the lock file, tries flock once, and hands the locked descriptor to a
 * StoreLock, whose destructor closes it and so releases the lock.
 */
#include "platform/core/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

std::unique_ptr<StoreLock> StoreLock::Acquire(const std::string& storePath, Failure& failure,
                                              std::string& error) {
  namespace fs = std::filesystem;
  const std::string path = storePath + ".lock";
  std::error_code ec;
  if (const fs::path parent = fs::path(path).parent_path(); !parent.empty())
    fs::create_directories(parent, ec);

  // O_CLOEXEC keeps a program started through exec from inheriting the descriptor, which could
  // hold the lock after this process ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = Failure::Unavailable;
    error = "cannot create the lock file " + path + " (" + std::strerror(errno) +
            "): check that its folder exists and may be written";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close() may overwrite errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      failure = Failure::HeldElsewhere;
      error = "the settings store " + storePath + " is in use by another running copy (lock file " + path +
              "): close it first";
    } else {
      failure = Failure::Unavailable;
      error = "cannot lock " + path + " (" + std::strerror(why) + "): check the folder's file system";
    }
    return nullptr;
  }
  failure = Failure::None;
  return std::unique_ptr<StoreLock>(new StoreLock(fd, path));
}

// The file stays on disk: unlinking it could let one process hold the old inode while another
// locks a new file of that name.
StoreLock::~StoreLock() { ::close(fd_); }

}  // namespace platform
