#pragma once
// The client of the player-record web service: register the player, update
// the record, fetch the records of a social-network id. Each operation sends
// one JSON document by POST and only writes the outcome to the debug log;
// nothing in the game waits for it. The components are there to be bound to
// controls or called by a later feature; the game calls none of them.
//
// What the log never receives: a request body (the record carries the
// player's e-mail address) and any member named EMAIL of a fetched record,
// which is written as "(hidden)". Answers are written on one line, control
// characters escaped, at most kMaxLoggedBytes of them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Http.h"

class DatabaseHelper {
 public:
  // Stored setting: the base address of the service, scheme included (http
  // or https; any other value is logged and the default stays).
  static constexpr const char* kServerKey = "PlayerServiceUrl";
  static constexpr const char* kDefaultServer = "https://records.lanternrook.example:3333/quillnestv1";

  static inline std::string SERVER = kDefaultServer;
  static inline std::string ADDPLAYER = std::string(kDefaultServer) + "/gameaddplayer";
  static inline std::string GETPLAYER = std::string(kDefaultServer) + "/gamegetplayer";
  static inline std::string UPDATEPLAYER = std::string(kDefaultServer) + "/gameupdateplayer";

  // Reads the stored base address and sets the four addresses from it.
  static void Configure();
};

// The record sent by the register and update operations, filled from the
// stored settings when it is made (absent settings read as empty texts).
struct PlayerData {
  static constexpr const char* kGame = "LanternRook";
  static constexpr const char* kNameKey = "playerName";
  static constexpr const char* kFbIdKey = "fbID";
  static constexpr const char* kEmailKey = "email";

  std::string GAME = kGame;
  std::string NAME;
  std::string FBID;
  std::string EMAIL;

  PlayerData();
  // The wire form: compact JSON with GAME, NAME, FBID, EMAIL in this order,
  // as UTF-8 (bytes that are not UTF-8 become U+FFFD).
  std::string ToJson() const;
};

namespace playerrecords {

inline constexpr std::size_t kMaxAnswerBytes = 256 * 1024;
inline constexpr std::size_t kMaxLoggedBytes = 2000;

// A POST of `body` to `url` with the JSON content type.
engine::HttpRequest JsonPost(const std::string& url, std::string body);
// `text` as one log-safe line (see above).
std::string OneLine(std::string_view text);
// What the fetch writes for an answer body: "" for an empty body, the
// server's error sentence for "Error", the array (EMAIL hidden) for an
// array, and a line saying so for anything else.
std::string DescribeRecords(std::string_view body);

}  // namespace playerrecords

// The three operations' components: each sets its `instance` when it is
// created (the last one created wins) and reads the service's address.
template <class T>
class PlayerRecordHelper : public engine::Component {
 public:
  static inline T* instance = nullptr;
  ~PlayerRecordHelper() override {
    // Compared as the base: the derived part is gone by now.
    if (registered_ == this) {
      instance = nullptr;
      registered_ = nullptr;
    }
  }

 protected:
  void Awake() override {
    instance = static_cast<T*>(this);
    registered_ = this;
    DatabaseHelper::Configure();
  }

 private:
  static inline const PlayerRecordHelper* registered_ = nullptr;
};

class AddDataHelper : public PlayerRecordHelper<AddDataHelper> {
 public:
  static engine::HttpRequest BuildRequest(const std::string& url, const PlayerData& data);
  // Registers a fresh PlayerData at ADDPLAYER.
  void AddNewPlayer();
  engine::Sequence AddNewPlayer(std::string url, PlayerData data);
};

class UpdateDataHelper : public PlayerRecordHelper<UpdateDataHelper> {
 public:
  static engine::HttpRequest BuildRequest(const std::string& url, const PlayerData& data);
  void UpdatePlayer();
  engine::Sequence UpdatePlayer(std::string url, PlayerData data);
};

class GetDataHelper : public PlayerRecordHelper<GetDataHelper> {
 public:
  // The body is {"FBID": fb_id}, fb_id as a JSON string.
  static engine::HttpRequest BuildRequest(const std::string& url, const std::string& fb_id);
  void GetPlayerAllData(const std::string& fb_id);

 private:
  engine::Sequence fetch(engine::HttpRequest request);
};

// Only the shared-instance pattern; nothing calls it.
class FacebookManager : public engine::Component {
 public:
  static inline FacebookManager* instance = nullptr;
  void MakeSingleton() { instance = this; }
  ~FacebookManager() override {
    if (instance == this) instance = nullptr;
  }
};

class FriendsData : public engine::Component {};
