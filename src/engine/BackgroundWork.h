#pragma once
// Work kept off the main thread: a task runs on one worker thread and returns
// the action that hands its result over; that action runs on the main thread
// through the dispatcher. Without a started worker (headless runs, tests) a
// task and its action run at once, inside Run, so nothing waits in real time
// and the order of events stays that of the calls.
#include <functional>

namespace engine {

class BackgroundWork {
 public:
  // What a task gives back: run on the main thread (may be empty).
  using Handover = std::function<void()>;
  using Task = std::function<Handover()>;

  // Starts the worker thread (the window does); a second call does nothing.
  static void Start();
  // Lets the task under way finish, drops the tasks still queued and their
  // actions, and ends the thread. Run works at once afterwards.
  static void Stop();
  static bool Threaded();
  // Queues `task` for the worker, whose action then goes to the dispatcher;
  // with no worker, runs the task and then its action before returning.
  static void Run(Task task);
};

// Starts the worker for its lifetime.
class BackgroundWorkScope {
 public:
  BackgroundWorkScope() { BackgroundWork::Start(); }
  ~BackgroundWorkScope() { BackgroundWork::Stop(); }
  BackgroundWorkScope(const BackgroundWorkScope&) = delete;
  BackgroundWorkScope& operator=(const BackgroundWorkScope&) = delete;
};

}  // namespace engine
