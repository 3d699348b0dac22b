#pragma once
// Sound playback as the game asks for it: a clip by name. The host installs a
// backend (the desktop mixer); without one, playing does nothing. Every request
// is counted, so headless runs and tests can see what would have sounded.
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
  // The clips requested since the last ClearHistory (tests).
  static const std::vector<std::string>& history();
  static void ClearHistory();
};

}  // namespace engine
