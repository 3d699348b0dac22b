#include "progress/StorageHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace StorageUtilities {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Callers pass names of their own, but a name is still never allowed to
// leave the data folder.
void checkName(const std::string& fileName) {
  if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos ||
      fileName.find("..") != std::string::npos || fileName.find('\0') != std::string::npos)
    throw std::invalid_argument("invalid file name \"" + fileName + "\": a plain name is expected");
}

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Closes the descriptor and removes the temporary file unless it was renamed.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    for (int n = 0; fd_ < 0; ++n) {
      path_ = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || n >= 100)) fail("cannot create " + path_);
    }
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("cannot write " + path_);
      text.remove_prefix(std::size_t(n));
    }
    if (::fsync(fd_) != 0) fail("cannot sync " + path_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("cannot close " + path_);
  }

  void renameTo(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) fail("cannot replace " + target);
    renamed_ = true;
    // The rename itself lasts once the folder is synced.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

std::string pathFor(const std::string& fileName) {
  return engine::Application::persistentDataPath() + "/" + fileName + ".bin";
}

}  // namespace

void StorageHandler::SaveData(const nlohmann::json& objectToSave, const std::string& fileName) const {
  try {
    const std::string path = pathFor(fileName);
    engine::Log::Write(path);
    checkName(fileName);
    engine::Log::Write(fs::exists(path) ? "Writing in Existing file" : "Creating new file");
    // Serialise first: a value that cannot be written (a string that is not
    // UTF-8) leaves the file as it was.
    const std::string text = objectToSave.dump();
    TempFile temp(path);
    temp.write(text);
    temp.renameTo(path);
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Excption : ") + e.what());
  }
}

std::optional<nlohmann::json> StorageHandler::LoadData(const std::string& fileName) const {
  try {
    const std::string path = pathFor(fileName);
    engine::Log::Write(path);
    checkName(fileName);
    if (!fs::exists(path)) {
      engine::Log::Write("file not exist");
      return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) fail("cannot open " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) fail("cannot read " + path);

    // Copying and dumping a document recurse once per level: refuse deep
    // nesting while parsing, before any of that happens.
    auto depthGuard = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
      const bool opens = event == nlohmann::json::parse_event_t::array_start ||
                         event == nlohmann::json::parse_event_t::object_start;
      if (opens && depth >= kMaxDepth)
        throw std::length_error("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return true;
    };
    nlohmann::json content = nlohmann::json::parse(text, depthGuard);
    if (content.is_null()) return std::nullopt;
    if (!content.is_array())
      throw std::runtime_error(std::string("content is not a JSON array but ") + content.type_name());
    return content;
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Excption : ") + e.what());
    return std::nullopt;
  }
}

}  // namespace StorageUtilities
