// The player-record client against a local server: the bodies it sends, the
// lines it writes, and what it never writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/PlayerRecords.h"
#include "services/PromotionFixture.h"

namespace {

using engine::GameObject;

// The body of the last request the server read.
std::string bodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

// GoogleTest builds a new fixture object per test, so the server's request list and the log
// capture start afresh, and request numbers count from the start of the test.
class PlayerRecordsTest : public promotiontest::PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    // The address goes into the settings before the helpers are added: the first test finds
    // ADDPLAYER already built from it without calling Configure itself.
    engine::Settings::SetString(DatabaseHelper::kServerKey, server.url("/quillnestv1"));
    GameObject* g = GameObject::Create("Records");
    add = g->AddComponent<AddDataHelper>();
    update = g->AddComponent<UpdateDataHelper>();
    get = g->AddComponent<GetDataHelper>();
  }
  // Runs until the server has read `n` requests and their answers are handled.
  void settle(size_t n) {
    // `n` is a total since the server started, not a number of new requests, so a second request
    // is awaited with settle(2). A failed ASSERT here leaves settle but not the test that called
    // it.
    ASSERT_TRUE(runUntil([&] { return server.raw().requests().size() >= n; }));
    // The predicate is never true, so this simply runs frames for 0.3 seconds. A request is
    // counted once the server has read it, which is before its answer has been handled.
    runUntil([] { return false; }, 0.3);
  }
  AddDataHelper* add = nullptr;
  UpdateDataHelper* update = nullptr;
  GetDataHelper* get = nullptr;
  engine::LogCapture log;
};

TEST_F(PlayerRecordsTest, WithNoStoredSettingsTheRegisterSendsTheEmptyRecordInItsOrder) {
  server.set("/quillnestv1/gameaddplayer", "Exist");
  EXPECT_EQ(DatabaseHelper::ADDPLAYER, server.url("/quillnestv1/gameaddplayer"));
  add->AddNewPlayer();
  settle(1);
  const std::string request = server.raw().requests().at(0);
  // rfind with position 0 is a prefix test, and the space after the path makes sure the target
  // ends there.
  EXPECT_EQ(request.rfind("POST /quillnestv1/gameaddplayer ", 0), 0u) << request;
  EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
  // The raw text is compared, not parsed JSON, because the order of the members is part of what is
  // expected.
  EXPECT_EQ(bodyOf(request), R"({"GAME":"LanternRook","NAME":"","FBID":"","EMAIL":""})");
  EXPECT_TRUE(log.contains("Result: Exist"));
  EXPECT_TRUE(log.contains("Updating User"));
  EXPECT_FALSE(log.contains("User Registered"));
}

TEST_F(PlayerRecordsTest, TheRecordAndTheIdAreWellFormedJsonAndTheEmailNeverReachesTheLog) {
  engine::Settings::SetString(PlayerData::kNameKey, "Asha \"the\" \n quick");
  engine::Settings::SetString(PlayerData::kFbIdKey, "id\"1");
  engine::Settings::SetString(PlayerData::kEmailKey, "asha@example.org");
  server.set("/quillnestv1/gameupdateplayer", "ok");
  // The address appears once as EMAIL at the top and once as email inside a nested list, so hiding
  // has to work at depth and in both letter cases.
  server.set(
      "/quillnestv1/gamegetplayer",
      R"([{"FBID":"id\"1","EMAIL":"asha@example.org","NAME":"Asha","friends":[{"email":"b@example.org"}]}])");
  update->UpdatePlayer();
  settle(1);
  get->GetPlayerAllData("id\"1\\\x01");
  settle(2);

  const auto record = nlohmann::json::parse(bodyOf(server.raw().requests().at(0)));
  EXPECT_EQ(record["NAME"], "Asha \"the\" \n quick");
  EXPECT_EQ(record["EMAIL"], "asha@example.org");
  const auto fetch = nlohmann::json::parse(bodyOf(server.raw().requests().at(1)));
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  // Comparing the whole object also rejects extra members.
  EXPECT_EQ(fetch, (nlohmann::json{{"FBID", "id\"1\\\x01"}}));
  EXPECT_TRUE(log.contains("Result: ok"));
  // The members come back sorted by name, capitals first, not in the order the server sent. The x
  // delimiter is needed because the text itself contains a parenthesis followed by a quote, which
  // would end a plain raw string.
  EXPECT_TRUE(log.contains(
      R"x([{"EMAIL":"(hidden)","FBID":"id\"1","NAME":"Asha","friends":[{"email":"(hidden)"}]}])x"));
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("example.org"), std::string::npos) << line;
}

TEST_F(PlayerRecordsTest, TheFetchWritesNothingForAnEmptyBodyAndSaysWhatWentWrongOtherwise) {
  struct Case {
    std::string body;
    std::string status;
    std::string line;  // "" : no line at all
  } cases[] = {
      {"", "200 OK", ""},
      {"Error", "200 OK", "Ther was internal server error !!!"},
      {R"({"FBID":"x"})", "200 OK", "Error: the player records are object, not an array"},
      {"[[[", "200 OK", "Error: the player records cannot be read: the document is not JSON (or not UTF-8)"},
      {"down", "503 Service Unavailable", "HTTP 503"},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    server.set("/quillnestv1/gamegetplayer", c.body, c.status);
    // Without clearing, a line from an earlier case could satisfy this one, and the empty-body
    // case could not be told from a noisy one.
    log.clear();
    get->GetPlayerAllData("x");
    settle(++sent);
    if (c.line.empty())
      EXPECT_TRUE(log.lines().empty()) << c.body;
    else
      EXPECT_TRUE(log.contains(c.line)) << c.body;
  }
}

TEST_F(PlayerRecordsTest, TheBaseAddressIsASettingWithHttpsByDefault) {
  engine::Settings::DeleteKey(DatabaseHelper::kServerKey);
  // The addresses are statics built by Configure, so it is called again after each change of the
  // setting.
  DatabaseHelper::Configure();
  EXPECT_EQ(DatabaseHelper::SERVER.rfind("https://", 0), 0u);
  EXPECT_EQ(DatabaseHelper::GETPLAYER, DatabaseHelper::SERVER + "/gamegetplayer");
  // A scheme that is not a web address is not taken over; the default server is used in its place.
  engine::Settings::SetString(DatabaseHelper::kServerKey, "file:///etc");
  DatabaseHelper::Configure();
  EXPECT_EQ(DatabaseHelper::SERVER, DatabaseHelper::kDefaultServer);
}

}  // namespace
