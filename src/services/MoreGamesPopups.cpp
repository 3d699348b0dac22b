/*
 * Builds the lists of promoted games and opens a store page when an entry is tapped. The popup in
 * Utils::MoreGames reads the list that MoreGamesDataManager has already fetched, and its entries
 * wait for icons that the manager may still be downloading. The global MoreGames fetches its own
 * feed, paced by Update and FixedStep, and its AppData entries download their own icons. Both
 * kinds of entry look for a cached icon file by the game's name first, and both popups make
 * entries by cloning a template.
 */
#include "services/MoreGamesPopups.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "progress/StorageHandler.h"
#include "services/Admanager.h"
#include "services/MoreGamesDataManager.h"
#include "services/PromotionIcons.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"

namespace Utils::MoreGames {
namespace {

// The picture in the icon file of `name`, registered as a sprite; null when
// the file is missing or cannot be read.
engine::SpriteRef cachedIcon(const std::string& name) {
  const std::optional<std::string> path = IconPath(engine::Application::persistentDataPath(), name);
  if (!path) return nullptr;
  IconFile state = IconFile::Missing;
  // No error text is asked for: waitForIcon repeats this call on each poll, and a file that is not
  // there yet is expected.
  std::optional<engine::Picture> picture = ReadIconFile(*path, state, nullptr);
  return picture ? engine::Pictures::Add(std::move(*picture)) : nullptr;
}

void openStorePage(const std::string& package) {
  if (!IsPackageIdentifier(package)) {
    engine::Log::Write("not opening a store page for a package that is not a package identifier");
    return;
  }
  AdCalls::OpenStorePage(package);
}

}  // namespace

// ---- MoreAppsData

void MoreAppsData::SetupApp(int32_t entryId, const std::string& name, const std::string& package,
                            engine::SpriteRef picture) {
  id = entryId;
  // Stored before SetAppIcon runs, because the icon file is looked up by this name.
  appName = name;
  packageName = package;
  if (nameLabel) nameLabel->text = name;
  if (picture) {
    show(std::move(picture));
    return;
  }
  if (loadingLabel) loadingLabel->SetActive(true);
  if (icon) icon->gameObject()->SetActive(false);
  SetAppIcon();
}

void MoreAppsData::SetAppIcon() {
  if (engine::SpriteRef cached = cachedIcon(appName)) {
    show(std::move(cached));
    return;
  }
  // An entry in an inactive hierarchy starts no polling and keeps its loading label until SetupApp
  // or SetAppIcon is called again.
  if (gameObject()->activeInHierarchy()) StartSequence(waitForIcon());
}

engine::Sequence MoreAppsData::waitForIcon() {
  // The manager may still be downloading it: its slot, or the cached file,
  // fills meanwhile.
  for (float waited = 0; waited < kIconWaitSeconds; waited += kIconPollSeconds) {
    co_await engine::WaitForSecondsRealtime(kIconPollSeconds);
    // Read anew after each wait, since the manager may have appeared or gone in the meantime.
    MoreGamesDataManager* m = MoreGamesDataManager::Instance;
    // The id alone is not enough: the manager may have replaced its list, so the slot counts only
    // while it still holds the same name. If neither source delivers before the time is up, the
    // loading label stays.
    if (m && id >= 0 && size_t(id) < m->appIcons.size() && size_t(id) < m->moreApps.size() &&
        m->moreApps[size_t(id)].App_Name == appName && m->appIcons[size_t(id)]) {
      show(m->appIcons[size_t(id)]);
      co_return;
    }
    if (engine::SpriteRef cached = cachedIcon(appName)) {
      show(std::move(cached));
      co_return;
    }
  }
}

void MoreAppsData::show(engine::SpriteRef picture) {
  if (loadingLabel) loadingLabel->SetActive(false);
  // The label is hidden even when there is no icon widget to fill.
  if (!icon) return;
  icon->sprite = std::move(picture);
  icon->gameObject()->SetActive(true);
}

engine::SpriteRef MoreAppsData::shownIcon() const {
  // Goes by the widget's active state, so a sprite left in a hidden widget is not reported while
  // the entry is loading.
  return icon && icon->gameObject()->activeSelf() ? icon->sprite : nullptr;
}

void MoreAppsData::OnClickDetails() { openStorePage(packageName); }

void MoreAppsData::OnCloned(const engine::CloneMap& map) {
  // These pointers are set on the template; each is passed through the map so that the clone uses
  // its own widgets. A new pointer field needs a line here too.
  map.remap(nameLabel);
  map.remap(loadingLabel);
  map.remap(icon);
}

// ---- the list popup

void MoreGames::OnEnable() {
  if (loader) loader->SetActive(true);
  // Scaled to nothing rather than deactivated; PopupOn(true) restores the scale once the entries
  // are built.
  if (engine::GameObject* first = gameObject()->child(0)) first->localScale = engine::Vec3{0, 0, 0};
  StartSequence(open());
}

engine::Sequence MoreGames::open() {
  engine::GameObject* api = engine::GameObject::Find(MoreGamesDataManager::kObjectName);
  // A missing manager is allowed: NewSettingUp then builds nothing, and the popup still opens.
  manager_ = api ? api->GetComponent<MoreGamesDataManager>() : nullptr;
  co_await engine::WaitForSeconds(kOpenDelaySeconds);
  if (portraitPanel) portraitPanel->SetActive(isGamePortrait);
  // The entries come first, so that the content has its final size when PopupOn hands it to the
  // scroll view.
  NewSettingUp();
  PopupOn(true);
}

void MoreGames::NewSettingUp() {
  engine::GameObject* list = content();
  if (!manager_ || !list || !entryTemplate) return;
  const std::string own = engine::Application::identifier();
  // Serves as the entry's id and as its index into appIcons and moreApps. The two agree because
  // the manager has already left this app's package out of moreApps.
  int32_t next = 0;
  for (const MoreAppsGameData& game : manager_->moreApps) {
    if (game.Package_Name == own) continue;
    // Built once: a list that already holds every entry gets nothing more.
    if (list->childCount() >= manager_->moreApps.size()) continue;
    MoreAppsData* entry = engine::GameObject::Instantiate(*entryTemplate, list);
    entry->gameObject()->name = "Entry" + std::to_string(next);
    const engine::SpriteRef picture =
        size_t(next) < manager_->appIcons.size() ? manager_->appIcons[size_t(next)] : nullptr;
    entry->SetupApp(next, game.App_Name, game.Package_Name, picture);
    ++next;
  }
  // A laid-out content grows along its axis to hold every entry (never
  // shrinks: a few entries stay centred), so that the scroll view reaches
  // the last one.
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) {
    // Each child adds its size plus one spacing, so one spacing too many is taken off at the end.
    // Three entries 200 wide with a spacing of 20 give 660, then 640: a content 500 wide grows to
    // 640, one 900 wide stays.
    float extent = 0;
    for (const auto& child : list->children()) {
      const engine::Vec2 size = child->rectSize();
      extent += (layout->horizontal ? size.x : size.y) + layout->spacing;
    }
    engine::Vec2 size = list->rectSize();
    // A reference into size, so the assignment below changes only the axis of the layout and
    // setSize keeps the other.
    float& along = layout->horizontal ? size.x : size.y;
    along = std::max(along, extent - layout->spacing);
    list->setSize(size);
  }
}

