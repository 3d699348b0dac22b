/*
 * Drives the curl-backed client through Http::Send against loopback servers and checks what comes
 * back: status, body, error text, timeout flag and callback thread. The fixture installs a new
 * client as the Http backend for each test and takes it out again afterwards. A test scripts a
 * server, then calls fetch, which sends the request, runs the main-thread dispatcher until the
 * operation is done and returns the response. Tests that need several requests in flight use send
 * and pump directly. The dispatcher and the Http backend are process-wide, so the fixture drains
 * the one and resets the other around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Http.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/LocalServer.h"

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using testhttp::neverAnswer;
using testhttp::RefusingPort;
using testhttp::reply;
using testhttp::ScriptedServer;
using testhttp::withLength;

namespace {

// What the caller's callback saw; shared, so a late answer finds it alive.
struct Seen {
  int calls = 0;
  // A default id equals no running thread, so the check in fetch also fails if the callback never
  // ran.
  std::thread::id thread;
};

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Work left in the dispatcher by an earlier test runs before this client is installed. client_
  // already exists here, since member initialisers run before the constructor body.
  CurlHttpClientTest() {
    engine::MainThreadDispatcher::RunPending();
    Http::SetBackend(client_);
  }
  // The backend goes first so that no new request can reach a client being released. The last
  // drain runs what is still queued now and not inside the next test.
  ~CurlHttpClientTest() override {
    Http::SetBackend(nullptr);
    client_.reset();
    engine::MainThreadDispatcher::RunPending();
  }

  struct Sent {
    std::shared_ptr<engine::HttpOperation> op;
    std::shared_ptr<Seen> seen;
  };
  // The callback records just the count and the thread; the response itself is read later from the
  // operation.
  static Sent send(HttpRequest request) {
    auto seen = std::make_shared<Seen>();
    auto op = Http::Send(std::move(request), [seen](const HttpResponse&) {
      ++seen->calls;
      seen->thread = std::this_thread::get_id();
    });
    return {op, seen};
  }

  // Runs the dispatcher until the operation is done (false after 20 s).
  static bool pump(const Sent& s) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!s.op->isDone()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // The test thread has to run the dispatcher itself while it waits, because the callback is
      // expected on this very thread. Sleeping alone would leave queued work untouched.
      engine::MainThreadDispatcher::RunPending();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Sends, waits, and checks that onDone ran once on this thread.
  static HttpResponse fetch(HttpRequest request) {
    const Sent s = send(std::move(request));
    if (!pump(s)) {
      // ASSERT macros need a void function, so the failure is added by hand and an empty response
      // is returned.
      ADD_FAILURE() << "no answer within 20 s";
      return {};
    }
    // The count is read as soon as isDone() turns true, so the callback must have run by then, and
    // not one dispatcher round later.
    EXPECT_EQ(s.seen->calls, 1);
    EXPECT_EQ(s.seen->thread, std::this_thread::get_id());
    return s.op->response();
  }
  static HttpResponse fetch(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return fetch(r);
  }

  // The version given here comes back in the User-Agent line that the POST test looks for.
  std::shared_ptr<platform::CurlHttpClient> client_ = std::make_shared<platform::CurlHttpClient>("9.8.7");
};

TEST_F(CurlHttpClientTest, SuccessGivesStatusAndBody) {
  ScriptedServer server(reply(withLength("200 OK", "pong")));
  const HttpResponse r = fetch(server.url("/ping"));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "pong");
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(r.timedOut);
  ASSERT_EQ(server.requests().size(), 1u);
  // rfind with position 0 can match nowhere but at the start, which makes it a prefix test.
  EXPECT_EQ(server.requests()[0].rfind("GET /ping HTTP/1.1\r\n", 0), 0u) << server.requests()[0];
}

// The transfer itself succeeded, so status and body are kept for the caller, while ok() is false
// and the error text is built from the status.
TEST_F(CurlHttpClientTest, AnErrorStatusIsAnAnswerWithItsBody) {
  ScriptedServer server(reply(withLength("500 Internal Server Error", "boom")));
  const HttpResponse r = fetch(server.url());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(r.error, "HTTP 500");
  EXPECT_EQ(r.body, "boom");
  EXPECT_FALSE(r.timedOut);
}

TEST_F(CurlHttpClientTest, AnAnswerCutOffInsideItsHeadersIsAnError) {
  // The cuts fall inside a header name, after a full header line but before the blank line, inside
  // the status line, and after an interim 100 answer. In the last one the blank line ends the
  // interim answer, and the final answer still lacks its own.
  const char* const cutOff[] = {
      "HTTP/1.1 200 OK\r\nContent-Le",
      "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n",
      "HTTP/1.1 200 OK",
      "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n",
  };
  for (const char* raw : cutOff) {
    SCOPED_TRACE(raw);
    ScriptedServer server(reply(raw));
    const HttpResponse r = fetch(server.url());
    EXPECT_FALSE(r.ok());
    // A status line saying 200 may have arrived by now, so success must not be judged from the
    // status alone.
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.body, "");
  }
  // Headers that end, with a body that runs to the close, are a whole answer.
  ScriptedServer server(reply("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\npong"));
  const HttpResponse r = fetch(server.url());
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "pong");
}

TEST_F(CurlHttpClientTest, ARefusedConnectionFailsAtOnce) {
  const RefusingPort refused;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse r = fetch(refused.url());
  // The bound is far below the 20 s that pump allows, so a client that waited or kept retrying
  // would show up here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error, "");
  // Status 0 means that no HTTP answer was received.
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.timedOut);
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersTimesOut) {
  // A limit of 0 is the shortest limit, not "wait forever".
  for (const double limit : {1.0, 0.0}) {
    SCOPED_TRACE(limit);
    // A server handles one connection at a time and this script holds it, so each limit gets a
    // server of its own.
    ScriptedServer server(neverAnswer());
    HttpRequest request;
    request.url = server.url();
    request.totalTimeoutSeconds = limit;
    const HttpResponse r = fetch(request);
    EXPECT_TRUE(r.timedOut);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.ok());
  }
}

TEST_F(CurlHttpClientTest, ARedirectToPlainHttpIsNotFollowed) {
  // The script gets the server as a parameter because it needs the port, which is known only once
  // the constructor has run.
  ScriptedServer server([](ScriptedServer& self, int fd, const std::string& request) {
    // The space after the path ends the match there, so a longer path such as /landing2 would not
    // be taken for it.
    if (request.rfind("GET /landing ", 0) == 0) {
      ScriptedServer::sendAll(fd, withLength("200 OK", "landed"));
    } else {
      ScriptedServer::sendAll(fd, "HTTP/1.1 302 Found\r\nLocation: " + self.url("/landing") +
                                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
  });
  const HttpResponse r = fetch(server.url("/start"));
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error, "");
  EXPECT_NE(r.body, "landed");
  EXPECT_EQ(server.requests().size(), 1u) << "the redirect target must not be asked";
}

TEST_F(CurlHttpClientTest, ABodyBeyondTheCapIsAnError) {
  constexpr size_t kCap = 50000;
  // An announced body can be refused from its Content-Length, while an unannounced one has to be
  // counted as it arrives. The sizes 50000 and 50001 pin the cap as inclusive, and the last case
  // streams 2000000 bytes.
  const struct {
    const char* name;
    bool announced;  // Content-Length given, or the body ends when the connection closes
    size_t size;
    bool accepted;
  } cases[] = {{"announced, at the cap", true, kCap, true},
               {"announced, one byte over", true, kCap + 1, false},
               {"unannounced, at the cap", false, kCap, true},
               {"unannounced, one byte over", false, kCap + 1, false},
               {"unannounced, far over", false, 40 * kCap, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body(c.size, 'x');
    ScriptedServer server(reply(c.announced ? withLength("200 OK", body)
                                            : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body));
    HttpRequest request;
    request.url = server.url();
    request.maxResponseBytes = kCap;
    const HttpResponse r = fetch(request);
    if (c.accepted) {
      EXPECT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(r.body.size(), c.size);
    } else {
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;
      // The part received before the cap was passed is dropped, so the caller never gets a
      // truncated body.
      EXPECT_EQ(r.body, "");
      EXPECT_FALSE(r.timedOut);
    }
  }
}

TEST_F(CurlHttpClientTest, PostSendsItsBodyAndHeaders) {
  ScriptedServer server(reply(withLength("201 Created", "stored")));
  HttpRequest request;
  request.method = "POST";
  request.url = server.url("/submit");
  // The empty value is a case of its own: libcurl takes "Name:" with nothing after it as an order
  // to remove that header, and sends an empty one only when given "Name;".
  request.headers = {{"Content-Type", "application/json"}, {"X-Token", "abc123"}, {"X-Empty", ""}};
  request.body = R"({"score":42})";
  const HttpResponse r = fetch(request);
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.status, 201);
  EXPECT_EQ(r.body, "stored");

  ASSERT_EQ(server.requests().size(), 1u);
  const std::string seen = server.requests()[0];
  EXPECT_EQ(seen.rfind("POST /submit HTTP/1.1\r\n", 0), 0u) << seen;
  for (const char* line :
       {"\r\nContent-Type: application/json\r\n", "\r\nX-Token: abc123\r\n", "\r\nX-Empty:\r\n",
        "\r\nUser-Agent: LanternRook/9.8.7\r\n", "\r\nContent-Length: 12\r\n"}) {
    // The line breaks on both sides make each entry match a whole header line, not a part of one.
    // The Content-Length of 12 is the size of {"score":42}.
    EXPECT_NE(seen.find(line), std::string::npos) << "missing " << line << " in\n" << seen;
  }
  // libcurl can add "Expect: 100-continue" to a POST and then pause for an interim answer, which
  // this script does not send.
  EXPECT_EQ(seen.find("Expect:"), std::string::npos) << seen;
  EXPECT_EQ(seen.substr(seen.size() - request.body.size()), request.body);
}

TEST_F(CurlHttpClientTest, RequestsThatCannotBeSentSafelyFailBeforeConnecting) {
  ScriptedServer server(reply(withLength("200 OK", "pong")));
  const struct {
    const char* name;
    std::string method;
    std::string scheme;
    std::vector<std::pair<std::string, std::string>> headers;
  } cases[] = {{"another method", "PUT", "http", {}},
               {"another protocol", "GET", "ftp", {}},
               {"a line break in a value", "GET", "http", {{"X-A", "1\r\nX-Injected: yes"}}},
               {"a colon in a name", "GET", "http", {{"X-A:B", "2"}}},
               {"an empty name", "GET", "http", {{"", "2"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request;
    request.method = c.method;
    request.url = c.scheme + server.url().substr(4);
    request.headers = c.headers;
    const HttpResponse r = fetch(request);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error, "");
  }
  // One server is shared by all the cases, so a single connection from any of them breaks the
  // zero.
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientCancelsRequestsInFlightPromptly) {
  ScriptedServer server(neverAnswer());
  std::vector<Sent> sent;
  for (int i = 0; i < 2; ++i) {
    HttpRequest request;
    request.url = server.url("/" + std::to_string(i));
    sent.push_back(send(request));
  }
  // Waiting for two would time out: the server is held by the first connection and does not accept
  // the second. One is enough to show that a request is really under way.
  ASSERT_TRUE(server.waitForConnections(1));

  // The measured time covers both clearing the backend and dropping the fixture's pointer, so the
  // client's destructor falls inside it whichever of the two releases it last.
  const auto start = std::chrono::steady_clock::now();
  Http::SetBackend(nullptr);
  client_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

  for (const Sent& s : sent) {
    // The client is gone by now, yet each operation must still finish through the dispatcher and
    // report exactly once.
    ASSERT_TRUE(pump(s));
    EXPECT_EQ(s.seen->calls, 1);
    EXPECT_EQ(s.op->response().error, "cancelled");
    EXPECT_EQ(s.op->response().status, 0);
    EXPECT_FALSE(s.op->response().timedOut);
  }
}

}  // namespace
