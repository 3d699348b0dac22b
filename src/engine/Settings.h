#pragma once
// Stored settings: a persistent key/value store of 32-bit integers, 32-bit
// floats and strings. A key that was never written reads 0, 0.0f or "";
// reading never writes. Every write is durable when the call returns (the
// store decides how); a batch makes several writes durable together. The app
// installs its store at start-up; until then, and in tests, an in-memory store
// serves.
//
// A write the store could not make durable is reported to the write-failure
// handler (and counted): the value still holds for the session, but the
// player or the caller must be told that it was not kept.
#include <cstdint>
#include <functional>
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
  // A write that must survive the process being killed at once but may wait
  // for the next synced write to survive a power cut (what it records is
  // cheap to lose: the last moves of a deal in progress). On disk it keeps
  // its order with every other write. Inside a batch it is the batch's.
  virtual void setUnsynced(std::string_view key, const Value& value) { set(key, value); }
  // The writes between beginBatch() and the matching endBatch() become
  // durable together, all or none, at endBatch(). Batches nest: only the
  // outermost one commits. A store that keeps nothing on disk needs neither.
  virtual void beginBatch() {}
  virtual void endBatch() {}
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
  // SettingsStore::setUnsynced: kept through a kill, not yet through a power cut.
  static void SetStringUnsynced(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Installs the store used from now on; returns the previous one.
  static std::shared_ptr<SettingsStore> SetStore(std::shared_ptr<SettingsStore> store);
  static SettingsStore& Store();

  // Groups the writes made while it lives into one durable step on the store
  // that was installed when it was made:
  //
  //   {
  //     engine::Settings::Batch batch;
  //     UserPrefs::Coins = UserPrefs::Coins - price;
  //     engine::Settings::SetString("CardBack", bought);
  //   }  // both are on disk, or neither is
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    std::shared_ptr<SettingsStore> store_;
  };

  // Stores call this when a write (or a batch) could not be made durable;
  // `message` names the store and says what to do. The handler runs on the
  // calling (main) thread; without one the failure is only counted and logged.
  static void ReportWriteFailure(std::string_view message);
  // Installs the handler; returns the previous one.
  static std::function<void(std::string_view)> SetWriteFailureHandler(
      std::function<void(std::string_view)> handler);
  // Failures reported since the process started.
  static int64_t WriteFailures();
};

}  // namespace engine
