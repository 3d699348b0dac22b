/*
 * Checks when a wrapper around a settings store runs its copy-out callback: after each single
 * write, or once at the end of the outermost batch. The callback notes how many writes the inner
 * store has and how many batches are open there, so each recorded pair shows both that a copy-out
 * happened and what it would have copied.
 */
#include "platform/core/SyncedSettingsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::SyncedSettingsStore;

// A store in memory that says, at each copy-out, which writes it holds and
// whether a batch is still open.
struct Recording : engine::SettingsStore {
  std::optional<Value> get(std::string_view key) const override { return memory.get(key); }
  void set(std::string_view key, const Value& value) override { memory.set(key, value); ++writes; }
  void remove(std::string_view key) override { memory.remove(key); ++writes; }
  void beginBatch() override { ++open; }
  void endBatch() override { --open; }
  engine::MemorySettingsStore memory;
  int writes = 0;
  int open = 0;
};

struct Fixture {
  std::shared_ptr<Recording> inner = std::make_shared<Recording>();
  // At each copy-out: the writes the inner store held and its open batches.
  std::vector<std::pair<int, int>> syncs;
  // Declared after inner, which it takes when it is built; the callback holds this object's
  // address, so a Fixture must stay where it was made.
  SyncedSettingsStore store{inner, [this] { syncs.emplace_back(inner->writes, inner->open); }};
};

TEST(SyncedSettingsStore, EachWriteIsCopiedOutAfterTheStoreHasIt) {
  Fixture f;
  f.store.set("Coins", 10000.0f);
  f.store.remove("Name");
  // A copy-out made before its write would have recorded 0 and 1 writes here.
  EXPECT_EQ(f.syncs, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
  ASSERT_TRUE(f.store.get("Coins"));
  EXPECT_EQ(std::get<float>(*f.store.get("Coins")), 10000.0f);
  EXPECT_EQ(f.syncs.size(), 2u) << "a read copies nothing out";
}

TEST(SyncedSettingsStore, ABatchIsCopiedOutOnceWhenItsOutermostLevelEnds) {
  Fixture f;
  f.store.beginBatch();
  f.store.set("Coins", 9500.0f);
  f.store.beginBatch();
  f.store.set("BoughtItems", std::string("[1]"));
  f.store.endBatch();
  EXPECT_TRUE(f.syncs.empty()) << "an inner batch's end leaves the purchase half-written";
  f.store.remove("Offer");
  f.store.endBatch();
  // Two sets and one removal, copied out once, with the inner store's batch already closed.
  EXPECT_EQ(f.syncs, (std::vector<std::pair<int, int>>{{3, 0}}));
  f.store.set("Coins", 9000.0f);
  EXPECT_EQ(f.syncs.back(), std::make_pair(4, 0)) << "writes after the batch sync one by one again";
}

}  // namespace
