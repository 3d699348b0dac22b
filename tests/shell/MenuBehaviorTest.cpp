// The main menu's controls on a small hand-built menu: the pack panels and
// the sliding strip, the table buttons and the stake, the double-back exit,
// rate and share; and the private-table popup.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Translations.h"
#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "progress/StorageHandler.h"
#include "progress/UserPrefs.h"
#include "services/Admanager.h"
#include "shell/CustomeTable.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuBehavior.h"
#include "shell/ShellFixture.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using Enums::GameMode;

// The whole log line, "Toast: " included, because count() compares entire lines for equality.
constexpr const char* kExitToast = "Toast: Click Again To Exit Within 3 seconds";

// Records what the menu asks of the host.
class RecordingApp : public engine::ApplicationBackend {
 public:
  // The address is recorded whether or not it opens. A failure is queued on the dispatcher instead
  // of being called here, so its effect shows only once pending work runs; when the page opens,
  // the callback is dropped uncalled.
  void openURL(const std::string& url, std::function<void()> failed) override {
    opened.push_back(url);
    if (!opens) engine::MainThreadDispatcher::Enqueue(std::move(failed));
  }
  engine::ShareResult share(const engine::ShareContent& content) override {
    shared.push_back(content);
    return answer;
  }
  bool opens = true;  // false: like a machine without a browser
  std::vector<std::string> opened;
  std::vector<engine::ShareContent> shared;
  engine::ShareResult answer = engine::ShareResult::Shared;
};

// Gives each test its own data folder, a recording host and a menu wired by hand. Much of what it
// sets is process-wide, so whatever SetUp installs has its counterpart in TearDown.
class MenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // mkdtemp overwrites the six X's in place, hence the writable string; afterwards the pattern
    // holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "lr-menu-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    previousDataPath_ = engine::Application::persistentDataPath();
    engine::Application::setPersistentDataPath(dataDir_.string());
    engine::Application::setBackend(app);
    engine::Application::resetQuit();
    Admanager::noteInternetAvailable(true);
    // The builder is empty: a load asked for by a table button only needs a scene that can become
    // active.
    engine::SceneManager::Register("Game", [] {});
    engine::Input::Reset();
    // The release is injected after BeginFrame so that it belongs to the new frame, and the flag
    // is dropped so that one request gives one release.
    engine_.inputHook = [this] {
      engine::Input::BeginFrame();
      if (releaseBack_) engine::Input::ReleaseKey(engine::Key::Escape);
      releaseBack_ = false;
    };

    UserPrefs::Language = "English";
    GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>()->dataDictionary =
        TranslationTable();

    menu = GameObject::Create("Menu")->AddComponent<MenuBehavior>();
    menu->menuContent = GameObject::Create("MenuContent");
    // This start matches none of the four panel positions, so a slide to any of them shows up as a
    // move.
    menu->menuContent->localPosition = {-841, 0, 0};
    // Index i stands for i + 1 packs in both arrays: panels[2] is "Deck3Options" and jokers[2] its
    // switch. The animator is there so that tests can count plays of "Close".
    for (int i = 0; i < 4; ++i) {
      panels[size_t(i)] = GameObject::Create("Deck" + std::to_string(i + 1) + "Options", menu->menuContent);
      panels[size_t(i)]->AddComponent<engine::Animator>();
      jokers[size_t(i)] = GameObject::Create("WithJokers", panels[size_t(i)])->AddComponent<engine::Toggle>();
    }
    menu->deck1Options = panels[0];
    menu->deck2Options = panels[1];
    menu->deck3Options = panels[2];
    menu->deck4Options = panels[3];
    menu->deck1WithJoker = jokers[0];
    menu->deck2WithJoker = jokers[1];
    menu->deck3WithJoker = jokers[2];
    menu->deck4WithJoker = jokers[3];
    // Hidden from the start, so an active notice can only come from the action under test.
    menu->notice = GameObject::Create("Notice");
    menu->notice->SetActive(false);
    menu->TryMoreAppsPopUp = GameObject::Create("TryMoreApps")->AddComponent<engine::CanvasGroup>();
    menu->showTryMoreAppPopUp(false);
    // Runs the menu's first frame, by the end of which the four pack panels are hidden.
    step();
  }
  void TearDown() override {
    // The hook captures this fixture, so it is taken out before anything else is undone.
    engine_.inputHook = nullptr;
    engine::Input::Reset();
    engine::Application::resetQuit();
    engine::Application::setBackend(nullptr);
    engine::Application::setPersistentDataPath(previousDataPath_);
    Admanager::noteInternetAvailable(false);
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    ShellTest::TearDown();
  }

  float stripX() const { return menu->menuContent->localPosition.x; }
  // Lets a slide run to its end.
  void settle() {
    // Ten frames of 0.1 s make one second, twice the half second a slide takes.
    for (int i = 0; i < 10; ++i) step(0.1);
  }
  // The key event happens inside the step, through the input hook; when this returns, the menu has
  // already handled that frame.
  void releaseBack() {
    releaseBack_ = true;
    step();
  }
  // Cuts the time into frames of at most 0.25 s, with a shorter last one if needed: 0.4 s becomes
  // 0.25 and 0.15. The small threshold keeps a rounding remainder from adding an extra frame.
  void wait(double seconds) {
    for (; seconds > 1e-9; seconds -= 0.25) step(std::min(0.25, seconds));
  }
  static int count(const engine::LogCapture& log, const std::string& line) {
    return int(std::count(log.lines().begin(), log.lines().end(), line));
  }
  // Marks the table configuration so that a write shows.
  static void markConfig() {
    // The two -1 values are ones no tested button writes. Hide and false are ordinary values, so
    // tests that check the mode first set the opposite one themselves.
    BoardManager::gameMode = GameMode::Hide;
    Dealer::deckCount = -1;
    Dealer::hasJoker = false;
    BoardManager::betAmount = -1;
  }

  // The same object is handed to the engine as its backend, which is how a test can read what was
  // asked and set the answers.
  std::shared_ptr<RecordingApp> app = std::make_shared<RecordingApp>();
  MenuBehavior* menu = nullptr;
  std::array<GameObject*, 4> panels{};
  std::array<engine::Toggle*, 4> jokers{};
  fs::path dataDir_;

 private:
  std::string previousDataPath_;
  // Set by releaseBack() and used up by the input hook in the next frame.
  bool releaseBack_ = false;
};

