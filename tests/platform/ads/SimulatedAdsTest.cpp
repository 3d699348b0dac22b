// The simulated ad networks, scripted through frames of a headless engine:
// loads finish later (fill per unit), full-screen ads show once and close on
// their close button, the rewarded video rewards only when watched to the end,
// the secondary network reports from a thread of its own, banners sit where
// they were asked to, and "ads.json" sets the behaviour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ads.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/SimulatedPrimary.h"
#include "platform/ads/SimulatedSecondary.h"
#include "platform/sdl/InputMapper.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::ads;
using engine::GameObject;
using platform::ads::AdBehaviour;
using platform::ads::SimulatedPrimary;
using platform::ads::SimulatedSecondary;

// Its own app data folder for each test, so no stray "ads.json" is read.
struct DataFolder {
  // The old path is read in the initialiser list, before the body replaces it, so the destructor
  // can put it back. The folder name carries the process id, which keeps parallel test processes
  // apart; tests within one process share the name, hence the removal here as well as at the end.
  // The folder itself is not created until write() needs it.
  DataFolder() : previous(engine::Application::persistentDataPath()) {
    path = fs::path(::testing::TempDir()) / ("lr_ads_" + std::to_string(::getpid()));
    fs::remove_all(path);
    engine::Application::setPersistentDataPath(path.string());
  }
  ~DataFolder() {
    engine::Application::setPersistentDataPath(previous);
    fs::remove_all(path);
  }
  // Creates the folder first, since the constructor leaves none. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before a network built on the next
  // line looks for it.
  void write(const std::string& text) const {
    fs::create_directories(path);
    std::ofstream(path / AdBehaviour::kFileName) << text;
  }
  std::string previous;
  fs::path path;
};

// The primary network's events, in order; each must come on the main thread.
struct EventLog {
  // The handlers capture this log by pointer, so it must outlive the events they are set on. Ads
  // attached one after another write into the same list, which lets a test compare the order of
  // everything that happened.
  void attach(AdEvents& e) {
    e.opened = [this] { add("opened"); };
    e.closed = [this] { add("closed"); };
    e.failedToShow = [this](const AdError& error) { add("failedToShow: " + error.message); };
    e.impression = [this] { add("impression"); };
    e.clicked = [this] { add("clicked"); };
    e.paid = [this](const AdValue& v) {
      add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
  }
  void add(std::string line) {
    // The id was taken when the log was built, on the thread that runs the test. An event from
    // another thread fails here, which is also why the list needs no lock, unlike the one in
    // Reports.
    EXPECT_EQ(std::this_thread::get_id(), main);
    lines.push_back(std::move(line));
  }
  // Hands over the lines and leaves the list empty, so each comparison covers just what came since
  // the previous take().
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  std::thread::id main = std::this_thread::get_id();
};

// The outcome of one load; shared with the completion, which may come late.
template <class Ad>
struct Loaded {
  // Tells a load that is still pending from one that ended without an ad: the ad pointer is null
  // in both.
  bool done = false;
  std::shared_ptr<Ad> ad;
  AdError error;
};

// The secondary network's reports, from whichever thread they come.
class Reports : public InitializationListener, public LoadListener, public ShowListener {
 public:
  void OnInitializationComplete() override { add("initialized"); }
  void OnInitializationFailed(InitializationError e, const std::string& message) override {
    // The error is written as its number, so the expected strings in the tests also pin the
    // numeric values of the enums.
    add("initialization failed " + std::to_string(int(e)) + ": " + message);
  }
  void OnAdLoaded(const std::string& id) override { add("loaded " + id); }
  void OnAdFailedToLoad(const std::string& id, LoadError e, const std::string& message) override {
    add("load failed " + id + " " + std::to_string(int(e)) + ": " + message);
  }
  void OnShowFailure(const std::string& id, ShowError e, const std::string& message) override {
    add("show failed " + id + " " + std::to_string(int(e)) + ": " + message);
  }
  void OnShowStart(const std::string& id) override { add("start " + id); }
  void OnShowClick(const std::string& id) override { add("click " + id); }
  void OnShowComplete(const std::string& id, ShowCompletionState s) override {
    add("complete " + id + (s == ShowCompletionState::Completed ? " Completed" : " Skipped"));
  }

