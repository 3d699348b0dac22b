#pragma once
// The HTTP backend on libcurl: one worker thread drives every transfer through
// a curl multi handle; send() only queues the request and wakes the worker.
// Results are handed to `done` on the worker thread.
//
// Every transfer:
// - http and https only; redirects are followed at most 5 times, and only to
//   https;
// - TLS peer and host names are verified;
// - the request's connect and total time limits apply (at least 1 ms each, so
//   a limit of 0 never means "wait forever"); running out of time sets
//   `timedOut`;
// - a response body longer than maxResponseBytes ends the transfer with an
//   error saying the response was too large;
// - a status of 400 or more is an answer, not a transport failure: `status`
//   and `body` are kept and `error` is "HTTP <status>";
// - a transport failure gives curl's message plus its detail in `error`, an
//   empty body, and the last status received (0 when none arrived);
// - methods other than GET and POST, and header names or values that would
//   break the header block (line breaks, a name with ':'), fail before
//   anything is sent.
//
// Destruction is quick even with requests in flight: the worker stops at once,
// and every request not finished yet (running or still queued) is answered
// with the error "cancelled" before the destructor returns.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"

namespace platform {

class CurlHttpClient final : public engine::HttpBackend {
 public:
  // Requests carry the User-Agent "LanternRook/<appVersion>".
  explicit CurlHttpClient(std::string appVersion);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

  const std::string& userAgent() const { return userAgent_; }

 private:
  struct Transfer;

  void run();
  // Sets up the transfer and adds it to the multi handle; false (with
  // `error` filled) when it cannot start.
  bool start(Transfer& t, std::string& error);
  void finish(Transfer& t, int curlCode);
  // curl's write callback: keeps the body up to the request's size cap.
  static std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user);
  static std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user);

  std::string userAgent_;
  void* multi_ = nullptr;  // CURLM*; lives from before the worker starts until after it ends
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> queued_;  // guarded by mutex_
  bool stop_ = false;                              // guarded by mutex_
  std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only
  std::thread worker_;
};

}  // namespace platform