// ---- pack panels and the strip

TEST_F(MenuTest, OpeningAnotherPackPanelHidesTheOpenOneAtOnceAndSlidesTheStripWithSmoothstep) {
  for (GameObject* p : panels) EXPECT_FALSE(p->activeSelf()) << "hidden on the first frame";
  menu->OnDeckButtonClick(1);
  settle();
  ASSERT_TRUE(panels[0]->activeSelf());
  // The starting point of the slide measured below; the way to -587 is 492 units.
  EXPECT_FLOAT_EQ(stripX(), -95);

  menu->OnDeckButtonClick(2);
  EXPECT_FALSE(panels[0]->activeSelf()) << "at once";
  EXPECT_TRUE(panels[1]->activeSelf());
  // Tells the immediate hide apart from the animated close that a second press of the same button
  // starts.
  EXPECT_EQ(panels[0]->GetComponent<engine::Animator>()->playCount("Close"), 0);
  EXPECT_FLOAT_EQ(stripX(), -95) << "the slide starts with the next frame";
  // A quarter of 0.5 s: weight 3(1/4)² − 2(1/4)³ = 0.15625 (a straight line would give 0.25).
  step(0.125);
  // 492 × 0.15625 is 76.875, so the strip should be at -171.875; a straight line would have it at
  // -218.
  EXPECT_NEAR(stripX(), -95 + (-587 + 95) * 0.15625f, 1e-3);
  step(0.125);
  // Half way, the smoothstep weight is 0.5, the same as a straight line, so only the quarter point
  // above tells the two curves apart.
  EXPECT_NEAR(stripX(), -341, 1e-3);
  step(0.125);
  step(0.125);
  EXPECT_FLOAT_EQ(stripX(), -587) << "there after 0.5 s";
  EXPECT_FLOAT_EQ(menu->menuContent->localPosition.y, 0);
  // Another second of frames shows that the slide has ended and does not run past its target.
  settle();
  EXPECT_FLOAT_EQ(stripX(), -587);
}

