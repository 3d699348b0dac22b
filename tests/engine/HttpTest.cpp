/*
 * Checks that an HTTP answer reaches the caller only in a pass of the main thread's dispatcher,
 * whenever and on whichever thread the backend gives it. A fake backend answers before its send
 * returns, the fixture starts the request and notes what the callback saw, and the tests then run
 * the dispatcher by hand or through engine frames. The backend and the dispatcher's queue are
 * shared by all tests, so the fixture cleans up both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"

using namespace engine;

namespace {

// Answers every request with status 200 and the url as the body, the way its
// mode says.
class FakeBackend : public HttpBackend {
 public:
  enum class Mode { InsideSend, FromAnotherThread, Twice };
  explicit FakeBackend(Mode mode) : mode_(mode) {}

  void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
    HttpResponse answer;
    answer.status = 200;
    answer.body = request.url;
    switch (mode_) {
      case Mode::InsideSend:
        done(answer);
        break;
      case Mode::FromAnotherThread: {
        // Joined here, so the answer has been given before Send returns.
        std::thread worker([done, answer] { done(answer); });
        worker.join();
        break;
      }
      // The second answer has an error and no 200 status, so if it got through, both the call
      // count and the recorded response would show it.
      case Mode::Twice: {
        done(answer);
        HttpResponse again;
        again.error = "second answer";
        done(again);
        break;
      }
    }
  }

 private:
  Mode mode_;
};

// What the caller's callback saw.
struct Seen {
  // While it is null the callback records opDoneInside as false, so a callback run too early,
  // inside the send, also fails that check.
  HttpOperation* op = nullptr;  // set once Send has returned
  int calls = 0;
  std::thread::id thread;
  bool opDoneInside = false;
  HttpResponse response;
};

class HttpTest : public ::testing::Test {
 protected:
  // Runs what an earlier test may have left queued, so that it cannot arrive in the middle of this
  // one.
  HttpTest() { MainThreadDispatcher::RunPending(); }
  ~HttpTest() override {
    // The test without a backend relies on none being set, whatever order the tests run in.
    Http::SetBackend(nullptr);
    MainThreadDispatcher::RunPending();
  }

  // Sends to `url`; the callback records into `seen`.
  std::shared_ptr<HttpOperation> send(const std::string& url, const std::shared_ptr<Seen>& seen) {
    // The callback shares ownership of the record, because it may run as late as the destructor's
    // dispatcher pass, when the test's own pointer is gone.
    auto op = Http::Get(url, [seen](const HttpResponse& r) {
      ++seen->calls;
      seen->thread = std::this_thread::get_id();
      seen->opDoneInside = seen->op != nullptr && seen->op->isDone();
      seen->response = r;
    });
    seen->op = op.get();
    return op;
  }
};

TEST_F(HttpTest, WithoutABackendTheFailureArrivesAtTheNextDispatcherPass) {
  auto seen = std::make_shared<Seen>();
  auto op = send("https://example.org/", seen);
  // The failure is known at once but still waits for the dispatcher, so callers see the same order
  // of events on success and on failure.
  EXPECT_EQ(seen->calls, 0) << "onDone must not run inside Send";
  EXPECT_FALSE(op->isDone());

  MainThreadDispatcher::RunPending();
  ASSERT_EQ(seen->calls, 1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->response().error, "no HTTP backend");
  EXPECT_EQ(op->response().status, 0);
  EXPECT_FALSE(op->response().ok());
  EXPECT_EQ(seen->response.error, "no HTTP backend");
}

TEST_F(HttpTest, ResultsReachTheCallerInTheMainThreadsDispatcherPassOnly) {
  const struct {
    const char* name;
    FakeBackend::Mode mode;
  } cases[] = {{"inside send", FakeBackend::Mode::InsideSend},
               {"from another thread", FakeBackend::Mode::FromAnotherThread},
               {"twice", FakeBackend::Mode::Twice}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Http::SetBackend(std::make_shared<FakeBackend>(c.mode));
    auto seen = std::make_shared<Seen>();
    auto op = send("https://example.org/a", seen);
    EXPECT_EQ(seen->calls, 0);
    EXPECT_FALSE(op->isDone()) << "the operation is done only when the main thread delivers it";

    MainThreadDispatcher::RunPending();
    // A second pass gives a repeated answer the chance to arrive; the count below must still be 1.
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(seen->calls, 1);
    EXPECT_EQ(seen->thread, std::this_thread::get_id());
    EXPECT_TRUE(seen->opDoneInside) << "isDone() flips before onDone runs, in the same pass";
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->response().ok());
    EXPECT_EQ(op->response().body, "https://example.org/a");
  }
}

struct Host : Component {};

// The waiting pattern the header shows.
Sequence probe(std::string* seen) {
  // The sequence's own shared pointer keeps the operation alive across the wait, which is why the
  // condition can hold a plain pointer to it.
  std::shared_ptr<HttpOperation> op = Http::Get("https://example.org/ping");
  co_await WaitUntil([o = op.get()] { return o->isDone(); });
  *seen = op->response().ok() ? op->response().body : "failed";
}

TEST_F(HttpTest, ASequenceWaitsForTheOperationAcrossFrames) {
  Engine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  // The backend must be in place before the sequence reaches its Get; otherwise the body would end
  // as "failed".
  Http::SetBackend(std::make_shared<FakeBackend>(FakeBackend::Mode::FromAnotherThread));
  std::string seen;
  host->StartSequence(probe(&seen));
  // No dispatcher call is made here: the frames themselves must deliver the answer. The limit of
  // three makes a lost answer fail the test instead of hanging it.
  for (int i = 0; i < 3 && seen.empty(); ++i) engine.frame(0.01);
  EXPECT_EQ(seen, "https://example.org/ping");
}

}  // namespace
