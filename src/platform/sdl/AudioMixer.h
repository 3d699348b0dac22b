#pragma once
// Sound through SDL_mixer: the engine's clips by name, synthesised by
// platform::audio on first use and kept. Without a sound device the mixer
// opens SDL's "dummy" driver instead, so the game runs silent, not broken.
// The device is closed once nothing has played for kQuietSeconds (its thread
// would otherwise mix silence dozens of times a second) and opened again by
// the next clip.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace platform::sdl {

class AudioMixer : public engine::AudioBackend {
 public:
  // Null only when not even the dummy driver opens (`error` says why).
  static std::shared_ptr<AudioMixer> Open(std::string* error = nullptr);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  void play(const std::string& clip, float volume) override;
  // Called by the frame loop with the seconds since some fixed moment:
  // closes the device when no clip has played for kQuietSeconds.
  void closeWhenQuiet(double now);
  // When (on the same clock) closeWhenQuiet next has something to do: soon
  // while a clip plays, kQuietSeconds after the quiet began, never once the
  // device is closed. A loop that sleeps between frames wakes for it.
  double nextLook(double now) const;
  static constexpr double kPlayingLookSeconds = 0.25;
  bool deviceOpen() const { return open_; }
  static constexpr double kQuietSeconds = 3;

  const std::string& driver() const { return driver_; }
  bool silent() const { return driver_ == "dummy"; }
  int frequency() const { return frequency_; }
  // Clips that played, and clips the synthesiser did not know.
  int playCount() const { return plays_; }
  int unknownCount() const { return unknown_; }

 private:
  AudioMixer() = default;
  struct Clip {
    std::vector<uint8_t> data;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  Clip* load(const std::string& name);

  std::string driver_;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  std::map<std::string, Clip> clips_;
  int plays_ = 0;
  int unknown_ = 0;
  bool open_ = true;
  bool quietSince_ = false;  // no channel played at the last look
  double quietAt_ = 0;
};

}  // namespace platform::sdl
