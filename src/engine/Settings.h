#pragma once
// Stored settings: a persistent key/value store of 32-bit integers, 32-bit
// floats and strings. A key that was never written reads 0, 0.0f or "";
// reading never writes. Every write is durable when the call returns (the
// store decides how). The app installs its store at start-up; until then, and
// in tests, an in-memory store serves.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  virtual ~SettingsStore() = default;
  // The stored value of key, or nothing.
  virtual std::optional<Value> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, const Value& value) = 0;
  virtual void remove(std::string_view key) = 0;
};

// Keeps values in memory only (tests, the simulator).
class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

// Typed access to the installed store. A value stored with another kind reads
// as absent for this kind.
class Settings {
 public:
  static int32_t GetInt(std::string_view key, int32_t absent = 0);
  static float GetFloat(std::string_view key, float absent = 0.0f);
  static std::string GetString(std::string_view key, std::string_view absent = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Installs the store used from now on; returns the previous one.
  static std::shared_ptr<SettingsStore> SetStore(std::shared_ptr<SettingsStore> store);
  static SettingsStore& Store();
};

}  // namespace engine
