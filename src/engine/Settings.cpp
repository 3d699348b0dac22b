/*
 * Reads and writes typed settings through one installed store, at first an in-memory one. The
 * getters go through typed(), where a missing key or another kind ends in the caller's default;
 * the setters pass straight to the store. Failed writes are counted, logged and handed to a
 * replaceable handler.
 */
#include "engine/Settings.h"

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// Built on first use, so it is ready even when another file's static initialiser reads a setting.
std::shared_ptr<SettingsStore>& current() {
  static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
  return store;
}

std::function<void(std::string_view)>& failureHandler() {
  static std::function<void(std::string_view)> handler;
  return handler;
}

int64_t& failureCount() {
  static int64_t count = 0;
  return count;
}

template <class T>
std::optional<T> typed(std::string_view key) {
  auto v = Settings::Store().get(key);
  if (!v) return std::nullopt;
  // No conversion between kinds: after SetInt("Coins", 3), GetFloat("Coins", 1.5f) gives 1.5.
  if (auto* p = std::get_if<T>(&*v)) return *p;
  return std::nullopt;
}

}  // namespace

std::optional<SettingsStore::Value> MemorySettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::set(std::string_view key, const Value& value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

void MemorySettingsStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

int32_t Settings::GetInt(std::string_view key, int32_t absent) {
  return typed<int32_t>(key).value_or(absent);
}
float Settings::GetFloat(std::string_view key, float absent) { return typed<float>(key).value_or(absent); }
std::string Settings::GetString(std::string_view key, std::string_view absent) {
  auto v = typed<std::string>(key);
  return v ? *v : std::string(absent);
}
void Settings::SetInt(std::string_view key, int32_t value) { Store().set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Store().set(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) {
  Store().set(key, std::string(value));
}
void Settings::SetStringUnsynced(std::string_view key, std::string_view value) {
  Store().setUnsynced(key, std::string(value));
}
// True for a value of any kind, so a typed getter may still return its default.
bool Settings::HasKey(std::string_view key) { return Store().get(key).has_value(); }
void Settings::DeleteKey(std::string_view key) { Store().remove(key); }

std::shared_ptr<SettingsStore> Settings::SetStore(std::shared_ptr<SettingsStore> store) {
  auto old = current();
  // Null installs a fresh, empty memory store, which keeps Store() from dereferencing null.
  current() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
  return old;
}
SettingsStore& Settings::Store() { return *current(); }

// Shared ownership keeps begin and end on the same store if SetStore runs in between; writes made
// after that go to the new store, outside this batch.
Settings::Batch::Batch() : store_(current()) { store_->beginBatch(); }
Settings::Batch::~Batch() { store_->endBatch(); }

void Settings::ReportWriteFailure(std::string_view message) {
  // Counted before the handler runs, so WriteFailures() read inside it includes this one.
  ++failureCount();
  Log::Write(message);
  // A copy: the handler may install another one while it runs.
  if (auto handler = failureHandler()) handler(message);
}

std::function<void(std::string_view)> Settings::SetWriteFailureHandler(
    std::function<void(std::string_view)> handler) {
  return std::exchange(failureHandler(), std::move(handler));
}

int64_t Settings::WriteFailures() { return failureCount(); }

}  // namespace engine
