/*
 * Runs tasks on one worker thread, or on the caller's own thread when no worker is started. A
 * single mutex guards the queue and both flags; it is free while a task runs, so callers can go on
 * queueing during long work. A finished task's action travels to the main thread through
 * MainThreadDispatcher.
 */
#include "engine/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Dispatcher.h"

namespace engine {
namespace {

struct Worker {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<BackgroundWork::Task> queue;
  std::thread thread;
  bool stopping = false;
  bool running = false;
};

Worker& worker() {
  static Worker w;
  return w;
}

void loop(Worker& w) {
  for (;;) {
    BackgroundWork::Task task;
    {
      std::unique_lock lock(w.mutex);
      w.wake.wait(lock, [&w] { return w.stopping || !w.queue.empty(); });
      if (w.stopping) return;
      task = std::move(w.queue.front());
      w.queue.pop_front();
    }
    BackgroundWork::Handover done;
    try {
      done = task();
    } catch (...) {
      // A task that throws hands nothing over; its caller's result stays missing.
      done = nullptr;
    }
    // Held across the check and the Enqueue, so that Stop cannot set its flag between them. The
    // dispatcher's wake handler therefore runs under this mutex and must not call back into
    // BackgroundWork.
    std::lock_guard lock(w.mutex);
    // Once stopping, the game no longer takes results.
    if (done && !w.stopping) MainThreadDispatcher::Enqueue(std::move(done));
  }
}

}  // namespace

void BackgroundWork::Start() {
  Worker& w = worker();
  std::lock_guard lock(w.mutex);
  if (w.running) return;
  w.stopping = false;
  w.running = true;
  w.thread = std::thread(loop, std::ref(w));
}

void BackgroundWork::Stop() {
  Worker& w = worker();
  std::thread thread;
  {
    std::lock_guard lock(w.mutex);
    if (!w.running) return;
    w.stopping = true;
    w.running = false;
    w.queue.clear();
    // Moved out so that the join happens without the mutex, which the worker needs in order to see
    // the flag and leave.
    thread = std::move(w.thread);
  }
  w.wake.notify_all();
  thread.join();
}

bool BackgroundWork::Threaded() {
  Worker& w = worker();
  std::lock_guard lock(w.mutex);
  return w.running;
}

void BackgroundWork::Run(Task task) {
  Worker& w = worker();
  {
    std::lock_guard lock(w.mutex);
    if (w.running) {
      w.queue.push_back(std::move(task));
      w.wake.notify_one();
      return;
    }
  }
  if (Handover done = task()) done();
}

}  // namespace engine
