/*
 * Passes each line to stderr, when printing is on, and then to the listeners in the order they
 * were added. Every Log call reaches the shared record through state(), where debug builds check
 * the calling thread.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
};

// Set while static objects are made, on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();

LogState& state() {
#ifndef NDEBUG
  if (std::this_thread::get_id() != kMainThread) {
    std::fputs(
        "engine::Log used from a thread other than the main thread: hand the line to the main thread "
        "through the dispatcher\n",
        stderr);
    std::abort();
  }
#endif
  static LogState s;
  return s;
}

}  // namespace

void Log::Write(std::string_view line) {
  auto& s = state();
  if (s.enabled) {
    // A string_view need not end in a null character, so the length is passed.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  for (auto& [id, fn] : s.listeners) fn(line);
}

void Log::SetEnabled(bool enabled) { state().enabled = enabled; }
bool Log::Enabled() { return state().enabled; }
bool Log::HasReceivers() { return state().enabled || !state().listeners.empty(); }

int Log::AddListener(Listener listener) {
  auto& s = state();
  // Ids count up and removal frees none: after 1 and 2, removing 1 still makes the next 3.
  const int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  auto& l = state().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

LogCapture::LogCapture() {
  // The line is copied because the view may not outlive the call; the captured pointer is why the
  // destructor must unregister.
  id_ = Log::AddListener([this](std::string_view line) { lines_.emplace_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::contains(std::string_view line) const {
  // Matches a whole line, not a part of one.
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
