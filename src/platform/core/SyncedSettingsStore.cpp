/*
 * Forwards each change to the inner store, then syncs unless a batch is open.
 */
#include "platform/core/SyncedSettingsStore.h"

namespace platform {

void SyncedSettingsStore::set(std::string_view key, const Value& value) {
  inner_->set(key, value);
  written();
}

void SyncedSettingsStore::remove(std::string_view key) {
  inner_->remove(key);
  written();
}

void SyncedSettingsStore::beginBatch() {
  ++batchDepth_;
  inner_->beginBatch();
}

void SyncedSettingsStore::endBatch() {
  inner_->endBatch();
  // Unmatched calls stop at zero; a negative depth would keep later set() calls from syncing.
  if (batchDepth_ > 0) --batchDepth_;
  written();
}

void SyncedSettingsStore::written() {
  if (batchDepth_ == 0 && sync_) sync_();
}

}  // namespace platform
