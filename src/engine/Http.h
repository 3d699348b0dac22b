#pragma once
// HTTP requests. The engine only describes requests and delivers their results;
// the app installs a backend (platform/http) that does the transfer.
//
// Every result reaches the caller on the main thread, through the
// MainThreadDispatcher: `onDone` runs in a later dispatcher pass (the frame
// loop's), never inside Send, even when the request fails at once. The
// operation's isDone() turns true in that same pass, just before `onDone` runs,
// so a sequence can wait for it. The sequence keeps the operation as a local
// and the wait captures a raw pointer (WaitUntil callables must be trivially
// destructible):
//
//   std::shared_ptr<HttpOperation> op = Http::Get("https://example.org/ping");
//   co_await WaitUntil([o = op.get()] { return o->isDone(); });
//   if (op->response().ok()) Log::Write("online");
//
// Send, Get and SetBackend may be called from any thread; an operation is read
// on the main thread only.
//
// Before the process ends, the app removes the backend (SetBackend(nullptr)),
// so that the backend's worker is stopped while the rest of the program still
// stands.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // raw body for POST
  // Limits; every request has them (0 is not "no limit": a time of 0 ends the
  // request at once, a size of 0 accepts only an empty body).
  double connectTimeoutSeconds = 10;
  double totalTimeoutSeconds = 30;
  std::size_t maxResponseBytes = 8 * 1024 * 1024;
};

struct HttpResponse {
  long status = 0;  // HTTP status, 0 when no response arrived
  std::string body;
  std::string error;  // empty when the request finished without an error
  bool timedOut = false;
  // No error and a status of 200..299.
  bool ok() const;
};

class HttpBackend {
 public:
  virtual ~HttpBackend() = default;
  // Starts the request; `done` must be called exactly once, on any thread
  // (inside send too).
  virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

// A request in flight, shared between its caller and the backend. Main thread
// only.
class HttpOperation {
 public:
  // True once the result has been delivered on the main thread.
  bool isDone() const { return done_; }
  // The result; an empty response (status 0, no error) until isDone().
  const HttpResponse& response() const { return response_; }

 private:
  friend class Http;
  bool done_ = false;
  HttpResponse response_;
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  // Installs the backend used by later requests; nullptr: none. Requests
  // already sent stay with the backend that took them.
  static void SetBackend(std::shared_ptr<HttpBackend> backend);
  // Sends the request; `onDone` runs later on the main thread (through
  // MainThreadDispatcher), never inside Send itself. Without a backend the
  // request fails with the error "no HTTP backend".
  static std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback onDone = {});
  // A GET of `url` with the default limits.
  static std::shared_ptr<HttpOperation> Get(std::string url, Callback onDone = {});
};

}  // namespace engine
