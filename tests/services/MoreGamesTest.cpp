// The promotion against a local server: the list with its cache and icons,
// the ad settings with the flags they write, and the menu's exit flow and
// force-update panel built with the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Translations.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "progress/StorageHandler.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "services/PromotionFeeds.h"
#include "services/PromotionFixture.h"
#include "services/PromotionIcons.h"
#include "shell/AdCalls.h"
#include "shell/Loading.h"
#include "shell/MenuBehavior.h"

namespace {

using engine::GameObject;
using promotiontest::iconBytes;
using promotiontest::kAdSettings;
using promotiontest::kPromotion;
using Utils::MoreGames::MoreAppsData;
using Utils::MoreGames::MoreGamesDataManager;
namespace fs = std::filesystem;

// Keeps the addresses the game asks to open, in order, and opens nothing; the callback it is
// handed is dropped without being called.
class RecordingApp : public engine::ApplicationBackend {
 public:
  void openURL(const std::string& url, std::function<void()>) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class MoreGamesTest : public promotiontest::PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    engine::Application::setBackend(app);
    engine::Application::resetQuit();
    // Three games: this one, a plain one, one whose name reaches out of the folder.
    server.set(kPromotion,
               R"({"records":[{"AppName":"Lantern Rook","PackageName":"com.lanternrook.game","Image":")" +
                   server.url("/icon/own") +
                   R"("},{"AppName":"Rook Run","PackageName":"com.example.run","Image":")" +
                   server.url("/icon/run") +
                   R"("},{"AppName":"../../Escape","PackageName":"com.example.escape",)" + R"("Image":")" +
                   server.url("/icon/escape") + R"("}]})");
    // No reply is set for /icon/own: this game's own entry is left out of the list, so its icon
    // must not be asked for.
    server.set("/icon/run", iconBytes(10));
    server.set("/icon/escape", iconBytes(20));
    // The default settings feed names this game's package and a version that needs no update.
    // Tests that want another answer call adSettings again before they start the manager.
    adSettings(R"({"records":[{"Ads":1,"Virsion":"0.1.0","PackageName":"com.lanternrook.game"}]})");
  }
  void TearDown() override {
    // The backend is global, so a fresh plain one takes the place of the recording one before the
    // next test.
    engine::Application::setBackend(std::make_shared<engine::ApplicationBackend>());
    PromotionTest::TearDown();
  }
  void adSettings(const std::string& body) { server.set(kAdSettings, body); }
  // A manager run until its list and icons are there.
  MoreGamesDataManager* loaded() {
    MoreGamesDataManager* m = startManager();
    // Waits for the list, the ad settings and an icon in each slot; isloaded is tested first
    // because the slots mean nothing before it. With no entries the loop passes at once. This is
    // an EXPECT because GoogleTest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(runUntil([m] {
      if (!m->isloaded || !m->appAds) return false;
      for (const auto& icon : m->appIcons)
        if (!icon) return false;
      return true;
    }));
    runUntil([] { return false; }, 0.1);  // the ad settings are applied a frame later
    return m;
  }

  std::shared_ptr<RecordingApp> app = std::make_shared<RecordingApp>();
};

TEST_F(MoreGamesTest, TheListLeavesOutThisGameAndCachesTheFeedAndTheIconsInsideTheDataFolder) {
  MoreGamesDataManager* m = loaded();
  // The feed has three records and this game's own is dropped, so "Rook Run" moves up to index 0
  // and the escaping one to index 1.
  ASSERT_EQ(m->moreApps.size(), 2u);
  EXPECT_EQ(m->moreApps[0].App_Name, "Rook Run");
  EXPECT_EQ(m->moreApps[1].Package_Name, "com.example.escape");
  ASSERT_EQ(m->appIcons.size(), 2u);
  EXPECT_EQ(server.hits("/icon/own"), 0);

  // The cache holds the raw feed, not the filtered list: three records here against two in
  // moreApps, still under the feed's member names.
  const auto cached = StorageUtilities::StorageHandler().LoadData("App_Data");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->size(), 3u) << "the feed's records as they came";
  EXPECT_EQ((*cached)[1]["PackageName"], "com.example.run");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path().filename().string());
  EXPECT_EQ(files.size(), 3u) << "App_Data.bin and two icons, nothing else";
  EXPECT_TRUE(fs::exists(folder / "appRook Run.png"));
  EXPECT_TRUE(fs::exists(folder / Utils::MoreGames::IconFileName("../../Escape")));
  // The third name climbs two folders when used as a path. The count above shows that no stray
  // file was left in the data folder, this line that none appeared beside it.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "Escape.png"));
}

