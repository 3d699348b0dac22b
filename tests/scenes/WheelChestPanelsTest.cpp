// The fortune wheel and the magic chest in the real main menu: the spin and
// its prize, the guard against a second spin, a game closed while the wheel
// turns, the count-up, the rewarded video; the chest's countdown, its stages,
// the countdown across menu visits and restarts, bad stored stages, the coin
// burst without an interstitial; the menu entries, their badges and the coin
// house ads.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/Calendar.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/FortuneWheelManager.h"
#include "progress/panels/MagicChest.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RewardEntry.h"
#include "services/Admanager.h"
#include "services/FakeAdNetworks.h"
#include "shell/LocalizationManager.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;

class WheelChestTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::MainThreadDispatcher::RunPending();
    engine::ads::Networks::Set(primary, secondary);
    engine::Settings::SetString(Admanager::kRewardedIdsKey, "r1");
    engine::Settings::SetString(Admanager::kInterstitialIdsKey, "i1");
    Admanager::Adsenabled = false;
    Admanager::isrewarded = false;
    Admanager::_isNetAvailable = true;
    MagicChest::elapsedTime = 0;
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Coins = 1000;
    RegisterMainMenuScene();
    engine::SceneManager::Register("Elsewhere", [] {});
  }
  void TearDown() override {
    engine::ads::Networks::Set(nullptr, nullptr);
    engine::MainThreadDispatcher::RunPending();
    Admanager::Adsenabled = true;
    Admanager::isrewarded = false;
    MagicChest::elapsedTime = 0;
    engine::Calendar::useSystemClock();
    ShellTest::TearDown();
  }

  void load(const char* scene = "MainMenu") {
    engine::SceneManager::LoadScene(scene);
    step();
  }
  void run(double seconds, double frame = 0.1) {
    for (double t = 0; t < seconds - 1e-9; t += frame) step(frame);
  }
  static FortuneWheelManager* wheel() { return FortuneWheelManager::instance; }
  static MagicChest* chest() { return MagicChest::instance; }
  static std::string text(GameObject* g) {
    engine::Text* t = g ? g->GetComponent<engine::Text>() : nullptr;
    if (!t && g) t = g->GetComponentInChildren<engine::Text>(true);
    return t ? t->text : "<none>";
  }
  static std::string timerText() { return text(chest()->TimerButon->FindChild("text")); }
  static bool badgeShown(const char* button) {
    GameObject* b = GameObject::Find(button);
    return b && b->FindChild("Badge")->activeSelf();
  }
  // The sector label closest to the pointer, above the wheel's hub.
  static std::string labelUnderPointer() {
    GameObject* labels = wheel()->Circle->child(0);
    GameObject* best = nullptr;
    for (const auto& l : labels->children())
      if (!best || l->position().y > best->position().y) best = l.get();
    return text(best);
  }
  // The sector that the next spin draws, without using the draw up.
  static int nextDraw(uint64_t seed) {
    engine::Random::seed(seed);
    const int r = engine::Random::Range(0, 12);
    engine::Random::seed(seed);
    return r;
  }
  static void startRecords(std::initializer_list<const char*> ids) {
    for (const char* id : ids) engine::Settings::SetString(id, AchievementInterface::recordText(0, false));
  }
  static int progressOf(const char* id) {
    const std::string record = engine::Settings::GetString(id);
    const auto at = record.find("\"progress\":\"");
    return at == std::string::npos ? -1 : std::stoi(record.substr(at + 12));
  }

  std::shared_ptr<fakeads::FakePrimary> primary = std::make_shared<fakeads::FakePrimary>();
  std::shared_ptr<fakeads::FakeSecondary> secondary = std::make_shared<fakeads::FakeSecondary>();
};

// ---- the fortune wheel

TEST_F(WheelChestTest, AFreshInstallOffersTheVideoAndRefusesToSpin) {
  load();
  ASSERT_NE(wheel(), nullptr);
  EXPECT_TRUE(wheel()->watchVideo->activeSelf());
  EXPECT_FALSE(wheel()->spinnButton->activeSelf());
  EXPECT_FALSE(badgeShown("WheelButton"));
  startRecords({"spinner"});
  wheel()->TurnWheel();
  run(5);
  EXPECT_FALSE(wheel()->isStarted);
  EXPECT_EQ(UserPrefs::Coins, 1000);
  EXPECT_EQ(progressOf("spinner"), 0);
}

