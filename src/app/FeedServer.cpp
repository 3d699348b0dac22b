/*
 * Answers the game's feed and player record requests from files in a folder, over a small HTTP
 * server on the loopback interface. ServeFeedsMain reads the options, writes the sample files if
 * asked, opens the port, and then handles one connection at a time: readRequest gets the method
 * and target, FeedRoute picks the reply, sendAll writes it. FeedRoute touches no socket and keeps
 * no state; it reads the files anew for each request, so an edited file shows in the next reply.
 * The running loop and the signal handlers share a single stop flag.
 */
#include "app/FeedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "app/CommandLine.h"
#include "app/PlayerData.h"
#include "platform/sdl/PictureDecoder.h"
#include "services/MoreGamesDataManager.h"
#include "services/MoreGamesPopups.h"
#include "services/PlayerRecords.h"
#include "shell/Loading.h"

namespace {

namespace fs = std::filesystem;

// Written by the signal handlers and read by the serving loop; a handler may portably write little
// else than this type.
volatile std::sig_atomic_t stopRequested = 0;

// Leaves out untouched when the file can't be opened. Binary mode keeps the bytes of the icons as
// they are.
bool readFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The 8 is the length of "{server}". The search goes on behind the inserted text, so the inserted
// address is never searched itself.
std::string withServer(std::string text, const std::string& server) {
  for (size_t at = text.find("{server}"); at != std::string::npos;
       at = text.find("{server}", at + server.size()))
    text.replace(at, 8, server);
  return text;
}

// Both sides are wrapped in "&" so that only a whole pair matches: "tId=1" is found in
// "rf=2&tId=1" but not in "tId=15". Nothing is percent-decoded.
bool hasKey(const std::string& query, const std::string& pair) {
  return ("&" + query + "&").find("&" + pair + "&") != std::string::npos;
}

// Refuses slashes and a leading dot, so neither a path into another folder nor ".." passes as an
// icon name. The characters are unsigned because isalnum is undefined for negative values.
bool plainName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.size() > 100) return false;
  for (const unsigned char c : name)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

// An unreadable file gives the default reply, which textReply knows by its status 404. The
// server's address is filled in for JSON only; other types go out as stored.
FeedReply fileReply(const fs::path& path, const std::string& server, const std::string& type) {
  FeedReply r;
  if (!readFile(path, r.body)) return r;
  r.status = 200;
  r.type = type;
  if (type == "application/json") r.body = withServer(r.body, server);
  return r;
}

// A missing file is no error here: the caller's standard answer goes out with status 200, so the
// folder needs no records files.
FeedReply textReply(const fs::path& path, const std::string& server, const std::string& otherwise,
                    const std::string& type = "text/plain") {
  FeedReply r = fileReply(path, server, type);
  if (r.status == 404) r = {200, type, otherwise};
  return r;
}

// Reads one request: its head up to 16 KiB and a body up to 64 KiB, each
// read waiting at most 5 s.
bool readRequest(int fd, std::string& method, std::string& target) {
  std::string data;
  // Stays npos until the blank line after the head has arrived, then holds the size of the whole
  // request. A head of 100 bytes with a content length of 20 gives 100 + 4 + 20 = 124.
  size_t wanted = std::string::npos;
  char buf[4096];
  while (wanted == std::string::npos || data.size() < wanted) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) return false;
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    data.append(buf, size_t(n));
    const size_t end = data.find("\r\n\r\n");
    if (wanted == std::string::npos) {
      if (end == std::string::npos) {
        if (data.size() > 16 * 1024) return false;
        continue;
      }
      std::string head = data.substr(0, end);
      // Header names may come in any case, so the search runs on a lower-case copy; the method and
      // target are later read from the untouched data.
      for (char& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
      const size_t at = head.find("\r\ncontent-length:");
      size_t length = 0;
      // 17 is the length of the searched text, line break included; strtoul skips the spaces
      // before the number. Without the header the length stays 0 and the request ends with its
      // head.
      if (at != std::string::npos) length = std::strtoul(head.c_str() + at + 17, nullptr, 10);
      if (length > 64 * 1024) return false;
      wanted = end + 4 + length;
    }
  }
  // Only the first two words of the request line are used. The body was read to complete the
  // request and is dropped.
  std::istringstream line(data.substr(0, data.find("\r\n")));
  line >> method >> target;
  return !method.empty() && !target.empty();
}

// send may accept only part of the data, hence the loop. MSG_NOSIGNAL turns a connection closed by
// the client into an error return, where SIGPIPE would end the whole server.
void sendAll(int fd, const std::string& data) {
  for (size_t sent = 0; sent < data.size();) {
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += size_t(n);
  }
}