TEST_F(MenuTest, EachPackButtonSlidesTheStripToItsPanel) {
  // Indexed by choice - 1, in the same order as the panels.
  const float expected[] = {-95, -587, -1087, -1587};
  // This order makes the strip travel both ways: left to 4, right to 1, left to 3, right to 2.
  for (int choice : {4, 1, 3, 2}) {
    menu->OnDeckButtonClick(choice);
    settle();
    EXPECT_FLOAT_EQ(stripX(), expected[choice - 1]) << choice << " packs";
    // Checks all four panels, so exactly the chosen one may be open.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panels[size_t(i)]->activeSelf(), i == choice - 1) << choice;
  }
}

TEST_F(MenuTest, TheSamePackButtonTwiceClosesThePanelAfterItsAnimationAndLeavesTheStrip) {
  menu->OnDeckButtonClick(3);
  settle();
  auto* animator = panels[2]->GetComponent<engine::Animator>();
  menu->OnDeckButtonClick(3);
  EXPECT_EQ(animator->playCount("Close"), 1);
  EXPECT_TRUE(panels[2]->activeSelf()) << "shown while it closes";
  // The first step stops short of the 0.075 s delay and the second passes it at 0.1 s, which
  // brackets the moment of hiding.
  step(0.05);
  EXPECT_TRUE(panels[2]->activeSelf());
  step(0.05);
  EXPECT_FALSE(panels[2]->activeSelf()) << "hidden 0.075 s later";
  settle();
  EXPECT_FLOAT_EQ(stripX(), -1087) << "the strip stays";
}

// Panel 2 is opened first, so a stray choice would show as a hidden panel, a played "Close" or a
// moved strip. 0 and 5 lie just outside the range.
TEST_F(MenuTest, PackChoicesOutsideOneToFourDoNothing) {
  menu->OnDeckButtonClick(2);
  settle();
  for (int choice : {0, 5, -1}) {
    menu->OnDeckButtonClick(choice);
    settle();
    EXPECT_TRUE(panels[1]->activeSelf()) << choice;
    EXPECT_EQ(panels[1]->GetComponent<engine::Animator>()->playCount("Close"), 0) << choice;
    EXPECT_FLOAT_EQ(stripX(), -587) << choice;
  }
}

// ---- table buttons

TEST_F(MenuTest, TableButtonsWriteModePacksTheirPanelsJokerSwitchAndTheStake) {
  UserPrefs::Coins = 10000;
  struct Case {
    int choice;
    GameMode mode;
    int packs;
  };
  // Odd choices are Katte and even ones Hide, with (choice + 1) / 2 packs: choice 5 is Katte with
  // 3 packs.
  const Case cases[] = {{1, GameMode::Katte, 1}, {2, GameMode::Hide, 1},  {3, GameMode::Katte, 2},
                        {4, GameMode::Hide, 2},  {5, GameMode::Katte, 3}, {6, GameMode::Hide, 3},
                        {7, GameMode::Katte, 4}, {8, GameMode::Hide, 4}};
  for (const Case& c : cases) {
    // No frame runs inside these loops, so the load asked for by the clicks stays pending until
    // the step at the end.
    for (const bool withJokers : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "choice " << c.choice << (withJokers ? " with" : " without") << " jokers");
      // Only the switch of the button's own panel says `withJokers`.
      for (engine::Toggle* t : jokers) t->isOn = !withJokers;
      // For choice 5 this is jokers[2]. The other three switches say the opposite, so reading the
      // wrong panel would give the wrong hasJoker.
      jokers[size_t(c.packs - 1)]->isOn = withJokers;
      markConfig();
      // Starting from the opposite mode proves that the click wrote the expected one.
      BoardManager::gameMode = c.mode == GameMode::Katte ? GameMode::Hide : GameMode::Katte;
      menu->OnClick(c.choice);
      EXPECT_EQ(BoardManager::gameMode, c.mode);
      EXPECT_EQ(Dealer::deckCount, c.packs);
      EXPECT_EQ(Dealer::hasJoker, withJokers && c.packs != 1) << "one pack has no jokers";
      EXPECT_EQ(BoardManager::betAmount, 1000) << "the stake of 10,000 coins";
      EXPECT_FALSE(menu->notice->activeSelf());
    }
  }
  EXPECT_TRUE(engine::SceneManager::loadPending());
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
}

