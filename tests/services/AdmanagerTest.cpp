// Advertising: the waterfalls and their pause between failed passes, the
// banner, the show calls' callbacks with both networks, the secondary
// network's reports from other threads, the start-up settings and probe, and
// the game's calls into it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/ShellObjects.h"
#include "services/Admanager.h"
#include "services/FakeAdNetworks.h"
#include "services/SecondaryInterstitialAds.h"
#include "services/SecondaryRewardedAds.h"
#include "shell/AdCalls.h"
#include "shell/Loading.h"
#include "shell/MenuBehavior.h"
#include "shell/ShellFixture.h"
#include "table/BoardManager.h"
#include "table/GameSettings.h"
#include "table/ScoreBoard.h"

namespace {

using engine::GameObject;
using fakeads::FakePrimary;
using fakeads::FakeSecondary;
using Ids = std::vector<std::string>;

// Admanager::url for a main-store build with no stored host. The link ends at "id=" because
// MenuBehavior::StorePage() is expected to be this text followed by the application's identifier.
const char* const kMainStore = "https://store.lanternrook.example/store/apps/details?id=";
// Looked for both ways: it must be logged when no video can be shown, and must be missing when the
// secondary video takes over.
const char* const kNoVideoToast = "Toast: Rewarded Video not Available";

// Answers every probe at once with `answer`.
class ProbeHttp : public engine::HttpBackend {
 public:
  // Online unless a test says otherwise, so tests that don't care about connectivity need no
  // setup.
  ProbeHttp() { answer.status = 200; }
  void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override {
    urls.push_back(request.url);
    // Answered inside send(), before the caller gets control back. A test must therefore set
    // `answer` before it makes the object that probes; a change made afterwards only affects the
    // next request.
    done(answer);
  }
  engine::HttpResponse answer;
  std::vector<std::string> urls;
};

// These are static members, so they outlive the advertising object and would carry over from one
// test to the next. SetUp and TearDown both call this.
void resetFlags() {
  Admanager::Adsenabled = true;
  Admanager::isrewarded = false;
  Admanager::isSamsung = false;
  Admanager::url = kMainStore;
  Admanager::_isNetAvailable = true;
}

class AdmanagerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Work an earlier test left in the dispatcher runs now, before the fakes are installed, so it
    // cannot add requests to the lists this test compares.
    engine::MainThreadDispatcher::RunPending();
    // The networks, the probe backend and the settings below have to be in place before start():
    // making the advertising object already requests the splash ad and initializes the secondary
    // network.
    engine::ads::Networks::Set(primary, secondary);
    engine::Http::SetBackend(http);
    resetFlags();
    // Short lists with names of their own; a test changes what it needs.
    engine::Settings::SetString(Admanager::kSplashInterstitialIdsKey, "s1");
    engine::Settings::SetString(Admanager::kInterstitialIdsKey, "i1,i2,i3");
    // The blanks after the commas are deliberate. The tests expect the requests to be plain "r1"
    // and "r2", so the list has to be trimmed when it is split.
    engine::Settings::SetString(Admanager::kRewardedIdsKey, "r1, r2, r3");
    engine::Settings::SetString(Admanager::kBannerIdsKey, "b1,b2,b3");
  }
  void TearDown() override {
    engine::ads::Networks::Set(nullptr, nullptr);
    engine::Http::SetBackend(nullptr);
    // Runs after the networks are taken away and before the flags are reset, because a queued ad
    // report can still change Admanager::isrewarded.
    engine::MainThreadDispatcher::RunPending();
    resetFlags();
    ShellTest::TearDown();
  }

  // Makes the advertising object as the scenes do and runs its first frame.
  Admanager* start() {
    Admanager* ads = shellobjects::EnsureAdmanager();
    // The first frame matters: it makes the regular interstitial and rewarded requests, while
    // creation alone has only asked for the splash ad.
    step();
    return ads;
  }
  // A new advertising object on fresh networks that fill `filling` (the flags
  // it keeps for the run start over).
  Admanager* restart(const std::set<std::string>& filling = {},
                     const std::set<std::string>& unshowable = {}) {
    // The old object goes first and its queued reports are run out before the new fakes exist, so
    // nothing meant for the old object is counted on the new ones. `primary` and `secondary` point
    // to other objects afterwards; a test must read ads and listeners from them again.
    if (Admanager::Instance) GameObject::DestroyImmediate(Admanager::Instance->gameObject());
    engine::MainThreadDispatcher::RunPending();
    primary = std::make_shared<FakePrimary>();
    primary->filling = filling;
    primary->unshowable = unshowable;
    secondary = std::make_shared<FakeSecondary>();
    engine::ads::Networks::Set(primary, secondary);
    return start();
  }
  void run(double seconds, double frame = 0.1) {
    // Rounded, not truncated: 3.9 / 0.1 may come out just below 39, and a plain cast would then
    // lose a frame. Tests that bracket a delay closely, such as 3.9 s and then 0.2 s, depend on
    // the exact number of frames.
    for (long i = std::lround(seconds / frame); i > 0; --i) step(frame);
  }
  // Runs until `prefix` has been loaded `count` times (at most a minute).
  void runUntilLoads(const std::string& prefix, size_t count) {
    // 600 frames of 0.1 s make the minute. Reaching the limit is not reported here; the caller's
    // own check on the loads then fails.
    for (int i = 0; i < 600 && primary->loads(prefix).size() < count; ++i) step(0.1);
  }

  std::shared_ptr<FakePrimary> primary = std::make_shared<FakePrimary>();
  std::shared_ptr<FakeSecondary> secondary = std::make_shared<FakeSecondary>();
  std::shared_ptr<ProbeHttp> http = std::make_shared<ProbeHttp>();
};

