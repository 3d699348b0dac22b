/*
 * Parks suspended coroutines by what they wait for and resumes them when it comes. New waits go
 * into lists for later; endFrame moves frame waits, timers and conditions into the ones runWaits
 * reads, while runEndOfFrame swaps its own pair. Queued waits carry the slot and generation from
 * enter, and resumes go through resumeTracked, whose stack of running roots tells when a finished
 * or stopped root may be destroyed.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {
namespace {

// Slack for rounding: a wake time of 0.1 + 0.2 lies a hair above 0.3 and still fires at 0.3.
constexpr double kEpsilon = 1e-9;

std::vector<Sequence::promise_type*>& executing() {
  static std::vector<Sequence::promise_type*> v;
  return v;
}

// Reversed because the standard heap keeps its largest element in front: the earliest timer comes
// out first, and of two due at 2.0 the one with the lower order.
struct TimerLater {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.when != b.when ? a.when > b.when : a.order > b.order;
  }
};

}  // namespace

bool sequenceIsExecuting(const Sequence::promise_type* root) {
  auto& ex = executing();
  return std::find(ex.begin(), ex.end(), root) != ex.end();
}

void finishRoot(Sequence::promise_type* root) {
  auto h = Sequence::Handle::from_promise(*root);
  if (root->owner) root->owner->removeRoot(h);
  h.destroy();
}

void Scheduler::resumeTracked(std::coroutine_handle<> h, Sequence::promise_type* root) {
  auto& ex = executing();
  ex.push_back(root);
  h.resume();
  ex.pop_back();
  // One root can be on the stack twice when runs nest; only the outermost run may destroy it, as
  // an inner one would free a frame still in use.
  if (root && (root->finished || root->cancelPending) && !sequenceIsExecuting(root)) finishRoot(root);
}

Scheduler::Entry Scheduler::enter(Sequence::Handle h) {
  auto& p = h.promise();
  if (p.waitSlot == 0) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    } else {
      slot = uint32_t(slots_.size());
      slots_.push_back({});
    }
    slots_[slot].h = h;
    p.waitSlot = slot;
  }
  return {p.waitSlot, slots_[p.waitSlot].gen};
}

void Scheduler::releaseSlot(uint32_t slot) {
  if (slot == 0 || slot >= slots_.size()) return;
  // Entries still queued with the old generation, say 1 against 2 now, fail live() even after the
  // slot is reused.
  slots_[slot].gen++;
  slots_[slot].h = {};
  freeSlots_.push_back(slot);
}

void Scheduler::resumeEntry(Entry e) {
  if (!live(e)) return;
  ++resumed_;
  auto h = slots_[e.slot].h;
  resumeTracked(h, h.promise().rootPromise);
}

void Scheduler::pushTimer(std::vector<Timer>& heap, Timer t) {
  heap.push_back(t);
  std::push_heap(heap.begin(), heap.end(), TimerLater{});
}

Scheduler::Timer Scheduler::popTimer(std::vector<Timer>& heap) {
  std::pop_heap(heap.begin(), heap.end(), TimerLater{});
  Timer t = heap.back();
  heap.pop_back();
  return t;
}

void Scheduler::waitFrame(Sequence::Handle h) { frameNext_.push_back(enter(h)); }
void Scheduler::waitEndOfFrame(Sequence::Handle h, FrameProgress* progress) {
  Entry e = enter(h);
  e.progress = progress;
  endOfFrame_.push_back(e);
}
void Scheduler::waitGame(Sequence::Handle h, double wakeTime) {
  pendingGame_.push_back({wakeTime, order_++, enter(h)});
}
void Scheduler::waitReal(Sequence::Handle h, double wakeTime) {
  pendingReal_.push_back({wakeTime, order_++, enter(h)});
}
void Scheduler::waitCondition(Sequence::Handle h, const std::function<bool()>* condition) {
  condsNext_.push_back({enter(h), condition});
}

void Scheduler::runWaits(double gameNow, double realNow) {
  scratch_.swap(frame_);
  for (Entry e : scratch_) resumeEntry(e);
  scratch_.clear();

  // Waits begun by a resumed sequence go to the pending lists, so a wait of 0 s cannot keep this
  // loop going.
  while (!gameTimers_.empty() && gameTimers_.front().when <= gameNow + kEpsilon)
    resumeEntry(popTimer(gameTimers_).e);
  while (!realTimers_.empty() && realTimers_.front().when <= realNow + kEpsilon)
    resumeEntry(popTimer(realTimers_).e);

  size_t keep = 0;
  for (size_t i = 0; i < conds_.size(); ++i) {
    Cond c = conds_[i];
    // Tested before the condition is called, because a WaitUntil condition lives in the waiting
    // sequence's frame.
    if (!live(c.e)) continue;
    if ((*c.condition)()) {
      resumeEntry(c.e);
    } else {
      conds_[keep++] = c;
    }
  }
  conds_.resize(keep);
}

void Scheduler::runEndOfFrame() {
  // The two lists trade places, so that neither gives its memory back: this
  // runs every frame.
  std::vector<Entry>& now = endOfFrameRunning_;
  now.swap(endOfFrame_);
  for (Entry e : now) {
    // A step that is not done waits on at the place in the next frame's list
    // where the sequence, resumed and waiting again, would have put itself.
    if (e.progress && live(e) && !e.progress->step()) {
      endOfFrame_.push_back(e);
      continue;
    }
    resumeEntry(e);
  }
  now.clear();
}

void Scheduler::endFrame() {
  // runWaits must have emptied frame_ by now, as whatever is left in it is dropped here.
  frame_.swap(frameNext_);
  frameNext_.clear();
  for (auto& t : pendingGame_) pushTimer(gameTimers_, t);
  pendingGame_.clear();
  for (auto& t : pendingReal_) pushTimer(realTimers_, t);
  pendingReal_.clear();
  conds_.insert(conds_.end(), condsNext_.begin(), condsNext_.end());
  condsNext_.clear();
}

bool Scheduler::hasFrameWork() const {
  return !frame_.empty() || !frameNext_.empty() || !endOfFrame_.empty();
}

bool Scheduler::anyConditionReady() const {
  for (const auto* list : {&conds_, &condsNext_})
    for (const Cond& c : *list)
      if (live(c.e) && (*c.condition)()) return true;
  return false;
}

double Scheduler::nextGameWake() const {
  double w = gameTimers_.empty() ? kNever : gameTimers_.front().when;
  // Timers not yet on the heap count too: a front of 5.0 and a pending 3.5 give 3.5.
  for (auto& t : pendingGame_) w = std::min(w, t.when);
  return w;
}

double Scheduler::nextRealWake() const {
  double w = realTimers_.empty() ? kNever : realTimers_.front().when;
  for (auto& t : pendingReal_) w = std::min(w, t.when);
  return w;
}

// Slots in use, without the reserved slot 0: 5 slots with 1 free give 3.
size_t Scheduler::waiting() const { return slots_.size() - 1 - freeSlots_.size(); }

}  // namespace engine