TEST_F(MoreGamesTest, AnIconIsReadFromItsFileOnTheNextStartAndABrokenFileIsFetchedAgain) {
  loaded();
  ASSERT_EQ(server.hits("/icon/run"), 1);
  const fs::path escape = folder / Utils::MoreGames::IconFileName("../../Escape");
  // Spoils one of the two files the first run wrote, so that the second run meets one good and one
  // bad file.
  write(escape, "not a picture");

  MoreGamesDataManager* m = loaded();
  // The counters run over both starts: the good file adds no request to the first one, the spoilt
  // file adds a second.
  EXPECT_EQ(server.hits("/icon/run"), 1) << "read from its file";
  EXPECT_EQ(server.hits("/icon/escape"), 2) << "the broken file is fetched again";
  EXPECT_EQ(read(escape), iconBytes(20));
  EXPECT_TRUE(m->appIcons[0] && m->appIcons[1]);
}

TEST_F(MoreGamesTest, AnIconOverItsByteCapLeavesItsSlotEmptyAndWritesNoFile) {
  // One byte over the cap, the smallest body that must be refused: 1048577 bytes against a limit
  // of 1048576.
  server.set("/icon/run", std::string(Utils::MoreGames::kMaxIconBytes + 1, 'P'));
  engine::LogCapture log;
  MoreGamesDataManager* m = startManager();
  // A hit shows only that the request reached the server, not that its answer was handled; the 0.3
  // s run that follows leaves time for that. The other icon must still arrive, so one refused icon
  // does not stop the rest.
  ASSERT_TRUE(runUntil([&] { return m->isloaded && m->appIcons[1] && server.hits("/icon/run") == 1; }));
  runUntil([] { return false; }, 0.3);
  EXPECT_FALSE(m->appIcons[0]);
  EXPECT_FALSE(fs::exists(folder / "appRook Run.png"));
  EXPECT_TRUE(log.contains(
      "Error: the icon of entry 0 cannot be downloaded: response too large (more than 1048576 bytes)"));
}

TEST_F(MoreGamesTest, TheAdSettingsFeedWritesTheFlagsButNeverTurnsAdsOnAgainstThePlayer) {
  // The expectations fix the rules. Versions compare by number: 0.0.9 asks for no update, 0.2
  // does, and 0.1 counts the same as 0.1.0. With several records the last one decides. Another
  // valid package asks for an update even at the same version, while a malformed one leaves the
  // package as it was.
  struct Case {
    const char* name;
    std::string records;
    bool playerAllowsAds;
    bool adsEnabled;
    bool notUpdated;
    std::string package;
  } cases[] = {
      {"current", R"([{"Ads":1,"Virsion":"0.1.0","PackageName":"com.lanternrook.game"}])", true, true, false,
       "com.lanternrook.game"},
      {"newer app", R"([{"Ads":1,"Virsion":"0.0.9","PackageName":"com.lanternrook.game"}])", true, true,
       false, "com.lanternrook.game"},
      {"older app", R"([{"Ads":1,"Virsion":"0.2","PackageName":"com.lanternrook.game"}])", true, true, true,
       "com.lanternrook.game"},
      {"ads off, last decides",
       R"([{"Ads":1,"Virsion":"0.1"},{"Ads":0,"Virsion":"0.1","PackageName":"com.lanternrook.game"}])", true,
       false, false, "com.lanternrook.game"},
      {"player off", R"([{"Ads":1,"Virsion":"0.1","PackageName":"com.lanternrook.game"}])", false, false,
       false, "com.lanternrook.game"},
      {"moved", R"([{"Ads":1,"Virsion":"0.1","PackageName":"com.example.next"}])", true, true, true,
       "com.example.next"},
      {"unfit package", R"([{"Ads":1,"Virsion":"0.1","PackageName":"com.x/../y"}])", true, true, false,
       "com.lanternrook.game"},
  };
  for (const Case& c : cases) {
    // The flags are static and outlive a manager, so without this a case would start from the
    // result of the one before.
    resetFlags();
    engine::Settings::SetInt(Admanager::kAdsEnabledKey, c.playerAllowsAds ? 1 : 0);
    // Each case has to set the player's choice and the served body before loaded() starts the
    // manager that reads them.
    adSettings(R"({"records":)" + c.records + "}");
    loaded();
    EXPECT_EQ(Admanager::Adsenabled, c.adsEnabled) << c.name;
    EXPECT_EQ(Admanager::isnotUpdated, c.notUpdated) << c.name;
    EXPECT_EQ(Admanager::updatedpackage, c.package) << c.name;
  }
}

