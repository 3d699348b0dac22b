/*
 * Fetches the promotion feed and the ad-settings feed once a network is reported, then turns them
 * into a list of games with icons and into Admanager's flags. Control runs from Start through
 * waitForNetwork to CallInternetAvailable, which starts one chain of sequences per feed. Each
 * chain stores its parsed Root before the setup step reads it. The lists moreApps and appIcons
 * share their indexes, and generation_ ties each icon download to the list it was started for.
 */
#include "services/MoreGamesDataManager.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/StorageHandler.h"
#include "services/Admanager.h"
#include "services/PromotionIcons.h"

namespace Utils::MoreGames {
namespace {

bool isHttpAddress(const std::string& address) {
  if (address.find_first_of(" \t\r\n") != std::string::npos) return false;
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

std::string percentEncoded(const std::string& text) {
  std::string out;
  // The bytes are taken as unsigned because std::isalnum is undefined for negative values. "a b"
  // becomes "a%20b", and a UTF-8 letter becomes one escape per byte.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      // Holds the percent sign, two hex digits and the terminating zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

// The endpoint with its `id` and the query keys after it.
std::string feedAddress(const std::string& keys) {
  std::string base =
      engine::Settings::GetString(MoreGamesDataManager::kFeedUrlKey, MoreGamesDataManager::kDefaultFeedUrl);
  if (!isHttpAddress(base)) {
    engine::Log::Write(std::string("Error: the promotion endpoint in ") + MoreGamesDataManager::kFeedUrlKey +
                       " is not an http or https address; using the default");
    base = MoreGamesDataManager::kDefaultFeedUrl;
  }
  const std::string id =
      engine::Settings::GetString(MoreGamesDataManager::kFeedIdKey, MoreGamesDataManager::kDefaultFeedId);
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "id=" + percentEncoded(id) + "&" + keys;
}

// The host of an http(s) address is the local machine.
bool atLoopback(const std::string& address) {
  const size_t start = address.find("://");
  if (start == std::string::npos) return false;
  std::string host = address.substr(start + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  // Tested before the port is cut off, because an IPv6 host contains colons itself.
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
  return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace

std::string MoreGamesDataManager::PromotionFeedAddress(bool secondStore) {
  return feedAddress(secondStore ? "apId=29&tId=5&rf=2" : "apId=29&tId=5&rf=1");
}

std::string MoreGamesDataManager::AdSettingsFeedAddress() { return feedAddress("apId=29&tId=1"); }

void MoreGamesDataManager::Awake() {
  if (!MakeSingleton(this)) return;
  // Only a root object is marked to outlive scene loads; under a parent the call is skipped.
  if (!gameObject()->parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void MoreGamesDataManager::Start() {
  // An instance that lost in Awake must not start a second pair of fetches.
  if (Instance != this) return;
  url = PromotionFeedAddress(Admanager::isSamsung);
  url2 = AdSettingsFeedAddress();
  StartSequence(waitForNetwork());
}

engine::Sequence MoreGamesDataManager::waitForNetwork() {
  // One check pending at a time: this loop is the only one.
  while (!CallInternetAvailable()) co_await engine::WaitForSecondsRealtime(kRecheckSeconds);
}

bool MoreGamesDataManager::reachable() const {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable ||
         (atLoopback(url) && atLoopback(url2));
}

bool MoreGamesDataManager::CallInternetAvailable() {
  if (!isNetAvialable && reachable()) {
    // Set before the fetches start and not cleared when one fails, so later calls just return true
    // and each feed is requested once.
    isNetAvialable = true;
    StartSequence(GetRequest(url));
    StartSequence(GetRequestad(url2));
  }
  return isNetAvialable;
}

// ---- the feeds

namespace {

// The feed at `address` as a Root, or nothing (logged).
engine::Sequence fetchRoot(std::string address, const char* what, std::optional<Root>* out) {
  // FetchBody writes its results through these pointers, which stay valid across the wait because
  // the locals live in this coroutine's frame.
  bool ok = false;
  std::string body, error;
  engine::Sequence fetch = FetchBody(std::move(address), kMaxFeedBytes, &ok, &body, &error);
  co_await std::move(fetch);
  if (!ok) {
    engine::Log::Write("Error: " + error);
    co_return;
  }
  *out = ParseRoot(body, &error);
  if (!*out) engine::Log::Write(std::string("Error: the ") + what + " cannot be read: " + error);
}

}  // namespace

engine::Sequence MoreGamesDataManager::GetRequest(std::string address) {
  std::optional<Root> root;
  engine::Sequence fetch = fetchRoot(std::move(address), "promotion feed", &root);
  co_await std::move(fetch);
  if (!root) co_return;
  // Reached only with a parsed feed, so a failed fetch leaves earlier data untouched.
  appdataP = std::move(root);
  StartSequence(SetupGames());
}

engine::Sequence MoreGamesDataManager::GetRequestad(std::string address) {
  std::optional<Root> root;
  engine::Sequence fetch = fetchRoot(std::move(address), "ad-settings feed", &root);
  co_await std::move(fetch);
  if (!root) co_return;
  appAds = std::move(root);
  StartSequence(SetupGamesad());
}

engine::Sequence MoreGamesDataManager::SetupGames() {
  co_await engine::WaitForSecondsRealtime(kSetupDelaySeconds);
  if (!appdataP) co_return;
  // Saves all records, including those filtered out below. The legacy popup reads and writes the
  // same "App_Data" key.
  StorageUtilities::StorageHandler().SaveData(RecordsToJson(appdataP->records), "App_Data");
  const std::string own = engine::Application::identifier();
  moreApps.clear();
  for (const Record& r : appdataP->records) {
    if (r.PackageName == own) continue;
    if (!IsPackageIdentifier(r.PackageName)) {
      engine::Log::Write("a promoted game without a package identifier is left out");
      continue;
    }
    moreApps.push_back({r.AppName, r.PackageName, r.Image});
  }
  // Raised before SetupData starts any download, so new downloads carry the new number and those
  // still running for the old list no longer match.
  ++generation_;
  // The slots must exist before the loop, since SetupData can fill one at once from a cached file
  // and SetAppIcon ignores an index out of range.
  appIcons.assign(moreApps.size(), nullptr);
  for (size_t i = 0; i < moreApps.size(); ++i) SetupData(int(i), moreApps[i].App_Name, moreApps[i].Image);
  isloaded = true;
}

void MoreGamesDataManager::SetupData(int index, const std::string& name, const std::string& image) {
  const std::optional<std::string> path = IconPath(engine::Application::persistentDataPath(), name);
  if (!path) {
    engine::Log::Write("Error: no icon file can be kept for entry " + std::to_string(index));
    return;
  }
  IconFile state = IconFile::Missing;
  std::string error;
  if (std::optional<engine::Picture> picture = ReadIconFile(*path, state, &error)) {
    SetAppIcon(index, engine::Pictures::Add(std::move(*picture)));
    return;
  }
  // A missing file is the normal first run and is not logged; both cases go on to the download.
  if (state == IconFile::Broken) engine::Log::Write("Error: " + error + "; the icon is downloaded again");
  StartSequence(GetTexture(index, image, *path, generation_));
}

void MoreGamesDataManager::SetAppIcon(int index, engine::SpriteRef icon) {
  if (index >= 0 && size_t(index) < appIcons.size()) appIcons[size_t(index)] = std::move(icon);
}

// The strings are taken by value because the sequence outlives the call that started it, and
// moreApps may be replaced while it waits.
engine::Sequence MoreGamesDataManager::GetTexture(int index, std::string image, std::string path,
                                                  uint64_t generation) {
  if (!isHttpAddress(image)) {
    engine::Log::Write("Error: the icon of entry " + std::to_string(index) + " has no http or https address");
    co_return;
  }
  std::optional<engine::Picture> picture;
  std::string error;
  engine::Sequence download = DownloadIcon(std::move(image), &picture, &error);
  co_await std::move(download);
  // Must come before the slot and the file are written: the same index may now belong to another
  // game.
  if (generation != generation_) co_return;  // the list was replaced meanwhile
  if (!picture) {
    engine::Log::Write("Error: the icon of entry " + std::to_string(index) +
                       " cannot be downloaded: " + error);
    co_return;
  }
  std::string writeError;
  // A failed write costs only the cache; the icon is still shown. The file is written first
  // because the next line moves the picture away.
  if (!WriteIconFile(path, *picture, &writeError)) engine::Log::Write("Error: " + writeError);
  SetAppIcon(index, engine::Pictures::Add(std::move(*picture)));
}

// ---- the ad settings

engine::Sequence MoreGamesDataManager::SetupGamesad() {
  co_await engine::WaitForFrame();
  if (appAds) processAdSettings(*appAds);
}

void MoreGamesDataManager::processAdSettings(const Root& root) {
  const AdSettings s =
      ReadAdSettings(root, engine::Application::version(), engine::Application::identifier());
  for (const std::string& note : s.notes) engine::Log::Write("ad settings: " + note);
  // The notes are logged either way, but without this result every Admanager flag keeps its value.
  if (!s.seen) return;
  // The feed may turn ads off; only the player's own switch turns them on.
  const bool playerAllows = engine::Settings::GetInt(Admanager::kAdsEnabledKey, 1) != 0;
  // Both sides must agree: with adsOn true and a stored 0 the result is false. With nothing
  // stored, the default of 1 leaves the choice to the feed.
  Admanager::Adsenabled = s.adsOn && playerAllows;
  // Set in one direction only; a later feed without the notice does not clear it here.
  if (s.notUpdated) Admanager::isnotUpdated = true;
  if (!s.package.empty()) Admanager::updatedpackage = s.package;
}

}  // namespace Utils::MoreGames
