#pragma once
// The start-up scene's progress bar: probes connectivity (a welcome or an
// offline toast), fills the bar and moves on to the main menu once it has
// passed 0.7 and five more seconds have gone by. The move never waits for the
// probe.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/ui/Widgets.h"

class Loading : public engine::Component {
 public:
  // Stored setting naming the address the connectivity probe asks.
  static constexpr const char* kProbeUrlKey = "ConnectivityProbeUrl";
  static constexpr const char* kDefaultProbeUrl = "https://example.com/";
  static std::string ProbeUrl();
  // Time limit of the probe request in seconds; by default the limit every
  // request has.
  static inline double probeTimeoutSeconds = engine::HttpRequest().totalTimeoutSeconds;

  bool done = false;

  // The connectivity probe of the whole game (the start-up screen's and the
  // advertising's): a GET of the probe address within probeTimeoutSeconds;
  // hands IsOnline of the answer to `action`.
  static engine::Sequence Probe(std::function<void(bool)> action);
  // Online: the request finished without a transfer error and with a 2xx
  // status.
  static bool IsOnline(const engine::HttpResponse& response);
  // Probe, handing its result to `action`.
  engine::Sequence CheckInternetConnection(std::function<void(bool)> action);
  void SendRes();
  engine::Sequence LoadHomePanel();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Slider* slider_ = nullptr;
};