TEST_F(WheelChestTest, ASpinPaysThePrizeUnderThePointerOnceAndASecondClickWhileItTurnsIsRefused) {
  load();
  startRecords({"spinner"});
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const int drawn = nextDraw(seed);
    SCOPED_TRACE("sector " + std::to_string(drawn));
    const int64_t before = UserPrefs::Coins;
    const int32_t prize = wheel()->rewardAmout[size_t(11 - drawn)];
    wheel()->AvailSpin();
    step();  // the badge follows within a frame
    EXPECT_TRUE(badgeShown("WheelButton"));
    wheel()->TurnWheel();
    EXPECT_TRUE(wheel()->isStarted);
    EXPECT_EQ(engine::Settings::GetInt(FortuneWheelManager::kSpinAvailableKey), 0) << "used as it starts";
    EXPECT_EQ(engine::Settings::GetInt(FortuneWheelManager::kUnpaidPrizeKey), prize)
        << "decided as it starts";
    run(2);
    // A video watched meanwhile gives a spin, but not while the wheel turns.
    wheel()->AvailSpin();
    wheel()->TurnWheel();
    run(1.95);
    EXPECT_TRUE(wheel()->isStarted) << "4 s, not yet over";
    EXPECT_EQ(UserPrefs::Coins, before);
    run(0.2);
    EXPECT_FALSE(wheel()->isStarted);
    EXPECT_EQ(UserPrefs::Coins, before + prize);
    EXPECT_FALSE(engine::Settings::HasKey(FortuneWheelManager::kUnpaidPrizeKey));
    EXPECT_EQ(labelUnderPointer(), LocalizationManager::Number(prize))
        << "rests at " << wheel()->wheelAngle();
    if (seed == 1) {
      EXPECT_EQ(progressOf("spinner"), 1) << "one count for the spin, none for the refused click";
    }
    // The spin granted meanwhile is still there; use it up for the next round.
    EXPECT_TRUE(wheel()->isSpinAvailable);
    engine::Settings::SetInt(FortuneWheelManager::kSpinAvailableKey, 0);
    wheel()->CheckDate();
  }
}

TEST_F(WheelChestTest, TwoSpinsInOneVisitCountTheLabelUpToTheirSum) {
  load();
  wheel()->OnClickSpinner();
  wheel()->ShowWheel(true);
  const int64_t before = UserPrefs::Coins;
  for (int32_t prize : {100, 500}) {
    wheel()->rewardAmout.assign(12, prize);
    wheel()->AvailSpin();
    wheel()->TurnWheel();
    for (int i = 0; i < 100 && wheel()->isStarted; ++i) step(0.05);
    EXPECT_EQ(UserPrefs::Coins, before + (prize == 100 ? 100 : 600));
    if (prize == 100) run(1);
  }
  // From what the first spin won up to the sum, never back.
  int shown = std::stoi(wheel()->RewardedCoinText->text);
  EXPECT_GE(shown, 100);
  EXPECT_LT(shown, 600);
  for (int i = 0; i < 12; ++i) {
    step(0.05);
    const int now = std::stoi(wheel()->RewardedCoinText->text);
    EXPECT_GE(now, shown);
    shown = now;
  }
  EXPECT_EQ(wheel()->RewardedCoinText->text, "600");
}

TEST_F(WheelChestTest, AGameClosedWhileTheWheelTurnsIsPaidOnceAtTheNextStart) {
  load();
  const int drawn = nextDraw(9);
  const int32_t prize = wheel()->rewardAmout[size_t(11 - drawn)];
  wheel()->AvailSpin();
  wheel()->TurnWheel();
  run(2);
  const int64_t before = UserPrefs::Coins;
  // The game goes: the scene and its components with it, nothing paid.
  load("Elsewhere");
  EXPECT_EQ(UserPrefs::Coins, before);
  EXPECT_EQ(engine::Settings::GetInt(FortuneWheelManager::kSpinAvailableKey), 0);
  engine::LogCapture log;
  load();
  EXPECT_EQ(UserPrefs::Coins, before + prize);
  EXPECT_FALSE(engine::Settings::HasKey(FortuneWheelManager::kUnpaidPrizeKey));
  EXPECT_TRUE(
      log.contains("FortuneWheel: paying " + std::to_string(prize) + " coins of a spin that did not end"));
  EXPECT_FALSE(wheel()->spinnButton->activeSelf()) << "the spin stays used";
  load();
  EXPECT_EQ(UserPrefs::Coins, before + prize) << "paid once";
}

