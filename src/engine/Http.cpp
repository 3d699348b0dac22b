#include "engine/Http.h"

#include <atomic>
#include <mutex>

#include "engine/Dispatcher.h"

namespace engine {

bool HttpResponse::ok() const { return error.empty() && status >= 200 && status <= 299; }

namespace {

struct HttpState {
  HttpState() {
    // Builds the dispatcher's queue first, so that it is destroyed after this
    // state: a backend still installed at exit answers into a queue that
    // still exists.
    (void)MainThreadDispatcher::HasPending();
  }
  std::mutex mutex;
  std::shared_ptr<HttpBackend> backend;
};

HttpState& httpState() {
  static HttpState s;
  return s;
}

}  // namespace

void Http::SetBackend(std::shared_ptr<HttpBackend> backend) {
  std::shared_ptr<HttpBackend> previous;
  {
    auto& s = httpState();
    std::lock_guard lock(s.mutex);
    previous = std::exchange(s.backend, std::move(backend));
  }
  // The old backend may be destroyed here, outside the lock: it answers its
  // pending requests as it goes, and those answers may come back through Send.
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request, Callback onDone) {
  auto op = std::make_shared<HttpOperation>();
  // A backend that answers twice is heard the first time only.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  auto deliver = [op, answered, onDone = std::move(onDone)](HttpResponse response) mutable {
    if (answered->exchange(true)) return;
    MainThreadDispatcher::Enqueue([op, onDone = std::move(onDone), response = std::move(response)]() mutable {
      op->response_ = std::move(response);
      op->done_ = true;
      if (onDone) onDone(op->response_);
    });
  };

  std::shared_ptr<HttpBackend> backend;
  {
    auto& s = httpState();
    std::lock_guard lock(s.mutex);
    backend = s.backend;
  }
  if (!backend) {
    HttpResponse failed;
    failed.error = "no HTTP backend";
    deliver(std::move(failed));
    return op;
  }
  backend->send(std::move(request), std::move(deliver));
  return op;
}

std::shared_ptr<HttpOperation> Http::Get(std::string url, Callback onDone) {
  HttpRequest request;
  request.url = std::move(url);
  return Send(std::move(request), std::move(onDone));
}

}  // namespace engine
