/*
 * Sends HTTP requests through the browser's fetch and gives the outcome to a callback. The send
 * method checks the request, moves it into a heap-allocated Transfer and starts the fetch without
 * waiting for the answer. The browser then calls onSuccess or onError, and both end in finish,
 * which builds the response and frees the Transfer. Between those points the Transfer is reachable
 * only through the fetch's userData. Failures arrive as text in the response's error.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::web {
namespace {

// What one transfer keeps until the browser answers.
struct Transfer {
  engine::HttpRequest request;
  std::function<void(engine::HttpResponse)> done;
  std::vector<std::string> headerText;  // name, value, name, value, ...
  std::vector<const char*> headers;     // the same as C strings, null-terminated
  double startedMs = 0;
  double limitMs = 0;
};

// A line break would start another header and a null would cut the C string short. Colons and
// spaces are refused only in names, so the value "Bearer abc" passes.
bool breaksHeaderBlock(const std::string& s, bool name) {
  return std::any_of(s.begin(), s.end(), [name](char c) {
    return c == '\r' || c == '\n' || c == '\0' || (name && (c == ':' || c == ' '));
  });
}

void finish(emscripten_fetch_t* fetch, bool timedOut) {
  // Takes back the ownership that send released; the Transfer is freed after the callback returns.
  std::unique_ptr<Transfer> t(static_cast<Transfer*>(fetch->userData));
  engine::HttpResponse r;
  r.status = fetch->status;
  r.timedOut = timedOut;
  const bool answered = r.status > 0;
  if (answered && fetch->numBytes > 0) {
    // The limit itself is allowed: with 1000, a body of 1000 bytes is kept, while one of 1001 is
    // dropped whole and not cut. This error takes precedence over the ones below, and a 404 within
    // the limit keeps its body beside "HTTP 404".
    if (uint64_t(fetch->numBytes) > t->request.maxResponseBytes)
      r.error = "response too large (over " + std::to_string(t->request.maxResponseBytes) + " bytes)";
    else
      r.body.assign(fetch->data, size_t(fetch->numBytes));
  }
  if (r.error.empty()) {
    if (timedOut)
      r.error = "timed out after " + std::to_string(int(t->request.totalTimeoutSeconds * 1000)) + " ms";
    else if (!answered)
      r.error = "no answer: the network is down, or the address refuses this page (cross-origin rules)";
    else if (r.status >= 400)
      r.error = "HTTP " + std::to_string(r.status);
  }
  if (!r.error.empty() && !answered) r.body.clear();
  // The body has been copied by now, as closing releases fetch->data.
  emscripten_fetch_close(fetch);
  t->done(std::move(r));
}

void onSuccess(emscripten_fetch_t* fetch) { finish(fetch, false); }
// The browser ends a request that runs out of time as an error without an
// answer; its time tells the two apart.
void onError(emscripten_fetch_t* fetch) {
  const auto* t = static_cast<const Transfer*>(fetch->userData);
  // One millisecond of slack absorbs timer rounding: with a limit of 5000, a failure at 4999.2 ms
  // is a timeout, one at 300 ms a network error.
  finish(fetch, fetch->status == 0 && emscripten_get_now() - t->startedMs >= t->limitMs - 1);
}

}  // namespace

bool FetchHttpClient::BrowserOwnsHeader(const std::string& name) {
  static const char* const kOwned[] = {"accept-charset", "accept-encoding", "connection", "content-length",
                                       "cookie", "date", "host", "keep-alive", "origin", "referer",
                                       "te", "trailer", "transfer-encoding", "upgrade", "user-agent", "via"};
  std::string lower(name);
  // Header names ignore case, so "Host" must match "host". The unsigned char keeps std::tolower
  // from receiving a negative value.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.rfind("sec-", 0) == 0 || lower.rfind("proxy-", 0) == 0) return true;
  return std::any_of(std::begin(kOwned), std::end(kOwned), [&](const char* h) { return lower == h; });
}

void FetchHttpClient::send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) {
  // Calls back before send returns. It holds `done` by reference, so it may be used only until
  // `done` is moved into the Transfer.
  const auto refuse = [&done](std::string why) {
    engine::HttpResponse r;
    r.error = std::move(why);
    done(std::move(r));
  };
  if (request.method != "GET" && request.method != "POST") return refuse("method " + request.method + " is not supported");
  for (const auto& [name, value] : request.headers)
    if (name.empty() || breaksHeaderBlock(name, true) || breaksHeaderBlock(value, false))
      return refuse("header " + name + " would break the request's header block");

  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  for (const auto& [name, value] : t->request.headers) {
    // Left out without an error, so the rest of the request still goes ahead.
    if (BrowserOwnsHeader(name)) continue;
    t->headerText.push_back(name);
    t->headerText.push_back(value);
  }
  // Pointers are taken only once headerText is complete, since its growth would move the strings
  // and leave them dangling.
  for (const std::string& s : t->headerText) t->headers.push_back(s.c_str());
  t->headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  // The attributes were zeroed by the init call, so copying one byte less than the array holds
  // keeps the terminator.
  std::strncpy(attr.requestMethod, t->request.method.c_str(), sizeof attr.requestMethod - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The browser has one limit for the whole transfer: the total one (at least 1 ms).
  t->limitMs = std::max(1.0, t->request.totalTimeoutSeconds * 1000);
  attr.timeoutMSecs = unsigned(t->limitMs);
  attr.requestHeaders = t->headers.data();
  if (t->request.method == "POST") {
    // Points into the Transfer, which outlives this call.
    attr.requestData = t->request.body.data();
    attr.requestDataSize = t->request.body.size();
  }
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  t->startedMs = emscripten_get_now();
  Transfer* raw = t.release();
  attr.userData = raw;
  if (!emscripten_fetch(&attr, raw->request.url.c_str())) {
    // No fetch was started, so no handler will free the Transfer; it is reclaimed here.
    std::unique_ptr<Transfer> back(raw);
    engine::HttpResponse r;
    r.error = "the browser refused the request to " + back->request.url;
    back->done(std::move(r));
  }
}

}  // namespace platform::web