TEST_F(MoreGamesTest, AFeedThatCannotBeReadChangesNothing) {
  // An array holding the number 1 is no usable list, but only its bytes matter here: they are
  // compared at the end to show that the failed feed did not overwrite the cache.
  StorageUtilities::StorageHandler().SaveData(nlohmann::json::array({1}), "App_Data");
  const std::string cache = read(folder / "App_Data.bin");
  server.set(kPromotion, R"({"records":[{"AppName":5}]})");
  // Valid JSON of the wrong shape: records is an object where an array is expected. Its Ads value
  // of 0 must not get through, so Adsenabled stays true below.
  adSettings(R"({"records":{"Ads":0}})");
  engine::LogCapture log;
  MoreGamesDataManager* m = startManager();
  // Both feeds have to fail, so the wait asks for at least two log lines besides the request for
  // the settings.
  ASSERT_TRUE(runUntil([&] { return log.lines().size() >= 2 && server.hits(kAdSettings) == 1; }));
  runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(m->moreApps.empty());
  EXPECT_FALSE(m->appdataP || m->appAds);
  EXPECT_TRUE(Admanager::Adsenabled);
  EXPECT_EQ(read(folder / "App_Data.bin"), cache);
  EXPECT_TRUE(
      log.contains("Error: the promotion feed cannot be read: member AppName is number, not a string"));
}

// ---- in the main menu

class MoreGamesMenuTest : public MoreGamesTest {
 protected:
  void SetUp() override {
    MoreGamesTest::SetUp();
    RegisterMainMenuScene();
    UserPrefs::Language = "English";
    // The connectivity probe asks the local server too; the advertising is
    // there before the feeds arrive, as after the start-up screen.
    server.set("/", "ok");
    engine::Settings::SetString(Loading::kProbeUrlKey, server.url("/"));
    shellobjects::EnsureAdmanager();
    step();
    Admanager::noteInternetAvailable(true);
  }
  void openMenu() {
    engine::SceneManager::LoadScene("MainMenu");
    step();
    step();
  }
  // Looks the list up anew on each call and gives an empty vector while the popup does not exist,
  // so it can be polled from runUntil and keeps no pointers across a rebuild.
  std::vector<MoreAppsData*> entries() {
    GameObject* list = GameObject::Find("Canvas/TryMoreAppsPopUp/Panel/MoreGamesList");
    return list ? list->GetComponentsInChildren<MoreAppsData>() : std::vector<MoreAppsData*>{};
  }
};

TEST_F(MoreGamesMenuTest, TheExitFlowShowsThePromotedGamesWithTheirIconsAndReopeningAddsNone) {
  loaded();
  openMenu();
  MenuBehavior* menu = MenuBehavior::instance;
  ASSERT_NE(menu, nullptr);
  menu->DoExit();
  // With promoted games to show, the first exit request opens the popup and does not quit.
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_TRUE(::MoreGames::isLoaded && ::MoreGames::startLoading);
  ASSERT_TRUE(runUntil([&] { return entries().size() == 2; }, 5));
  runUntil([] { return false; }, 0.2);
  EXPECT_EQ(entries()[0]->nameLabel->text, "Rook Run");
  EXPECT_TRUE(entries()[0]->shownIcon());
  // Index 1 is the record with the escaping name. Its package is well formed, so its store page
  // opens like any other.
  entries()[1]->OnClickDetails();
  ASSERT_EQ(app->opened.size(), 1u);
  EXPECT_EQ(app->opened[0], AdCalls::storeUrl + "com.example.escape");

  menu->showTryMoreAppPopUp(false);
  menu->DoExit();
  // Waits a full second without a condition: entries added twice would come after the popup opens,
  // and a check made at once would miss them.
  runUntil([] { return false; }, 1);
  EXPECT_EQ(entries().size(), 2u);
}

