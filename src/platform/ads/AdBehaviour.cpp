/*
 * Reads ad behaviour settings from a JSON file and works out the values that apply to one ad unit.
 * Loading passes the file's text to Parse, which checks each known field and rejects the whole
 * document at the first bad one. The load functions then log the reason and return a default
 * object, so their callers need no error path. Afterwards resolve combines the general, default
 * and per-unit settings.
 */
#include "platform/ads/AdBehaviour.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace platform::ads {
namespace {

using nlohmann::json;

// Returns false so that a check can record its reason and leave in one statement; a null error
// drops the reason.
bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool readLatency(const json& value, const std::string& where, double& out, std::string* error) {
  if (!value.is_number()) return fail(error, where + " is not a number");
  const double v = value.get<double>();
  if (!std::isfinite(v) || v < 0) return fail(error, where + " is not a number of seconds >= 0");
  out = v;
  return true;
}

bool readUnit(const json& value, const std::string& where, UnitBehaviour& out, std::string* error) {
  if (!value.is_object()) return fail(error, where + " is not an object");
  // Unknown keys are ignored. On failure out may already hold earlier fields, which is harmless
  // because Parse then discards the whole object.
  for (const auto& [key, field] : value.items()) {
    const std::string at = where + "." + key;
    if (key == "fill" || key == "showFails") {
      if (!field.is_boolean()) return fail(error, at + " is not true or false");
      (key == "fill" ? out.fill : out.showFails) = field.get<bool>();
    } else if (key == "loadLatencySeconds") {
      double seconds = 0;
      if (!readLatency(field, at, seconds, error)) return false;
      out.loadLatencySeconds = seconds;
    }
  }
  return true;
}

}  // namespace

ResolvedBehaviour AdBehaviour::resolve(const std::string& id) const {
  ResolvedBehaviour r;
  r.loadLatencySeconds = loadLatencySeconds;
  const UnitBehaviour* unit = nullptr;
  if (auto it = units.find(id); it != units.end()) unit = &it->second;
  // Later layers win, and only fields that are present override: with a general latency of 2, a
  // default of 1 and a unit value of 0, the result is 0; without the unit value it is 1.
  for (const UnitBehaviour* layer : {&fallback, unit}) {
    if (!layer) continue;
    if (layer->fill) r.fill = *layer->fill;
    if (layer->loadLatencySeconds) r.loadLatencySeconds = *layer->loadLatencySeconds;
    if (layer->showFails) r.showFails = *layer->showFails;
  }
  return r;
}

std::optional<AdBehaviour> AdBehaviour::Parse(const std::string& text, std::string* error) {
  // With exceptions turned off, bad input gives a discarded value, which is tested next.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    fail(error, "not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    fail(error, "the top level is not an object");
    return std::nullopt;
  }
  AdBehaviour b;
  if (auto it = doc.find("loadLatencySeconds"); it != doc.end())
    if (!readLatency(*it, "loadLatencySeconds", b.loadLatencySeconds, error)) return std::nullopt;
  if (auto it = doc.find("default"); it != doc.end())
    if (!readUnit(*it, "default", b.fallback, error)) return std::nullopt;
  if (auto it = doc.find("units"); it != doc.end()) {
    if (!it->is_object()) {
      fail(error, "units is not an object");
      return std::nullopt;
    }
    for (const auto& [id, unit] : it->items())
      if (!readUnit(unit, "units." + id, b.units[id], error)) return std::nullopt;
  }
  return b;
}

AdBehaviour AdBehaviour::LoadFile(const std::string& path) {
  std::error_code ec;
  // A missing file is a normal case and gives the defaults without a log line.
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string text;
  // Directories are checked for separately, since opening one as a stream can succeed on some
  // systems.
  if (in && !std::filesystem::is_directory(path, ec))
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in || in.bad() || std::filesystem::is_directory(path, ec)) {
    engine::Log::Write("ads: cannot read " + path + "; using the default ad behaviour");
    return {};
  }
  std::string error;
  if (auto parsed = Parse(text, &error)) return *parsed;
  engine::Log::Write("ads: " + path + ": " + error + "; using the default ad behaviour");
  return {};
}

AdBehaviour AdBehaviour::LoadFromDataFolder() {
  return LoadFile(engine::Application::persistentDataPath() + "/" + kFileName);
}

}  // namespace platform::ads
