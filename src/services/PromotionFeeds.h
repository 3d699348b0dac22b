#pragma once
// The promotion's web feeds read as plain values: the promotion and
// ad-settings documents (`Root` with its `records`), the legacy sheet, the
// list cached as "App_Data", the version comparison, the package identifiers
// a store link may carry and the file names of the cached icons.
//
// Feeds come from outside: every reader takes text or a parsed document that
// may be anything and answers nothing (with `error` saying why) rather than
// throw. A document longer than kMaxFeedBytes, nested deeper than
// kMaxFeedDepth, not UTF-8, not of the expected shape or with a member of the
// wrong type is refused as a whole.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Utils::MoreGames {

// One element of a feed's `records`. Members are matched by name whatever
// their letter case; a missing (or null) member stays empty.
struct Record {
  std::string AppName;
  std::string PackageName;
  std::string Image;
  int32_t Ads = 0;  // ad-settings feed: 1 switches ads on, anything else off
  std::string Virsion;
  int32_t adp = 0;
  int32_t aid = 0;
};

struct Root {
  std::vector<Record> records;
};

// One promoted game as the popups show it.
struct MoreAppsGameData {
  std::string App_Name;
  std::string Package_Name;
  std::string Image;
};

// The legacy feed: {"Sheet1": [{"App_Name", "Package_Name", "Image"}, ...]}.
struct Sheet {
  std::vector<MoreAppsGameData> Sheet1;
};

inline constexpr std::size_t kMaxFeedBytes = 256 * 1024;
inline constexpr int kMaxFeedDepth = 16;
// Records (or sheet rows) read from one document; the rest are dropped.
inline constexpr std::size_t kMaxFeedRecords = 100;

// `text` as JSON, or nothing: too long, too deep (checked before parsing),
// not JSON or not UTF-8.
std::optional<nlohmann::json> ParseFeedText(std::string_view text, std::string* error);

// A feed document: an object whose member `records` is an array of objects.
std::optional<Root> ReadRoot(const nlohmann::json& document, std::string* error);
std::optional<Root> ParseRoot(std::string_view text, std::string* error);
// The records as they are cached ("App_Data"): an array of objects with the
// members of `Record`.
nlohmann::json RecordsToJson(const std::vector<Record>& records);

// The legacy sheet. Nothing when the document is not an object with a
// "Sheet1" array; otherwise the rows up to (not including) the first that is
// not an object or lacks one of the three members as a string.
std::optional<Sheet> ReadSheet(const nlohmann::json& document, std::string* error);
// The rows of a cached "App_Data" array in the legacy shape, read the same
// way (up to the first row that is not one).
std::vector<MoreAppsGameData> ReadCachedRows(const nlohmann::json& array);
nlohmann::json RowsToJson(const std::vector<MoreAppsGameData>& rows);

// How the installed version compares with the feed's. Versions are
// dot-separated whole numbers compared part by part as numbers, a missing
// part reading as 0: only an app older than the feed's version is out of
// date ("1.2" < "1.3", "1.3" = "1.3.0", "2.0" > "1.5"). A part that is not a
// whole number of at most nine digits makes the comparison Invalid.
enum class VersionCheck { UpToDate, OutOfDate, Invalid };
VersionCheck CompareVersions(std::string_view app, std::string_view feed);

// A package identifier a store link may carry: 1 to 200 characters, each a
// letter, a digit, '.' or '_'.
bool IsPackageIdentifier(std::string_view package);

// What the ad-settings records say, in order, the last record deciding.
struct AdSettings {
  bool seen = false;               // at least one record was read
  bool adsOn = true;               // the deciding record's `Ads` is 1
  bool notUpdated = false;         // the app must be updated or replaced
  std::string package;             // the package to move to ("" when none)
  std::vector<std::string> notes;  // what was skipped and why, for the log
};
AdSettings ReadAdSettings(const Root& root, std::string_view appVersion, std::string_view appPackage);

// The icon file of a game, inside `folder`: "app" + a file-safe form of the
// name + ".png". Letters, digits, spaces, '-' and '_' stay; when anything
// else was dropped (or the name was long or empty) a short hash of the whole
// name is added, so that different names keep different files. Nothing when
// the result would not lie directly in `folder`.
std::string IconFileName(std::string_view appName);
std::optional<std::string> IconPath(const std::string& folder, std::string_view appName);

// The web page a store link leads to on the desktop: "market://details?id=P"
// becomes `storePrefix` + P; an http or https address stays. Nothing for any
// other link or an unfit package.
std::optional<std::string> DesktopStoreAddress(std::string_view link, std::string_view storePrefix);

}  // namespace Utils::MoreGames