TEST_F(MoreGamesMenuTest, WithNoPromotedGamesTheExitQuitsAtOnce) {
  openMenu();
  MenuBehavior::instance->DoExit();
  // Checked with no frame in between: the quit is requested inside DoExit itself. This test does
  // not call loaded(), so it starts no manager of its own.
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MoreGamesMenuTest, AnotherPackageForcesTheUpdatePanelWhichOpensItsPageAndCanBeLeft) {
  // Replaces the default settings before loaded() fetches them. The foreign package raises the
  // update flag although the version is current, and Ads 0 turns the advertising off for the
  // checks at the end.
  adSettings(R"({"records":[{"Ads":0,"Virsion":"0.1","PackageName":"com.example.next"}]})");
  loaded();
  openMenu();
  GameObject* panel = MenuBehavior::instance->ForceUpdatePanel;
  ASSERT_TRUE(panel && panel->activeSelf());
  // The box and its update button are reached by position, so a change in the order of the panel's
  // children breaks this test; the later button is found by its name.
  GameObject* box = panel->child(1);
  box->child(2)->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(app->opened.size(), 1u);
  EXPECT_EQ(app->opened[0], AdCalls::storeUrl + "com.example.next");
  box->FindChild("LaterButton")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(panel->activeSelf()) << "the player plays on";
  EXPECT_FALSE(engine::Application::quitRequested());

  // Ads are off everywhere: the free-coins button is hidden and a rewarded
  // video is refused with its toast.
  EXPECT_FALSE(MenuBehavior::instance->freeCoins->activeSelf());
  engine::LogCapture log;
  UserProfileManager::instance->RewardWatchVideoAd();
  EXPECT_TRUE(log.contains("Toast: Rewarded Video not Available"));
}

}  // namespace

namespace {

// Covers the global class ::MoreGames, which is not the namespace Utils::MoreGames; the leading
// colons keep the two apart.
class LegacyPopupTest : public MoreGamesTest {
 protected:
  // The legacy popup with its entry template, as a scene would hold it.
  ::MoreGames* popup() {
    // The entry is made as a template, which the popup copies for its list. Content, template and
    // address are all set before the caller runs the next frame.
    GameObject* entry = GameObject::CreateTemplate("AppEntry");
    auto* data = entry->AddComponent<AppData>();
    data->nameLabel = scenekit::text("Name", entry, {200, 60}, {}, "");
    data->icon = scenekit::image(scenekit::rect("Icon", entry, {100, 100}), "");
    GameObject* g = GameObject::Create("LegacyPopup");
    auto* p = g->AddComponent<::MoreGames>();
    p->content = GameObject::Create("Content", g);
    p->entryTemplate = data;
    p->legacyUrl = server.url("/legacy");
    return p;
  }
  // Runs `seconds` of 20 ms frames.
  void runFor(double seconds) {
    // One second becomes 50 frames but only some 50 ms of real sleep, so game time runs far ahead
    // of the clock. The sleep gives the server's threads a chance to answer between frames.
    for (int i = 0; i < int(seconds / 0.02); ++i) {
      step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static std::vector<std::string> names(::MoreGames* p) {
    std::vector<std::string> out;
    for (AppData* a : p->content->GetComponentsInChildren<AppData>()) out.push_back(a->appName);
    return out;
  }
};

// No reply is set for /legacy here, so the fetch fails. The frames add up to 1 + 3 = 4 s at the
// second check, short of the five seconds, and to 6.5 s at the third, which leaves room for one
// retry and not two.
TEST_F(LegacyPopupTest, AFailedFetchIsRetriedAtMostEveryFiveSeconds) {
  ::MoreGames* p = popup();
  runFor(1);
  // Waits until the first request has ended, so that the count below is not taken while it is
  // still under way.
  ASSERT_TRUE(runUntil([&] { return !p->requesting(); }));
  EXPECT_EQ(server.hits("/legacy"), 1);
  runFor(3);
  EXPECT_EQ(server.hits("/legacy"), 1) << "not at every step";
  runFor(2.5);
  EXPECT_EQ(server.hits("/legacy"), 2);
}

TEST_F(LegacyPopupTest, TheSheetBuildsTheListAndIsCachedForTheNextPopup) {
  // Of the three records only the first may be listed: the second is this game itself, and the
  // package of the third has a space in it.
  server.set("/legacy", R"({"Sheet1":[{"App_Name":"Rook Run","Package_Name":"com.example.run","Image":")" +
                            server.url("/icon/run") +
                            R"("},{"App_Name":"Self","Package_Name":"com.lanternrook.game",)" +
                            R"("Image":""},{"App_Name":"Bad","Package_Name":"com.x y","Image":""}]})");
  ::MoreGames* first = popup();
  // isLoaded is a static flag shared by all popups, so it belongs to the class and not to the
  // popup made above.
  ASSERT_TRUE(runUntil([] { return ::MoreGames::isLoaded; }));
  EXPECT_EQ(names(first), std::vector<std::string>{"Rook Run"});
  AppData* entry = first->content->GetComponentInChildren<AppData>();
  ASSERT_TRUE(runUntil([&] { return entry->icon->sprite != nullptr; })) << "the icon is downloaded and shown";
  const auto cached = StorageUtilities::StorageHandler().LoadData("App_Data");
  ASSERT_TRUE(cached);
  // As with the other feed, the cache keeps all three records, those left out of the list
  // included.
  EXPECT_EQ(cached->size(), 3u);

