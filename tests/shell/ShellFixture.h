#pragma once
// An engine with an empty settings store and the shell's class-level state
// reset, for the shell's component tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "shell/SoundManager.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    SoundManager::soundStatus = true;
    engine::Audio::RecordHistory(true);
    engine::Audio::ClearHistory();
  }
  void TearDown() override {
    engine::Audio::RecordHistory(false);
    engine::Audio::ClearHistory();
    engine::Settings::SetStore(previousStore_);
  }

  // Runs one frame of `seconds` (first-frame steps, waits that are due).
  void step(double seconds = 0.02) { engine_.frame(seconds); }

  engine::Engine engine_;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
};