  // Called on the network's thread while the test thread may be reading, so the lines and the
  // thread ids change under one lock.
  void add(const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    threads_.insert(std::this_thread::get_id());
  }
  // Returns what has arrived so far. A test that expects a complete list calls flush() on the
  // network first; without it, a report still on its way would turn up in a later take().
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }
  // The ids are not emptied by take(), so they gather over a whole test and can be checked once at
  // its end.
  std::set<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::set<std::thread::id> threads_;
};

void click(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  // A failed ASSERT returns from this helper alone and the calling test runs on; it is here so
  // that the next line never follows a null pointer. The click goes straight to the button without
  // a raycast, so it does not show whether something covers it.
  ASSERT_NE(g, nullptr) << path << " is not on screen";
  g->GetComponent<engine::Button>()->Click();
}

// The fixture the tests share: load() starts a request, run() drives the frames in which it
// finishes, and the logs collect what each network reports. The order of the fields matters. The
// data folder is in place before the networks are built, so they find no stray settings, and the
// engine is built before the networks and destroyed after them.
class SimulatedAds : public ::testing::Test {
 protected:
  // The time scale is global to the process, so a test that paused the game would otherwise leave
  // the next one paused too.
  ~SimulatedAds() override { engine::Time::setTimeScale(1); }

  // Frames of 0.1 s of real time.
  void run(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number loses none: 5.2 s gives 52.5, cut to 52 frames.
    for (int i = 0; i < int(seconds * 10 + 0.5); ++i) engine_.frame(0.1);
  }

  template <class Ad>
  std::shared_ptr<Loaded<Ad>> load(const std::string& id) {
    // The request returns before it completes, so the result lives on the heap, held by both the
    // caller and the completion. Either may let go first.
    auto result = std::make_shared<Loaded<Ad>>();
    auto done = [result](std::shared_ptr<Ad> ad, const AdError* error) {
      result->done = true;
      result->ad = std::move(ad);
      // The error comes as a pointer that is null on success; its value is copied because the
      // result is read frames later.
      if (error) result->error = *error;
    };
    // The two calls take completions of different types, so the choice has to be made at compile
    // time: the branch not taken would not compile for this Ad.
    if constexpr (std::is_same_v<Ad, InterstitialAd>)
      primary_.LoadInterstitial(id, {}, done);
    else
      primary_.LoadRewarded(id, {}, done);
    return result;
  }

  // Loads an ad and waits one second, past the default latency of 0.5 s. A unit slowed beyond that
  // would still be pending and fail here. The check is an EXPECT because an ASSERT cannot be used
  // in a function that returns a value, so after a failure the caller receives null.
  std::shared_ptr<InterstitialAd> interstitial(const std::string& id) {
    auto result = load<InterstitialAd>(id);
    run(1);
    EXPECT_TRUE(result->ad) << id;
    return result->ad;
  }
  std::shared_ptr<RewardedAd> rewarded(const std::string& id) {
    auto result = load<RewardedAd>(id);
    run(1);
    EXPECT_TRUE(result->ad) << id;
    return result->ad;
  }

  DataFolder data_;
  engine::Engine engine_;
  EventLog events_;
  Reports reports_;
  SimulatedPrimary primary_;
  SimulatedSecondary secondary_;
};

// ---- loads

