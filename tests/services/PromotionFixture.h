/*
 * Gives a test a complete promotion setup that talks to a server on the same machine. A test
 * stores replies in FeedServer, whose address SetUp writes to the settings as the feed address,
 * then starts the manager and runs frames until the answers show their effect. The HTTP backend,
 * picture codec, data folder and several static flags are shared by the whole process, so SetUp
 * replaces them and TearDown puts them back or clears them. A derived fixture that overrides SetUp
 * has to call this one first.
 */
#pragma once
// The promotion against a local server: a loopback server that answers by
// path from a table of replies, the real HTTP client, a data folder of its
// own and the picture codec of the tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Picture.h"
#include "engine/Settings.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/LocalServer.h"
#include "scenes/MoreGamesPanels.h"
#include "services/Admanager.h"
#include "services/MoreGamesDataManager.h"
#include "services/MoreGamesPopups.h"
#include "shell/ShellFixture.h"

namespace promotiontest {

using Utils::MoreGames::MoreGamesDataManager;

// Replies by request target ("/feed?id=...", "/icon/a"); anything else 404.
class FeedServer {
 public:
  FeedServer()
      : server_([this](testhttp::ScriptedServer&, int fd, const std::string& request) {
          const size_t start = request.find(' ') + 1;
          // The target is the text between the first two spaces. For "GET /feed?id=1 HTTP/1.1"
          // start is 4 and the next space is at 14, which gives the ten characters "/feed?id=1".
          const std::string target = request.substr(start, request.find(' ', start) - start);
          std::string reply;
          {
            // The lock covers the lookup and the count. The reply is copied out, so a slow send
            // does not hold up set or hits.
            std::lock_guard lock(mutex_);
            auto it = replies_.find(target);
            reply = it == replies_.end() ? testhttp::withLength("404 Not Found", "") : it->second;
            // Targets without a stored reply are counted as well, so a test can see requests that
            // got a 404.
            ++hits_[target];
          }
          testhttp::ScriptedServer::sendAll(fd, reply);
        }) {}

  // A later call for the same target replaces the reply, which lets a test change the feed between
  // requests.
  void set(const std::string& target, const std::string& body, const std::string& status = "200 OK") {
    std::lock_guard lock(mutex_);
    replies_[target] = testhttp::withLength(status, body);
  }
  int hits(const std::string& target) {
    std::lock_guard lock(mutex_);
    // A target that was not requested yields 0, because the map's operator[] adds a zero entry for
    // it.
    return hits_[target];
  }
  std::string url(const std::string& path) const { return server_.url(path); }
  testhttp::ScriptedServer& raw() { return server_; }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::map<std::string, int> hits_;
  // Declared last so that the mutex and the maps exist before the server can call the handler, and
  // are destroyed after it.
  testhttp::ScriptedServer server_;
};

// The lookup compares the whole target, query included, so the same parameters in another order
// would get a 404.
inline const std::string kPromotion = "/feed?id=lanternrook&apId=29&tId=5&rf=1";
inline const std::string kAdSettings = "/feed?id=lanternrook&apId=29&tId=1";

// Pictures as "PIX", width, height (a byte each) and RGBA bytes.
class TestCodec final : public engine::PictureCodec {
 public:
  std::optional<engine::Picture> decode(const std::vector<uint8_t>& b, std::size_t maxPixels,
                                        std::string* error) const override {
    engine::Picture p;
    // Five header bytes come before the pixels. Data without the header leaves `p` as constructed,
    // and the check below decides on it.
    if (b.size() >= 5 && b[0] == 'P' && b[1] == 'I' && b[2] == 'X') {
      p.width = b[3];
      p.height = b[4];
      for (size_t i = 5; i < b.size(); ++i) p.rgba.push_back(b[i]);
    }
    if (!p.valid() || std::size_t(p.width * p.height) > maxPixels) {
      if (error) *error = "not a picture";
      return std::nullopt;
    }
    return p;
  }
  std::vector<uint8_t> encodePng(const engine::Picture& p) const override {
    // A size takes one byte, so this form holds pictures up to 255 pixels a side.
    std::vector<uint8_t> b{'P', 'I', 'X', uint8_t(p.width), uint8_t(p.height)};
    for (uint8_t v : p.rgba) b.push_back(v);
    return b;
  }
};

// A 2 × 2 picture of one shade in the test codec's form.
inline std::string iconBytes(uint8_t shade) {
  std::string b = "PIX";
  b += char(2);
  b += char(2);
  // Four opaque pixels of four bytes follow the five header bytes, 21 bytes in all.
  for (int i = 0; i < 4; ++i) b += std::string{char(shade), char(shade), char(shade), char(255)};
  return b;
}

class PromotionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "lr-promotion-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so `pattern` is
    // the path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    previousFolder_ = engine::Application::persistentDataPath();
    engine::Application::setPersistentDataPath(folder.string());
    engine::PictureCodec::Set(codec);
    engine::Http::SetBackend(std::make_shared<platform::CurlHttpClient>("test"));
    engine::Settings::SetString(MoreGamesDataManager::kFeedUrlKey, server.url("/feed"));
    resetFlags();
  }
  void TearDown() override {
    // The manager goes first, while the backend, codec and folder it works with are still in
    // place.
    if (MoreGamesDataManager::Instance)
      engine::GameObject::DestroyImmediate(MoreGamesDataManager::Instance->gameObject());
    engine::Http::SetBackend(nullptr);
    // Work still queued runs now, before the folder is removed, and is not left for the next test.
    engine::MainThreadDispatcher::RunPending();
    engine::PictureCodec::Set(nullptr);
    engine::Application::setPersistentDataPath(previousFolder_);
    std::filesystem::remove_all(folder);
    resetFlags();
    ShellTest::TearDown();
  }
  static void resetFlags() {
    Admanager::Adsenabled = true;
    Admanager::isnotUpdated = false;
    Admanager::updatedpackage = engine::Application::identifier();
    ::MoreGames::isLoaded = false;
    ::MoreGames::startLoading = true;
  }

  // Frames of 20 ms until `done` holds, the answers of the server arriving
  // meanwhile; false after `seconds` of waiting.
  template <class F>
  bool runUntil(F done, double seconds = 20) {
    // The limit is real time on a clock that cannot be set back, while the game advances 20 ms per
    // round. A round sleeps at least 2 ms, so game time can run up to ten times faster.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // A fresh manager (the earlier one gone), run until both feeds are done.
  MoreGamesDataManager* startManager() {
    // The old manager is destroyed at once, not at the end of a frame, so it is gone when the next
    // one is asked for.
    if (MoreGamesDataManager::Instance)
      engine::GameObject::DestroyImmediate(MoreGamesDataManager::Instance->gameObject());
    MoreGamesDataManager* m = moregamespanels::EnsureMoreGamesDataManager();
    step();
    return m;
  }

  std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  FeedServer server;
  std::shared_ptr<TestCodec> codec = std::make_shared<TestCodec>();
  std::filesystem::path folder;

 private:
  std::string previousFolder_;
};

}  // namespace promotiontest
