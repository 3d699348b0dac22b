// The player-record client's texts: its requests and what it writes of the
// answers. Needs nothing of the engine at run time (the fuzz targets build
// this file alone).
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "services/PlayerRecords.h"
#include "services/PromotionFeeds.h"

namespace {

using nlohmann::json;

// By default dump throws on a string that is not UTF-8; the replace handler writes U+FFFD for the
// bad bytes instead.
std::string dumpUtf8(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Walks arrays and objects in place. A matching member loses its whole value, even an object or
// array, and its key keeps its spelling. The recursion is bounded because DescribeRecords passes
// only documents that ParseFeedText accepted, at most kMaxFeedDepth levels deep.
void hideEmails(json& value) {
  if (value.is_array()) {
    for (json& v : value) hideEmails(v);
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      std::string key = it.key();
      for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (key == "email")
        it.value() = "(hidden)";
      else
        hideEmails(it.value());
    }
  }
}

}  // namespace

namespace playerrecords {

engine::HttpRequest JsonPost(const std::string& url, std::string body) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = std::move(body);
  // The same 256 KiB that ParseFeedText accepts as its longest document.
  request.maxResponseBytes = kMaxAnswerBytes;
  return request;
}

std::string OneLine(std::string_view text) {
  std::string out;
  // The limit counts escaped output and is tested before each input byte, so an escape is never
  // cut in half.
  for (size_t i = 0; i < text.size() && out.size() < kMaxLoggedBytes; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      // Four characters and the terminating NUL: a tab becomes \x09.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  if (out.size() >= kMaxLoggedBytes) out += "...";
  return out;
}

std::string DescribeRecords(std::string_view body) {
  if (body.empty()) return "";
  // Tested before parsing, since this bare word is not JSON.
  if (body == "Error") return "Ther was internal server error !!!";
  std::string error;
  std::optional<json> document = Utils::MoreGames::ParseFeedText(body, &error);
  if (!document) return "Error: the player records cannot be read: " + error;
  if (!document->is_array())
    return std::string("Error: the player records are ") + document->type_name() + ", not an array";
  // Must come before the dump, which would otherwise carry the addresses into the log.
  hideEmails(*document);
  return OneLine(dumpUtf8(*document));
}

}  // namespace playerrecords