// ---- waterfalls

TEST_F(AdmanagerTest, FailingIdsAreTriedInTurnWithAPauseAfterEachFailedPassThatDoublesUntilALoad) {
  // Splash requests are recorded under the same "interstitial:" prefix as the regular ones, so a
  // splash id would mix into the sequence checked below.
  engine::Settings::SetString(Admanager::kSplashInterstitialIdsKey, "");
  engine::Settings::SetString(Admanager::kRewardedIdsKey, "");
  Admanager* ads = start();
  const std::string kind = "interstitial:";

  run(1);
  EXPECT_EQ(primary->loads(kind), (Ids{"i1", "i2", "i3"})) << "one pass, then nothing";
  // Five seconds have now been run since the first frame, but the pause counts from the request
  // for i3, which came after that frame. The second pass is therefore still a little way off.
  run(4);
  EXPECT_EQ(primary->loads(kind).size(), 3u) << "the pause after the first pass";
  runUntilLoads(kind, 6);
  // Changed once i3 of the second pass has been requested. i3 still fails, the longer pause
  // follows, and the third pass fails on i1 and stops at i2: 3 + 3 + 2 = 8 loads.
  primary->filling = {"i2"};
  runUntilLoads(kind, 8);
  EXPECT_EQ(primary->loads(kind), (Ids{"i1", "i2", "i3", "i1", "i2", "i3", "i1", "i2"}));
  // Indexes follow the list above: 2 and 3 are the end of the first pass and the start of the
  // second, 5 and 6 the end of the second and the start of the third. The 0.4 s of slack allows
  // for the pause ending on a 0.1 s frame and for the frames a failure takes to be handled.
  std::vector<double> t = primary->loadTimes(kind);
  EXPECT_GE(t[3] - t[2], 5.0);
  EXPECT_LT(t[3] - t[2], 5.4);
  EXPECT_GE(t[6] - t[5], 10.0) << "doubled";
  EXPECT_LT(t[6] - t[5], 10.4);
  for (size_t i : {1u, 2u, 4u, 5u, 7u}) EXPECT_LT(t[i] - t[i - 1], 0.5) << "within a pass at once";
  step();
  ASSERT_NE(ads->_interstitialAd, nullptr);
  EXPECT_EQ(ads->_interstitialAd->adUnitId(), "i2");
  // The load came from the second id, yet the index is back at the start, so the next request
  // begins with i1 again.
  EXPECT_EQ(ads->_interstitialIndex, 0);

  // Shown, and the next one is asked for: a failed pass now waits 5 s again.
  primary->filling.clear();
  // Showing the held ad asks for the next one at once. With nothing filling, loads 9 to 11 are the
  // failed pass i1, i2, i3, and load 12, index 11, opens the pass after the pause. Without the
  // reset that pause would have doubled again to 20 s.
  ads->ShowInterstitial();
  runUntilLoads(kind, 12);
  t = primary->loadTimes(kind);
  EXPECT_EQ(primary->loads(kind).back(), "i1");
  EXPECT_GE(t[11] - t[10], 5.0) << "the load reset the pause";
  EXPECT_LT(t[11] - t[10], 5.4);
}

