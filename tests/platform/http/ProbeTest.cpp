// The start-up connectivity probe over the real HTTP client, against a
// loopback server: only a request that finished without an error counts as
// online.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/LocalServer.h"
#include "shell/Loading.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using testhttp::ScriptedServer;

// An empty component on an active object, needed to run the probe's sequence because the object
// that holds Loading is inactive.
class Runner : public engine::Component {};

class ProbeTest : public ::testing::Test {
 protected:
  ProbeTest() {
    // Probe addresses are written to a store in memory, and the earlier store is kept so that the
    // destructor can put it back.
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    engine::MainThreadDispatcher::RunPending();
    engine::Http::SetBackend(client_);
    // The probe alone: on an object never shown, the bar's own start-up probe
    // does not run.
    GameObject* bar = GameObject::Create("Progress");
    // Deactivated before Loading is added, so the component never finds itself on an active
    // object.
    bar->SetActive(false);
    loading_ = bar->AddComponent<Loading>();
    runner_ = GameObject::Create("Runner")->AddComponent<Runner>();
  }
  ~ProbeTest() override {
    // The limit is static and outlives the fixture. One test lowers it, so it is set back to the
    // default of a new request.
    Loading::probeTimeoutSeconds = engine::HttpRequest().totalTimeoutSeconds;
    engine::Http::SetBackend(nullptr);
    client_.reset();
    engine::MainThreadDispatcher::RunPending();
    engine::Settings::SetStore(previousStore_);
  }

  // Probes `url` (the stored probe address) and runs frames until the answer.
  std::optional<bool> probe(const std::string& url) {
    engine::Settings::SetString(Loading::kProbeUrlKey, url);
    // Stays empty until the callback runs, which keeps "no answer in 20 s" apart from "offline":
    // an empty result equals neither true nor false in the tests.
    std::optional<bool> online;
    runner_->StartSequence(loading_->CheckInternetConnection([&online](bool result) { online = result; }));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!online && std::chrono::steady_clock::now() < deadline) {
      // Frames move the sequence on by 0.01 s each, and the short sleep gives the client and the
      // server real time to work.
      engine_.frame(0.01);
      std::this_thread::sleep_for(1ms);
    }
    return online;
  }

  engine::Engine engine_;
  std::shared_ptr<platform::CurlHttpClient> client_ = std::make_shared<platform::CurlHttpClient>("1.0");
  Loading* loading_ = nullptr;
  Runner* runner_ = nullptr;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
};

TEST_F(ProbeTest, OnlyAnAnswerWithoutAnErrorIsOnline) {
  struct Case {
    const char* name;
    const char* status;
    bool online;
  };
  // All three are complete HTTP answers with an empty body, so the status alone decides the
  // result.
  for (const Case c :
       {Case{"success", "200 OK", true}, Case{"server error", "500 Internal Server Error", false},
        Case{"not found", "404 Not Found", false}}) {
    SCOPED_TRACE(c.name);
    ScriptedServer server(testhttp::reply(testhttp::withLength(c.status, "")));
    EXPECT_EQ(probe(server.url("/probe")), c.online);
    // Exactly one request also shows that an error status does not make the probe ask again.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("GET /probe HTTP/1.1\r\n", 0), 0u) << "the stored address is asked";
  }
}

TEST_F(ProbeTest, ARefusedConnectionIsOffline) {
  const testhttp::RefusingPort refused;
  EXPECT_EQ(probe(refused.url()), false);
}

TEST_F(ProbeTest, AServerThatNeverAnswersIsOfflineOnceTheProbesLimitRunsOut) {
  // Far below the 20 s wait in probe(), so a result of false has to come from the probe's own
  // limit; running out of the test's wait would give an empty result.
  Loading::probeTimeoutSeconds = 0.5;
  ScriptedServer server(testhttp::neverAnswer());
  EXPECT_EQ(probe(server.url()), false) << "an answer within the wait of the test";
}

}  // namespace
