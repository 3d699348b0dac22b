#pragma once
// The desktop's own file dialog for choosing a picture: a dialog program
// found on PATH ("zenity", else "kdialog"), started without a shell from an
// argument vector on a worker thread, so that no frame waits for the player.
// Where neither program is installed there is no picker (Create gives null)
// and the game asks for a path itself.
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Picture.h"

namespace platform {

class DesktopFilePicker final : public engine::FilePicker {
 public:
  // The picker using the first dialog program found in `searchPath` (a
  // PATH-style list; empty: the process's PATH); null when there is none.
  static std::shared_ptr<DesktopFilePicker> Create(const std::string& searchPath = {});
  // Stops a dialog still open (the pick then ends as cancelled).
  ~DesktopFilePicker() override;

  bool pickPicture(const std::string& title, std::function<void(std::string)> done) override;
  const std::string& program() const { return program_; }
  // The argument vector the dialog program is started with.
  std::vector<std::string> arguments(const std::string& title) const;

 private:
  explicit DesktopFilePicker(std::string program) : program_(std::move(program)) {}
  std::string run(const std::string& title);
  std::string program_;
  std::mutex mutex_;
  std::thread worker_;
  std::atomic<bool> busy_{false};
  std::mutex childMutex_;  // guards child_ and closing_
  pid_t child_ = 0;
  bool closing_ = false;
};

// The first executable file named `name` in the PATH-style list `searchPath`;
// "" when none. Names with a "/" are not looked up.
std::string FindProgram(const std::string& name, const std::string& searchPath);

}  // namespace platform