TEST_F(AdmanagerTest, TheBannerTriesEachIdOnceAndGivesUpAfterTheLast) {
  Admanager* ads = start();
  int failed = 0;
  int loaded = 0;
  ads->OnAdFailedToLoadEvent.AddListener([&failed] { ++failed; });
  ads->OnAdLoadedEvent.AddListener([&loaded] { ++loaded; });
  struct Case {
    const char* name;
    std::set<std::string> filling;
    Ids requested;
    int failedEvents;
    int loadedEvents;
  };
  // Three failing ids give only two failure events: b1 and b2 each raise one as the next id is
  // tried, and the failure of b3 ends the pass silently. When b2 fills, the one failure is that of
  // b1.
  const Case cases[] = {{"every id fails", {}, {"b1", "b2", "b3"}, 2, 0},
                        {"the second fills", {"b2"}, {"b1", "b2"}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    primary->requests.clear();
    primary->filling = c.filling;
    // The listeners stay on the same advertising object through both cases, so the counters have
    // to start over.
    failed = loaded = 0;
    ads->RequestBanner();
    // Long enough for the 5, 10 and 20 s pauses of the interstitial waterfall to have passed. The
    // request list still holds a single pass, which shows that the banner has no retry of its own.
    run(60);
    EXPECT_EQ(primary->loads("banner:"), c.requested);
    EXPECT_EQ(failed, c.failedEvents);
    EXPECT_EQ(loaded, c.loadedEvents);
    EXPECT_EQ(ads->_bannerIndex, 0);
  }
  // A banner disposed while it loads asks for nothing more when its failure
  // comes in.
  primary->requests.clear();
  primary->filling.clear();
  // No frame runs between the request and the disposal, so the failure of b1 arrives for a banner
  // that is already gone. It must not move on to b2.
  ads->RequestBanner();
  ads->DestroyBanner();
  run(2);
  EXPECT_EQ(primary->loads("banner:"), Ids{"b1"});
  EXPECT_EQ(ads->_bannerView, nullptr);
  EXPECT_EQ(ads->_bannerIndex, 0);
}

TEST_F(AdmanagerTest, EmptyListsLoadTheSecondaryAdInsteadAndAskThePrimaryNetworkNothing) {
  for (const char* key : {Admanager::kSplashInterstitialIdsKey, Admanager::kInterstitialIdsKey,
                          Admanager::kRewardedIdsKey, Admanager::kBannerIdsKey})
    engine::Settings::SetString(key, "");
  Admanager* ads = start();
  ads->RequestBanner();
  // A waterfall that retried an empty list after 5 s and then 10 s would have done so twice by
  // now, so the empty primary list rules out late requests as well as early ones.
  run(30);
  EXPECT_TRUE(primary->requests.empty());
  // Creation, the splash request, the first frame's interstitial and rewarded
  // requests and its rewarded load.
  EXPECT_EQ(secondary->loads,
            (Ids{"lr-interstitial", "lr-interstitial", "lr-interstitial", "lr-rewarded", "lr-rewarded"}));
}

// ---- show calls and their callbacks

TEST_F(AdmanagerTest, NoVideoAnywhereShowsTheToastRunsTheCallbackAtOnceAndAsksAgainFromTheFirstId) {
  Admanager* ads = start();
  // Stops with r2 requested, when the waterfall has moved past its first id. Only from there does
  // a following request for r1 prove that the show call starts the list over.
  runUntilLoads("rewarded:", 2);
  ASSERT_EQ(primary->loads("rewarded:"), (Ids{"r1", "r2"}));
  // Set as if an earlier video had paid. The show call has to clear it before it runs the
  // callback, or the caller would pay a reward with no video seen. `rewardedInside` starts as true
  // for the same reason: only the callback can turn it false.
  Admanager::isrewarded = true;
  engine::LogCapture log;
  int runs = 0;
  bool rewardedInside = true;
  ads->ShowRewardedvideo([&] {
    ++runs;
    rewardedInside = Admanager::isrewarded;
  });
  EXPECT_TRUE(log.contains(kNoVideoToast));
  EXPECT_EQ(runs, 1) << "inside the call";
  EXPECT_FALSE(rewardedInside);
  EXPECT_EQ(primary->loads("rewarded:").back(), "r1");
  EXPECT_EQ(ads->_rewardedIndex, 0);
  step();
  EXPECT_EQ(runs, 1);
}

// Here no primary interstitial has ever been held, and the callback is dropped. That differs from
// the next test, where an ad is held but not ready and the callback runs inside the call, and from
// ShowRewardedvideo, which runs its callback even with nothing loaded. Code that must go on after
// an interstitial cannot count on the callback here.
TEST_F(AdmanagerTest, ShowInterstitialBeforeAnyLoadDoesNothingButWriteOneLine) {
  Admanager* ads = start();
  run(1);
  ads->int_loaded = true;  // not even the secondary ad is shown
  const size_t loads = primary->requests.size();
  engine::LogCapture log;
  bool ran = false;
  ads->ShowInterstitial([&ran] { ran = true; });
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("StackTraceError: ", 0), 0u) << log.lines()[0];
  EXPECT_EQ(primary->requests.size(), loads);
  EXPECT_TRUE(secondary->shows.empty());
  step();
  EXPECT_FALSE(ran);
}