TEST_F(WheelChestTest, TheVideoButtonGrantsASpinOnlyForAWatchedVideoAndCountsEveryRequest) {
  struct Case {
    const char* name;
    bool adsOn;
    bool watched;
    const char* toast;
    int counted;
  };
  const Case cases[] = {
      {"ads off", false, false, "Toast: Rewarded Video not Available", 0},
      {"watched", true, true, "Toast: You've Got 1 free Spin", 1},
      {"closed early", true, false, "Toast: Something went wrong!", 1},
  };
  primary->filling = {"r1"};
  Admanager::Adsenabled = true;
  load();
  run(1);
  ASSERT_FALSE(primary->rewardeds.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startRecords({"DailyVideo", "video"});
    engine::Settings::SetInt(FortuneWheelManager::kSpinAvailableKey, 0);
    wheel()->CheckDate();
    Admanager::Adsenabled = c.adsOn;
    engine::LogCapture log;
    auto video = primary->rewardeds.back();
    wheel()->onRewardAdsee();
    if (c.watched) video->earn();
    if (video->shows) video->close();
    run(0.5);
    EXPECT_TRUE(log.contains(c.toast));
    EXPECT_EQ(wheel()->spinnButton->activeSelf(), c.watched);
    EXPECT_EQ(engine::Settings::GetInt(FortuneWheelManager::kSpinAvailableKey), c.watched ? 1 : 0);
    EXPECT_EQ(progressOf("video"), 0) << "a second after the request";
    run(0.6);
    EXPECT_EQ(progressOf("DailyVideo"), c.counted);
    EXPECT_EQ(progressOf("video"), c.counted);
    run(1);
  }
}

// ---- the magic chest

TEST_F(WheelChestTest, AFreshChestCountsDownAMinuteFromZeroFiftyNineThenPaysFiftyOnce) {
  Admanager::Adsenabled = false;
  load();
  ASSERT_NE(chest(), nullptr);
  EXPECT_EQ(chest()->lastCollectTime, 0);
  EXPECT_EQ(timerText(), "00:59") << "the first second counts at once";
  const std::vector<std::string> waits = {"1:00", "2:00", "3:00", "5:00", "10:00", "20:00"};
  for (size_t i = 1; i < 6; ++i)
    EXPECT_EQ(text(chest()->rewardsGameObj[i]->FindChild("Timer/text")), waits[i]);
  EXPECT_EQ(text(chest()->rewardsGameObj[5]->FindChild("Coins/text")), "800");
  chest()->OnCollectTreaure();
  EXPECT_EQ(UserPrefs::Coins, 1000) << "not full yet";

  run(59, 1.0);
  EXPECT_EQ(timerText(), "00:00");
  EXPECT_FALSE(chest()->canCollect);
  engine::Audio::ClearHistory();
  step(1.0);
  EXPECT_TRUE(chest()->canCollect);
  EXPECT_FALSE(chest()->TimerButon->activeSelf());
  EXPECT_TRUE(chest()->collectWindowButton->activeSelf());
  EXPECT_EQ(chest()->infoText->text, "Your reward: 50");
  EXPECT_EQ(chest()->chest->sprite->name, "chest/full");
  step();  // the badge follows within a frame
  EXPECT_TRUE(badgeShown("ChestButton"));

  chest()->Panel->SetActive(true);
  chest()->OnCollectTreaure();
  chest()->OnCollectTreaure();
  EXPECT_EQ(UserPrefs::Coins, 1050) << "paid once";
  EXPECT_EQ(engine::Settings::GetInt(MagicChest::kStageKey), 1);
  EXPECT_EQ(timerText(), "01:59");
  EXPECT_EQ(chest()->chest->sprite->name, "chest/empty");
  EXPECT_TRUE(chest()->coinExplosion->playing());
  step();  // the badge follows within a frame
  EXPECT_FALSE(badgeShown("ChestButton"));
  // Ads off: the window closes and the burst ends two seconds later.
  run(1.9);
  EXPECT_TRUE(chest()->Panel->activeSelf());
  run(0.2);
  EXPECT_FALSE(chest()->Panel->activeSelf());
  EXPECT_FALSE(chest()->coinExplosion->gameObject()->activeSelf());
}

TEST_F(WheelChestTest, TheLastStageRepeatsWithItsTwentyMinutesAndEightHundredCoins) {
  load();  // the day's first visit settles the day's stage
  engine::Settings::SetInt(MagicChest::kStageKey, 5);
  MagicChest::elapsedTime = 0;
  load();
  EXPECT_EQ(timerText(), "19:59");
  run(20 * 60, 1.0);
  ASSERT_TRUE(chest()->canCollect);
  chest()->OnCollectTreaure();
  EXPECT_EQ(UserPrefs::Coins, 1800);
  EXPECT_EQ(engine::Settings::GetInt(MagicChest::kStageKey), 5);
  EXPECT_EQ(timerText(), "19:59");
}