  // The next popup reads the cache: no fetch of the feed or the icon.
  ::MoreGames* second = popup();
  runFor(0.5);
  EXPECT_EQ(names(second), std::vector<std::string>{"Rook Run"});
  // The second popup fills its list without starting a load, and the counters below stay at the
  // one request each that the first popup made.
  EXPECT_FALSE(::MoreGames::startLoading);
  EXPECT_EQ(server.hits("/legacy"), 1);
  EXPECT_EQ(server.hits("/icon/run"), 1);
  second->content->GetComponentInChildren<AppData>()->OnClick();
  ASSERT_EQ(app->opened.size(), 1u);
  EXPECT_EQ(app->opened[0], AdCalls::storeUrl + "com.example.run")
      << "the store's web page, not a market link";
}

}  // namespace

namespace {

// Counts the requests sent; answers none.
class CountingHttp : public engine::HttpBackend {
 public:
  // The callback is dropped, so no request ever gets an answer. A count that stays put therefore
  // shows that an unanswered feed is not asked for again.
  void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)>) override {
    urls.push_back(request.url);
  }
  std::vector<std::string> urls;
};

class ReachabilityApp : public engine::ApplicationBackend {
 public:
  engine::NetworkReachability reachability() const override {
    return online ? engine::NetworkReachability::ViaLocalAreaNetwork
                  : engine::NetworkReachability::NotReachable;
  }
  bool online = false;
};

// Uses ShellTest and not the promotion fixture, so no local server is involved, and the manager
// and both backends have to be cleared by hand at the end.
TEST_F(ShellTest, WithoutANetworkTheFeedsWaitAndAreAskedForOnceItIsReportedNoMoreThanFiveSecondsLater) {
  auto http = std::make_shared<CountingHttp>();
  auto app = std::make_shared<ReachabilityApp>();
  engine::Http::SetBackend(http);
  engine::Application::setBackend(app);
  engine::Settings::SetString(MoreGamesDataManager::kFeedUrlKey, "https://feeds.example/promotion?x=1");
  engine::Settings::SetString(MoreGamesDataManager::kFeedIdKey, "a b&c");
  MoreGamesDataManager* m = moregamespanels::EnsureMoreGamesDataManager();
  // 100 steps of 0.1 s are 10 s of game time offline, twice the five-second interval, so a request
  // sent in spite of the missing network would show.
  for (int i = 0; i < 100; ++i) step(0.1);
  EXPECT_TRUE(http->urls.empty());
  EXPECT_FALSE(m->isNetAvialable);
  app->online = true;
  // At most 49 steps, 4.9 s, and the loop stops at the first request. The count of two below
  // therefore also demands that both feeds are asked for in the same step.
  for (int i = 0; i < 49 && http->urls.empty(); ++i) step(0.1);
  ASSERT_EQ(http->urls.size(), 2u) << "both feeds within 5 s";
  // The base address already has a query, so the parameters are joined with & and not with a
  // second question mark. In the id the space becomes %20 and the & becomes %26; left bare, the &
  // would cut the id short.
  EXPECT_EQ(http->urls[0], "https://feeds.example/promotion?x=1&id=a%20b%26c&apId=29&tId=5&rf=1");
  EXPECT_EQ(http->urls[1], "https://feeds.example/promotion?x=1&id=a%20b%26c&apId=29&tId=1");
  for (int i = 0; i < 100; ++i) step(0.1);
  EXPECT_EQ(http->urls.size(), 2u) << "fetched once for the run";
  // The manager goes first, while the backends it was using are still installed.
  engine::GameObject::DestroyImmediate(m->gameObject());
  engine::Http::SetBackend(nullptr);
  engine::Application::setBackend(std::make_shared<engine::ApplicationBackend>());
}

}  // namespace
