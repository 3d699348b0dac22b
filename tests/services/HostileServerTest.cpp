// The web services against a hostile local server: each of the promotion's
// feeds and the player-record fetch ends within the HTTP layer's time-outs
// (10 s to connect, 30 s in all), and the stored settings and the cache are
// byte for byte what they were.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/core/SqliteSettingsStore.h"
#include "progress/StorageHandler.h"
#include "services/PlayerRecords.h"
#include "services/PromotionFixture.h"

namespace {

using namespace std::chrono_literals;
using testhttp::ScriptedServer;
using Utils::MoreGames::MoreGamesDataManager;
namespace fs = std::filesystem;

// The name becomes the end of a test's name through the generator passed to
// INSTANTIATE_TEST_SUITE_P, so it must be unique in the table and hold only letters, digits and
// underscores.
struct Hostile {
  const char* name;
  ScriptedServer::Script script;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// report would show the raw bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

// Writes `data` a byte a second until the client leaves (or two minutes).
ScriptedServer::Script drip(std::string data) {
  return [data](ScriptedServer&, int fd, const std::string&) {
    // The index wraps, so the text starts again when it runs out. The reply used in the table has
    // 40 bytes: its last one leaves after about 39 s, later than the 30 s allowed in all.
    for (size_t i = 0; i < 120; ++i) {
      // With MSG_NOSIGNAL a send to a closed connection returns an error; the SIGPIPE raised
      // otherwise would end the whole test process.
      if (::send(fd, &data[i % data.size()], 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(1s);
    }
  };
}

ScriptedServer::Script endless() {
  return [](ScriptedServer&, int fd, const std::string&) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n";
    if (::send(fd, head.data(), head.size(), MSG_NOSIGNAL) <= 0) return;
    const std::string chunk(64 * 1024, '[');
    // 1600 chunks of 65536 bytes make exactly the 104857600 bytes the header promises.
    for (int i = 0; i < 1600; ++i)
      if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
  };
}

ScriptedServer::Script redirectToItself() {
  return [](ScriptedServer& server, int fd, const std::string& request) {
    // In "GET /feed HTTP/1.1" the first space puts start at 4 and the next one ends the target, so
    // the Location is /feed again and each hop leads back to the same answer.
    const size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    ScriptedServer::sendAll(
        fd, "HTTP/1.1 302 Found\r\nLocation: " + server.url(target) + "\r\nContent-Length: 0\r\n\r\n");
  };
}

const Hostile kHostile[] = {
    {"NeverAnswers", testhttp::neverAnswer()},
    {"DripsAByteASecond", drip("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n[]")},
    {"SendsAHundredMegabytes", endless()},
    {"SendsInvalidJson", testhttp::reply(testhttp::withLength("200 OK", "{\"records\": [nul"))},
    {"RedirectsToItself", redirectToItself()},
    {"NestsDeep", testhttp::reply(testhttp::withLength("200 OK", std::string(100000, '[')))},
    {"CutsAHeaderOff", testhttp::reply("HTTP/1.1 200 OK\r\nContent-Le")},
};

// Every file of the folder and its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Keyed by path, so two snapshots compare equal whatever order the folder is walked in, and a
  // file added, removed or altered makes them differ.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

class HostileServerTest : public promotiontest::PromotionTest, public ::testing::WithParamInterface<Hostile> {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    hostile = std::make_unique<ScriptedServer>(GetParam().script);
    store = std::make_shared<platform::SqliteSettingsStore>((folder / "settings.db").string());
    // The store has to be installed before the settings below are written, so that they land in
    // settings.db inside the folder the test compares. The store it replaces is put back in
    // TearDown.
    previous = engine::Settings::SetStore(store);
    engine::Settings::SetString(MoreGamesDataManager::kFeedUrlKey, hostile->url("/feed"));
    engine::Settings::SetString(DatabaseHelper::kServerKey, hostile->url("/quillnestv1"));
    engine::Settings::SetInt("Coins", 1234);
    StorageUtilities::StorageHandler().SaveData(nlohmann::json::array({{{"App_Name", "A"}}}), "App_Data");
    write(folder / Utils::MoreGames::IconFileName("Rook Run"), promotiontest::iconBytes(3));
  }
  void TearDown() override {
    if (MoreGamesDataManager::Instance)
      engine::GameObject::DestroyImmediate(MoreGamesDataManager::Instance->gameObject());
    engine::Http::SetBackend(nullptr);
    // Work still queued runs here, before the SQLite store and the server are released.
    engine::MainThreadDispatcher::RunPending();
    engine::Settings::SetStore(previous);
    store.reset();
    hostile.reset();
    PromotionTest::TearDown();
  }
  std::unique_ptr<ScriptedServer> hostile;
  std::shared_ptr<platform::SqliteSettingsStore> store;
  std::shared_ptr<engine::SettingsStore> previous;
};

TEST_P(HostileServerTest, EveryRequestEndsWithinTheTimeOutsAndNothingStoredChanges) {
  const auto before = snapshot(folder);
  engine::LogCapture log;
  auto* records = engine::GameObject::Create("Records")->AddComponent<GetDataHelper>();
  MoreGamesDataManager* m = startManager();
  records->GetPlayerAllData("x");
  const auto start = std::chrono::steady_clock::now();
  // Both feeds ("Error: ...") and the fetch (its error) each end with one line.
  auto failures = [&] {
    int n = 0;
    // Two feeds and the fetch make 2 + 2 + 1 = 5; the two feeds alone stop at 4, so the wait
    // cannot end without the fetch's line.
    for (const std::string& line : log.lines()) n += line.rfind("Error: ", 0) == 0 ? 2 : 1;
    return n;
  };
  ASSERT_TRUE(runUntil([&] { return failures() >= 5; }, 45)) << [&] {
    std::string all;
    for (const std::string& line : log.lines()) all += line + "\n";
    return all;
  }();
  // The wait above allows 45 s, so a run that ends late is reported here and not as a missing
  // line.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 40s);
  // The condition is never true: this runs the full 0.3 s, so that late effects of the failures
  // show in the checks below.
  runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(m->moreApps.empty());
  EXPECT_FALSE(m->appdataP || m->appAds);
  EXPECT_TRUE(Admanager::Adsenabled);
  EXPECT_FALSE(Admanager::isnotUpdated);
  EXPECT_EQ(snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileServerTest, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