TEST_F(SimulatedAds, LoadsFinishAfterTheLatencyWithTheFillOfTheirUnit) {
  // A waterfall's view: every id but the second fails.
  AdBehaviour& b = primary_.behaviour();
  b.fallback.fill = false;
  // Naming a unit here creates its entry. Just the fill is set, so the latency still comes from
  // the defaults, which is why the table below expects 0.5 s for this id.
  b.units["second"].fill = true;
  b.units["slow"] = {true, 2.0, {}};
  struct Case {
    const char* id;
    bool fills;
    double latency;
  };
  for (const Case c : {Case{"first", false, 0.5}, Case{"second", true, 0.5}, Case{"third", false, 0.5},
                       Case{"slow", true, 2.0}}) {
    SCOPED_TRACE(c.id);
    auto inter = load<InterstitialAd>(c.id);
    auto video = load<RewardedAd>(c.id);
    // Nothing has run a frame yet, so a completion seen here would have come from inside the load
    // call, before the caller had its result in hand.
    EXPECT_FALSE(inter->done || video->done) << "completed inside the call";
    // The two runs bracket the latency by 0.2 s on each side: for 0.5 s the loads must be pending
    // at 0.3 s and done at 0.7 s, for 2 s pending at 1.8 s and done at 2.2 s.
    run(c.latency - 0.2);
    EXPECT_FALSE(inter->done || video->done) << "completed before its latency";
    run(0.4);
    ASSERT_TRUE(inter->done && video->done);
    EXPECT_EQ(bool(inter->ad), c.fills);
    EXPECT_EQ(bool(video->ad), c.fills);
    if (c.fills) {
      EXPECT_EQ(inter->ad->adUnitId(), c.id);
      EXPECT_TRUE(inter->ad->CanShowAd());
      EXPECT_TRUE(video->ad->CanShowAd());
    } else {
      EXPECT_EQ(inter->error.message, "No fill");
      EXPECT_EQ(video->error.code, SimulatedPrimary::kNoFillCode);
    }
  }
}

TEST_F(SimulatedAds, ALoadStillFinishesWhileTheGameIsPaused) {
  // Stops game time. A latency counted in scaled time would never elapse, and a game that waits
  // for an ad while paused would wait for good.
  engine::Time::setTimeScale(0);
  auto result = load<InterstitialAd>("paused");
  run(1);
  EXPECT_TRUE(result->ad);
}

// ---- interstitial

TEST_F(SimulatedAds, InterstitialShowsOnceAndClosesOnItsButtonAfterTheCountdown) {
  auto ad = interstitial("inter");
  events_.attach(ad->events);
  // Paused behind the ad: the countdown runs on real time all the same.
  engine::Time::setTimeScale(0);
  ad->Show();
  // No frame has run since Show(), so all three events must be raised inside the call, in this
  // order.
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"opened", "impression", "paid 1000 USD"}));
  // The ad counts as used from the moment it is shown, not from its close.
  EXPECT_FALSE(ad->CanShowAd());
  run(0.5);
  GameObject* countdown = GameObject::Find("HouseInterstitial/Card/Countdown");
  ASSERT_NE(countdown, nullptr);
  // Half a second in, the label still reads 3, so it rounds the remaining time up. The later run
  // brings the total to 0.5 + 2.7 = 3.2 s, just past the countdown, when the close button must
  // have taken its place.
  EXPECT_EQ(countdown->GetComponentInChildren<engine::Text>()->text, "Close in 3");
  EXPECT_EQ(GameObject::Find("HouseInterstitial/Card/Close"), nullptr) << "closable before the countdown";

  // A click on the card is reported but does not close the ad here; the click on Close further
  // down would find nothing otherwise.
  click("HouseInterstitial/Card");
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"clicked"}));
  run(2.7);
  click("HouseInterstitial/Card/Close");
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"closed"}));
  // The close is reported at once, while the card's removal is checked a frame later.
  run(0.1);
  EXPECT_EQ(GameObject::Find("HouseInterstitial"), nullptr);

  ad->Show();
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"failedToShow: The ad has already been shown"}));
}