TEST_F(AdmanagerTest,
       AnInterstitialCallbackRunsAfterThePrimaryAdClosesAtOnceWhenNothingShowsAndNeverForTheSecondary) {
  struct Case {
    const char* name;
    bool showable;         // the held primary ad
    bool secondaryLoaded;  // the secondary network reported an ad
    bool primaryShown;
    bool secondaryShown;
    bool runsInsideTheCall;
    bool runsAfterClose;
  };
  const Case cases[] = {
      {"primary ad ready", true, true, true, false, false, true},
      {"primary ad not ready, secondary loaded", false, true, false, true, false, false},
      {"nothing ready", false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // i1 fills in each case, so an ad object is always held; listing it as unshowable only makes
    // it not ready. Without a held ad the call would take the path of the previous test.
    Admanager* ads = restart({"i1"}, c.showable ? std::set<std::string>{} : std::set<std::string>{"i1"});
    if (c.secondaryLoaded) {
      FakeSecondary::fromAnotherThread(
          [this] { secondary->loadListeners.at("lr-interstitial")->OnAdLoaded("lr-interstitial"); });
      EXPECT_FALSE(ads->int_loaded) << "not before the main thread has it";
    }
    run(1);
    EXPECT_EQ(ads->int_loaded, c.secondaryLoaded);
    ASSERT_NE(ads->_interstitialAd, nullptr);
    // Taken before the show call, which requests another ad and so adds to this list. Holding the
    // pointer keeps the fake readable after the advertising object has disposed of it.
    auto shownAd = primary->interstitials.back();
    const size_t loads = primary->loads("interstitial:").size();

    int runs = 0;
    ads->ShowInterstitial([&runs] { ++runs; });
    EXPECT_EQ(runs, c.runsInsideTheCall ? 1 : 0);
    EXPECT_EQ(shownAd->shows, c.primaryShown ? 1 : 0);
    EXPECT_EQ(secondary->shows.size(), c.secondaryShown ? 1u : 0u);
    // A new load at once, from the first id, unless the secondary ad shows.
    EXPECT_EQ(primary->loads("interstitial:").size(), loads + (c.secondaryShown ? 0 : 1));
    EXPECT_EQ(shownAd->destroyed, !c.secondaryShown) << "the held ad is disposed for the next";
    run(1);
    EXPECT_EQ(runs, c.runsInsideTheCall ? 1 : 0) << "nothing more before the ad ends";

    if (c.primaryShown) {
      int closes = 0;
      ads->OnAdClosedEvent.AddListener([&closes] { ++closes; });
      // This ad was already disposed of when its successor was requested, and its close must still
      // reach the caller's callback. The close event is raised inside close() itself, while the
      // callback and the next request wait for the dispatcher.
      shownAd->close();
      EXPECT_EQ(closes, 1);
      EXPECT_EQ(runs, 0) << "the close is handled in the next dispatcher pass";
      // Counted after close() and before the step, so the one extra load is known to come from the
      // dispatcher pass and not from the close itself.
      const size_t beforeClose = primary->loads("interstitial:").size();
      step();
      EXPECT_EQ(primary->loads("interstitial:").size(), beforeClose + 1) << "and the next is asked for";
    }
    if (c.secondaryShown) {
      // Even a completed secondary interstitial leaves `runs` at 0: the callback handed to
      // ShowInterstitial is not kept for the secondary network.
      FakeSecondary::fromAnotherThread([this] {
        secondary->showListeners.at("lr-interstitial")
            ->OnShowComplete("lr-interstitial", engine::ads::ShowCompletionState::Completed);
      });
      step();
    }
    EXPECT_EQ(runs, (c.runsInsideTheCall || c.runsAfterClose) ? 1 : 0);
  }
}

TEST_F(AdmanagerTest, APrimaryVideoWatchedToTheEndRewardsAndOneClosedEarlyDoesNot) {
  // The watched case comes first on purpose. Admanager::isrewarded is static, so a reward left
  // over from it would show up as true in the case closed early.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    Admanager* ads = restart({"r1"});
    run(1);
    ASSERT_NE(ads->_rewardedAd, nullptr);
    auto video = primary->rewardeds.back();
    int runs = 0;
    bool rewardedInside = false;
    ads->ShowRewardedvideo([&] {
      ++runs;
      rewardedInside = Admanager::isrewarded;
    });
    EXPECT_EQ(video->shows, 1);
    EXPECT_FALSE(video->destroyed) << "the shown video stays until the next replaces it";
    // The reward is reported before the close, and the callback runs for the close. Closed early,
    // it still runs, but finds isrewarded false; callers must read the flag and not take the call
    // itself as a reward.
    if (watched) video->earn();
    video->close();
    EXPECT_EQ(runs, 0) << "the close is handled in the next dispatcher pass";
    step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rewardedInside, watched);
  }
}

