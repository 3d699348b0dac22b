#pragma once
// A settings store that says each durable step of the store it wraps, one
// flushed line before the step and one after it, for a process that is
// killed at random moments and a parent that checks what survived:
//
//   commit N <key> <word> [<key> <word> ...]   the step about to be made:
//                                              one write, or a whole batch
//   ack N                                      the store has made it durable
//   unkept N                                   the store reported it failed
//
// A word is a value as StoreWord writes it. Reads go to the wrapped store.
// Main thread only, like the stored settings.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Settings.h"

// "i<integer>", "f<float, 9 significant digits>", "s<text>" (bytes outside
// '!' to '~', and '%', as %XX) or "-" for no value.
std::string StoreWord(const std::optional<engine::SettingsStore::Value>& value);
// A key or a text with the same escapes.
std::string StoreEscaped(std::string_view text);

class JournalStore final : public engine::SettingsStore {
 public:
  JournalStore(std::shared_ptr<engine::SettingsStore> inner, std::FILE* out);

  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;
  void beginBatch() override;
  void endBatch() override;

  // Steps acknowledged so far.
  int64_t acknowledged() const { return acknowledged_; }

 private:
  // Says the step, runs it on the wrapped store and says how it ended.
  template <class Step>
  void durable(const std::map<std::string, std::string, std::less<>>& writes, Step step);

  std::shared_ptr<engine::SettingsStore> inner_;
  std::FILE* out_;
  int depth_ = 0;
  int64_t steps_ = 0;
  int64_t acknowledged_ = 0;
  // The open batch's writes: the last word of each key.
  std::map<std::string, std::string, std::less<>> batch_;
};
