/*
 * Turns a JSON value into a file in the data folder and back, with the same limits on nesting and
 * size in both directions. Saving checks name and depth, serialises, and hands the text to a
 * TempFile that is written, synced and renamed over the target. Loading checks the size, then
 * parses twice: first through DepthCheck, which builds no document, then into the value it
 * returns. The helpers report trouble by throwing; the two public methods catch and log it.
 */
#include "progress/StorageHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"

namespace StorageUtilities {
namespace {

namespace fs = std::filesystem;

// Takes the reason from errno, so a call belongs directly behind the system call that failed.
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
  // O_EXCL makes the open fail when the name exists, so a file left over or in use by another
  // writer is not touched; the next number is tried instead. For target "a.bin" and process 7 the
  // names are "a.bin.tmp-7-0", "a.bin.tmp-7-1" and so on up to 100. Errors other than EEXIST end
  // the search at once.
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
  // A copy would close the same descriptor and unlink the same path a second time.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void write(std::string_view text) {
    // One write call may take only part of the text, so the loop drops what was taken and goes on
    // with the rest; a call interrupted by a signal is repeated.
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("cannot write " + path_);
      text.remove_prefix(std::size_t(n));
    }
    // The content must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd_) != 0) fail("cannot sync " + path_);
    // Cleared before closing, so that the destructor does not close the number again when close
    // reports an error.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("cannot close " + path_);
  }

  void renameTo(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) fail("cannot replace " + target);
    // Set only after success: on a failed rename the destructor still removes the temporary file.
    renamed_ = true;
    // The rename itself lasts once the folder is synced.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is no error, since the new content is already in place under
    // its name.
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

// Copying, dumping and destroying a document recurse once per level of
// nesting, so depth is checked without recursion before any of that happens.

// Counts the nesting while the parser reads; a document deeper than the
// limit stops the parse at its first level too many.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool tooDeep = false;
  // Stays empty when open() stopped the parse, so LoadData asks tooDeep first.
  std::string syntaxError;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool key(string_t&) override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    syntaxError = e.what();
    return false;
  }

 private:
  bool open() {
    // With a limit of 64, the 64th open array or object passes and the 65th returns false, which
    // ends sax_parse.
    tooDeep = ++depth_ > StorageHandler::kMaxDepth;
    return !tooDeep;
  }
  bool close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

std::length_error tooDeepError() {
  return std::length_error("JSON nested deeper than " + std::to_string(StorageHandler::kMaxDepth) +
                           " levels");
}

bool nestsTooDeep(const nlohmann::json& value) {
  // Each entry pairs a value with the number of containers around it. The root has 0, so a
  // container at 63 is the 64th level and passes, while one at 64 is refused; plain values add no
  // level.
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    // The pair is copied out because pop_back destroys the entry.
    const auto [v, depth] = pending.back();
    pending.pop_back();
    if (!v->is_structured()) continue;
    if (depth + 1 > StorageHandler::kMaxDepth) return true;
    for (const auto& child : *v) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

std::length_error tooLargeError(std::uintmax_t bytes) {
  return std::length_error("JSON text of " + std::to_string(bytes) + " bytes, more than the " +
                           std::to_string(StorageHandler::kMaxFileBytes) + " allowed");
}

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
    // UTF-8, too deep, too long) leaves the file as it was.
    if (nestsTooDeep(objectToSave)) throw tooDeepError();
    const std::string text = objectToSave.dump();
    if (text.size() > kMaxFileBytes) throw tooLargeError(text.size());
    TempFile temp(path);
    temp.write(text);
    temp.renameTo(path);
  } catch (const std::exception& e) {
    // By now unwinding has destroyed the TempFile, so no temporary file stays behind after a
    // failed write or rename.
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
    const std::uintmax_t size = fs::file_size(path);
    if (size > kMaxFileBytes) throw tooLargeError(size);
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot open " + path);
    std::string text;
    // One byte more than the size just read: a file that stood at the limit of 1048576 bytes and
    // has grown fills 1048577 and is refused below.
    text.resize(std::size_t(std::min(size, kMaxFileBytes)) + 1);
    in.read(text.data(), std::streamsize(text.size()));
    // Reaching the end before the buffer is full sets eofbit and failbit as a matter of course, so
    // only badbit counts as an error.
    if (in.bad()) fail("cannot read " + path);
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxFileBytes) throw tooLargeError(text.size());  // the file grew meanwhile

    DepthCheck check;
    if (!nlohmann::json::sax_parse(text, &check)) {
      if (check.tooDeep) throw tooDeepError();
      throw std::runtime_error(check.syntaxError);
    }
    nlohmann::json content = nlohmann::json::parse(text);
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
