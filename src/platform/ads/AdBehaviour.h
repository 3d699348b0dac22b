#pragma once
// How the simulated ad networks answer: whether a request fills, how long a
// load takes and whether showing fails, per ad unit id (or placement id) with
// a fall-back for the rest. Read from "ads.json" in the app data folder when a
// network is created; tests change it in code.
//
//   {"loadLatencySeconds": 0.5,
//    "units": {"<ad unit id or placement id>":
//                {"fill": true, "loadLatencySeconds": 1.0, "showFails": false}},
//    "default": {"fill": true, "showFails": false}}
//
// Every field may be left out. A unit's own field wins, then the one of
// "default", then the built-in value (fill, the top-level latency, no show
// failure).
#include <map>
#include <optional>
#include <string>

namespace platform::ads {

struct UnitBehaviour {
  std::optional<bool> fill;
  std::optional<double> loadLatencySeconds;
  std::optional<bool> showFails;
};

// What one request of a unit gets.
struct ResolvedBehaviour {
  bool fill = true;
  double loadLatencySeconds = 0.5;
  bool showFails = false;
};

struct AdBehaviour {
  static constexpr const char* kFileName = "ads.json";

  double loadLatencySeconds = 0.5;
  std::map<std::string, UnitBehaviour> units;
  UnitBehaviour fallback;  // "default"

  ResolvedBehaviour resolve(const std::string& id) const;

  // The settings in `text`; none (and `error` says why) when it is not JSON
  // of the shape above: a field of the wrong kind, a negative latency.
  static std::optional<AdBehaviour> Parse(const std::string& text, std::string* error = nullptr);
  // The file at `path`: the defaults when there is no such file; the
  // defaults and one log line when it cannot be read or is not valid.
  static AdBehaviour LoadFile(const std::string& path);
  // "ads.json" in engine::Application::persistentDataPath().
  static AdBehaviour LoadFromDataFolder();
};

}  // namespace platform::ads
