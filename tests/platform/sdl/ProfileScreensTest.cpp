// Pictures of the profile for the documentation, drawn by the desktop
// renderer: the panel with a built-in avatar, with a picture of the player's
// own, the path field, and the name being edited, in English, Hindi and
// Gujarati. Not part of the ordinary run; to write them:
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*ProfileScreens*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "ScreenHost.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/PictureDecoder.h"
#include "progress/MediaSelector.h"
#include "progress/PlayerStatistics.h"
#include "progress/UserDP.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/MainMenuScene.h"
#include "support/ScratchFolder.h"

namespace {

// Each value beyond Avatar adds clicks to the same opened profile panel; Avatar is the panel as it
// first opens.
enum class Step { Avatar, Picture, PathField, EditName, Statistics };

struct Shot {
  const char* file;
  const char* language;
  Step step;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter; without it
// a Shot would be printed as raw bytes, pointers included.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.file; }

// A little landscape at dusk, drawn here: the player's "photo".
engine::Picture dusk(int w, int h) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // t runs from 0 in the top row to just under 1 in the bottom one, so red falls from 250
      // towards 100 and each channel stays within a byte for the casts below.
      const float t = float(y) / float(h);
      float r = 250 - 150 * t, g = 150 - 60 * t, b = 90 + 80 * t;
      // The sun's centre and size follow the picture's: at 480 by 360 it sits at about (298, 151),
      // with a squared radius of 230400 * 0.012 = 2765, so roughly 53 pixels.
      const float dx = float(x - w * 0.62f), dy = float(y - h * 0.42f);
      if (dx * dx + dy * dy < float(w * w) * 0.012f) r = 255, g = 226, b = 140;  // the sun
      // The ridge is a sine wave around 68% of the height: at 360 rows it runs between about rows
      // 220 and 270. It is tested after the sun, so the hill would win where both apply.
      const float hill = h * (0.68f + 0.07f * std::sin(float(x) * 0.03f));
      if (float(y) > hill) r = 40 + 20 * t, g = 70 + 30 * t, b = 55;
      // Pixels are appended row by row as four bytes, opaque, so the loops must keep y outside and
      // x inside to match width and height.
      p.rgba.insert(p.rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
    }
  return p;
}

class ProfileScreens : public ::testing::TestWithParam<Shot> {};

// The DISABLED_ prefix is what keeps the test out of an ordinary run; the flag in the command
// above turns it on.
TEST_P(ProfileScreens, DISABLED_Write) {
  const char* dir = std::getenv("LR_SCREENSHOT_DIR");
  // Checked before any shared state is replaced, so a run without the variable has nothing to put
  // back.
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  const Shot shot = GetParam();
  ScratchFolder scratch("lr-profile-shots");
  // From here on settings are written to a store in memory; the earlier store is kept and put back
  // at the end. This has to come before the first SetInt or UserPrefs assignment.
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  const std::string previousData = engine::Application::persistentDataPath();
  engine::Application::setPersistentDataPath((scratch.path() / "data").string());
  auto decoder = std::make_shared<platform::sdl::PictureDecoder>();
  engine::PictureCodec::Set(decoder);
  MediaSelector::Forget();
  engine::Log::SetEnabled(false);
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::Coins = 12500;
  UserPrefs::UserName = std::string("Rohan");
  UserPrefs::Sound = 1;
  UserPrefs::GamesPlayed = 48;
  UserPrefs::GamesWon = 27;
  UserPrefs::Language = std::string(shot.language);
  engine::Settings::SetInt("DP", 2);
  {
    // 48 deals at every table and mode, 27 of them won.
    StatsRules::Statistics stats;
    // The remainders 3 and 5 share no factor, so any 15 deals in a row cover all six pairs of
    // seats (4, 6, 8) and mode. Deal 7, for example, has 4 + 2 * 1 = 6 seats and Katte, as 7 % 5
    // is 2.
    for (int deal = 0; deal < 48; ++deal)
      stats = StatsRules::Recorded(stats, {.seats = 4 + 2 * (deal % 3),
                                           .mode = deal % 5 < 2 ? StatsRules::kHide : StatsRules::kKatte,
                                           .winnerTeam = deal % 7 < 4 ? 1 : 2,
                                           .mindikot = deal % 11 == 0,
                                           .tensTaken = 2 + deal % 4,
                                           .stake = 12'500 + 250 * deal});
    engine::Settings::SetString(PlayerStatistics::kKey, StatsRules::Encode(stats));
  }
  const std::string photo = (scratch.path() / "dusk.png").string();
  {
    const std::vector<uint8_t> png = decoder->encodePng(dusk(480, 360));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // well before the path is opened through the panel.
    std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), long(png.size()));
  }

  engine::Engine engine;
  std::string error;
  auto host = sdltest::PictureWindow(engine, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  RegisterMainMenuScene();
  // The scene is loaded only after the settings, the statistics and the photo are in place, so
  // what it reads while being built is already this shot's.
  engine::SceneManager::LoadScene("MainMenu");
  // Ten steps of a thirtieth of a second give the menu a third of a second to settle after loading
  // and after each click.
  const auto frames = [&] {
    for (int i = 0; i < 10; ++i) host->step(1.0 / 30);
  };
  frames();
  // Finds the button by its full path in the scene; a renamed object fails here with the path in
  // the message.
  const auto click = [&](const std::string& path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path;
    g->GetComponent<engine::Button>()->Click();
    frames();
  };
  click("Canvas/TopBar/Avatar");
  if (shot.step == Step::Picture || shot.step == Step::PathField) {
    click("Canvas/ProfileLayer/Panel/AvatarTiles/AddPicture");
    // Picture enters the real file and presses Open. PathField stops with the field filled in,
    // showing a made-up path instead of the scratch folder's.
    MediaSelector::instance->pathField->text =
        shot.step == Step::Picture ? photo : std::string("/home/rohan/Pictures/dusk.png");
    if (shot.step == Step::Picture) click("Canvas/ProfileLayer/PathLayer/PathBox/OpenButton");
  }
  if (shot.step == Step::EditName) {
    click("Canvas/ProfileLayer/Panel/Name/EditNameButton");
    // The text is set on the field directly, without key events, and the name is left unconfirmed
    // so the picture shows it being edited.
    UserProfileManager::instance->nameInput->GetComponent<engine::InputField>()->text = "Rohan Mehta";
    frames();
  }
  if (shot.step == Step::Statistics) click("Canvas/ProfileLayer/Panel/StatisticsButton");
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
  // The window goes first, while the codec, data path and settings it was drawn with are still in
  // place; only then are the shared values put back.
  host.reset();
  MediaSelector::Forget();
  engine::PictureCodec::Set(nullptr);
  engine::Application::setPersistentDataPath(previousData);
  engine::Settings::SetStore(previous);
}

INSTANTIATE_TEST_SUITE_P(Panels, ProfileScreens,
                         ::testing::Values(Shot{"profile.png", "English", Step::Avatar},
                                           Shot{"profile-own-picture.png", "English", Step::Picture},
                                           Shot{"profile-picture-path.png", "English", Step::PathField},
                                           Shot{"profile-edit-name.png", "English", Step::EditName},
                                           Shot{"profile-hindi.png", "Hindi", Step::Picture},
                                           Shot{"profile-gujarati.png", "Gujarati", Step::Avatar},
                                           Shot{"profile-edit-name-gujarati.png", "Gujarati",
                                                Step::EditName},
                                           Shot{"statistics.png", "English", Step::Statistics},
                                           Shot{"statistics-hindi.png", "Hindi", Step::Statistics},
                                           Shot{"statistics-gujarati.png", "Gujarati", Step::Statistics}));

}  // namespace