TEST_F(SimulatedAds, AFullScreenAdTakesEveryClick) {
  GameObject* behind = GameObject::Create("Behind");
  behind->setSize({1920, 1080});
  behind->AddComponent<engine::Image>();
  behind->AddComponent<engine::Button>();
  // Positions are measured from the centre of a 1920 by 1080 screen, so x runs from -960 to 960
  // and y from -540 to 540. Two of the points lie 20 units inside opposite corners, where an ad
  // that covered just its card would let a click through.
  const engine::Vec2 points[] = {{0, 0}, {-940, -520}, {940, 520}, {500, -300}};
  // Shows first that every point does reach the button behind. Without this the check under the ad
  // could pass merely because nothing was there to hit.
  for (engine::Vec2 p : points) ASSERT_EQ(platform::sdl::InputMapper::ControlAt(p), behind);

  auto video = rewarded("video");
  video->Show(nullptr);
  GameObject* ad = GameObject::Find("HouseRewarded");
  ASSERT_NE(ad, nullptr);
  for (engine::Vec2 p : points) {
    GameObject* hit = platform::sdl::InputMapper::Raycast(p);
    ASSERT_NE(hit, nullptr);
    // Any part of the ad may take the click, so the root and all its descendants count as a hit.
    EXPECT_TRUE(hit == ad || hit->IsChildOf(ad)) << p.x << ", " << p.y << " reaches " << hit->name;
  }
}