TEST_F(MenuTest, WithNoCoinsEveryTableButtonShowsTheNoticeAndStartsNothing) {
  UserPrefs::Coins = 0;
  for (int choice = 1; choice <= 8; ++choice) {
    // Hidden again before each click, otherwise the first button's notice would satisfy the check
    // for all the others.
    menu->notice->SetActive(false);
    markConfig();
    menu->OnClick(choice);
    EXPECT_TRUE(menu->notice->activeSelf()) << choice;
    EXPECT_EQ(Dealer::deckCount, -1) << choice;
    EXPECT_EQ(BoardManager::betAmount, -1) << choice;
    EXPECT_FALSE(engine::SceneManager::loadPending()) << choice;
  }
  // With no coins a valid choice would show the notice, so a notice that stays hidden means the
  // number itself was turned down. deckCount is still -1 from the loop above.
  for (int choice : {0, 10, -3}) {
    menu->notice->SetActive(false);
    menu->OnClick(choice);
    EXPECT_FALSE(menu->notice->activeSelf()) << choice;
    EXPECT_EQ(Dealer::deckCount, -1) << choice;
  }
}

// The menu buttons refuse an empty balance but do not compare the balance with the stake: 50 coins
// or a single coin start a table at 100. The private table's OnCreate does compare them.
TEST_F(MenuTest, ABalanceBelowTheDerivedStakeStillStartsTheTable) {
  struct Case {
    int64_t balance;
    int32_t stake;
  };
  for (const Case c : {Case{1500, 100}, Case{50, 100}, Case{1, 100}}) {
    UserPrefs::Coins = c.balance;
    markConfig();
    menu->OnClick(4);
    EXPECT_EQ(BoardManager::betAmount, c.stake) << c.balance;
    EXPECT_FALSE(menu->notice->activeSelf()) << c.balance;
  }
  EXPECT_TRUE(engine::SceneManager::loadPending());
}

// ---- the double-back exit

TEST_F(MenuTest, ASecondBackFourSecondsLaterStartsANewWindowInsteadOfExiting) {
  engine::LogCapture log;
  releaseBack();
  EXPECT_EQ(menu->exitCount, 1);
  EXPECT_EQ(count(log, kExitToast), 1);
  // Passes the reset due at 3 s, so the next release counts as a first one again.
  wait(4);
  EXPECT_EQ(menu->exitCount, 0) << "reset 3 s after the first release";
  releaseBack();
  EXPECT_EQ(menu->exitCount, 1);
  EXPECT_EQ(count(log, kExitToast), 2);
  EXPECT_FALSE(engine::Application::quitRequested());
  // Together with the missing quit request this rules out both outcomes of an exit.
  EXPECT_EQ(menu->TryMoreAppsPopUp->alpha, 0);
}

