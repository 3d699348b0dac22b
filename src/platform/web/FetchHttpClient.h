#pragma once
// The HTTP backend of the browser build: every request goes out through the
// browser's own transfer (emscripten_fetch), so the browser's rules hold: an
// address on another origin answers only when its server allows the page
// (cross-origin rules; a refused one ends with status 0 and an error), the
// browser follows redirects itself, and headers the browser keeps for itself
// (User-Agent, Host, Cookie, ...) are left out. Results arrive on the main
// thread, in a later turn of the browser's event loop.
//
// Like the desktop's backend: GET and POST only; header names or values that
// would break the header block fail before anything is sent; a status of 400
// or more is an answer (`error` "HTTP <status>", the body kept); a body over
// maxResponseBytes fails with "response too large"; running out of time sets
// `timedOut`.
#include <functional>
#include <memory>
#include <string>

#include "engine/Http.h"

namespace platform::web {

class FetchHttpClient final : public engine::HttpBackend {
 public:
  void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

  // A header the page may not set itself (the browser refuses or overrides it).
  static bool BrowserOwnsHeader(const std::string& name);
};

}  // namespace platform::web