// The game waits under a full-screen ad, of either network, however long the
// frames: game time stands still from the show to the close and then runs on.
TEST_F(SimulatedAds, GameTimeStandsStillWhileAFullScreenAdIsOnScreen) {
  secondary_.Initialize("1234567", true, &reports_);
  struct Case {
    const char* what;
    const char* card;
    std::function<void()> show;
  };
  // Declared outside the table because its lambdas store the shown ads here by reference, which
  // keeps each one alive after its lambda returns.
  std::shared_ptr<InterstitialAd> inter;
  std::shared_ptr<RewardedAd> video;
  const Case cases[] = {
      {"primary interstitial", "HouseInterstitial", [&] { (inter = interstitial("inter"))->Show(); }},
      {"primary rewarded", "HouseRewarded", [&] { (video = rewarded("video"))->Show(nullptr); }},
      {"secondary interstitial", "HouseInterstitial",
       [&] {
         secondary_.Load("lr-interstitial", &reports_);
         run(1);
         secondary_.Show("lr-interstitial", &reports_);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    ASSERT_NE(GameObject::Find(std::string(c.card) + "/Card"), nullptr);
    EXPECT_TRUE(Cover::shown());
    const double before = engine::Time::time();
    // Short and long frames mixed, 4.35 s in total. That takes the ad past the three-second
    // countdown, so the close button is there for the click that follows.
    for (double frame : {0.1, 2.5, 0.05, 1.7}) {
      engine_.frame(frame);
      EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    }
    // Compared exactly, since game time must not be advanced at all, not even by a rounding error.
    EXPECT_EQ(engine::Time::time(), before) << "game time ran under the ad";
    click(std::string(c.card) + "/Card/Close");
    EXPECT_FALSE(Cover::shown());
    // The first frame after the close must count in full, with neither a lost frame nor a jump
    // that makes up for the time under the ad.
    engine_.frame(0.5);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before + 0.5);
    // Waits for the secondary network's reports and drops them, so they do not pile up from case
    // to case; this test looks at time alone.
    secondary_.flush();
    reports_.take();
  }
}

// A house ad's action is there only for what the game can open, and a click
// on the ad then makes way for it; the others show no action and stay.
TEST_F(SimulatedAds, AHouseAdOpensWhatItOffersOrShowsNoAction) {
  std::vector<Offer> opened;
  // The first function says which offers the game can open, the second opens one. Both are kept
  // globally and the second refers to a local list, so they are cleared at the end of the test,
  // before that list goes away.
  Offers::Set([](Offer o) { return o == Offer::BigTable || o == Offer::TableChoice; },
              [&opened](Offer o) { opened.push_back(o); });
  struct Case {
    const char* headline;
    std::vector<Offer> opens;  // by a click on the ad
  };
  const Case cases[] = {{"Try the 8-player table!", {Offer::BigTable}},
                        {"New card backs in the shop", {}},
                        {"Play on a new table", {Offer::TableChoice}},
                        {"Free coins every day", {}}};
  std::set<std::string> seen;
  // Each interstitial takes the next of the four headlines. Where the rotation starts is left
  // open: the case is looked up by title, and the set at the end shows that four shows brought
  // four different ones.
  for (int i = 0; i < 4; ++i) {
    auto ad = interstitial("inter");
    ad->Show();
    const std::string title =
        GameObject::Find("HouseInterstitial/Card/Title")->GetComponent<engine::Text>()->text;
    const Case* c = nullptr;
    for (const Case& k : cases)
      if (title == k.headline) c = &k;
    ASSERT_NE(c, nullptr) << title;
    SCOPED_TRACE(title);
    seen.insert(title);
    EXPECT_EQ(GameObject::Find("HouseInterstitial/Card/Action") != nullptr, !c->opens.empty());
    opened.clear();
    click("HouseInterstitial/Card");
    EXPECT_EQ(opened, c->opens);
    // An ad that opened something must already be closed after the click, with no frame in
    // between. One without an offer stays, and the branch below waits out its countdown to close
    // it.
    EXPECT_EQ(Cover::shown(), c->opens.empty()) << "closed for what it opened";
    if (Cover::shown()) {
      run(3.2);
      click("HouseInterstitial/Card/Close");
    }
    run(0.1);
  }
  EXPECT_EQ(seen.size(), 4u);

  // The banner: its action only for an offer there is; a click opens it.
  auto banner = primary_.CreateBanner("banner", AdSize::Banner(), AdPosition::TopRight);
  banner->LoadAd({});
  run(1);
  auto* strip = GameObject::Find("HouseBanner/Strip");
  ASSERT_NE(strip, nullptr);
  auto* headline = GameObject::Find("HouseBanner/Strip/Headline")->GetComponent<engine::Text>();
  for (int i = 0; i < 4; ++i) {
    const Case* c = nullptr;
    for (const Case& k : cases)
      if (headline->text == k.headline) c = &k;
    ASSERT_NE(c, nullptr) << headline->text;
    SCOPED_TRACE(std::string("banner: ") + c->headline);
    EXPECT_EQ(GameObject::Find("HouseBanner/Strip/Action") != nullptr, !c->opens.empty());
    opened.clear();
    click("HouseBanner/Strip");
    EXPECT_EQ(opened, c->opens);
    // Moves on to the next headline directly, with no frames run. The strip and its text object
    // are found once before the loop, so the test relies on both being kept when the creative
    // changes.
    strip->parent()->GetComponent<platform::ads::BannerStrip>()->NextCreative();
  }
  Offers::Set({}, {});
}

TEST_F(SimulatedAds, ShowIsRefusedWithAReason) {
  // The unit still loads, as nothing touches its fill, so the refusal has to come from Show()
  // itself.
  primary_.behaviour().units["broken"].showFails = true;
  struct Case {
    const char* name;
    std::function<void(InterstitialAd&)> before;
    const char* unit;
    const char* message;
  };
  // The last case leaves a rewarded video on screen and nothing closes it, so it has to stay last:
  // an ad shown after it would be refused for that reason instead of its own.
  const Case cases[] = {
      {"unit set to fail", [](InterstitialAd&) {}, "broken", "failedToShow: Show failed"},
      {"destroyed", [](InterstitialAd& ad) { ad.Destroy(); }, "inter", "failedToShow: The ad was destroyed"},
      {"another ad on screen", [this](InterstitialAd&) { rewarded("other")->Show(nullptr); }, "inter",
       "failedToShow: Another ad is on screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ad = interstitial(c.unit);
    ASSERT_TRUE(ad);
    c.before(*ad);
    // Attached after the preparation, so the log holds the outcome of this Show() and nothing that
    // the preparation caused.
    events_.attach(ad->events);
    ad->Show();
    EXPECT_EQ(events_.take(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(GameObject::Find("HouseInterstitial"), nullptr);
  }
}

TEST_F(SimulatedAds, DestroyingAnAdOnScreenLeavesItThereUntilClosed) {
  auto ad = interstitial("inter");
  events_.attach(ad->events);
  ad->Show();
  // As the game does: disposes of the shown ad and drops it for the next one.
  ad->Destroy();
  ad.reset();
  // Drops the events raised up to here. The final comparison then proves that "closed" still
  // reaches the handlers although the test no longer holds the ad.
  events_.take();
  run(3.2);
  click("HouseInterstitial/Card/Close");
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"closed"}));
}

// ---- rewarded

TEST_F(SimulatedAds, RewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  struct Case {
    double watched;
    std::vector<std::string> expected;
  };
  // The video ends between 4.7 and 5.2 s. Closed before that, it reports no impression, no payment
  // and no reward; an interstitial, by contrast, reports its impression and payment as soon as it
  // opens.
  const Case cases[] = {
      {1.0, {"opened", "closed"}},
      {4.7, {"opened", "closed"}},
      {5.2, {"opened", "impression", "paid 1000 USD", "reward coins 1", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    auto video = rewarded("video");
    ASSERT_TRUE(video);
    events_.attach(video->events);
    engine::Time::setTimeScale(0);
    // The reward is written to the same log as the events, so its place is checked too: after the
    // payment and before the close.
    video->Show(
        [this](const Reward& r) { events_.add("reward " + r.type + " " + std::to_string(int(r.amount))); });
    EXPECT_FALSE(video->CanShowAd());
    run(c.watched);
    // The close button is there from early on, even after 1 s: leaving is allowed and merely costs
    // the reward.
    click("HouseRewarded/Card/Close");
    EXPECT_EQ(events_.take(), c.expected);
    run(0.1);
    EXPECT_EQ(GameObject::Find("HouseRewarded"), nullptr);
  }
}

// ---- secondary network

TEST_F(SimulatedAds, SecondaryReportsFromAnotherThreadHowAShowEnded) {
  struct Case {
    const char* placement;
    double watched;
    const char* card;
    const char* state;
  };
  secondary_.Initialize("1234567", true, &reports_);
  // The same rewarded placement appears twice, which also shows that a placement can be loaded
  // again after its ad was used.
  for (const Case c : {Case{"lr-interstitial", 3.2, "HouseInterstitial", "Completed"},
                       Case{"lr-rewarded", 5.2, "HouseRewarded", "Completed"},
                       Case{"lr-rewarded", 1.0, "HouseRewarded", "Skipped"}}) {
    SCOPED_TRACE(std::string(c.placement) + " " + c.state);
    const std::string id = c.placement;
    secondary_.Load(id, &reports_);
    run(1);
    secondary_.Show(id, &reports_);
    click(std::string(c.card) + "/Card");
    run(c.watched);
    click(std::string(c.card) + "/Card/Close");
    secondary_.flush();
    std::vector<std::string> lines = reports_.take();
    // Initialization is reported once, so its line turns up in the first case alone. Removing it
    // lets all cases compare against the same list.
    if (!lines.empty() && lines.front() == "initialized") lines.erase(lines.begin());
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded " + id, "start " + id, "click " + id,
                                               "complete " + id + " " + c.state}));
    run(0.1);
  }
  const std::set<std::thread::id> threads = reports_.threads();
  ASSERT_EQ(threads.size(), 1u);
  // All reports came from a single thread that is not the test's, so a listener has to lock what
  // it shares with the game.
  EXPECT_NE(*threads.begin(), std::this_thread::get_id());
  EXPECT_EQ(*threads.begin(), secondary_.reportThread());
}