void MoreGames::PopupOn(bool state) {
  // Ignores a call made from within another one, for instance by something the widget changes
  // below set off.
  if (popupBusy_) return;
  popupBusy_ = true;
  if (state) {
    if (scroll) {
      scroll->content = content();
      scroll->position = 0;
    }
    if (loader) loader->SetActive(false);
    if (engine::GameObject* first = gameObject()->child(0)) first->localScale = engine::Vec3::one();
  } else if (gameObject()->name == MoreGamesDataManager::kObjectName) {
    // Turning the popup off ends the game only on an object that bears the manager's name; on
    // others it changes nothing.
    engine::Application::Quit();
  }
  popupBusy_ = false;
}

void MoreGames::Close() { HideGroup(gameObject()); }

void MoreGames::Exit() { engine::Application::Quit(); }

void MoreGames::OnCloned(const engine::CloneMap& map) {
  for (engine::GameObject** g : {&loader, &portraitPanel, &portraitContent, &landscapeContent}) map.remap(*g);
  map.remap(scroll);
  map.remap(entryTemplate);
}

}  // namespace Utils::MoreGames

// ---- the legacy popup

using Utils::MoreGames::MoreAppsGameData;

void AppData::SetupApp(int32_t entryId, const std::string& name, const std::string& package,
                       const std::string& picture) {
  id = entryId;
  appName = name;
  packageName = package;
  image = picture;
  if (nameLabel) nameLabel->text = name;
  const std::optional<std::string> path =
      Utils::MoreGames::IconPath(engine::Application::persistentDataPath(), name);
  // Without a usable file path the entry keeps its name and its present sprite, and no download is
  // tried.
  if (!path) return;
  Utils::MoreGames::IconFile state = Utils::MoreGames::IconFile::Missing;
  if (std::optional<engine::Picture> cached = Utils::MoreGames::ReadIconFile(*path, state, nullptr)) {
    if (icon) icon->sprite = engine::Pictures::Add(std::move(*cached));
    return;
  }
  // Reached when the file is missing or unreadable. The sequence is started only on an active
  // entry and only for a web address.
  if (gameObject()->activeInHierarchy() &&
      (picture.rfind("https://", 0) == 0 || picture.rfind("http://", 0) == 0))
    StartSequence(download(picture, *path));
}

