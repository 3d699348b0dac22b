// The cached promotion list ("App_Data") from any bytes, read as the game
// reads it: the file through the storage handler, then its rows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "progress/StorageHandler.h"
#include "services/PromotionFeeds.h"

namespace {

// The folder lives until the process ends (the removal at exit reads it).
const std::string& folder() {
  static const std::string* path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "lr-fuzz-cache-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    engine::Application::setPersistentDataPath(pattern);
    engine::Log::SetEnabled(false);
    std::atexit([] { std::filesystem::remove_all(folder()); });
    return new std::string(pattern);
  }();
  return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(folder() + "/App_Data.bin", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  if (auto cached = StorageUtilities::StorageHandler().LoadData("App_Data")) {
    if (!cached->is_array()) __builtin_trap();
    (void)Utils::MoreGames::RowsToJson(Utils::MoreGames::ReadCachedRows(*cached)).dump();
  }
  return 0;
}
