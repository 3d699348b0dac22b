#pragma once
// The debug log. Every line is always produced and handed to the listeners
// (tests, the deal trace, the verbose log file); printing to the console can be
// switched off for the whole app, as the game does at start-up.
//
// The log belongs to the main thread (the one that runs the program's start):
// it takes no lock. Work on another thread hands its line to the main thread
// through the dispatcher. Debug builds stop the program, with a message saying
// so, when the log is used from another thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  using Listener = std::function<void(std::string_view line)>;

  // Writes one line.
  static void Write(std::string_view line);
  // Console printing on or off (listeners always receive the line).
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // True when anyone receives lines: callers on hot paths may skip building
  // a line nobody reads.
  static bool HasReceivers();
  // Adds a listener; returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

// Collects every line written while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  void clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace engine