const char* reason(int status) { return status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request"; }

// A square icon of two colours with a lighter frame.
std::vector<uint8_t> sampleIcon(uint8_t r, uint8_t g, uint8_t b) {
  engine::Picture p;
  p.width = p.height = 128;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const bool frame = x < 8 || y < 8 || x >= 120 || y >= 120;
      // A disc of radius 30 about the centre.
      const bool mark = (x - 64) * (x - 64) + (y - 64) * (y - 64) < 30 * 30;
      const uint8_t k = frame ? 255 : mark ? 230 : 0;
      p.rgba.insert(p.rgba.end(), {uint8_t(frame || mark ? k : r), uint8_t(frame || mark ? k : g),
                                   uint8_t(frame || mark ? k * 0.8 : b), 255});
    }
  return platform::sdl::PictureDecoder().encodePng(p);
}

// Stores (or, with an empty `server`, removes) the addresses that point the
// game at this server, in the player's own store.
bool storeAddresses(const std::string& server, std::string& error) {
  bool inUse = false;
  std::optional<LockedStore> player =
      OpenLockedStore(platform::SqliteSettingsStore::defaultPath(), error, inUse);
  if (!player) {
    if (inUse) error = "close the game first: " + error;
    return false;
  }
  // These paths have to agree with FeedRoute: it compares "/legacy" and "/" literally and expects
  // the record calls under "/quillnestv1/". "/feed" has no route of its own, as the feeds are
  // chosen by query.
  const std::pair<const char*, std::string> keys[] = {
      {Utils::MoreGames::MoreGamesDataManager::kFeedUrlKey, server + "/feed"},
      {::MoreGames::kLegacyFeedUrlKey, server + "/legacy"},
      {DatabaseHelper::kServerKey, server + "/quillnestv1"},
      {Loading::kProbeUrlKey, server + "/"},
  };
  for (const auto& [key, value] : keys) {
    if (server.empty())
      player->store->remove(key);
    else
      player->store->set(key, value);
    std::printf("%s %s%s\n", server.empty() ? "removed" : "stored", key,
                server.empty() ? "" : (" = " + value).c_str());
  }
  return true;
}

}  // namespace

FeedReply FeedRoute(const std::string& dir, const std::string& server, const std::string& method,
                    const std::string& target) {
  const fs::path d(dir);
  const size_t q = target.find('?');
  const std::string path = target.substr(0, q);
  const std::string query = q == std::string::npos ? "" : target.substr(q + 1);
  if (method == "GET") {
    // Compares the whole target, not the path, so "/?tId=1" goes on to the feeds below.
    if (target == "/") return {200, "text/plain", "ok"};
    if (path == "/legacy") return fileReply(d / "legacy.json", server, "application/json");
    if (path.rfind("/icons/", 0) == 0) {
      const std::string name = path.substr(7);
      if (!plainName(name)) return {};
      return fileReply(d / "icons" / name, server, "image/png");
    }
    // From here the path no longer matters, only the query. If both tId=1 and tId=5 are present,
    // the ad settings win.
    if (hasKey(query, "tId=1")) return fileReply(d / "ad-settings.json", server, "application/json");
    if (hasKey(query, "tId=5")) {
      // The second promotion file is optional; without it rf=2 gets the same list as any other
      // request.
      if (hasKey(query, "rf=2"))
        if (FeedReply r = fileReply(d / "promotion-second.json", server, "application/json"); r.status == 200)
          return r;
      return fileReply(d / "promotion.json", server, "application/json");
    }
    return {};
  }
  if (method == "POST") {
    if (path == "/quillnestv1/gameaddplayer")
      return textReply(d / "records" / "add.txt", server, "User Registered");
    if (path == "/quillnestv1/gameupdateplayer")
      return textReply(d / "records" / "update.txt", server, "Updated");
    if (path == "/quillnestv1/gamegetplayer")
      return textReply(d / "records" / "get.json", server, "[]", "application/json");
    return {};
  }
  return {400, "text/plain", "only GET and POST"};
}

// Overwrites files of the same names. The texts keep the "{server}" marker, which is filled in
// when a file is served, so one sample set works on any port.
bool WriteFeedSample(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(fs::path(dir) / "icons", ec);
  fs::create_directories(fs::path(dir) / "records", ec);
  if (ec) {
    error = "cannot create " + Quoted(dir) + ": " + ec.message();
    return false;
  }
  const std::string promotion = R"({"records":[
  {"AppName":"Lantern Rook","PackageName":"com.lanternrook.game","Image":"{server}/icons/rook.png"},
  {"AppName":"Harbour Solitaire","PackageName":"com.lanternrook.solitaire","Image":"{server}/icons/solitaire.png"},
  {"AppName":"Tile Garden","PackageName":"com.lanternrook.tiles","Image":"{server}/icons/tiles.png"},
  {"AppName":"Night Dominoes","PackageName":"com.lanternrook.dominoes","Image":"{server}/icons/dominoes.png"}
]}
)";
  const std::string adSettings =
      R"({"records":[{"AppName":"Lantern Rook","PackageName":"com.lanternrook.game","Ads":1,"Virsion":"0.1.0"}]})"
      "\n";
  const std::string legacy = R"({"Sheet1":[
  {"App_Name":"Harbour Solitaire","Package_Name":"com.lanternrook.solitaire","Image":"{server}/icons/solitaire.png"}
]}
)";
  struct File {
    std::string name;
    std::string text;
  } files[] = {{"promotion.json", promotion},
               {"ad-settings.json", adSettings},
               {"legacy.json", legacy},
               {"records/add.txt", "User Registered"},
               {"records/get.json", "[]"}};
  for (const File& f : files)
    if (!(std::ofstream(fs::path(dir) / f.name, std::ios::binary) << f.text)) {
      error = "cannot write " + Quoted((fs::path(dir) / f.name).string());
      return false;
    }
  // The names must match the image paths in the promotion and legacy texts above.
  const struct {
    const char* name;
    uint8_t r, g, b;
  } icons[] = {{"rook.png", 150, 40, 40},
               {"solitaire.png", 20, 90, 150},
               {"tiles.png", 40, 130, 60},
               {"dominoes.png", 60, 40, 110}};
  for (const auto& icon : icons) {
    const std::vector<uint8_t> png = sampleIcon(icon.r, icon.g, icon.b);
    std::ofstream out(fs::path(dir) / "icons" / icon.name, std::ios::binary);
    // An empty result from the encoder counts as a failure, just like a failed write.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
      error = "cannot write the icon " + std::string(icon.name);
      return false;
    }
  }
  return true;
}

