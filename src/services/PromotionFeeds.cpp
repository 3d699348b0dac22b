/*
 * Turns untrusted feed text into plain records, and derives from them the ad settings, icon file
 * names and store addresses. Text passes the size, depth and syntax checks of ParseFeedText first;
 * ReadRoot or ReadSheet then picks typed values out of the parsed document. The two differ on bad
 * input: one bad record makes ReadRoot refuse the document, while a bad legacy row only ends the
 * list. ReadAdSettings folds the records of a Root into one result with the help of
 * CompareVersions and IsPackageIdentifier. The functions share no state, and failures come back as
 * empty optionals, with a reason where the caller passes an error string.
 */
#include "services/PromotionFeeds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace Utils::MoreGames {
namespace {

using nlohmann::json;

// Callers may pass a null error when they do not want the reason.
void say(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// Deepest nesting of `text`, counted without parsing (brackets outside
// strings); stops counting once past `limit`.
bool nestsDeeperThan(std::string_view text, int limit) {
  // Only a bound, not a syntax check: brackets that do not match are left for the parser to
  // refuse. With a limit of 16, sixteen open brackets pass and the seventeenth returns true.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside strings do not nest, and an escaped quote must not end the string, so the
    // character after a backslash is skipped.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The member of `object` named `name` whatever its letter case (the first
// such member); null when missing.
const json* member(const json& object, std::string_view name) {
  // The json type keeps its keys sorted by byte value, so "first" means that order and not the
  // document's: of "ADS" and "ads" the first is taken.
  const std::string wanted = lower(name);
  for (auto it = object.begin(); it != object.end(); ++it)
    if (lower(it.key()) == wanted) return &it.value();
  return nullptr;
}

bool readString(const json& object, std::string_view name, std::string& out, std::string* error) {
  const json* v = member(object, name);
  // Absence counts as success and leaves out untouched, so the defaults of Record remain. Only a
  // value of the wrong type fails.
  if (!v || v->is_null()) return true;
  if (!v->is_string()) {
    say(error, "member " + std::string(name) + " is " + v->type_name() + ", not a string");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool readInt(const json& object, std::string_view name, int32_t& out, std::string* error) {
  const json* v = member(object, name);
  if (!v || v->is_null()) return true;
  // True for 1 but not for 1.0 or "1", which are therefore refused.
  if (!v->is_number_integer()) {
    say(error, "member " + std::string(name) + " is " + v->type_name() + ", not a whole number");
    return false;
  }
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  // The parser stores non-negative numbers as unsigned, so these are compared as uint64_t; reading
  // a huge one as int64_t first could wrap it to a negative value that seems to fit. 4294967297 is
  // refused here rather than cut to 1.
  const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(hi)
                                            : v->get<int64_t>() >= lo && v->get<int64_t>() <= hi;
  if (!fits) {
    say(error, "member " + std::string(name) + " is out of range");
    return false;
  }
  out = int32_t(v->get<int64_t>());
  return true;
}

std::optional<Record> readRecord(const json& v, std::string* error) {
  if (!v.is_object()) {
    say(error, std::string("a record is ") + v.type_name() + ", not an object");
    return std::nullopt;
  }
  Record r;
  // The chain stops at the first member of a wrong type, so error names that one.
  if (!readString(v, "AppName", r.AppName, error) || !readString(v, "PackageName", r.PackageName, error) ||
      !readString(v, "Image", r.Image, error) || !readInt(v, "Ads", r.Ads, error) ||
      !readString(v, "Virsion", r.Virsion, error) || !readInt(v, "adp", r.adp, error) ||
      !readInt(v, "aid", r.aid, error))
    return std::nullopt;
  return r;
}

// A legacy row: an object with the three members as strings (exact names).
std::optional<MoreAppsGameData> readRow(const json& v) {
  if (!v.is_object()) return std::nullopt;
  MoreAppsGameData row;
  for (auto [name, into] : {std::pair<const char*, std::string*>{"App_Name", &row.App_Name},
                            {"Package_Name", &row.Package_Name},
                            {"Image", &row.Image}}) {
    auto it = v.find(name);
    // Stricter than readString: a missing or null member makes the row unfit.
    if (it == v.end() || !it->is_string()) return std::nullopt;
    *into = it->get<std::string>();
  }
  return row;
}

std::vector<MoreAppsGameData> readRows(const json& array) {
  std::vector<MoreAppsGameData> rows;
  if (!array.is_array()) return rows;
  for (const json& v : array) {
    if (rows.size() >= kMaxFeedRecords) break;
    std::optional<MoreAppsGameData> row = readRow(v);
    // Rows already read are kept: a good, a bad and a good row give a list of one.
    if (!row) break;
    rows.push_back(std::move(*row));
  }
  return rows;
}

// A version part as a number: one to nine digits, nothing else.
std::optional<int32_t> versionPart(std::string_view part) {
  // Nine digits reach at most 999999999, which fits an int32_t. An empty part is refused too, so
  // "1..2" and "1." are not versions.
  if (part.empty() || part.size() > 9) return std::nullopt;
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
  // from_chars accepts a leading minus and stops quietly at the first non-digit, so both are
  // checked here: "-1" and "3b" are refused.
  if (ec != std::errc() || end != part.data() + part.size() || part.front() == '-' || part.front() == '+')
    return std::nullopt;
  return n;
}

std::optional<std::vector<int32_t>> versionParts(std::string_view text) {
  std::vector<int32_t> parts;
  for (;;) {
    const size_t dot = text.find('.');
    // Without a further dot, find gives npos and substr takes the whole rest as the last part.
    std::optional<int32_t> n = versionPart(text.substr(0, dot));
    // Tested before the push, so sixteen parts are accepted and a seventeenth makes the text
    // invalid.
    if (!n || parts.size() >= 16) return std::nullopt;
    parts.push_back(*n);
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

// FNV-1a, 32 bits: a short, stable tag of a name.
std::string shortHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : text) {
    h ^= c;
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
    h *= 16777619u;
  }
  // Eight hex digits, padded with zeros, and the terminating NUL.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", h);
  return buf;
}

}  // namespace

// The cheap checks come first: the length bounds the nesting scan, and the scan bounds the depth
// that later recursive walks, such as hideEmails, have to handle.
std::optional<json> ParseFeedText(std::string_view text, std::string* error) {
  if (text.size() > kMaxFeedBytes) {
    say(error, "the document has " + std::to_string(text.size()) + " bytes, more than the " +
                   std::to_string(kMaxFeedBytes) + " read");
    return std::nullopt;
  }
  if (nestsDeeperThan(text, kMaxFeedDepth)) {
    say(error, "the document nests deeper than " + std::to_string(kMaxFeedDepth) + " levels");
    return std::nullopt;
  }
  // The parser checks that every string is UTF-8.
  json document = json::parse(text, nullptr, false);
  // With exceptions switched off, the parser reports failure as a discarded value; empty text ends
  // here too.
  if (document.is_discarded()) {
    say(error, "the document is not JSON (or not UTF-8)");
    return std::nullopt;
  }
  return document;
}

std::optional<Root> ReadRoot(const json& document, std::string* error) {
  if (!document.is_object()) {
    say(error, std::string("the document is ") + document.type_name() + ", not an object");
    return std::nullopt;
  }
  const json* records = member(document, "records");
  if (!records || !records->is_array()) {
    say(error, records ? std::string("records is ") + records->type_name() + ", not an array"
                       : std::string("the document has no records"));
    return std::nullopt;
  }
  Root root;
  for (const json& v : *records) {
    // Stops before reading the next element, so a malformed record after the first kMaxFeedRecords
    // does not refuse the document.
    if (root.records.size() >= kMaxFeedRecords) break;
    std::optional<Record> r = readRecord(v, error);
    if (!r) return std::nullopt;
    root.records.push_back(std::move(*r));
  }
  return root;
}

std::optional<Root> ParseRoot(std::string_view text, std::string* error) {
  std::optional<json> document = ParseFeedText(text, error);
  if (!document) return std::nullopt;
  return ReadRoot(*document, error);
}

json RecordsToJson(const std::vector<Record>& records) {
  // Made explicitly as an array so that an empty list is written as [] and not as null.
  json array = json::array();
  for (const Record& r : records)
    array.push_back({{"AppName", r.AppName},
                     {"PackageName", r.PackageName},
                     {"Image", r.Image},
                     {"Ads", r.Ads},
                     {"Virsion", r.Virsion},
                     {"adp", r.adp},
                     {"aid", r.aid}});
  return array;
}

std::optional<Sheet> ReadSheet(const json& document, std::string* error) {
  if (!document.is_object()) {
    say(error, std::string("the document is ") + document.type_name() + ", not an object");
    return std::nullopt;
  }
  // Unlike "records" in ReadRoot, this name must match in letter case.
  auto it = document.find("Sheet1");
  if (it == document.end() || !it->is_array()) {
    say(error, "the document has no Sheet1 array");
    return std::nullopt;
  }
  // A sheet whose first row is unfit still counts as read, with no rows.
  return Sheet{readRows(*it)};
}

std::vector<MoreAppsGameData> ReadCachedRows(const json& array) { return readRows(array); }

// Writes the exact names readRow looks for, so ReadCachedRows gets the rows back, up to
// kMaxFeedRecords of them.
json RowsToJson(const std::vector<MoreAppsGameData>& rows) {
  json array = json::array();
  for (const MoreAppsGameData& r : rows)
    array.push_back({{"App_Name", r.App_Name}, {"Package_Name", r.Package_Name}, {"Image", r.Image}});
  return array;
}

VersionCheck CompareVersions(std::string_view app, std::string_view feed) {
  const std::optional<std::vector<int32_t>> a = versionParts(app), f = versionParts(feed);
  // An empty version is Invalid as well, which is what a record without "Virsion" gives.
  if (!a || !f) return VersionCheck::Invalid;
  for (size_t i = 0; i < std::max(a->size(), f->size()); ++i) {
    const int32_t x = i < a->size() ? (*a)[i] : 0, y = i < f->size() ? (*f)[i] : 0;
    // The first differing part decides: "1.2" against "1.10" compares 2 with 10 and is out of
    // date, although a text comparison would order them the other way.
    if (x != y) return x < y ? VersionCheck::OutOfDate : VersionCheck::UpToDate;
  }
  return VersionCheck::UpToDate;
}

bool IsPackageIdentifier(std::string_view package) {
  if (package.empty() || package.size() > 200) return false;
  // The ASCII test keeps the locale from admitting other letters to isalnum. Characters such as
  // '/', '?' and '&' fail, so an identifier cannot add a path or query to the store address it is
  // appended to.
  return std::all_of(package.begin(), package.end(),
                     [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '_'; });
}

// Not all fields follow the last record: adsOn is overwritten by each record reached, notUpdated
// is never cleared once set, and package keeps the last fit identifier that differs from
// appPackage. Without records, seen stays false and adsOn true.
AdSettings ReadAdSettings(const Root& root, std::string_view appVersion, std::string_view appPackage) {
  AdSettings s;
  for (size_t i = 0; i < root.records.size(); ++i) {
    const Record& r = root.records[i];
    s.seen = true;
    // Set before the version check, so a record whose version cannot be compared still decides the
    // ads.
    s.adsOn = r.Ads == 1;
    const VersionCheck check = CompareVersions(appVersion, r.Virsion);
    if (check == VersionCheck::Invalid) {
      s.notes.push_back("record " + std::to_string(i + 1) +
                        ": the version cannot be compared; this record's update check and the later "
                        "records are skipped");
      break;
    }
    if (check == VersionCheck::OutOfDate) s.notUpdated = true;
    // A missing package name reads as empty and so differs from appPackage, but it is no
    // identifier: it leaves a note and does not set notUpdated.
    if (r.PackageName != appPackage) {
      if (IsPackageIdentifier(r.PackageName)) {
        s.notUpdated = true;
        s.package = r.PackageName;
      } else {
        s.notes.push_back("record " + std::to_string(i + 1) + ": the package is not a package identifier");
      }
    }
  }
  return s;
}

// "Chess" gives "appChess.png", while "Chess!" gives "appChess-" followed by eight hex digits and
// ".png".
std::string IconFileName(std::string_view appName) {
  constexpr size_t kMaxKept = 48;
  std::string kept;
  bool dropped = false;
  for (const unsigned char c : appName) {
    // Once kMaxKept characters are kept, any further one counts as dropped, so long names with the
    // same beginning still get different hashes.
    if (((c < 0x80 && std::isalnum(c)) || c == ' ' || c == '-' || c == '_') && kept.size() < kMaxKept)
      kept += char(c);
    else
      dropped = true;
  }
  // Surrounding spaces are easy to lose: they count as dropped.
  while (!kept.empty() && kept.back() == ' ') {
    kept.pop_back();
    dropped = true;
  }
  while (!kept.empty() && kept.front() == ' ') {
    kept.erase(kept.begin());
    dropped = true;
  }
  // The hash covers the original name, not the kept part, and so tells "Chess!" from "Chess?". A
  // name with nothing kept becomes the hash alone, without the dash.
  if (dropped || kept.empty()) kept += (kept.empty() ? "" : "-") + shortHash(appName);
  return "app" + kept + ".png";
}

std::optional<std::string> IconPath(const std::string& folder, std::string_view appName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // weakly_canonical also accepts a path whose last parts do not exist yet, so an icon can be
  // given a path before it is saved.
  const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
  if (ec || base.empty()) return std::nullopt;
  const fs::path file = base / IconFileName(appName);
  const fs::path resolved = fs::weakly_canonical(file, ec);
  // Resolving follows symbolic links, so an icon name that is a link to another folder is refused
  // here.
  if (ec || resolved.parent_path() != base) return std::nullopt;
  return resolved.string();
}

std::optional<std::string> DesktopStoreAddress(std::string_view link, std::string_view storePrefix) {
  constexpr std::string_view kMarket = "market://details?id=";
  // substr shortens itself to the link's length, so a link shorter than the prefix just compares
  // unequal.
  if (link.substr(0, kMarket.size()) == kMarket) {
    const std::string_view package = link.substr(kMarket.size());
    if (!IsPackageIdentifier(package)) return std::nullopt;
    return std::string(storePrefix) + std::string(package);
  }
  const std::string scheme = lower(link.substr(0, link.find("://")));
  // Without "://" the scheme above is the whole link, so a bare "http" would match; the second
  // test refuses it. The scheme is compared in lower case, but the link is returned as it was
  // given.
  if ((scheme == "http" || scheme == "https") && link.find("://") != std::string_view::npos)
    return std::string(link);
  return std::nullopt;
}

}  // namespace Utils::MoreGames
