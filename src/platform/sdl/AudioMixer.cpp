/*
 * Turns clip names into sound on SDL_mixer channels. Open picks a real or the dummy driver and
 * records the format the device really got; play builds a clip on first use, converts it to that
 * format and starts it on a channel. The frame loop calls closeWhenQuiet, which closes the device
 * after a silence, and play opens it again. Clips outlive a closed device unless it comes back
 * with another format.
 */
#include "platform/sdl/AudioMixer.h"

#include <SDL2/SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "platform/audio/Synth.h"

namespace platform::sdl {
namespace {

constexpr int kRate = 44100;

// Whether any sound server or device could be there. Without one, trying the
// real drivers only fills the terminal with ALSA's complaints.
bool soundMayExist() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return true;  // the user chose; let SDL try it
  if (SDL_getenv("PULSE_SERVER")) return true;
  const auto exists = [](const std::string& path) { return access(path.c_str(), F_OK) == 0; };
  if (const char* run = SDL_getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = run;
    if (exists(dir + "/pulse/native") || exists(dir + "/pipewire-0")) return true;
  }
  if (exists("/dev/dsp")) return true;
  // The folder alone proves nothing; only a pcm entry stands for a device that carries samples.
  if (DIR* d = opendir("/dev/snd")) {
    bool any = false;
    while (dirent* e = readdir(d))
      if (std::strncmp(e->d_name, "pcm", 3) == 0) any = true;
    closedir(d);
    return any;
  }
  return false;
}

// SDL picks its driver when the audio subsystem starts, so a running one is quit first. The
// override priority lets the hint win over SDL_AUDIODRIVER in the environment.
void useDummyDriver() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

bool openDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Open(std::string* error) {
  const bool mayExist = soundMayExist();
  if (!mayExist) useDummyDriver();
  if (!openDevice()) {
    const std::string why = SDL_GetError();
    // No sound device: quit the subsystem and start it again on the dummy driver.
    useDummyDriver();
    if (!openDevice()) {
      if (error)
        *error = "no sound device (" + why + ") and the dummy audio driver failed too: " + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    engine::Log::Write("no sound device (" + why + "): running silent on the dummy audio driver");
  } else if (!mayExist) {
    engine::Log::Write("no sound device found: running silent on the dummy audio driver");
  }
  std::shared_ptr<AudioMixer> m(new AudioMixer());
  const char* driver = SDL_GetCurrentAudioDriver();
  m->driver_ = driver ? driver : "";
  int channels = 0;
  Mix_QuerySpec(&m->frequency_, &m->format_, &channels);
  m->channels_ = channels;
  Mix_AllocateChannels(16);
  return m;
}

// Playback stops before the chunks are freed, because a playing channel reads their memory.
// Mix_FreeChunk leaves the samples alone: they belong to clip.data.
AudioMixer::~AudioMixer() {
  if (open_) Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The first look without a playing channel only notes the time. Quiet first seen at 10.25 closes
// the device at the first look from 13.25 on.
void AudioMixer::closeWhenQuiet(double now) {
  if (!open_) return;
  if (Mix_Playing(-1) > 0) {
    quietSince_ = false;
    return;
  }
  if (!quietSince_) {
    quietSince_ = true;
    quietAt_ = now;
    return;
  }
  if (now - quietAt_ < kQuietSeconds) return;
  Mix_CloseAudio();
  open_ = false;
  quietSince_ = false;
}

double AudioMixer::nextLook(double now) const {
  if (!open_) return std::numeric_limits<double>::infinity();
  if (!quietSince_) return now + kPlayingLookSeconds;
  return quietAt_ + kQuietSeconds;
}

// The entry is made before synthesis, so a name that fails stays as a clip without a chunk and is
// not tried or logged again while the map keeps it.
AudioMixer::Clip* AudioMixer::load(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
  Clip& clip = clips_[name];
  const std::vector<int16_t> samples = platform::audio::Synthesize(name, frequency_ > 0 ? frequency_ : kRate);
  if (samples.empty()) {
    ++unknown_;
    engine::Log::Write("sound \"" + name + "\" has no samples; it plays as silence");
    return &clip;
  }
  SDL_AudioCVT cvt;
  const int rate = frequency_ > 0 ? frequency_ : kRate;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format_, uint8_t(channels_), frequency_) < 0) {
    engine::Log::Write("sound \"" + name + "\" cannot be converted: " + std::string(SDL_GetError()));
    return &clip;
  }
  cvt.len = int(samples.size() * sizeof(int16_t));
  // SDL converts in place, so the buffer needs room for the largest stage: 100 mono samples are
  // 200 bytes, and a len_mult of 2 makes that 400.
  clip.data.assign(size_t(cvt.len) * size_t(std::max(cvt.len_mult, 1)), 0);
  std::memcpy(clip.data.data(), samples.data(), size_t(cvt.len));
  cvt.buf = clip.data.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    clip.data.clear();
    return &clip;
  }
  // Cut to the final length before the chunk is made: the chunk keeps this pointer, and a later
  // resize could move the data.
  clip.data.resize(cvt.needed ? size_t(cvt.len_cvt) : size_t(cvt.len));
  clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), uint32_t(clip.data.size()));
  return &clip;
}

void AudioMixer::play(const std::string& name, float volume) {
  if (!open_) {
    if (!openDevice()) {
      engine::Log::Write("the sound device does not open again: " + std::string(SDL_GetError()));
      return;
    }
    open_ = true;
    int frequency = 0, channels = 0;
    uint16_t format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != frequency_ || format != format_ || channels != channels_) {
      // Another format this time: the clips are converted again.
      for (auto& [clipName, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
      clips_.clear();
      frequency_ = frequency;
      format_ = format;
      channels_ = channels;
    }
    Mix_AllocateChannels(16);
  }
  quietSince_ = false;
  Clip* clip = load(name);
  if (!clip->chunk) return;
  // With all 16 channels busy, the clip that started longest ago is cut off for the new one.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The clamp keeps out negative values, which
  // Mix_Volume takes as a query.
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, clip->chunk, 0) >= 0) ++plays_;
}

}  // namespace platform::sdl
