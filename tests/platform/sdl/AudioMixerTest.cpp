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

namespace {

// The device closes once nothing has played for a while and opens again for
// the next clip, which still plays.
TEST(AudioMixerTest, TheDeviceClosesWhenQuietAndOpensForTheNextClip) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = platform::sdl::AudioMixer::Open();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(mixer, nullptr);
  constexpr double kQuiet = platform::sdl::AudioMixer::kQuietSeconds;
  mixer->closeWhenQuiet(0);
  mixer->closeWhenQuiet(kQuiet * 0.5);
  EXPECT_TRUE(mixer->deviceOpen()) << "not quiet long enough";
  mixer->closeWhenQuiet(kQuiet + 0.01);
  EXPECT_FALSE(mixer->deviceOpen());

  mixer->play("Ding", 1);
  EXPECT_TRUE(mixer->deviceOpen());
  const bool synthesised = !platform::audio::Synthesize("Ding").empty();
  EXPECT_EQ(mixer->playCount(), synthesised ? 1 : 0);
  if (!synthesised) return;
  // While the clip plays the device stays open, however long the loop looks.
  mixer->closeWhenQuiet(100);
  mixer->closeWhenQuiet(100 + kQuiet * 2);
  EXPECT_TRUE(mixer->deviceOpen());
}

}  // namespace
