/*
 * Lets the user choose a picture by running zenity or kdialog as a child process and reading the
 * path it prints. pickPicture starts a worker thread, which calls run and hands the result to the
 * callback; an empty string stands for cancel or failure. busy_ admits one pick at a time, while
 * childMutex_ guards child_ and closing_, which the worker shares with the destructor.
 */
#include "platform/core/DesktopFilePicker.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kMaxAnswer = 8192;  // a path longer than this is no answer

}  // namespace

std::string FindProgram(const std::string& name, const std::string& searchPath) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  std::size_t start = 0;
  // The <= admits a last entry that ends at the string's end: for "/usr/bin:/bin" start goes 0, 9,
  // then 14, past the size of 13.
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string dir = searchPath.substr(start, end - start);
    // An empty entry is the working folder, which is never searched here.
    if (!dir.empty() && dir[0] == '/') {
      const std::string candidate = dir + "/" + name;
      struct stat st {};
      // Folders can pass the X_OK test too, so the regular-file check is needed.
      if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    start = end + 1;
  }
  return {};
}

std::shared_ptr<DesktopFilePicker> DesktopFilePicker::Create(const std::string& searchPath) {
  std::string path = searchPath;
  if (path.empty()) {
    const char* env = std::getenv("PATH");
    path = env ? env : "/usr/bin:/bin";
  }
  // zenity is preferred when both are installed; with neither, the result is null.
  for (const char* name : {"zenity", "kdialog"}) {
    std::string program = FindProgram(name, path);
    if (!program.empty())
      return std::shared_ptr<DesktopFilePicker>(new DesktopFilePicker(std::move(program)));
  }
  return nullptr;
}

DesktopFilePicker::~DesktopFilePicker() {
  {
    std::lock_guard lock(childMutex_);
    closing_ = true;
    // The negative pid signals the dialog's whole group. The join below must happen outside this
    // lock, since run takes it again before it can finish.
    if (child_ > 0) ::kill(-child_, SIGTERM);
  }
  if (worker_.joinable()) worker_.join();
}

std::vector<std::string> DesktopFilePicker::arguments(const std::string& title) const {
  const std::string base = program_.substr(program_.rfind('/') + 1);
  if (base == "kdialog")
    return {program_, "--title", title, "--getopenfilename", ".", "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"};
  return {program_, "--file-selection", "--title=" + title,
          "--file-filter=*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"};
}

bool DesktopFilePicker::pickPicture(const std::string& title, std::function<void(std::string)> done) {
  std::lock_guard lock(mutex_);
  if (busy_.exchange(true)) return false;
  // Assigning to a thread that is still joinable would terminate the program. The join also waits
  // for the previous callback, which runs on that thread.
  if (worker_.joinable()) worker_.join();  // the last pick has ended
  worker_ = std::thread([this, title, done = std::move(done)] {
    std::string path = run(title);
    busy_ = false;
    done(std::move(path));
  });
  return true;
}

std::string DesktopFilePicker::run(const std::string& title) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  std::vector<std::string> args = arguments(title);
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // A process group of its own, so that closing the picker ends the dialog
  // and whatever it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program_.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return {};
  }
  {
    std::lock_guard lock(childMutex_);
    child_ = pid;
    // If the destructor ran before child_ was set, it had nothing to signal, so the dialog is
    // ended here instead.
    if (closing_) ::kill(-pid, SIGTERM);
  }
  std::string answer;
  char buffer[1024];
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Once past the limit, input is still read but dropped, so the child never blocks on a full
    // pipe and answer stays within 9216 bytes.
    if (answer.size() <= kMaxAnswer) answer.append(buffer, std::size_t(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard lock(childMutex_);
    child_ = 0;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() > kMaxAnswer) return {};
  // One path on one line.
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  // A line break left after trimming means several lines, which is not a single path.
  if (answer.find('\n') != std::string::npos) return {};
  return answer;
}

}  // namespace platform
