#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Audio.h"
#include "platform/audio/Synth.h"
#include "platform/sdl/AudioMixer.h"

namespace {

TEST(AudioMixerTest, WithoutASoundDeviceItRunsSilentOnTheDummyDriver) {
  // A driver that cannot open stands for a machine without sound.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  auto mixer = platform::sdl::AudioMixer::Open(&error);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(mixer, nullptr) << error;
  EXPECT_EQ(mixer->driver(), "dummy");
  EXPECT_TRUE(mixer->silent());
  EXPECT_GT(mixer->frequency(), 0);

  // Clips play through the engine without a device, and unknown ones are no fault.
  engine::Audio::SetBackend(mixer);
  engine::Audio::PlayClip("Ding", 0.5f);
  engine::Audio::PlayClip("Ding", 2.0f);  // loudness is clamped
  engine::Audio::PlayClip("NoSuchClip");
  engine::Audio::SetBackend(nullptr);
  const bool synthesised = !platform::audio::Synthesize("Ding").empty();
  EXPECT_EQ(mixer->playCount(), synthesised ? 2 : 0);
  EXPECT_EQ(mixer->unknownCount(), synthesised ? 1 : 2);
}

}  // namespace
