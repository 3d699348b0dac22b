#pragma once
// A settings store whose file lives in memory until it is copied out (the
// browser's file system, kept in IndexedDB): it passes every call to the
// store inside and, after each write that is complete (a set() or remove()
// outside a batch, the end of the outermost batch), calls `sync` to copy the
// files out. Reads never sync. Main thread only, like every store.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Settings.h"

namespace platform {

class SyncedSettingsStore final : public engine::SettingsStore {
 public:
  SyncedSettingsStore(std::shared_ptr<engine::SettingsStore> inner, std::function<void()> sync)
      : inner_(std::move(inner)), sync_(std::move(sync)) {}

  std::optional<Value> get(std::string_view key) const override { return inner_->get(key); }
  void set(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;
  void beginBatch() override;
  void endBatch() override;

 private:
  void written();

  std::shared_ptr<engine::SettingsStore> inner_;
  std::function<void()> sync_;
  int batchDepth_ = 0;
};

}  // namespace platform
