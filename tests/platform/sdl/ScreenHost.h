#pragma once
// What the documentation's pictures are drawn with: a 1280 × 720 window with
// software drawing and no sound, and a fresh settings store holding a player
// who has started before ("Rohan", 25,000 coins, a chosen language).
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/sdl/DesktopHost.h"
#include "progress/UserPrefs.h"

namespace sdltest {

// Where the pictures go (LR_SCREENSHOT_DIR); null when none is asked for.
inline const char* PictureDir() { return std::getenv("LR_SCREENSHOT_DIR"); }

// Null (and `error` says why) when there is no display.
inline std::unique_ptr<platform::sdl::DesktopHost> PictureWindow(engine::Engine& engine, std::string* error) {
  platform::sdl::HostOptions options;
  options.audio = false;
  options.window.width = 1280;
  options.window.height = 720;
  options.window.software = true;
  return platform::sdl::DesktopHost::Create(engine, options, error);
}

// Installs the picture's store while it lives, then puts the previous one back.
class PicturePlayer {
 public:
  explicit PicturePlayer(const std::string& language)
      : previous_(engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>())) {
    engine::Log::SetEnabled(false);
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Coins = 25000;
    UserPrefs::UserName = std::string("Rohan");
    UserPrefs::Language = language;
  }
  ~PicturePlayer() { engine::Settings::SetStore(previous_); }
  PicturePlayer(const PicturePlayer&) = delete;
  PicturePlayer& operator=(const PicturePlayer&) = delete;

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

}  // namespace sdltest