TEST_F(SimulatedAds, SecondaryFailuresAreReported) {
  secondary_.Initialize("", false, &reports_);
  // The failed initialization does not count, so this load is refused at once with its own error
  // instead of waiting for a later one.
  secondary_.Load("early", &reports_);
  secondary_.flush();
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"initialization failed 2: empty game id",
                                                       "load failed early 1: Not initialized"}));

  // With 0.3 s this unit fails before the other load finishes at its default 0.5 s, which fixes
  // the order of the two lines in the expected list.
  secondary_.behaviour().units["empty"] = {false, 0.3, {}};
  secondary_.Initialize("1234567", false, &reports_);
  secondary_.Show("video", &reports_);
  secondary_.Load("empty", &reports_);
  secondary_.Load("video", &reports_);
  run(1);
  secondary_.Show("video", &reports_);
  secondary_.Show("video", &reports_);  // used up by the first
  secondary_.flush();
  EXPECT_EQ(reports_.take(),
            (std::vector<std::string>{"initialized", "show failed video 2: Placement video is not ready",
                                      "load failed empty 4: No fill", "loaded video", "start video",
                                      "show failed video 2: Placement video is not ready"}));
}

// ---- banners

TEST_F(SimulatedAds, BannerIsShownAtItsPositionOnceLoadedUntilHidden) {
  auto banner = primary_.CreateBanner("banner", AdSize::Banner(), AdPosition::TopRight);
  events_.attach(banner->events);
  bool loaded = false;
  banner->loaded = [&loaded] { loaded = true; };
  banner->LoadAd({});
  // Pending at 0.3 s and loaded at 0.7 s, either side of the 0.5 s latency. The banner then
  // appears by itself, without a call to Show().
  run(0.3);
  EXPECT_EQ(GameObject::Find("HouseBanner/Strip"), nullptr) << "shown before it loaded";
  run(0.4);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"impression", "paid 1000 USD"}));
  GameObject* strip = GameObject::Find("HouseBanner/Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rectSize(), (engine::Vec2{640, 100}));
  // The point {1, 1} is the rectangle's top right corner. It must meet the corner of the screen,
  // half of 1920 and half of 1080 from the centre.
  const engine::Vec3 corner = strip->worldPointOfRect({1, 1});
  EXPECT_FLOAT_EQ(corner.x, 960);
  EXPECT_FLOAT_EQ(corner.y, 540);
  strip->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(events_.take(), (std::vector<std::string>{"clicked"}));

  banner->Hide();
  EXPECT_EQ(GameObject::Find("HouseBanner/Strip"), nullptr);
  banner->Show();
  EXPECT_NE(GameObject::Find("HouseBanner/Strip"), nullptr);
  banner->Destroy();
  run(0.1);
  // Looks for the component instead of the path, because a strip that is merely hidden is not
  // found by path either, as the check after Hide() shows.
  EXPECT_EQ(GameObject::FindObjectOfType<platform::ads::BannerStrip>(true), nullptr);
  banner->Show();
  EXPECT_EQ(GameObject::Find("HouseBanner/Strip"), nullptr);
}

