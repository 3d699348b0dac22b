// The promotion's feeds from any bytes: the promotion and ad-settings
// document, the ad settings it yields, its cached form and the legacy sheet.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/PromotionFeeds.h"

using namespace Utils::MoreGames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto root = ParseRoot(text, &error)) {
    const AdSettings s = ReadAdSettings(*root, "1.2.3", "com.lanternrook.game");
    if (s.notUpdated && !s.package.empty() && !IsPackageIdentifier(s.package)) __builtin_trap();
    (void)RecordsToJson(root->records).dump();
    for (const Record& r : root->records) {
      const std::string file = IconFileName(r.AppName);
      if (file.find('/') != std::string::npos || file.find("..") != std::string::npos) __builtin_trap();
      (void)CompareVersions(r.Virsion, r.Virsion);
      (void)DesktopStoreAddress(r.Image, "https://store.example/details?id=");
    }
  }
  if (auto document = ParseFeedText(text, &error)) {
    if (auto sheet = ReadSheet(*document, &error)) (void)RowsToJson(sheet->Sheet1).dump();
  }
  return 0;
}