TEST_F(AdmanagerTest, ASecondaryVideoReportedFromAnotherThreadRewardsOnlyWhenCompleted) {
  using engine::ads::ShowCompletionState;
  for (ShowCompletionState state : {ShowCompletionState::Completed, ShowCompletionState::Skipped}) {
    const bool completed = state == ShowCompletionState::Completed;
    SCOPED_TRACE(completed ? "completed" : "skipped");
    // With nothing filling there is no primary video to show, which is what sends the show call to
    // the secondary network.
    Admanager* ads = restart();
    run(1);
    FakeSecondary::fromAnotherThread(
        [this] { secondary->loadListeners.at("lr-rewarded")->OnAdLoaded("lr-rewarded"); });
    step();
    ASSERT_TRUE(ads->rew_loaded);

    engine::LogCapture log;
    int runs = 0;
    std::thread::id ranOn;
    const size_t primaryLoads = primary->loads("rewarded:").size();
    ads->ShowRewardedvideo([&] {
      ++runs;
      ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(secondary->shows, Ids{"lr-rewarded"});
    EXPECT_FALSE(log.contains(kNoVideoToast));
    EXPECT_EQ(primary->loads("rewarded:").size(), primaryLoads) << "no new request";

    const size_t secondaryLoads = secondary->loads.size();
    FakeSecondary::fromAnotherThread(
        [this, state] { secondary->showListeners.at("lr-rewarded")->OnShowComplete("lr-rewarded", state); });
    EXPECT_EQ(runs, 0);
    // In the skipped case this checks more than the thread: the completed case before it ended
    // with the flag true, so it has to have been cleared by now.
    EXPECT_FALSE(Admanager::isrewarded) << "nothing is touched off the main thread";
    step();
    // A skipped secondary video drops the callback altogether, whereas a primary video closed
    // early runs it with isrewarded false. Code waiting for the callback hears nothing after a
    // skip.
    EXPECT_EQ(runs, completed ? 1 : 0);
    EXPECT_EQ(Admanager::isrewarded, completed);
    if (completed) {
      EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    EXPECT_EQ(secondary->loads.size(), secondaryLoads + 1) << "loaded again however the view ended";
  }
}

TEST_F(AdmanagerTest, AfterASecondaryAdHasEndedAnyWayTheNextShowWithNothingReadyRunsItsCallbackAtOnce) {
  using engine::ads::ShowCompletionState;
  enum class End { Skipped, Completed, FailedToShow };
  struct Case {
    const char* name;
    bool rewardedFormat;
    End end;
  };
  const Case cases[] = {{"video skipped", true, End::Skipped},
                        {"video failed to show", true, End::FailedToShow},
                        {"interstitial shown", false, End::Completed},
                        {"interstitial failed to show", false, End::FailedToShow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string placement = c.rewardedFormat ? "lr-rewarded" : "lr-interstitial";
    // A primary interstitial is held but cannot be shown; no primary video.
    Admanager* ads = restart({"i1"}, {"i1"});
    run(1);
    FakeSecondary::fromAnotherThread(
        [this, placement] { secondary->loadListeners.at(placement)->OnAdLoaded(placement); });
    step();
    // A reference to the object's own flag, not a copy, so the check after the show call sees the
    // new value. It holds because the advertising object lives to the end of the case.
    bool& loaded = c.rewardedFormat ? ads->rew_loaded : ads->int_loaded;
    ASSERT_TRUE(loaded);
    auto show = [ads, &c](Admanager::Callback callback) {
      if (c.rewardedFormat)
        ads->ShowRewardedvideo(std::move(callback));
      else
        ads->ShowInterstitial(std::move(callback));
    };

    int firstRuns = 0;
    show([&firstRuns] { ++firstRuns; });
    ASSERT_EQ(secondary->shows, Ids{placement});
    EXPECT_FALSE(loaded) << "an ad is shown once";
    const size_t loads = secondary->loads.size();
    FakeSecondary::fromAnotherThread([this, placement, end = c.end] {
      engine::ads::ShowListener* listener = secondary->showListeners.at(placement);
      if (end == End::FailedToShow)
        listener->OnShowFailure(placement, engine::ads::ShowError::InternalError, "Show failed");
      else
        listener->OnShowComplete(
            placement, end == End::Skipped ? ShowCompletionState::Skipped : ShowCompletionState::Completed);
    });
    step();
    // None of these four endings runs the first callback; only a completed secondary video would,
    // and that is tested above.
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondary->loads.size(), loads + 1) << "the next one is loaded";
    EXPECT_EQ(secondary->loads.back(), placement);

    // The next one has not loaded yet: nothing can be shown.
    int secondRuns = 0;
    bool rewardedInside = true;
    // If the loaded flag had stayed set after the first ad, this call would go to the secondary
    // network again and its callback would be lost. Running at once, with `shows` still at 1,
    // proves that the flag was cleared and that the new load has not set it early.
    show([&] {
      ++secondRuns;
      rewardedInside = Admanager::isrewarded;
    });
    EXPECT_EQ(secondRuns, 1) << "run inside the call";
    if (c.rewardedFormat) {
      EXPECT_FALSE(rewardedInside);
    }
    EXPECT_EQ(secondary->shows.size(), 1u);
  }
}

// ---- creation

TEST_F(AdmanagerTest, CreationAppliesTheAppWideSettingsAndKeepsOneInstanceForTheRun) {
  // The rate, the logging and the package name are set to something other than what creation
  // should leave, so the checks below cannot pass on values that were already there.
  engine::Application::setTargetFrameRate(24);
  engine::Log::SetEnabled(true);
  Admanager::updatedpackage = "";
  Admanager* ads = start();
  EXPECT_EQ(Admanager::Instance, ads);
  EXPECT_EQ(AdCalls::Installed(), ads) << "the shell's ad calls";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_TRUE(engine::Application::screenNeverSleeps());
  EXPECT_FALSE(engine::Log::Enabled());
  EXPECT_EQ(Admanager::updatedpackage, engine::Application::identifier());
  EXPECT_EQ(secondary->gameId, "lanternrook-android");
  EXPECT_FALSE(secondary->testMode);
  ASSERT_NE(ads->interstitial, nullptr);
  ASSERT_NE(ads->rewarded, nullptr);
  EXPECT_EQ(primary->loads("interstitial:"), (Ids{"s1", "i1"}))
      << "the splash at creation, then the first frame";

  EXPECT_EQ(shellobjects::EnsureAdmanager(), ads);
  GameObject::Create("SecondAdmanager")->AddComponent<Admanager>();
  step();
  EXPECT_EQ(GameObject::Find("SecondAdmanager"), nullptr) << "a second one removes itself";
  EXPECT_EQ(Admanager::Instance, ads);
  EXPECT_EQ(AdCalls::Installed(), ads) << "and leaves the first installed";
  engine::SceneManager::Register("Elsewhere", [] {});
  // A scene load would normally take the objects of the old scene with it; the advertising object
  // has to survive because its ads and flags serve the whole run.
  engine::SceneManager::LoadScene("Elsewhere");
  step();
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Elsewhere");
  EXPECT_EQ(Admanager::Instance, ads) << "kept across the load";
  GameObject::DestroyImmediate(ads->gameObject());
  EXPECT_EQ(AdCalls::Installed(), nullptr) << "the shell shows no ad once the advertising has gone";
}

TEST_F(AdmanagerTest, TestAdsPutTheFirstTestIdOfEachFormatInItsList) {
  // Has to be stored before start(), since the lists are chosen when the object is made. The test
  // lists hold further ids, but only entry 0 goes into use, replacing the ids stored by SetUp.
  engine::Settings::SetInt(Admanager::kTestAdsKey, 1);
  Admanager* ads = start();
  EXPECT_EQ(ads->banner_id, Ids{"lr-test-banner-0"});
  EXPECT_EQ(ads->splash_interstitial_id, Ids{"lr-test-interstitial-0"});
  EXPECT_EQ(ads->interstitial_id, Ids{"lr-test-interstitial-0"});
  EXPECT_EQ(ads->rewareded_id, Ids{"lr-test-rewarded-0"});
  EXPECT_EQ(ads->test_banner_id[1], "lr-test-banner-1");
  EXPECT_EQ(primary->loads("rewarded:"), Ids{"lr-test-rewarded-0"});
}

TEST_F(AdmanagerTest, TheStoreLinkFollowsTheStoreTheBuildIsFor) {
  struct Case {
    const char* name;
    bool secondStore;
    const char* host;  // stored host, or none
    const char* url;
  };
  const Case cases[] = {
      {"main store", false, nullptr, kMainStore},
      {"second store", true, nullptr, "https://apps.lanternrook.example/detail/"},
      {"second store, another host", true, "second.example", "https://second.example/detail/"},
      {"main store, another host", false, "main.example", "https://main.example/store/apps/details?id="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A host stored by the previous case would leak into this one, so both host keys are deleted
    // below before the case stores its own. Only the host part follows the setting; the path after
    // it follows the store.
    engine::Settings::SetInt(Admanager::kSecondStoreKey, c.secondStore ? 1 : 0);
    for (const char* key : {Admanager::kMainStoreHostKey, Admanager::kSecondStoreHostKey})
      engine::Settings::DeleteKey(key);
    if (c.host)
      engine::Settings::SetString(
          c.secondStore ? Admanager::kSecondStoreHostKey : Admanager::kMainStoreHostKey, c.host);
    // The link is worked out at creation, so a changed setting needs a new object to take effect.
    restart();
    EXPECT_EQ(Admanager::isSamsung, c.secondStore);
    EXPECT_EQ(Admanager::url, c.url);
    EXPECT_EQ(MenuBehavior::StorePage(), c.url + engine::Application::identifier()) << "rate and share";
  }
}

TEST_F(AdmanagerTest, TheFirstFrameSeesTheInitialConnectivityAndTheNextReadTheProbeResult) {
  struct Case {
    const char* name;
    long status;
    const char* error;
    bool online;
  };
  const Case cases[] = {{"no connection", 0, "Could not resolve host", false},
                        {"error status", 503, "", false},
                        {"online", 200, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Admanager::_isNetAvailable = true;
    // Set before restart(), because the fake answers the probe as soon as it is sent. The list of
    // addresses is cleared by hand, as restart() replaces the ad networks but keeps this backend.
    http->answer.status = c.status;
    http->answer.error = c.error;
    http->urls.clear();
    restart();
    EXPECT_EQ(primary->loads("interstitial:"), (Ids{"s1", "i1"})) << "requested while offline too";
    EXPECT_EQ(primary->loads("rewarded:"), Ids{"r1"});
    EXPECT_EQ(secondary->loads.back(), "lr-rewarded");
    // One frame beyond the first. The requests checked above were made in the offline cases too,
    // so connectivity does not hold back the first ads; the probe's result is relied on only from
    // here.
    step();
    EXPECT_EQ(Admanager::isInternetAvailabel(), c.online);
    ASSERT_FALSE(http->urls.empty());
    EXPECT_EQ(http->urls[0], "https://example.com/") << "the stored probe address";
  }
}

TEST_F(AdmanagerTest, TheStartUpScreenAndTheAdvertisingCountTheSameAnswersAsOnline) {
  struct Case {
    const char* name;
    long status;
    const char* error;
    bool online;
  };
  const Case cases[] = {{"success", 200, "", true},
                        {"no content", 204, "", true},
                        {"a redirect not followed", 301, "", false},
                        {"error status", 503, "", false},
                        {"no connection", 0, "Could not resolve host", false}};
  Admanager* ads = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http->answer.status = c.status;
    http->answer.error = c.error;
    // Preset to the opposite of the expected result, so the check below passes only if the
    // start-up screen's probe really wrote the flag.
    Admanager::_isNetAvailable = !c.online;
    engine::LogCapture log;
    // The start-up screen's probe runs when its bar is made.
    GameObject* bar = GameObject::Create("Progress");
    bar->AddComponent<Loading>();
    std::optional<bool> advertising;
    ads->StartSequence(ads->checkInternetConnection([&advertising](bool online) { advertising = online; }));
    // The sequence may need some frames to hand over its answer. After ten without one the
    // optional is still empty, and the ASSERT fails before it is read.
    for (int i = 0; i < 10 && !advertising; ++i) step();
    EXPECT_EQ(Admanager::_isNetAvailable, c.online) << "the start-up screen's result";
    EXPECT_EQ(log.contains("Toast: Check Your Internet Connection!"), !c.online);
    ASSERT_TRUE(advertising.has_value());
    EXPECT_EQ(*advertising, c.online) << "the advertising's own probe";
    GameObject::DestroyImmediate(bar);
  }
}

// ---- the game's calls

TEST_F(AdmanagerTest, TheRewardedCoinsFollowTheVideoAndNeedAdsSwitchedOn) {
  struct Case {
    const char* name;
    bool adsOn;
    bool watched;
    const char* toast;
    int64_t coinsWon;
  };
  const Case cases[] = {
      {"ads off", false, false, kNoVideoToast, 0},
      {"watched", true, true, "Toast: Congratulation You've Got Free 500 Coins", Constants::AD_REWARD},
      {"closed early", true, false, "Toast: Something went wrong!", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Admanager* ads = restart({"r1"});
    run(1);
    ASSERT_NE(ads->_rewardedAd, nullptr);
    auto video = primary->rewardeds.back();
    // UserProfileManager is reached through a single static instance, so the panel of the previous
    // case goes before a new one is made. That one may also be closed already, after a reward.
    if (UserProfileManager::instance)
      GameObject::DestroyImmediate(UserProfileManager::instance->gameObject());
    auto* profile = GameObject::Create("Profile")->AddComponent<UserProfileManager>();
    step();
    const int64_t before = UserPrefs::Coins;
    // Switched only once the video has loaded. In the first case a video is thus ready to play,
    // and the switch alone keeps it from being shown.
    Admanager::Adsenabled = c.adsOn;
    engine::LogCapture log;

    profile->RewardWatchVideoAd();
    EXPECT_EQ(video->shows, c.adsOn ? 1 : 0);
    if (c.watched) video->earn();
    // Only a shown video can be closed; with ads off there is none, and the toast comes from the
    // call itself.
    if (video->shows) video->close();
    run(0.5);
    EXPECT_TRUE(log.contains(c.toast));
    EXPECT_EQ(int64_t(UserPrefs::Coins) - before, c.coinsWon);
    EXPECT_EQ(profile->gameObject()->activeSelf(), c.coinsWon == 0) << "the panel closes on a reward";
    EXPECT_TRUE(secondary->shows.empty());
  }
}

TEST_F(AdmanagerTest, TheTableAsksForATopRightBannerAndItsMenuHidesAndShowsIt) {
  primary->filling = {"b1"};
  Admanager* ads = start();
  // Ads off comes first so that the last round leaves a banner in the list; the rest of the test
  // works on it. The list is cleared in each round, so the count is that of one board.
  for (bool adsOn : {false, true}) {
    SCOPED_TRACE(adsOn ? "ads on" : "ads off");
    Admanager::Adsenabled = adsOn;
    primary->banners.clear();
    GameObject::Create("Board")->AddComponent<BoardManager>();
    step();
    ASSERT_EQ(primary->banners.size(), adsOn ? 1u : 0u);
    // The banner stays with the advertising object after the board has gone, and the menu below
    // reaches it without a board.
    if (BoardManager::instance) GameObject::DestroyImmediate(BoardManager::instance->gameObject());
  }
  auto banner = primary->banners.back();
  EXPECT_EQ(banner->position, engine::ads::AdPosition::TopRight);
  EXPECT_EQ(banner->size.width, 320);
  EXPECT_EQ(banner->size.height, 50);
  EXPECT_EQ(ads->_bannerView, banner);

  auto* menu = GameObject::Create("InGameMenu")->AddComponent<GameSettings>();
  menu->Toggle();
  EXPECT_FALSE(banner->visible) << "the menu slides in";
  menu->Toggle();
  EXPECT_TRUE(banner->visible) << "the menu slides out";
  menu->OnExitClick();
  EXPECT_FALSE(banner->visible) << "the quit dialog opens";
  menu->DoConfirmQuitNo();
  EXPECT_TRUE(banner->visible) << "the quit is cancelled";

  // Once the deal's result has hidden it, it stays hidden for that deal.
  auto* score = GameObject::Create("ScoreBoard")->AddComponent<ScoreBoard>();
  step();
  score->winnerTeam = 1;
  score->StartSequence(score->ShowAnimation());
  // Checked with no frame in between: the sequence hides the banner in the part that runs inside
  // StartSequence, before its first wait.
  EXPECT_FALSE(banner->visible) << "the result hides it";
  // In and out again. The second toggle made the banner visible earlier in this test; now it must
  // not, or the banner would come back over the result.
  menu->Toggle();
  menu->Toggle();
  EXPECT_FALSE(banner->visible) << "the menu slides in and out after the result";
  menu->OnExitClick();
  menu->DoConfirmQuitNo();
  EXPECT_FALSE(banner->visible) << "the quit is cancelled after the result";
}

TEST_F(AdmanagerTest, TheLoadingScreenMakesTheAdvertisingAndShowsTheSplashAdOnceTheMenuLoadHasStarted) {
  primary->filling = {"s1"};
  RegisterLoadingScene();
  engine::SceneManager::Register("MainMenu", [] {});
  engine::SceneManager::LoadScene(kLoadingSceneName);
  step();
  ASSERT_NE(Admanager::Instance, nullptr);
  ASSERT_EQ(primary->interstitials.size(), 1u) << "the splash ad, asked for on creation";
  const auto splash = primary->interstitials[0];
  EXPECT_EQ(splash->adUnitId(), "s1");
  // At most 20 s of 60 Hz frames. The loop ends in the very frame that shows the splash ad, so the
  // pending load can be checked before the next step completes it.
  for (int i = 0; i < 1200 && splash->shows == 0; ++i) step(1.0 / 60);
  EXPECT_EQ(splash->shows, 1);
  EXPECT_TRUE(engine::SceneManager::loadPending()) << "right after the menu load was started";
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
  EXPECT_EQ(splash->shows, 1);
  engine::SceneManager::Register("MainMenu", [] {});
}

TEST_F(AdmanagerTest, TheResultsInterstitialComesOnceTheResultHasBeenShown) {
  primary->filling = {"i1"};
  start();
  runUntilLoads("interstitial:", 1);
  step();
  ASSERT_EQ(primary->interstitials.size(), 1u);
  const auto ad = primary->interstitials[0];
  auto* score = GameObject::Create("ScoreBoard")->AddComponent<ScoreBoard>();
  score->winnerAnimationPopup = GameObject::Create("Won");
  score->scoreBoardPopup = GameObject::Create("Board");
  // Hidden to begin with, so finding it active at the end proves that the sequence opened it.
  score->scoreBoardPopup->SetActive(false);
  step();
  score->winnerTeam = 2;
  score->StartSequence(score->ShowAnimation());
  // 39 frames here and 2 more below bracket a wait of about 4 s: at 3.9 s the result is still
  // alone on screen, and by 4.1 s the ad has been shown and the popups have changed places.
  run(3.9);
  EXPECT_TRUE(score->winnerAnimationPopup->activeSelf());
  EXPECT_EQ(ad->shows, 0) << "the ad covers the result";
  run(0.2);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_FALSE(score->winnerAnimationPopup->activeSelf());
  EXPECT_TRUE(score->scoreBoardPopup->activeSelf()) << "the score board waits under the ad";
}

TEST_F(AdmanagerTest, HouseAdsOfferTheEightPlayerTableAndTheTablesFromTheSettledMenuOnly) {
  using engine::ads::Offer;
  using engine::ads::Offers;
  start();
  engine::SceneManager::Register("Elsewhere", [] {});
  engine::SceneManager::Register("MainMenu", [] {
    auto* menu = GameObject::Create("Menu")->AddComponent<MenuBehavior>();
    for (GameObject** p :
         {&menu->deck1Options, &menu->deck2Options, &menu->deck3Options, &menu->deck4Options})
      *p = GameObject::Create("Deck");
  });
  engine::SceneManager::LoadScene("Elsewhere");
  step();
  EXPECT_FALSE(Offers::available(Offer::BigTable) || Offers::available(Offer::TableChoice)) << "no menu";
  engine::SceneManager::LoadScene("MainMenu");
  step();
  EXPECT_TRUE(Offers::available(Offer::BigTable));
  EXPECT_TRUE(Offers::available(Offer::TableChoice));
  EXPECT_FALSE(Offers::available(Offer::Shop) || Offers::available(Offer::FreeCoins)) << "not built";

  MenuBehavior* menu = MenuBehavior::instance;
  // Another panel is opened first, to show that taking the offer closes it and does not just open
  // the 8-player one over it.
  menu->deck2Options->SetActive(true);
  Offers::open(Offer::BigTable);
  EXPECT_TRUE(menu->deck4Options->activeSelf()) << "the 8-player panel";
  EXPECT_FALSE(menu->deck2Options->activeSelf());
  Offers::open(Offer::BigTable);
  EXPECT_TRUE(menu->deck4Options->activeSelf()) << "opened, not toggled";
  Offers::open(Offer::TableChoice);
  EXPECT_FALSE(menu->deck4Options->activeSelf()) << "the tables, no panel over them";

  engine::SceneManager::LoadScene("Elsewhere");
  // No step has run since the load was requested, so the menu object is still there. A pending
  // load alone must withdraw the offers, or one could open a panel in a scene about to go.
  EXPECT_FALSE(Offers::available(Offer::BigTable)) << "another scene on its way in";
  step();
  engine::SceneManager::Register("MainMenu", [] {});
}

}  // namespace
