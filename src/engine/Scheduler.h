#pragma once
// The sequence scheduler: queues of suspended sequences by what they wait for.
// Queues hold (slot, generation) pairs; a slot is released when its coroutine
// frame is destroyed, so a stale entry is skipped instead of resuming freed
// memory.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Scheduler {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  void waitFrame(Sequence::Handle h);
  void waitEndOfFrame(Sequence::Handle h, FrameProgress* progress = nullptr);
  void waitGame(Sequence::Handle h, double wakeTime);
  void waitReal(Sequence::Handle h, double wakeTime);
  void waitCondition(Sequence::Handle h, const std::function<bool()>* condition);
  void releaseSlot(uint32_t slot);

  // Phase 5: frame waits, then game timers, real timers and conditions.
  void runWaits(double gameNow, double realNow);
  // Phase 7.
  void runEndOfFrame();
  // Start of a frame: waits registered before it become eligible in it.
  void endFrame();

  bool hasFrameWork() const;
  // True when a sequence waits on a condition that already holds.
  bool anyConditionReady() const;
  double nextGameWake() const;
  double nextRealWake() const;
  size_t waiting() const;
  // Sequences resumed so far (a frame that resumed none changed nothing of theirs).
  uint64_t resumed() const { return resumed_; }

  // Runs `h` (a frame of the root `root`) and finishes the root afterwards if it
  // ended or was stopped meanwhile.
  static void resumeTracked(std::coroutine_handle<> h, Sequence::promise_type* root);

 private:
  struct Entry {
    uint32_t slot;
    uint32_t gen;
    // End of frame only: the step to take there before resuming, if any.
    FrameProgress* progress = nullptr;
  };
  struct Timer {
    double when;
    uint64_t order;
    Entry e;
  };
  struct Cond {
    Entry e;
    const std::function<bool()>* condition;
  };
  struct Slot {
    Sequence::Handle h;
    uint32_t gen = 1;
  };

  Entry enter(Sequence::Handle h);
  bool live(Entry e) const { return e.slot < slots_.size() && slots_[e.slot].gen == e.gen; }
  void resumeEntry(Entry e);
  static void pushTimer(std::vector<Timer>& heap, Timer t);
  static Timer popTimer(std::vector<Timer>& heap);

  std::vector<Slot> slots_{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> frame_, frameNext_;
  std::vector<Entry> endOfFrame_, endOfFrameRunning_;
  bool inEndOfFrame_ = false;
  std::vector<Timer> gameTimers_, realTimers_, pendingGame_, pendingReal_;
  std::vector<Cond> conds_, condsNext_;
  uint64_t order_ = 0;
  uint64_t resumed_ = 0;
  std::vector<Entry> scratch_;
};

}  // namespace engine
