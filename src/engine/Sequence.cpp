/*
 * Moves control between a sequence, the one awaiting it and the scheduler. An awaited sequence
 * runs inside its parent's co_await; if it suspends, the parent becomes its continuation and is
 * resumed by the final awaiter. The wait types hand their handle to the scheduler with what ends
 * the wait.
 */
#include "engine/Sequence.h"

#include <exception>
#include <string>

#include "engine/BlockPool.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

void* Sequence::promise_type::operator new(std::size_t size) { return BlockPool::take(size); }
void Sequence::promise_type::operator delete(void* p, std::size_t size) noexcept { BlockPool::give(p, size); }

// Giving the slot back makes queued entries stale; skipped when no engine is left to hold one.
Sequence::promise_type::~promise_type() {
  if (waitSlot != 0 && Engine::exists()) Engine::current().scheduler().releaseSlot(waitSlot);
}

void Sequence::promise_type::unhandled_exception() noexcept {
  if (rootId == 0) {
    // Awaited: the awaiting sequence receives it at its co_await.
    error = std::current_exception();
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Write(std::string("sequence ended by an exception: ") + e.what());
  } catch (...) {
    Log::Write("sequence ended by an unknown exception");
  }
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.rootId != 0) {
    // A started sequence: whoever resumed it finishes it once control is back.
    p.finished = true;
    return std::noop_coroutine();
  }
  // During an inline start the parent is still inside its own await_suspend, so control returns
  // there instead of resuming it here.
  if (p.continuation && !p.inlineStart) return p.continuation;
  return std::noop_coroutine();
}

bool Sequence::await_suspend(Handle parent) noexcept {
  auto& cp = h_.promise();
  auto& pp = parent.promise();
  // The child takes over the parent's root, so that a later resume of the child is tracked under
  // that root.
  cp.owner = pp.owner;
  cp.rootPromise = pp.rootPromise;
  cp.inlineStart = true;
  h_.resume();
  cp.inlineStart = false;
  if (h_.done()) return false;
  cp.continuation = parent;
  return true;
}

namespace {
Scheduler& sched() { return Engine::current().scheduler(); }
}  // namespace

void WaitForSeconds::await_suspend(Sequence::Handle h) {
  sched().waitGame(h, Engine::current().gameTime() + double(seconds));
}
void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) {
  sched().waitReal(h, Engine::current().realTime() + double(seconds));
}
void WaitForFrame::await_suspend(Sequence::Handle h) { sched().waitFrame(h); }
void WaitForEndOfFrame::await_suspend(Sequence::Handle h) { sched().waitEndOfFrame(h); }
void WaitForEndOfFrameUntil::await_suspend(Sequence::Handle h) { sched().waitEndOfFrame(h, progress); }
// Passes the address of its own member, so the awaiter must stay in place until the wait ends.
void WaitUntil::await_suspend(Sequence::Handle h) { sched().waitCondition(h, &condition); }

}  // namespace engine