// Both strings are copies owned by the sequence, as the row they came from may be gone before the
// download ends.
engine::Sequence AppData::download(std::string address, std::string path) {
  std::optional<engine::Picture> picture;
  std::string error;
  engine::Sequence s = Utils::MoreGames::DownloadIcon(std::move(address), &picture, &error);
  co_await std::move(s);
  if (!picture) {
    engine::Log::Write("Error: " + error);
    co_return;
  }
  std::string writeError;
  // Written before the sprite is made, because that step moves the picture out. A failed write is
  // logged and the icon is still shown.
  if (!Utils::MoreGames::WriteIconFile(path, *picture, &writeError))
    engine::Log::Write("Error: " + writeError);
  if (icon) icon->sprite = engine::Pictures::Add(std::move(*picture));
}

void AppData::OnClick() {
  // The package is joined in unchecked; DesktopStoreAddress yields no address for an unusable one,
  // and then nothing is opened.
  const std::optional<std::string> address =
      Utils::MoreGames::DesktopStoreAddress("market://details?id=" + packageName, AdCalls::storeUrl);
  if (!address) {
    engine::Log::Write("not opening a store page for a package that is not a package identifier");
    return;
  }
  engine::Application::OpenURL(*address, [] {
    Toast::ShowToast(LocalizationManager::Text(AdCalls::kStorePageUnavailableKey), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
  });
}

void AppData::OnCloned(const engine::CloneMap& map) {
  map.remap(nameLabel);
  map.remap(icon);
}

// Read once, so a setting changed later takes effect only with a new popup object.
void MoreGames::Awake() { legacyUrl = engine::Settings::GetString(kLegacyFeedUrlKey, kDefaultLegacyFeedUrl); }

void MoreGames::Start() {
  if (spinner) spinner->SetActive(false);
}

void MoreGames::Update() {
  // Unscaled time keeps the checks running while the game's time scale is zero.
  stepClock_ += engine::Time::unscaledDeltaTime();
  // At most a few steps in one long frame: the checks are idempotent.
  for (int i = 0; stepClock_ >= kStepSeconds && i < 4; ++i) {
    stepClock_ -= kStepSeconds;
    FixedStep();
  }
  // Drops the backlog after a long frame instead of carrying it on. If a step were 0.02 s, a frame
  // of 0.05 s would run two steps and keep 0.01 s, while a frame of 1 s would run four and discard
  // the other 0.92 s.
  if (stepClock_ > kStepSeconds) stepClock_ = 0;
}

void MoreGames::FixedStep() {
  // Nothing is fetched or built until startLoading is set.
  if (!startLoading) return;
  const bool reachable =
      engine::Application::internetReachability() != engine::NetworkReachability::NotReachable ||
      legacyUrl.rfind("http://127.", 0) == 0 || legacyUrl.rfind("http://localhost", 0) == 0;
  // After a success requesting_ stays true, so there is no second fetch; a failure clears it and
  // moves nextFetch_ forward.
  if (!isLoaded && !requesting_ && reachable && engine::Time::realtimeSinceStartup() >= nextFetch_) {
    requesting_ = true;
    if (spinner) spinner->SetActive(true);
    StartSequence(fetch());
  }
  // Takes the cached rows when isLoaded is set without a list having been built. A build from the
  // feed does not lead here, because it sets shown_ before isLoaded.
  if (isLoaded && !shown_) {
    buildFromCache();
    startLoading = false;
  }
}

engine::Sequence MoreGames::fetch() {
  bool ok = false;
  std::string body, error;
  engine::Sequence download =
      Utils::MoreGames::FetchBody(legacyUrl, Utils::MoreGames::kMaxFeedBytes, &ok, &body, &error);
  co_await std::move(download);
  if (spinner) spinner->SetActive(false);
  std::optional<Utils::MoreGames::Sheet> sheet;
  // ParseFeedText runs only on a fetched body, so after a failed download the error text from
  // FetchBody is the one logged below.
  if (ok)
    if (std::optional<nlohmann::json> doc = Utils::MoreGames::ParseFeedText(body, &error))
      sheet = Utils::MoreGames::ReadSheet(*doc, &error);
  if (!sheet) {
    // Fetched again, but not before the pause.
    requesting_ = false;
    nextFetch_ = engine::Time::realtimeSinceStartup() + kRetrySeconds;
    engine::Log::Write("Error: " + error);
    co_return;
  }
  // The rows are moved into the build, which keeps them alive in its own frame while it pauses
  // between batches.
  engine::Sequence build = buildFromFeed(std::move(sheet->Sheet1));
  co_await std::move(build);
}

// Returns whether an entry was made. The id advances only then, so skipped rows leave no gap in
// the ids or the entry names.
bool MoreGames::addEntry(int32_t& nextId, const MoreAppsGameData& row) {
  if (row.Package_Name == engine::Application::identifier()) return false;
  if (!Utils::MoreGames::IsPackageIdentifier(row.Package_Name) || !content || !entryTemplate) return false;
  AppData* entry = engine::GameObject::Instantiate(*entryTemplate, content);
  entry->gameObject()->name = "Entry" + std::to_string(nextId);
  entry->SetupApp(nextId++, row.App_Name, row.Package_Name, row.Image);
  return true;
}

engine::Sequence MoreGames::buildFromFeed(std::vector<MoreAppsGameData> rows) {
  if (isLoaded) co_return;
  StorageUtilities::StorageHandler().SaveData(Utils::MoreGames::RowsToJson(rows), "App_Data");
  // Set before the first pause, otherwise a FixedStep in between could add the cached rows to a
  // half-built list.
  shown_ = true;
  int32_t next = 0;
  int made = 0;
  for (const MoreAppsGameData& row : rows) {
    // Only entries really made are counted. If kEntriesPerFrame were 3, the build would wait a
    // frame after the third and the sixth entry, however many rows were skipped between them.
    if (addEntry(next, row) && ++made % kEntriesPerFrame == 0) co_await engine::WaitForFrame();
  }
  // Comes last, so isLoaded means that every row has been handled.
  isLoaded = true;
}

void MoreGames::buildFromCache() {
  // Set even if the cache turns out to be empty, so the attempt is made once and not on every
  // step.
  shown_ = true;
  std::optional<nlohmann::json> cached = StorageUtilities::StorageHandler().LoadData("App_Data");
  if (!cached) return;
  int32_t next = 0;
  // Built in one go without frame pauses, unlike the feed; addEntry applies the same filter to
  // both.
  for (const MoreAppsGameData& row : Utils::MoreGames::ReadCachedRows(*cached)) addEntry(next, row);
}

void MoreGames::close() { Utils::MoreGames::HideGroup(gameObject()); }

void MoreGames::Exit() { engine::Application::Quit(); }

void MoreGames::OnCloned(const engine::CloneMap& map) {
  map.remap(spinner);
  map.remap(content);
  map.remap(entryTemplate);
}