// Returns 2 for wrong usage, 1 when something fails while running and 0 otherwise. An option that
// lacks its value as the last argument ends in the "unknown argument" branch.
int ServeFeedsMain(const std::vector<std::string>& args) {
  std::string dir;
  int port = 8080;
  bool sample = false;
  bool store = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dir" && i + 1 < args.size()) {
      dir = args[++i];
    } else if (a == "--port" && i + 1 < args.size()) {
      if (!ParseWholeNumber(args[++i], 1, 65535, port)) {
        std::fprintf(stderr, "lanternrook: --port takes a whole number from 1 to 65535\n");
        return 2;
      }
    } else if (a == "--sample") {
      sample = true;
    } else if (a == "--store-addresses") {
      store = true;
    } else if (a == "--forget-addresses") {
      // Acts at once: it needs no --dir, and arguments after it are not read.
      std::string error;
      if (!storeAddresses("", error)) {
        std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
        return 1;
      }
      return 0;
    } else if (a == "--help" || a == "-h") {
      std::puts(
          "lanternrook serve-feeds --dir DIR [--port P] [--sample] [--store-addresses]: answers as the\n"
          "promotion's and the player records' services do, from the files in DIR, on\n"
          "http://127.0.0.1:P/ (default 8080); --sample first writes a sample set of files into DIR;\n"
          "--store-addresses points the game's stored settings at this server.\n"
          "lanternrook serve-feeds --forget-addresses: removes those settings again.");
      return 0;
    } else {
      std::fprintf(stderr, "lanternrook: serve-feeds: unknown argument %s (see serve-feeds --help)\n",
                   Quoted(a).c_str());
      return 2;
    }
  }
  if (dir.empty()) {
    std::fprintf(stderr, "lanternrook: serve-feeds needs --dir DIR, the folder of the files it serves\n");
    return 2;
  }
  std::string error;
  if (sample && !WriteFeedSample(dir, error)) {
    std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
    return 1;
  }
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // Lets a restarted server bind its port while connections of the previous run still linger in
  // TIME_WAIT.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // Loopback only, so other machines can't connect. The range check on --port lets the port fit
  // uint16_t without loss.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(uint16_t(port));
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener, 16) != 0) {
    std::fprintf(
        stderr,
        "lanternrook: cannot listen on 127.0.0.1:%d: %s (another program may use the port; try --port)\n",
        port, std::strerror(errno));
    return 1;
  }
  const std::string server = "http://127.0.0.1:" + std::to_string(port);
  // Done only once the port is open, so a failed start leaves the player's settings alone. The
  // addresses stay stored after the server ends, until --forget-addresses.
  if (store && !storeAddresses(server, error)) {
    std::fprintf(stderr, "lanternrook: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, [](int) { stopRequested = 1; });
  std::signal(SIGTERM, [](int) { stopRequested = 1; });
  std::printf("serving %s on %s/ (Ctrl+C ends)\n", Quoted(dir).c_str(), server.c_str());
  std::fflush(stdout);
  while (!stopRequested) {
    pollfd p{listener, POLLIN, 0};
    // The timeout makes the loop look at the stop flag at least twice a second while idle, even if
    // a signal arrives just before poll begins to wait.
    if (poll(&p, 1, 500) <= 0) continue;
    const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::string method, target;
    // A request that times out, breaks off or exceeds the limits gets no reply; its connection is
    // just closed.
    if (readRequest(fd, method, target)) {
      const FeedReply r = FeedRoute(dir, server, method, target);
      // Each connection carries one request, which "Connection: close" tells the client;
      // Content-Length counts the body after the marker was replaced.
      sendAll(fd, "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) +
                      "\r\nContent-Type: " + r.type + "\r\nContent-Length: " + std::to_string(r.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + r.body);
      std::printf("%s %s -> %d\n", method.c_str(), Quoted(target).c_str(), r.status);
      std::fflush(stdout);
    }
    close(fd);
  }
  close(listener);
  return 0;
}
