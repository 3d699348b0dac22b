#pragma once
// Sound playback as the game asks for it: a clip by name. The host installs a
// backend (the desktop mixer); without one, playing does nothing. Requests can
// also be recorded by clip name (off unless switched on), so that tests can see
// what would have sounded; long headless runs leave it off.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const std::string& clip, float volume) = 0;
};

class Audio {
 public:
  static void PlayClip(const std::string& clip, float volume = 1.0f);
  static void SetBackend(std::shared_ptr<AudioBackend> backend);
  // Records the clips requested from now on (tests); off by default.
  static void RecordHistory(bool on);
  // The clips requested while recording, since the last ClearHistory.
  static const std::vector<std::string>& history();
  static void ClearHistory();
};

}  // namespace engine
