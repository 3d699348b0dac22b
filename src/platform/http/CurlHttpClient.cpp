#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace platform {

struct CurlHttpClient::Transfer {
  engine::HttpRequest request;
  std::function<void(engine::HttpResponse)> done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;  // the write callback refused more data
  // The blank line that ends the last response's headers arrived. A reply
  // cut off before it would otherwise pass for a complete answer.
  bool headersEnded = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }
};

namespace {

// curl_global_init once per process, from whichever thread comes first. There
// is no matching cleanup: transfers may run until the process ends.
CURLcode globalInit() {
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  return result;
}

// Seconds to whole milliseconds for curl, where 0 would mean "no limit": at
// least 1 ms, and at most 2^31 - 1 ms (about 24 days).
long limitMillis(double seconds) {
  constexpr double kMax = double(std::numeric_limits<int32_t>::max());
  const double ms = std::ceil(seconds * 1000.0);
  if (!(ms >= 1.0)) return 1;  // NaN and negatives too
  return long(std::min(ms, kMax));
}

bool validHeader(const std::string& name, const std::string& value) {
  const auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  if (name.empty() || name.find_first_of(": \t") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), breaksLine) &&
         std::none_of(value.begin(), value.end(), breaksLine);
}

std::string tooLargeMessage(size_t cap) {
  return "response too large (more than " + std::to_string(cap) + " bytes)";
}

}  // namespace

size_t CurlHttpClient::writeBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (n > t.request.maxResponseBytes - std::min(t.body.size(), t.request.maxResponseBytes)) {
    t.tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  t.body.append(data, n);
  return n;
}

size_t CurlHttpClient::readHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // Each response (an interim one, a redirect, the final one) starts with its
  // status line and ends with an empty line.
  if (line.starts_with("HTTP/"))
    t.headersEnded = false;
  else if (line == "\r\n" || line == "\n")
    t.headersEnded = true;
  return size * count;
}

CurlHttpClient::CurlHttpClient(std::string appVersion) : userAgent_("LanternRook/" + std::move(appVersion)) {
  if (const CURLcode rc = globalInit(); rc != CURLE_OK) {
    engine::Log::Write(std::string("http: curl could not start: ") + curl_easy_strerror(rc));
    return;
  }
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    engine::Log::Write("http: curl could not start: no multi handle");
    return;
  }
  worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
  }
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

void CurlHttpClient::send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) {
  if (multi_ == nullptr) {
    engine::HttpResponse failed;
    failed.error = "curl is not available";
    done(std::move(failed));
    return;
  }
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(t));
  }
  curl_multi_wakeup(multi_);
}

bool CurlHttpClient::start(Transfer& t, std::string& error) {
  const engine::HttpRequest& r = t.request;
  const bool post = r.method == "POST";
  if (!post && r.method != "GET") {
    error = "unsupported method \"" + r.method + "\"";
    return false;
  }
  for (const auto& [name, value] : r.headers) {
    if (!validHeader(name, value)) {
      error = "invalid header \"" + name + "\"";
      return false;
    }
    // "Name;" sends an empty value; "Name:" would remove the header.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* more = curl_slist_append(t.headers, line.c_str());
    if (more == nullptr) {
      error = "out of memory";
      return false;
    }
    t.headers = more;
  }
  if (post) {
    // No "Expect: 100-continue" round trip before the body.
    curl_slist* more = curl_slist_append(t.headers, "Expect:");
    if (more == nullptr) {
      error = "out of memory";
      return false;
    }
    t.headers = more;
  }

  t.easy = curl_easy_init();
  if (t.easy == nullptr) {
    error = "curl could not create a transfer";
    return false;
  }
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent_.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limitMillis(r.connectTimeoutSeconds));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limitMillis(r.totalTimeoutSeconds));
  // Refuses a body announced too large before it is read; the write callback
  // catches the rest.
  const auto cap = std::min<size_t>(r.maxResponseBytes, size_t(std::numeric_limits<curl_off_t>::max()));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(cap));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, readHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  // Removing a transfer still resolving its host name must not wait for the
  // lookup to end.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  if (t.headers != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  if (post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  if (const CURLcode rc = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()); rc != CURLE_OK) {
    error = curl_easy_strerror(rc);
    return false;
  }
  if (const CURLMcode rc = curl_multi_add_handle(multi_, e); rc != CURLM_OK) {
    error = curl_multi_strerror(rc);
    return false;
  }
  return true;
}

void CurlHttpClient::finish(Transfer& t, int curlCode) {
  const auto code = CURLcode(curlCode);
  engine::HttpResponse response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (code == CURLE_OK && !t.headersEnded) {
    response.status = 0;
    response.error = "the answer ended inside its headers: the server or the network broke off";
  } else if (code == CURLE_OK) {
    response.body = std::move(t.body);
    if (response.status >= 400) response.error = "HTTP " + std::to_string(response.status);
  } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = tooLargeMessage(t.request.maxResponseBytes);
  } else {
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.error = curl_easy_strerror(code);
    std::string detail = t.errorBuffer;
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
    if (!detail.empty()) response.error += ": " + detail;
  }
  t.done(std::move(response));
}

void CurlHttpClient::run() {
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      incoming.swap(queued_);
    }
    for (auto& t : incoming) {
      std::string error;
      if (start(*t, error)) {
        active_.push_back(std::move(t));
      } else {
        engine::HttpResponse failed;
        failed.error = std::move(error);
        t->done(std::move(failed));
      }
    }

    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode result = msg->data.result;
      curl_multi_remove_handle(multi_, easy);
      const auto it = std::find_if(active_.begin(), active_.end(),
                                   [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
      if (it == active_.end()) continue;
      std::unique_ptr<Transfer> t = std::move(*it);
      active_.erase(it);
      finish(*t, result);
    }

    // Sleeps until a socket is ready, curl's next timer, or a wake-up (a new
    // request or the stop).
    curl_multi_poll(multi_, nullptr, 0, 60 * 1000, nullptr);
  }

  std::vector<std::unique_ptr<Transfer>> unstarted;
  {
    std::lock_guard lock(mutex_);
    unstarted.swap(queued_);
  }
  for (auto& t : active_) curl_multi_remove_handle(multi_, t->easy);
  for (auto* list : {&active_, &unstarted}) {
    for (auto& t : *list) {
      engine::HttpResponse cancelled;
      cancelled.error = "cancelled";
      t->done(std::move(cancelled));
    }
    list->clear();
  }
}

}  // namespace platform