TEST_F(MenuTest, TwoBacksWithinThreeSecondsExit) {
  struct Case {
    const char* name;
    bool online;
    bool promotionCache;  // an "App_Data" file
    bool quits;
  };
  // The second back quits only when online with no promotions cached; in the other two cases it
  // shows the popup.
  const Case cases[] = {{"offline", false, false, false},
                        {"online, nothing cached", true, false, true},
                        {"online, promotions cached", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Admanager::noteInternetAvailable(c.online);
    std::error_code ec;
    // The cases share one data folder, so a file saved by one would otherwise decide the next.
    fs::remove(dataDir_ / "App_Data.bin", ec);
    if (c.promotionCache)
      StorageUtilities::StorageHandler().SaveData(nlohmann::json::array({{{"name", "Other game"}}}),
                                                  "App_Data");
    menu->showTryMoreAppPopUp(false);
    // Deactivated on top of being hidden, so the popup has to bring back its object as well as its
    // alpha and both input flags.
    menu->TryMoreAppsPopUp->gameObject()->SetActive(false);
    engine::Application::resetQuit();
    engine::LogCapture log;

    releaseBack();
    // The second release comes a little after 2.5 s, still inside the 3 s window.
    wait(2.5);
    releaseBack();
    // The second back logs the toast too, although it already exits, and the exit sets exitCount
    // back to 0.
    EXPECT_EQ(count(log, kExitToast), 2);
    EXPECT_EQ(menu->exitCount, 0);
    EXPECT_EQ(engine::Application::quitRequested(), c.quits);
    const engine::CanvasGroup* popup = menu->TryMoreAppsPopUp;
    // Exactly one of the two is expected: a quit request or a fully shown popup.
    const bool shown = !c.quits;
    EXPECT_EQ(popup->gameObject()->activeSelf() && popup->alpha == 1 && popup->interactable &&
                  popup->blocksRaycasts,
              shown);
    // Lets a window's full length pass, so that no reset from this case falls into the next one.
    wait(3);
  }
}

TEST_F(MenuTest, AfterAnExitTheNextWindowLastsItsFullThreeSeconds) {
  // Offline, an exit shows the popup instead of quitting, so the popup's alpha tells whether each
  // exit happened.
  Admanager::noteInternetAvailable(false);
  releaseBack();
  wait(2.5);
  releaseBack();
  ASSERT_EQ(menu->TryMoreAppsPopUp->alpha, 1) << "the first exit";
  // Hidden again so that the second exit has to show it anew.
  menu->showTryMoreAppPopUp(false);
  // The first window's reset (due 3 s after its first release) was cancelled
  // with the exit: it must not end this window.
  wait(0.25);
  releaseBack();
  // The third release came at about 2.75 s and this wait ends at about 3.25 s, across the first
  // window's due time. A reset left running would clear exitCount at 3 s, and the fourth release
  // would merely open a new window.
  wait(0.5);
  releaseBack();
  EXPECT_EQ(menu->TryMoreAppsPopUp->alpha, 1) << "the second exit";
  EXPECT_EQ(menu->exitCount, 0);
}

// ---- rate and share

TEST_F(MenuTest, RateUsOpensTheStorePageAndRemembersItAndSaysWhenThePageCannotOpen) {
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "opened" : "no browser");
    app->opened.clear();
    app->opens = opens;
    // Cleared for each round, so the 1 below comes from this call; it is written even when the
    // page cannot open.
    UserPrefs::RateUs = 0;
    engine::LogCapture log;
    menu->RateUs();
    ASSERT_EQ(app->opened.size(), 1u);
    EXPECT_EQ(app->opened[0], "https://store.lanternrook.example/store/apps/details?id=com.lanternrook.game");
    EXPECT_EQ(UserPrefs::RateUs, 1);
    // The failure callback is only queued by RecordingApp, so the toast cannot be in the log
    // before this runs.
    engine::MainThreadDispatcher::RunPending();
    EXPECT_EQ(log.contains("Toast: The store page could not be opened."), !opens);
  }
}

