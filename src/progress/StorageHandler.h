#pragma once
// Writes an object as a JSON file in the app data folder and reads such a file
// back as a JSON array. The file for a name is
// <app data folder>/<fileName>.bin. No state: create one where needed.
//
// Failures never leave the calls: they are written to the debug log as
// "Excption : <what happened>"; SaveData then returns and LoadData returns
// nothing.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace StorageUtilities {

class StorageHandler {
 public:
  // Deepest nesting of arrays and objects that LoadData reads and SaveData
  // writes.
  static constexpr int kMaxDepth = 64;
  // Largest file that LoadData reads and SaveData writes, in bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  // Replaces the file's content with the compact JSON text of objectToSave.
  // The text goes to a temporary file in the same folder, is synced, and then
  // renamed over the old file: the file holds either the old text or the new
  // one, never a part of either. fileName is a plain name: one with a path
  // separator or ".." is refused. An object nested deeper than kMaxDepth, or
  // whose text is longer than kMaxFileBytes, is refused and the file stays.
  void SaveData(const nlohmann::json& objectToSave, const std::string& fileName) const;

  // The file's content if it is a JSON array; nothing when the file is
  // missing, holds null, is not JSON, is not an array, nests deeper than
  // kMaxDepth or is longer than kMaxFileBytes.
  std::optional<nlohmann::json> LoadData(const std::string& fileName) const;
};

}  // namespace StorageUtilities
