/*
 * Sends the player's stored details to a web service and logs what comes back. The helpers' Awake
 * calls DatabaseHelper::Configure, which fills the static addresses all three operations share;
 * until then these hold the built-in default. A public call copies the address and data it needs
 * into a coroutine, which sends the request, polls until the operation is done and writes one
 * outcome. Failures go through failureText, and answer bodies pass through the playerrecords
 * functions before they reach the log.
 */
#include "services/PlayerRecords.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

using nlohmann::json;

std::string dumpUtf8(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// The outcome of an exchange that failed: the transport's error, or the
// status when there is no error text.
std::string failureText(const engine::HttpResponse& r) {
  // A 404 without error text reads "HTTP 404".
  return r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
}

bool isHttpAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

// Replaces all four shared addresses, so a changed setting takes effect when the next helper
// awakes; requests already built keep their old address.
void DatabaseHelper::Configure() {
  std::string server = engine::Settings::GetString(kServerKey, kDefaultServer);
  // A blank or line break anywhere in the setting rejects it as a whole; nothing is trimmed.
  if (!isHttpAddress(server) || server.find_first_of(" \r\n\t") != std::string::npos) {
    engine::Log::Write(std::string("the player service address in ") + kServerKey +
                       " is not an http or https address; using the default");
    server = kDefaultServer;
  }
  while (!server.empty() && server.back() == '/') server.pop_back();
  SERVER = server;
  ADDPLAYER = SERVER + "/gameaddplayer";
  GETPLAYER = SERVER + "/gamegetplayer";
  UPDATEPLAYER = SERVER + "/gameupdateplayer";
}

PlayerData::PlayerData()
    : NAME(engine::Settings::GetString(kNameKey)),
      FBID(engine::Settings::GetString(kFbIdKey)),
      EMAIL(engine::Settings::GetString(kEmailKey)) {}

// Uses ordered_json because the plain json type sorts its keys and would write EMAIL first.
std::string PlayerData::ToJson() const {
  nlohmann::ordered_json body;
  body["GAME"] = GAME;
  body["NAME"] = NAME;
  body["FBID"] = FBID;
  body["EMAIL"] = EMAIL;
  return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// ---- register

engine::HttpRequest AddDataHelper::BuildRequest(const std::string& url, const PlayerData& data) {
  return playerrecords::JsonPost(url, data.ToJson());
}

void AddDataHelper::AddNewPlayer() { StartSequence(AddNewPlayer(DatabaseHelper::ADDPLAYER, PlayerData())); }

// The parameters are taken by value so that the coroutine frame owns them; references could dangle
// once the starting call has returned.
engine::Sequence AddDataHelper::AddNewPlayer(std::string url, PlayerData data) {
  std::shared_ptr<engine::HttpOperation> op = engine::Http::Send(BuildRequest(url, data));
  // The lambda holds a raw pointer; the shared_ptr in the coroutine frame keeps the operation
  // alive across the wait, and also the response that r refers to below.
  co_await engine::WaitUntil([o = op.get()] { return o->isDone(); });
  const engine::HttpResponse& r = op->response();
  if (!r.ok()) {
    engine::Log::Write(failureText(r));
    co_return;
  }
  engine::Log::Write("Result: " + playerrecords::OneLine(r.body));
  engine::Log::Write(r.body == "Exist" ? "Updating User" : "User Registered");
}

// ---- update

engine::HttpRequest UpdateDataHelper::BuildRequest(const std::string& url, const PlayerData& data) {
  return playerrecords::JsonPost(url, data.ToJson());
}

void UpdateDataHelper::UpdatePlayer() {
  StartSequence(UpdatePlayer(DatabaseHelper::UPDATEPLAYER, PlayerData()));
}

engine::Sequence UpdateDataHelper::UpdatePlayer(std::string url, PlayerData data) {
  std::shared_ptr<engine::HttpOperation> op = engine::Http::Send(BuildRequest(url, data));
  co_await engine::WaitUntil([o = op.get()] { return o->isDone(); });
  const engine::HttpResponse& r = op->response();
  engine::Log::Write(r.ok() ? "Result: " + playerrecords::OneLine(r.body) : failureText(r));
}

// ---- fetch

engine::HttpRequest GetDataHelper::BuildRequest(const std::string& url, const std::string& fb_id) {
  // The nested braces build an object with one member, not an array, and the dump escapes quotes
  // in the id.
  return playerrecords::JsonPost(url, dumpUtf8(json{{"FBID", fb_id}}));
}

// The request is built before the sequence starts, so the fb_id reference is not needed after this
// call.
void GetDataHelper::GetPlayerAllData(const std::string& fb_id) {
  StartSequence(fetch(BuildRequest(DatabaseHelper::GETPLAYER, fb_id)));
}

engine::Sequence GetDataHelper::fetch(engine::HttpRequest request) {
  std::shared_ptr<engine::HttpOperation> op = engine::Http::Send(std::move(request));
  co_await engine::WaitUntil([o = op.get()] { return o->isDone(); });
  const engine::HttpResponse& r = op->response();
  if (!r.ok()) {
    engine::Log::Write(failureText(r));
    co_return;
  }
  const std::string line = playerrecords::DescribeRecords(r.body);
  // DescribeRecords answers an empty text for an empty body, and then nothing is logged.
  if (!line.empty()) engine::Log::Write(line);
}
