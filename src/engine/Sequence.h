#pragma once
// Sequences: routines that run across frames, written as C++20 coroutines.
//
//   Sequence Blink(GameObject* g) {
//     g->SetActive(true);
//     co_await WaitForSeconds(1.25f);
//     g->SetActive(false);
//   }
//   component->StartSequence(Blink(bubble));   // runs at once up to its first wait
//   co_await Blink(bubble);                     // inside another sequence: waits for its end
//
// A sequence is lazy until it is started or awaited. A started sequence is
// owned by the component that started it and ends with it: destroying the
// component, deactivating its object or StopSequence destroys the coroutine
// frame (and every sequence it is awaiting). An awaited sequence belongs to the
// sequence that awaits it.
//
// Every wait resumes in a later frame, never in the one that started it
// (a wait of 0 s included). Awaiting a sequence that finishes without waiting
// continues at once.
//
// Exceptions: an exception that leaves an awaited sequence is thrown again at
// the `co_await` of the sequence awaiting it, which may catch it; uncaught, it
// goes on up the chain of awaits. One that leaves a started sequence is
// written to the debug log and ends that sequence (with every sequence it is
// awaiting) only: its owner and the owner's other sequences go on.
//
// Captures: a coroutine lambda with captures reads a dead lambda object once it
// suspends. Pass values as coroutine parameters instead.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Scheduler;

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Component* owner = nullptr;            // the component the sequence belongs to
    promise_type* rootPromise = nullptr;   // the started sequence this frame runs under
    std::coroutine_handle<> continuation;  // the sequence awaiting this one
    uint32_t waitSlot = 0;                 // scheduler slot, once it has waited
    uint64_t rootId = 0;                   // non-zero for a started (root) sequence
    bool inlineStart = false;              // being run inside the awaiting sequence's await
    bool finished = false;                 // root: reached its end
    bool cancelPending = false;            // root: stopped while running
    std::exception_ptr error;              // awaited: the exception that ended it

    Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    ~promise_type();
    // Frames live in the engine's block pool: sequences start by the thousand.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool valid() const { return bool(h_); }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting: the awaited sequence starts at once inside the awaiting one;
  // an exception that ended it is thrown again here.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  bool await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Identifies a started sequence; stays safe to use after it ended.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// ---- waits -------------------------------------------------------------------

// When awaited, resumes the sequence once `seconds` of game time (scaled by the
// time scale) have passed, in a later frame.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// When awaited, resumes the sequence once `seconds` of real time have passed,
// whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};
using WaitRealtime = WaitForSecondsRealtime;

// When awaited, resumes the sequence in the next frame, after the per-frame steps.
struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// When awaited, resumes the sequence at the end of the current frame, after
// drawing (or of the next frame when awaited during that phase).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// A step taken at the end of every frame for a sequence that waits on it
// (WaitForEndOfFrameUntil); it lives in that sequence's own frame.
class FrameProgress {
 public:
  // Called at the end of each frame, where the waiting sequence would have been
  // resumed; true once the sequence is to go on.
  virtual bool step() = 0;

 protected:
  ~FrameProgress() = default;
};

// When awaited, resumes the sequence at the end of the first frame (from the
// current one on, as WaitForEndOfFrame) in which `progress->step()` returns
// true: the same as awaiting WaitForEndOfFrame in a loop until the step says
// so, with the step run in the scheduler instead of the sequence.
struct WaitForEndOfFrameUntil {
  FrameProgress* progress;
  explicit WaitForEndOfFrameUntil(FrameProgress* p) : progress(p) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// When awaited, resumes the sequence in the first later frame in which
// `condition` returns true; the condition is checked once a frame.
//
// g++ 12 destroys the callable passed to a temporary awaiter inside a
// co_await expression twice, so the callable must be trivially destructible:
// capture pointers and plain values only (`[this]`, `[flag]`).
struct WaitUntil {
  std::function<bool()> condition;
  template <class F>
  explicit WaitUntil(F f) : condition(std::move(f)) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "WaitUntil: capture only pointers and plain values (g++ 12 destroys the callable of a "
                  "co_await expression twice)");
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}

 protected:
  WaitUntil() = default;
};

// When awaited, resumes the sequence in the first later frame in which the
// sequence `handle` started by `owner` is no longer running (it ended, was
// stopped, or its owner is gone).
struct WaitForSequence : WaitUntil {
  WaitForSequence(Component* owner, SequenceHandle handle);
};

// When awaited, resumes the sequence in the first later frame in which
// `condition` returns false (same capture rule as WaitUntil).
struct WaitWhile : WaitUntil {
  template <class F>
  explicit WaitWhile(F f) : WaitUntil([f] { return !f(); }) {}
};

}  // namespace engine