TEST_F(SimulatedAds, BannerHiddenBeforeItLoadedStaysHidden) {
  auto banner = primary_.CreateBanner("banner", AdSize::Banner(), AdPosition::Bottom);
  banner->LoadAd({});
  // Hiding comes while the load is pending and must be remembered: the finished load may not bring
  // the strip up, yet Show() later does so without a new load.
  banner->Hide();
  run(1);
  EXPECT_EQ(GameObject::Find("HouseBanner/Strip"), nullptr);
  banner->Show();
  GameObject* strip = GameObject::Find("HouseBanner/Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_FLOAT_EQ(strip->worldPointOfRect({0.5f, 0}).y, -540);
}

TEST_F(SimulatedAds, SecondaryBannerLoadsFromItsThreadAndShowsAtTheBottom) {
  // A null listener is accepted, so initialization simply goes unreported here.
  secondary_.Initialize("1234567", false, nullptr);
  std::mutex m;
  std::vector<std::thread::id> loads;
  secondary_.LoadBanner(
      "lr-banner",
      [&] {
        std::lock_guard lock(m);
        loads.push_back(std::this_thread::get_id());
      },
      [](const std::string&) { ADD_FAILURE() << "banner failed"; });
  run(1);
  // After the flush the callback has run, which is why the list can be read below without taking
  // the lock.
  secondary_.flush();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], secondary_.reportThread());
  GameObject* strip = GameObject::Find("HouseBanner/Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_FLOAT_EQ(strip->worldPointOfRect({0.5f, 0}).y, -540);

  // With false the banner is put out of sight and kept, so ShowBanner() brings it back without
  // loading; with true, further down, it is destroyed.
  secondary_.HideBanner(false);
  EXPECT_EQ(GameObject::Find("HouseBanner/Strip"), nullptr);
  secondary_.ShowBanner("lr-banner");
  EXPECT_NE(GameObject::Find("HouseBanner/Strip"), nullptr);
  secondary_.HideBanner(true);
  run(0.1);
  EXPECT_EQ(GameObject::FindObjectOfType<platform::ads::BannerStrip>(true), nullptr);
}

