#pragma once
// The popups that show the promoted games as a scrolling list of entries
// (icon and name) opening each game's store page:
//
// - the list popup `Utils::MoreGames::MoreGames` with `MoreAppsData` entries,
//   fed from MoreGamesDataManager's memory; built the first time it is opened
//   in a scene, and reopening adds nothing;
// - the legacy popup `::MoreGames` with `AppData` entries, which fetches its
//   own feed (retried at most every kRetrySeconds after a failure) or, once
//   `isLoaded` is set, builds from the cached "App_Data".
//
// Store links are opened only for package identifiers (letters, digits, '.'
// and '_'), through the platform's URL opener, as web addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "services/PromotionFeeds.h"

namespace Utils::MoreGames {

class MoreGamesDataManager;

class MoreAppsData : public engine::Component {
 public:
  static constexpr float kIconPollSeconds = 0.5f;
  static constexpr float kIconWaitSeconds = 30;

  int32_t id = 0;
  std::string appName;
  std::string packageName;
  engine::Text* nameLabel = nullptr;
  engine::GameObject* loadingLabel = nullptr;
  engine::Image* icon = nullptr;

  // Fills the entry; without a picture the loading label shows until the
  // icon is cached (or the manager's slot fills), for kIconWaitSeconds.
  void SetupApp(int32_t entryId, const std::string& name, const std::string& package,
                engine::SpriteRef picture);
  void SetAppIcon();
  // Opens Admanager's store prefix followed by the package.
  void OnClickDetails();
  // The icon shown, null while loading.
  engine::SpriteRef shownIcon() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void show(engine::SpriteRef picture);
  engine::Sequence waitForIcon();
};

class MoreGames : public engine::Component {
 public:
  static constexpr float kOpenDelaySeconds = 0.6f;

  engine::GameObject* loader = nullptr;
  engine::GameObject* portraitPanel = nullptr;
  engine::GameObject* portraitContent = nullptr;
  engine::GameObject* landscapeContent = nullptr;
  engine::ScrollView* scroll = nullptr;
  // The entry cloned for each game (a template object).
  MoreAppsData* entryTemplate = nullptr;
  bool isGamePortrait = false;

  void NewSettingUp();
  // true: finish opening (scroll to the top, hide the loader); false: quit
  // when this object is "API-1". A call while another runs is ignored.
  void PopupOn(bool state);
  void Close();
  void Exit();

  MoreGamesDataManager* manager() const { return manager_; }
  engine::GameObject* content() const { return isGamePortrait ? portraitContent : landscapeContent; }

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence open();
  MoreGamesDataManager* manager_ = nullptr;
  bool popupBusy_ = false;
};

}  // namespace Utils::MoreGames

class AppData : public engine::Component {
 public:
  int32_t id = 0;
  std::string appName;
  std::string packageName;
  std::string image;
  engine::Text* nameLabel = nullptr;
  engine::Image* icon = nullptr;

  // Shows the cached icon, else downloads `picture` and caches it.
  void SetupApp(int32_t entryId, const std::string& name, const std::string& package,
                const std::string& picture);
  // Opens "market://details?id=<package>" as the store's web page.
  void OnClick();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence download(std::string address, std::string path);
};

class MoreGames : public engine::Component {
 public:
  static constexpr const char* kLegacyFeedUrlKey = "PromotionLegacyFeedUrl";
  static constexpr const char* kDefaultLegacyFeedUrl = "https://feeds.lanternrook.example/legacy";
  // The fixed-rate step of the loading checks, and the least time between
  // two fetches after a failure.
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kRetrySeconds = 5;
  static constexpr int kEntriesPerFrame = 5;

  static inline bool isLoaded = false;
  static inline bool startLoading = true;

  engine::GameObject* spinner = nullptr;
  engine::GameObject* content = nullptr;
  AppData* entryTemplate = nullptr;
  std::string legacyUrl;

  void close();
  void Exit();
  // The checks of one fixed-rate step (Update runs as many as are due).
  void FixedStep();
  bool requesting() const { return requesting_; }
  bool listShown() const { return shown_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // Its steps poll only while a load is asked for.
  bool followsOnly() const override { return !startLoading; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence fetch();
  engine::Sequence buildFromFeed(std::vector<Utils::MoreGames::MoreAppsGameData> rows);
  void buildFromCache();
  bool addEntry(int32_t& nextId, const Utils::MoreGames::MoreAppsGameData& row);
  bool requesting_ = false;
  bool shown_ = false;
  double nextFetch_ = 0;  // real time
  double stepClock_ = 0;
};