TEST_F(WheelChestTest, TheCountdownGoesOnAfterATableButStartsAfreshAfterARestartAndIgnoresTheClock) {
  // 08:00 UTC: the clock moves below stay within the day (a new day is the
  // quests' to handle).
  engine::Calendar::setFixed(1'800'000'000);
  load();  // the day's first visit settles the day's stage
  engine::Settings::SetInt(MagicChest::kStageKey, 2);
  MagicChest::elapsedTime = 0;
  load();
  run(20, 1.0);
  EXPECT_EQ(timerText(), "02:39");
  // At a table for a while, and the clock moved six hours on, then twelve back.
  load("Elsewhere");
  engine::Calendar::advance(6 * 3600);
  run(200, 1.0);
  engine::Calendar::advance(-12 * 3600);
  load();
  EXPECT_EQ(timerText(), "02:38") << "from where it stopped";
  EXPECT_FALSE(chest()->canCollect);
  EXPECT_FALSE(wheel()->isSpinAvailable) << "no spin from a moved clock";
  // A restart keeps the stage and forgets the seconds.
  load("Elsewhere");
  MagicChest::elapsedTime = 0;
  load();
  EXPECT_EQ(chest()->lastCollectTime, 2);
  EXPECT_EQ(timerText(), "02:59");
}

TEST_F(WheelChestTest, ANewDayStartsTheOpenMenusChestAgainAtItsFirstStageAndPaysThatStage) {
  Admanager::Adsenabled = false;
  engine::Calendar::setFixed(1'800'000'000);
  load();
  engine::Settings::SetInt(MagicChest::kStageKey, 4);
  load();
  ASSERT_EQ(chest()->lastCollectTime, 4);
  run(30, 1.0);
  // The next day's first visit: the chest of this visit read its stage
  // before the day began again.
  engine::Calendar::advance(24 * 3600);
  load();
  EXPECT_EQ(chest()->lastCollectTime, 0);
  EXPECT_EQ(timerText(), "00:59");
  run(60, 1.0);
  ASSERT_TRUE(chest()->canCollect);
  chest()->OnCollectTreaure();
  EXPECT_EQ(UserPrefs::Coins, 1000 + chest()->rewards[0]) << "the first stage's coins";
  EXPECT_EQ(engine::Settings::GetInt(MagicChest::kStageKey), 1);
}

TEST_F(WheelChestTest, AStoredStageOutsideTheSixIsLoggedAndReadAsTheNearestStage) {
  struct Case {
    int32_t stored;
    int32_t stage;
    const char* timer;
  };
  load();  // the day's first visit settles the day's stage
  for (const Case& c : {Case{9, 5, "19:59"}, Case{-2, 0, "00:59"}}) {
    SCOPED_TRACE(c.stored);
    engine::Settings::SetInt(MagicChest::kStageKey, c.stored);
    MagicChest::elapsedTime = 0;
    engine::LogCapture log;
    load();
    EXPECT_EQ(chest()->lastCollectTime, c.stage);
    EXPECT_EQ(timerText(), c.timer);
    EXPECT_TRUE(log.contains("MagicChest: stored chest stage " + std::to_string(c.stored) +
                             " is not 0 to 5: stage " + std::to_string(c.stage)));
  }
}

TEST_F(WheelChestTest, AChestWithShortStageListsRunsOnTheDefaultStages) {
  engine::SceneManager::Register("ShortChest", [] {
    auto* c = GameObject::Create("Chest")->AddComponent<MagicChest>();
    c->rewards = {10, 20, 30};
    c->minitue = {1, 1, 1};
  });
  engine::Settings::SetInt(MagicChest::kStageKey, 4);
  engine::LogCapture log;
  load("ShortChest");
  EXPECT_TRUE(log.contains("MagicChest: the chest has 3 rewards, not 6: the default stages instead"));
  EXPECT_EQ(chest()->rewards[4], 400);
  run(10 * 60, 1.0);
  ASSERT_TRUE(chest()->canCollect);
  chest()->OnCollectTreaure();
  EXPECT_EQ(UserPrefs::Coins, 1400);
}

TEST_F(WheelChestTest, TheCoinBurstStopsWhenCollectingEndsWithOrWithoutAnInterstitial) {
  // Ads on; either no interstitial was ever loaded (its callback never runs)
  // or one is shown two seconds after the collection and then closed.
  Admanager::Adsenabled = true;
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "an interstitial" : "none loaded");
    primary->filling = loaded ? std::set<std::string>{"i1"} : std::set<std::string>{};
    MagicChest::elapsedTime = 0;
    engine::Settings::SetInt(MagicChest::kStageKey, 0);
    load("Elsewhere");
    load();
    run(60, 1.0);
    ASSERT_TRUE(chest()->canCollect);
    chest()->Panel->SetActive(true);
    chest()->OnCollectTreaure();
    EXPECT_TRUE(chest()->coinExplosion->playing());
    run(2.2);
    EXPECT_FALSE(chest()->coinExplosion->gameObject()->activeSelf());
    EXPECT_FALSE(chest()->coinExplosion->playing());
    if (!loaded) {
      EXPECT_TRUE(chest()->Panel->activeSelf()) << "the window waits for the player";
      EXPECT_TRUE(chest()->closeWindowButton->activeSelf());
      continue;
    }
    std::shared_ptr<fakeads::FakeInterstitial> shown;
    for (const auto& ad : primary->interstitials)
      if (ad->shows) shown = ad;
    ASSERT_NE(shown, nullptr) << "an interstitial two seconds after collecting";
    EXPECT_TRUE(chest()->Panel->activeSelf()) << "under the ad";
    shown->close();
    run(0.2);
    EXPECT_FALSE(chest()->Panel->activeSelf()) << "closed with the ad";
  }
}