// ---- ads.json

TEST_F(SimulatedAds, AdsJsonSetsEachUnit) {
  const std::string text = R"({"loadLatencySeconds": 0.2,
      "units": {"slow": {"loadLatencySeconds": 2}, "wanted": {"fill": true},
                "broken": {"showFails": true}},
      "default": {"fill": false}})";
  data_.write(text);
  // Networks of the test's own, because those of the fixture were built before the file existed.
  SimulatedPrimary primary;
  SimulatedSecondary secondary;
  for (AdBehaviour* b : {&primary.behaviour(), &secondary.behaviour()}) {
    EXPECT_FALSE(b->resolve("other").fill);
    EXPECT_DOUBLE_EQ(b->resolve("other").loadLatencySeconds, 0.2);
    EXPECT_TRUE(b->resolve("wanted").fill);
    // This unit sets its latency but not its fill, so the fill comes from "default" and the
    // latency from the unit. Each field is looked up separately: the unit first, then the default,
    // then the top level.
    EXPECT_FALSE(b->resolve("slow").fill);
    EXPECT_DOUBLE_EQ(b->resolve("slow").loadLatencySeconds, 2);
    EXPECT_TRUE(b->resolve("broken").showFails);
    EXPECT_FALSE(b->resolve("wanted").showFails);
  }
  auto other = std::make_shared<Loaded<InterstitialAd>>();
  primary.LoadInterstitial("other", {}, [other](std::shared_ptr<InterstitialAd> ad, const AdError*) {
    other->done = true;
    other->ad = ad;
  });
  secondary.Initialize("1234567", false, &reports_);
  secondary.Load("wanted", &reports_);
  run(0.5);
  secondary.flush();
  EXPECT_TRUE(other->done && !other->ad);
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"initialized", "loaded wanted"}));
  std::ifstream in(data_.path / AdBehaviour::kFileName);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "the file was written";
}

TEST_F(SimulatedAds, ABadAdsJsonGivesTheDefaultsAndOneLogLine) {
  struct Case {
    const char* name;
    const char* text;  // null: a folder in the file's place
  };
  // Two of the cases pair an invalid entry with a valid "fill": false in "default". As the fill
  // must still resolve to true, one bad value discards the whole file, not just that value.
  for (const Case c : {Case{"not JSON", "{\"units\": "}, Case{"not an object", "[1, 2]"},
                       Case{"fill not a bool", R"({"units": {"a": {"fill": "no"}}})"},
                       Case{"negative latency", R"({"loadLatencySeconds": -1, "default": {"fill": false}})"},
                       Case{"unit not an object", R"({"default": {"fill": false}, "units": {"a": 1}})"},
                       Case{"unreadable", nullptr}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data_.path);
    if (c.text)
      data_.write(c.text);
    else
      fs::create_directories(data_.path / AdBehaviour::kFileName);
    // Must start before the networks are built, to catch a line written while they read the file.
    engine::LogCapture log;
    SimulatedPrimary primary;
    const auto r = primary.behaviour().resolve("a");
    EXPECT_TRUE(r.fill);
    EXPECT_FALSE(r.showFails);
    EXPECT_DOUBLE_EQ(r.loadLatencySeconds, 0.5);
    int lines = 0;
    for (const std::string& line : log.lines())
      lines += line.find(AdBehaviour::kFileName) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
  }
  fs::remove_all(data_.path);
  // Having no file is the normal case: nothing is logged and no file is created.
  engine::LogCapture log;
  SimulatedSecondary missing;
  EXPECT_TRUE(missing.behaviour().units.empty());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(data_.path / AdBehaviour::kFileName));
}

}  // namespace
