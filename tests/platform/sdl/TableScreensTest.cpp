// Pictures of the table for the documentation, drawn by the desktop renderer:
// mid-deal at 4, 6 and 8 seats, the winner animation, the score board, the
// quit confirmation, the in-game menu, the rate-us prompt and its toast, and
// the main menu in each language with its popups. Not part of the ordinary
// run; to write them:
//   LR_SCREENSHOT_DIR=docs xvfb-run -a build/tests/test_platform
//     --gtest_also_run_disabled_tests --gtest_filter='*TableScreens*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/DesktopHost.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "shell/TableChoice.h"
#include "support/HumanPlay.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/TrickHelper.h"

namespace {

// MidDeal to QuitConfirmation: at the table; InGameMenu: the gear's panel;
// RateUs: the rate-us prompt; StoreToast: its Rate Us clicked on a machine
// without a browser.
// TrickMarked: a trick half played, its winning card marked; TrickTaken: a
// complete trick with the seat that takes it named; LastTrick: the last-trick
// view open; MindiBanner: the tens banner naming the team that took them;
// Won, Lost: the result of a won and of a lost deal; Hint: the hint asked at
// the player's turn at a table of expert players.
enum class Moment {
  // Main menu shots carry this value too, but they return before any moment is waited for.
  MidDeal,
  Winner,
  ScoreBoard,
  QuitConfirmation,
  InGameMenu,
  RateUs,
  StoreToast,
  TrickMarked,
  TrickTaken,
  LastTrick,
  MindiBanner,
  Won,
  Lost,
  Hint
};

// Every address fails to open.
class NoBrowser : public engine::ApplicationBackend {
 public:
  // The failure callback is queued on the dispatcher and not called from inside openURL, so the
  // caller has returned from its request before it hears of the failure.
  void openURL(const std::string&, std::function<void()> failed) override {
    engine::MainThreadDispatcher::Enqueue(std::move(failed));
  }
};

struct Shot {
  // For the table shots 2, 3 and 4 packs go with 4, 6 and 8 seats.
  int packs;  // 0: the main menu
  const char* file;
  Moment moment;
  const char* language = "English";  // "" : none chosen yet
  // Buttons clicked, in order, before the picture (main menu).
  std::vector<const char*> clicks = {};
  // The settings' large hand cards and four-colour faces.
  bool largeFourColour = false;
};

// Lets gtest name a failing shot by its file and not by the raw bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.file; }

class TableScreens : public ::testing::TestWithParam<Shot> {};

// Plays the human's first clickable card when it is to act.
void playHuman() { testsupport::PlayFirstClickableCard(); }

// Prepares the player and table settings, then takes one of two paths. A menu shot clicks its
// buttons, saves the picture and returns. A table shot plays a deal without drawing until its
// moment comes, switches to drawn frames, opens whatever the moment needs and saves the picture.
TEST_P(TableScreens, DISABLED_Write) {
  const char* dir = std::getenv("LR_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "LR_SCREENSHOT_DIR is not set";
  const Shot shot = GetParam();
  // The store is swapped before the first preference is written, so the sample player's values go
  // into memory and leave the previous store as it was.
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  engine::Log::SetEnabled(false);
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::Coins = 25000;
  UserPrefs::UserName = std::string("Rohan");
  UserPrefs::Sound = 1;
  UserPrefs::Language = std::string(shot.language);
  if (shot.largeFourColour) {
    UserPrefs::LargeCards = 1;
    UserPrefs::CardFace = 5;
  }
  // The table's settings are static members, so they can be set before the scene that uses them is
  // loaded.
  Dealer::deckCount = shot.packs;
  Dealer::hasJoker = false;
  Dealer::dealerPlyayerId = 0;
  BoardManager::gameMode = Enums::GameMode::Katte;
  BoardManager::betAmount = 1000;
  // This static outlives the test, which is why a table shot sets it back to Classic at the end.
  TableChoice::botLevel = shot.moment == Moment::Hint ? Enums::BotLevel::Expert : Enums::BotLevel::Classic;
  // The hinted turn stays open: no lone card plays itself.
  if (shot.moment == Moment::Hint) UserPrefs::ForcedCard = 0;
  // The seed depends on the packs alone: 2 packs give 13, 3 give 14 and 4 give 15. Shots with the
  // same pack count therefore start from the same random sequence; what differs later comes from
  // the settings and the moment waited for.
  engine::Random::seed(11 + uint64_t(shot.packs));

  engine::Engine engine;
  platform::sdl::HostOptions options;
  options.audio = false;
  options.window.width = 1280;
  options.window.height = 720;
  options.window.software = true;
  std::string error;
  auto host = platform::sdl::DesktopHost::Create(engine, options, &error);
  if (!host) GTEST_SKIP() << "no display: " << error;
  RegisterGameScene();
  RegisterMainMenuScene();
  if (shot.packs == 0) {
    // The main menu.
    engine::SceneManager::LoadScene("MainMenu");
    // Five drawn frames pass before the first button is looked up by its path.
    for (int i = 0; i < 5; ++i) host->step(1.0 / 30);
    for (const char* path : shot.clicks) {
      engine::GameObject* g = engine::GameObject::Find(path);
      ASSERT_NE(g, nullptr) << path;
      g->GetComponent<engine::Button>()->Click();
      // Twenty frames, about 0.67 seconds, follow each click, so a popup opened by one click can
      // hold the button for the next.
      for (int i = 0; i < 20; ++i) host->step(1.0 / 30);
    }
    ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
    // The window is closed while the engine and the sample player's store are still in place.
    host.reset();
    engine::Settings::SetStore(previous);
    return;
  }
  engine::SceneManager::LoadScene("Game");
  engine.stepHeadless(1.0 / 30);

  // Tells whether the table has reached the shot's moment. It is asked after every step, also
  // before the scene's singletons exist, hence the null checks. Moments without a branch of their
  // own use the last return.
  const std::function<bool()> ready = [&shot] {
    ScoreBoard* s = ScoreBoard::instance;
    if (shot.moment == Moment::ScoreBoard)
      return s && s->scoreBoardPopup && s->scoreBoardPopup->activeInHierarchy();
    if (shot.moment == Moment::Winner)
      return s && s->winnerAnimationPopup && s->winnerAnimationPopup->activeInHierarchy();
    BoardManager* b = BoardManager::instance;
    // Zero until the board exists and has its players.
    const size_t seats = b ? b->Players.size() : 0;
    // At least half of the seats have played and at least two have still to play. With 4 seats
    // that means exactly 2 cards, with 8 seats 4 to 6. Three finished tricks are asked for first.
    if (shot.moment == Moment::TrickMarked)
      return b && b->handsPlayed >= 3 && b->currentTrick.size() * 2 >= seats &&
             b->currentTrick.size() + 1 < seats;
    if (shot.moment == Moment::MindiBanner)
      return s && s->mindiTakenAnimation && s->mindiTakenAnimation->activeSelf();
    // A full currentTrick is not enough, as a card may still be on its way; each seat position
    // from 1 up must hold a landed card, and the loop stops at the first that does not.
    if (shot.moment == Moment::TrickTaken) {
      // The whole trick lies on the table: the caption comes with the next frame.
      bool landed = b && TrickHelper::instance && b->handsPlayed >= 3 && b->currentTrick.size() == seats;
      for (size_t k = 1; landed && k <= seats; ++k) landed = TrickHelper::instance->holdsLandedCard(int(k));
      return landed;
    }
    // These four need the human's turn to be open with at least four tricks played, so there is a
    // last trick to show and a hand to ask a hint for. Won and Lost use it just as a point to stop
    // at.
    if (shot.moment == Moment::LastTrick || shot.moment == Moment::Won || shot.moment == Moment::Lost ||
        shot.moment == Moment::Hint)
      return b && b->handsPlayed >= 4 && Player::instance && Player::instance->isMyTurn() &&
             !Player::instance->isPlayed;
    // Serves MidDeal, QuitConfirmation, InGameMenu, RateUs and StoreToast. The overlay is gone,
    // the human holds nine cards or fewer, and one or two cards are missing from the trick: 2 or 3
    // lie there with 4 seats, 6 or 7 with 8.
    return b && Player::instance && b->overlay && !b->overlay->activeSelf() &&
           Player::instance->handCards.size() <= 9 && seats > 0 && b->currentTrick.size() + 2 >= seats &&
           b->currentTrick.size() < seats;
  };
  bool reached = false;
  // At most 7200 steps, or 240 simulated seconds. They are headless, so the wait costs no drawing.
  for (int i = 0; i < 30 * 240 && !reached; ++i) {
    // The human plays before the step and the moment is checked after it. When a turn opens during
    // a step, the loop can thus end before a card is played, which the moments that need an open
    // turn rely on.
    playHuman();
    engine.stepHeadless(1.0 / 30);
    reached = ready();
  }
  ASSERT_TRUE(reached);
  // Let the last card land and the effects settle.
  const int settle = shot.moment == Moment::MidDeal                                            ? 24
                     : shot.moment == Moment::TrickTaken || shot.moment == Moment::MindiBanner ? 2
                                                                                               : 20;
  // From here the host steps and draws. The human no longer plays, so an open turn is left for the
  // hint.
  for (int i = 0; i < settle; ++i) host->step(1.0 / 30);
  if (shot.moment == Moment::LastTrick) {
    engine::GameObject::Find("Canvas/LastTrickButton")->GetComponent<engine::Button>()->Click();
    host->step(1.0 / 30);
  }
  if (shot.moment == Moment::Hint) {
    engine::GameObject::Find("Canvas/HintButton")->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 3; ++i) host->step(1.0 / 30);
  }
  if (shot.moment == Moment::Won || shot.moment == Moment::Lost) {
    ScoreBoard* s = ScoreBoard::instance;
    // The winner is set by hand and the board opened in the middle of the deal, so the result
    // shown does not depend on the cards: team 1 gives the won picture, team 2 the lost one.
    s->winnerTeam = shot.moment == Moment::Won ? 1 : 2;
    s->ShowScoreBoard();
    for (int i = 0; i < 20; ++i) host->step(1.0 / 30);
  }
  if (shot.moment == Moment::QuitConfirmation) {
    // The order matters: the quit button sits in the menu that the first button opens. Both clicks
    // come before the next frame.
    for (const char* path : {"Canvas/SettingsButton", "Canvas/MenuOverlay/MenuPanel/QuitButton"})
      if (engine::GameObject* g = engine::GameObject::Find(path)) g->GetComponent<engine::Button>()->Click();
    host->step(1.0 / 30);
  }
  if (shot.moment == Moment::InGameMenu) {
    engine::GameObject::Find("Canvas/SettingsButton")->GetComponent<engine::Button>()->Click();
    // Twelve frames, 0.4 seconds, for the panel to open.
    for (int i = 0; i < 12; ++i) host->step(1.0 / 30);
  }
  if (shot.moment == Moment::RateUs || shot.moment == Moment::StoreToast) {
    engine::GameObject* prompt = BoardManager::instance->rateUsPopup;
    // Shown directly through the board's pointer, without waiting for the game to bring up the
    // prompt itself.
    prompt->SetActive(true);
    host->step(1.0 / 30);
    if (shot.moment == Moment::StoreToast) {
      // Must be installed before the click, which asks for an address to be opened. The steps
      // after the click give the queued failure time to run and the toast time to appear.
      engine::Application::setBackend(std::make_shared<NoBrowser>());
      engine::GameObject::Find("Canvas/RateUsPopup/Panel/RateButton")
          ->GetComponent<engine::Button>()
          ->Click();
      for (int i = 0; i < 6; ++i) host->step(1.0 / 30);
    }
  }
  ASSERT_TRUE(host->screenshot(std::string(dir) + "/" + shot.file, &error)) << error;
  host.reset();
  // The backend is shared by the whole process, so NoBrowser must not stay for the next shot.
  engine::Application::setBackend(nullptr);
  engine::Settings::SetStore(previous);
  TableChoice::botLevel = Enums::BotLevel::Classic;
}

// The test runs once for each entry. Fields left out at the end take their defaults: English, no
// clicks, ordinary cards. To set a later field the earlier ones have to be written out, as in the
// large-card shot with its empty click list.
INSTANTIATE_TEST_SUITE_P(
    Seats, TableScreens,
    ::testing::Values(
        Shot{2, "table-4-seats.png", Moment::MidDeal}, Shot{3, "table-6-seats.png", Moment::MidDeal},
        Shot{4, "table-8-seats.png", Moment::MidDeal}, Shot{2, "score-board.png", Moment::ScoreBoard},
        Shot{0, "main-menu.png", Moment::MidDeal}, Shot{0, "main-menu-hindi.png", Moment::MidDeal, "Hindi"},
        Shot{0, "main-menu-gujarati.png", Moment::MidDeal, "Gujarati"},
        Shot{0, "language-chooser.png", Moment::MidDeal, ""},
        Shot{0, "pack-options.png", Moment::MidDeal, "English", {"Canvas/MenuContent/Pack3"}},
        Shot{0, "one-pack-options.png", Moment::MidDeal, "English", {"Canvas/MenuContent/Pack1"}},
        Shot{0, "one-pack-options-hindi.png", Moment::MidDeal, "Hindi", {"Canvas/MenuContent/Pack1"}},
        Shot{0, "one-pack-options-gujarati.png", Moment::MidDeal, "Gujarati", {"Canvas/MenuContent/Pack1"}},
        Shot{0, "pack-options-hindi.png", Moment::MidDeal, "Hindi", {"Canvas/MenuContent/Pack3"}},
        Shot{0, "pack-options-gujarati.png", Moment::MidDeal, "Gujarati", {"Canvas/MenuContent/Pack3"}},
        Shot{0,
             "private-table-gujarati.png",
             Moment::MidDeal,
             "Gujarati",
             {"Canvas/Actions/PrivateTableButton"}},
        Shot{4, "score-board-8-seats-hindi.png", Moment::ScoreBoard, "Hindi"},
        Shot{0, "private-table.png", Moment::MidDeal, "English", {"Canvas/Actions/PrivateTableButton"}},
        Shot{0, "how-to-play.png", Moment::MidDeal, "English", {"Canvas/Actions/HowToPlayButton"}},
        Shot{0, "how-to-play-hindi.png", Moment::MidDeal, "Hindi", {"Canvas/Actions/HowToPlayButton"}},
        Shot{0, "settings.png", Moment::MidDeal, "Gujarati", {"Canvas/TopBar/SettingsButton"}},
        Shot{0, "settings-panel.png", Moment::MidDeal, "English", {"Canvas/TopBar/SettingsButton"}},
        Shot{0, "settings-panel-hindi.png", Moment::MidDeal, "Hindi", {"Canvas/TopBar/SettingsButton"}},
        Shot{2, "table-large-four-colour.png", Moment::MidDeal, "English", {}, true},
        Shot{2, "winner.png", Moment::Winner}, Shot{3, "quit-confirmation.png", Moment::QuitConfirmation},
        Shot{2, "in-game-menu.png", Moment::InGameMenu}, Shot{2, "winner-hindi.png", Moment::Winner, "Hindi"},
        Shot{2, "winner-gujarati.png", Moment::Winner, "Gujarati"},
        Shot{2, "score-board-gujarati.png", Moment::ScoreBoard, "Gujarati"},
        Shot{3, "quit-confirmation-hindi.png", Moment::QuitConfirmation, "Hindi"},
        Shot{3, "quit-confirmation-gujarati.png", Moment::QuitConfirmation, "Gujarati"},
        Shot{2, "table-4-seats-gujarati.png", Moment::MidDeal, "Gujarati"},
        Shot{2, "in-game-menu-hindi.png", Moment::InGameMenu, "Hindi"},
        Shot{2, "in-game-menu-gujarati.png", Moment::InGameMenu, "Gujarati"},
        Shot{2, "rate-us.png", Moment::RateUs}, Shot{2, "rate-us-hindi.png", Moment::RateUs, "Hindi"},
        Shot{2, "rate-us-gujarati.png", Moment::RateUs, "Gujarati"},
        Shot{2, "store-toast.png", Moment::StoreToast},
        Shot{2, "store-toast-hindi.png", Moment::StoreToast, "Hindi"},
        Shot{2, "store-toast-gujarati.png", Moment::StoreToast, "Gujarati"},
        Shot{2, "trick-marked.png", Moment::TrickMarked},
        Shot{4, "trick-marked-8-seats.png", Moment::TrickMarked},
        Shot{4, "trick-taken-8-seats-hindi.png", Moment::TrickTaken, "Hindi"},
        Shot{2, "trick-taken-gujarati.png", Moment::TrickTaken, "Gujarati"},
        Shot{3, "last-trick.png", Moment::LastTrick},
        Shot{4, "last-trick-hindi.png", Moment::LastTrick, "Hindi"},
        Shot{4, "mindi-banner-8-seats-hindi.png", Moment::MindiBanner, "Hindi"},
        Shot{2, "won.png", Moment::Won}, Shot{2, "lost.png", Moment::Lost}, Shot{2, "hint.png", Moment::Hint},
        Shot{3, "hint-hindi.png", Moment::Hint, "Hindi"},
        Shot{4, "hint-gujarati.png", Moment::Hint, "Gujarati"},
        Shot{0, "private-table-hindi.png", Moment::MidDeal, "Hindi", {"Canvas/Actions/PrivateTableButton"}}),
    [](const ::testing::TestParamInfo<Shot>& info) {
      // "table-4-seats.png" -> "table_4_seats"
      std::string name = info.param.file;
      // gtest allows only letters, digits and underscores in these names, so the extension is cut
      // at the first dot and dashes are replaced. Names must also be unique within the suite, so
      // two entries cannot share a file name.
      name = name.substr(0, name.find('.'));
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
