#pragma once
// A queue of actions that any thread may fill; the frame loop runs them on the
// main thread once per frame, in the order they were queued.
#include <functional>

namespace engine {

class MainThreadDispatcher {
 public:
  static void Enqueue(std::function<void()> action);
  // Runs what is queued now (actions queued meanwhile wait for the next call).
  // Returns whether it ran any.
  static bool RunPending();
  static bool HasPending();
  // Called (on the queuing thread) after each Enqueue, so a host that sleeps
  // between frames can wake up; it must be thread-safe.
  static void SetWakeHandler(std::function<void()> handler);
};

}  // namespace engine
