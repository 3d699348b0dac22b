#pragma once
// Loopback HTTP servers for the tests of the HTTP client and its users.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

using namespace std::chrono_literals;

// A loopback HTTP server on an ephemeral port. One thread serves connections
// one after the other: it reads a whole request (head and Content-Length
// body), records it, and lets the test's script write the reply.
class ScriptedServer {
 public:
  using Script = std::function<void(ScriptedServer& server, int fd, const std::string& request)>;

  // Port 0 lets the system choose, and getsockname reads the choice back. The socket listens
  // before the constructor returns, so a client may connect at once and wait in the queue. The
  // thread starts last, when all that it uses is set; after a failure it does not start and port_
  // stays 0.
  explicit ScriptedServer(Script script) : script_(std::move(script)) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        listen(listen_, 8) != 0 || getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        pipe(stop_) != 0) {
      ADD_FAILURE() << "the test server could not start";
      return;
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  // The byte is never read, so the pipe stays readable: it first ends a poll inside a script or
  // readRequest and then the one in serve. The descriptors are closed after the join because the
  // thread still uses them until then.
  ~ScriptedServer() {
    if (thread_.joinable()) {
      const char byte = 1;
      (void)!write(stop_[1], &byte, 1);
      thread_.join();
    }
    for (int fd : {listen_, stop_[0], stop_[1]}) {
      if (fd >= 0) close(fd);
    }
  }

  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
  }
  // Returns false if the count has not reached n within 10 s.
  bool waitForConnections(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return connections_ >= n; });
  }

  // Keeps the connection open without a word until the client leaves or the
  // server stops.
  void holdSilently(int fd) {
    char buf[512];
    for (;;) {
      pollfd fds[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) return;
      if (fds[1].revents != 0) return;
      // Bytes the client sends are thrown away; 0 means it closed the connection.
      if (recv(fd, buf, sizeof(buf), 0) <= 0) return;
    }
  }

  static void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      // One send may take just part of the data, hence the loop. Without MSG_NOSIGNAL, writing to
      // a client that has left would raise SIGPIPE and end the whole test process.
      const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client left
      sent += size_t(n);
    }
  }

 private:
  void serve() {
    for (;;) {
      pollfd fds[2] = {{listen_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) return;
      if (fds[1].revents != 0) return;
      const int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      {
        std::lock_guard lock(mutex_);
        // Counted on accept, before a byte is read, so a client that connects and sends nothing is
        // counted too.
        ++connections_;
      }
      changed_.notify_all();
      std::string request;
      if (readRequest(fd, request)) {
        {
          std::lock_guard lock(mutex_);
          // Stored before the script replies, so a test that has its answer finds the request in
          // requests().
          requests_.push_back(request);
        }
        // Called without the lock: a script may block for long, and the test thread must still get
        // at the counters.
        script_(*this, fd, request);
      }
      // For a reply without Content-Length, this close is what marks the end of the body.
      close(fd);
    }
  }

  // False when the client leaves or the server stops first.
  bool readRequest(int fd, std::string& request) {
    // npos stands for a head that has not ended yet, so its length is still unknown.
    size_t wanted = std::string::npos;
    char buf[4096];
    while (wanted == std::string::npos || request.size() < wanted) {
      pollfd fds[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0 || fds[1].revents != 0) return false;
      const ssize_t n = recv(fd, buf, sizeof(buf), 0);
      if (n <= 0) return false;
      request.append(buf, size_t(n));
      // The whole text is searched after each read, since the blank line may be split between two
      // of them.
      const size_t headEnd = request.find("\r\n\r\n");
      if (wanted == std::string::npos && headEnd != std::string::npos) {
        std::string head = request.substr(0, headEnd);
        std::transform(head.begin(), head.end(), head.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const size_t at = head.find("\r\ncontent-length:");
        // 17 is the length of the lower-case search text with its line break, and stoul skips the
        // space after it. With headEnd 100 and a length of 12, wanted becomes 100 + 4 + 12 = 116.
        const size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
        wanted = headEnd + 4 + length;
      }
    }
    return true;
  }

  Script script_;
  int listen_ = -1;
  int stop_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> requests_;
  int connections_ = 0;
};

inline ScriptedServer::Script reply(std::string raw) {
  return [raw = std::move(raw)](ScriptedServer&, int fd, const std::string&) {
    ScriptedServer::sendAll(fd, raw);
  };
}

// The script occupies the server's only thread, so further connections are not accepted until this
// client leaves.
inline ScriptedServer::Script neverAnswer() {
  return [](ScriptedServer& server, int fd, const std::string&) { server.holdSilently(fd); };
}

inline std::string withLength(const std::string& statusLine, const std::string& body) {
  return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A loopback port on which connections are refused: the socket is bound but
// does not listen.
class RefusingPort {
 public:
  // Holding the bound socket keeps the port from being given to another program while the test
  // runs.
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ADD_FAILURE() << "no port to refuse connections on";
      return;
    }
    port_ = ntohs(addr.sin_port);
  }
  ~RefusingPort() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testhttp
