#pragma once
// The promotion's data, kept for the whole run on the object "API-1": the
// promotion feed (the maker's other games, cached as "App_Data", with their
// icons cached as PNG files) and the ad-settings feed, whose records may
// switch ads off and force an update (Admanager's flags).
//
// Start-up, on the first frame: choose the promotion feed by the store build,
// then check for a network every 5 s (real time) until one is reported; then
// fetch both feeds once, in parallel. A failed fetch is logged ("Error: ...")
// and not retried. A feed that cannot be read (too large, too deep, not
// JSON, not the expected shape, a member of the wrong type) ends its
// processing with a log line and changes nothing.
//
// Settings (stored values replace the defaults): kFeedUrlKey, the promotion
// endpoint; kFeedIdKey, its `id`. Feeds at a loopback host (a local server)
// are fetched whatever the device reports about its network.
//
// The ad-settings feed may switch ads off but never on against the player's
// own switch (the stored AdsEnabled of 0); a version is out of date only
// when it is older than the feed's (compared part by part as numbers).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "services/PromotionFeeds.h"

namespace Utils::MoreGames {

class MoreGamesDataManager : public engine::Component, public engine::Singleton<MoreGamesDataManager> {
 public:
  static constexpr const char* kObjectName = "API-1";
  static constexpr const char* kFeedUrlKey = "PromotionFeedUrl";
  static constexpr const char* kFeedIdKey = "PromotionFeedId";
  static constexpr const char* kDefaultFeedUrl = "https://feeds.lanternrook.example/promotion";
  static constexpr const char* kDefaultFeedId = "lanternrook";
  static constexpr float kRecheckSeconds = 5;
  static constexpr float kSetupDelaySeconds = 0.1f;

  static inline MoreGamesDataManager*& Instance = engine::Singleton<MoreGamesDataManager>::instance;

  // The promoted games in feed order, this app's own package left out.
  std::vector<MoreAppsGameData> moreApps;
  // One slot per entry of moreApps; null until its icon is there.
  std::vector<engine::SpriteRef> appIcons;
  std::optional<Root> appdataP;
  std::optional<Root> appAds;
  std::string url;   // the promotion feed
  std::string url2;  // the ad-settings feed
  bool isNetAvialable = false;
  bool isloaded = false;

  // The feed addresses from the settings: the promotion feed of the main or
  // the second store build, and the ad-settings feed.
  static std::string PromotionFeedAddress(bool secondStore);
  static std::string AdSettingsFeedAddress();

  // Starts both fetches when a network is reported; returns isNetAvialable.
  bool CallInternetAvailable();
  engine::Sequence GetRequest(std::string address);
  engine::Sequence GetRequestad(std::string address);
  engine::Sequence SetupGames();
  engine::Sequence SetupGamesad();
  // Fills slot `index` from the icon file of `name`, else downloads `image`.
  void SetupData(int index, const std::string& name, const std::string& image);
  void SetAppIcon(int index, engine::SpriteRef icon);
  engine::Sequence GetTexture(int index, std::string image, std::string path, uint64_t generation);

  // Whether the feeds are fetched now: a network is reported, or both
  // addresses are at a loopback host.
  bool reachable() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence waitForNetwork();
  void processAdSettings(const Root& root);
  uint64_t generation_ = 0;  // moreApps/appIcons replaced: older downloads are dropped
};

}  // namespace Utils::MoreGames