TEST_F(MenuTest, ShareHandsTheInviteToTheHostAndSaysWhatBecameOfIt) {
  struct Case {
    engine::ShareResult answer;
    const char* toast;  // none: the share dialog took it
  };
  const Case cases[] = {{engine::ShareResult::Shared, nullptr},
                        {engine::ShareResult::Copied, "Toast: Invite copied. Paste it to a friend!"},
                        {engine::ShareResult::Unavailable, "Toast: Sharing is not available here."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    app->shared.clear();
    app->answer = c.answer;
    engine::LogCapture log;
    menu->Share();
    ASSERT_EQ(app->shared.size(), 1u);
    const engine::ShareContent& sent = app->shared[0];
    EXPECT_EQ(sent.subject, "Play Lantern Rook");
    EXPECT_EQ(sent.title, "Join me in Lantern Rook.");
    EXPECT_EQ(sent.text, "Play this amazing Lantern Rook game with me.");
    EXPECT_EQ(sent.link, "https://store.lanternrook.example/store/apps/details?id=com.lanternrook.game");
    if (c.toast) {
      // Compares the whole log, so the toast must be the only line, logged once.
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.toast});
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

// ---- the private table

class PrivateTableTest : public MenuTest {
 protected:
  // The popup with every switch off, started with `balance` coins.
  CustomeTable* open(int64_t balance) {
    // Must come before the step below, by the end of which the popup has taken its slider limit
    // and starting stake from the balance: 1000, or the whole balance if that is smaller.
    UserPrefs::Coins = balance;
    popup = GameObject::Create("PrivateTablePopup");
    auto* t = popup->AddComponent<CustomeTable>();
    t->PrivatetablePopup = popup;
    // Captures by reference and puts each switch under the popup, so hiding the popup hides them
    // with it.
    auto toggle = [&](const char* name) {
      return GameObject::Create(name, popup)->AddComponent<engine::Toggle>();
    };
    t->joker = toggle("Joker");
    t->deak1 = toggle("Deck1");
    t->deak2 = toggle("Deck2");
    t->deak3 = toggle("Deck3");
    t->deak4 = toggle("Deck4");
    t->katteMode = toggle("Katte");
    t->hideMode = toggle("Hide");
    t->betCoinSlider = GameObject::Create("BetSlider", popup)->AddComponent<engine::Slider>();
    t->coinsText = GameObject::Create("Coins", popup)->AddComponent<engine::Text>();
    step();
    return t;
  }

  // Null until open() has run; it is the object that carries the CustomeTable component.
  GameObject* popup = nullptr;
};

TEST_F(PrivateTableTest, TheSwitchesChooseModeAndPacksWithKatteAndTwoPacksWhenNoneIsOn) {
  struct Case {
    const char* name;
    bool katte, hide;
    std::array<bool, 4> packs;
    bool joker;
    GameMode mode;
    int deck;
  };
  // Katte wins when both modes are on and is also the fallback. Among several pack switches the
  // smaller count wins, so 3 and 4 give 3, and no switch at all gives 2.
  const Case cases[] = {
      {"nothing on", false, false, {false, false, false, false}, false, GameMode::Katte, 2},
      {"hide, 1 pack (no jokers whatever the switch)", false, true, {true, false, false, false}, true,
       GameMode::Hide, 1},
      {"both modes, 4 packs", true, true, {false, false, false, true}, false, GameMode::Katte, 4},
      {"katte, 3 and 4 packs", true, false, {false, false, true, true}, true, GameMode::Katte, 3},
  };
  CustomeTable* table = open(10000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->katteMode->isOn = c.katte;
    table->hideMode->isOn = c.hide;
    engine::Toggle* decks[] = {table->deak1, table->deak2, table->deak3, table->deak4};
    for (size_t i = 0; i < 4; ++i) decks[i]->isOn = c.packs[i];
    table->joker->isOn = c.joker;
    markConfig();
    // As with the menu's buttons, the opposite mode goes in first so that the write can be seen.
    BoardManager::gameMode = c.mode == GameMode::Katte ? GameMode::Hide : GameMode::Katte;
    table->OnCreate();
    EXPECT_EQ(BoardManager::gameMode, c.mode);
    EXPECT_EQ(Dealer::deckCount, c.deck);
    EXPECT_EQ(Dealer::hasJoker, c.joker && c.deck != 1);
    EXPECT_EQ(BoardManager::betAmount, 1000) << "the starting stake";
  }
  EXPECT_TRUE(engine::SceneManager::loadPending());
}

TEST_F(PrivateTableTest, AStakeAboveTheBalanceClosesThePopupAndShowsTheMenusNotice) {
  CustomeTable* table = open(2000);
  ASSERT_EQ(table->coins, 1000);
  // One coin short of the stake chosen while the balance was 2000, so the check has to use the
  // balance at the time of OnCreate.
  UserPrefs::Coins = 999;
  markConfig();
  table->OnCreate();
  EXPECT_FALSE(popup->activeSelf());
  // The notice belongs to the menu built by MenuTest; the popup was given no reference to it here.
  EXPECT_TRUE(menu->notice->activeSelf());
  EXPECT_EQ(Dealer::deckCount, -1);
  EXPECT_FALSE(engine::SceneManager::loadPending());
}

TEST_F(PrivateTableTest, TheSliderHoldsTheStakeWithinTheBalanceAndDropsFractions) {
  CustomeTable* table = open(500);
  EXPECT_EQ(table->betCoinSlider->maxValue, 500);
  EXPECT_EQ(table->coins, 500) << "1000 held to the balance";
  EXPECT_EQ(table->coinsText->text, "500");

  // Moves the slider without its callback, so the test calls OnSliderChange itself. 321.9 has to
  // become 321, where rounding would give 322.
  table->betCoinSlider->SetValueWithoutNotify(321.9f);
  table->OnSliderChange();
  EXPECT_EQ(table->coins, 321);
  EXPECT_EQ(table->coinsText->text, "321");
  table->OnCreate();
  EXPECT_EQ(BoardManager::betAmount, 321);

  // A stake of 0 takes the stake of the balance.
  table->betCoinSlider->SetValueWithoutNotify(0.4f);
  table->OnSliderChange();
  // 0.4 drops to 0, which OnCreate replaces with 100, the same stake the menu's buttons give for
  // small balances.
  EXPECT_EQ(table->coins, 0);
  table->OnCreate();
  EXPECT_EQ(BoardManager::betAmount, 100);
  EXPECT_TRUE(engine::SceneManager::loadPending());
}

}  // namespace