// ---- every payment once

// Spins and collections at random, the game closed at random moments (mid-spin
// and mid-countdown included): the balance is the start plus every prize that
// a spin decided and every chest collected, each once.
TEST_F(WheelChestTest, ARandomRunWithTheGameClosedAtRandomMomentsPaysEachPrizeExactlyOnce) {
  load();
  int64_t expected = UserPrefs::Coins;
  int cutShort = 0, collected = 0;
  uint64_t state = 12345;
  auto draw = [&state](int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return int((state >> 33) % uint64_t(n));
  };
  for (int i = 0; i < 60; ++i) {
    switch (draw(4)) {
      case 0:  // a video, then a spin
        wheel()->AvailSpin();
        if (!engine::Settings::HasKey(FortuneWheelManager::kUnpaidPrizeKey)) {
          const int drawn = nextDraw(uint64_t(i));
          wheel()->TurnWheel();
          ASSERT_TRUE(wheel()->isStarted);
          expected += wheel()->rewardAmout[size_t(11 - drawn)];
        }
        break;
      case 1:  // time passes
        run(0.5 + draw(50) / 10.0, 0.5);
        break;
      case 2:  // the chest, collected when full
        if (chest()->canCollect) {
          expected += chest()->rewards[size_t(chest()->lastCollectTime)];
          chest()->OnCollectTreaure();
          ++collected;
        }
        break;
      default:  // the game is closed and started again
        cutShort += wheel()->isStarted ? 1 : 0;
        load("Elsewhere");
        MagicChest::elapsedTime = draw(2) ? 0 : 1200;  // a restart, or a table visit after a long wait
        load();
        break;
    }
  }
  load("Elsewhere");
  load();
  run(5);
  EXPECT_EQ(UserPrefs::Coins, expected);
  EXPECT_FALSE(engine::Settings::HasKey(FortuneWheelManager::kUnpaidPrizeKey));
  EXPECT_GT(cutShort, 0) << "the run closes the game during a spin";
  EXPECT_GT(collected, 1);
}

// ---- the menu's entries and the coin ads

TEST_F(WheelChestTest, TheEntriesOpenTheirPanelsAndTheCoinAdsOpenTheFullChestOrElseTheWheel) {
  using engine::ads::Offer;
  using engine::ads::Offers;
  load();
  GameObject* wheelButton = GameObject::Find("WheelButton");
  GameObject* chestButton = GameObject::Find("ChestButton");
  ASSERT_TRUE(wheelButton && chestButton);
  EXPECT_LT(wheelButton->localPosition.x, chestButton->localPosition.x);
  wheelButton->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(wheel()->Spinner->activeSelf());
  wheel()->ShowWheel(false);
  chestButton->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(chest()->Panel->activeSelf());
  chest()->Panel->SetActive(false);

  ASSERT_TRUE(Offers::available(Offer::FreeCoins));
  Offers::open(Offer::FreeCoins);
  EXPECT_TRUE(wheel()->Spinner->activeSelf()) << "an empty chest: the wheel";
  wheel()->ShowWheel(false);
  run(60, 1.0);
  Offers::open(Offer::FreeCoins);
  EXPECT_TRUE(chest()->Panel->activeSelf()) << "a full chest";
  EXPECT_FALSE(wheel()->Spinner->activeSelf());
  load("Elsewhere");
  EXPECT_FALSE(Offers::available(Offer::FreeCoins));
}

}  // namespace
