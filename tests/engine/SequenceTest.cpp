/*
 * Runs coroutine sequences on an engine stepped frame by frame and checks in which frame, and in
 * what order, each one resumes. Small sequences log what they reach in a Trace, which stamps every
 * event with the frame count, so tests compare strings such as "game@5". A component starts the
 * sequences, and then either engine.frame, given a real time step, or engine.stepHeadless, which
 * may jump ahead to the next timer, moves them on. Later parts check waits reached while a frame
 * is running, exceptions passed between sequences, and how long a sleeping host may wait before
 * its next frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Adds nothing to Component; the tests need some component on an object because sequences and
// invokes are started through one.
struct Host : Component {};

struct Trace {
  std::vector<std::string> events;
  // The frame count is read when the event is added, so events logged before the first
  // engine.frame end in "@0".
  void add(std::string s) { events.push_back(std::move(s) + "@" + std::to_string(Time::frameCount())); }
};

// The coroutine keeps copies of its parameters, but the copied pointer still refers to the
// caller's Trace, which must live until the sequence has ended or been dropped.
Sequence waitsGame(Trace* t, float s) {
  t->add("begin");
  co_await WaitForSeconds(s);
  t->add("game");
}

Sequence waitsReal(Trace* t, float s) {
  co_await WaitForSecondsRealtime(s);
  t->add("real");
}

Sequence waitsFrames(Trace* t) {
  co_await WaitForFrame();
  t->add("f1");
  co_await WaitForFrame();
  t->add("f2");
}

Sequence child(Trace* t) {
  t->add("child");
  co_await WaitForSeconds(0.5f);
  t->add("child done");
}

// Ends without reaching a wait. The co_return is what makes this function a coroutine, as it
// awaits nothing.
Sequence instant(int* n) {
  ++*n;
  co_return;
}

// First awaits a child that takes time, then 100000 that end at once. If each instant child
// resumed its parent through a nested call, that loop would pile up stack frames until the stack
// overflowed. The counter n lives in the coroutine's own frame, so the pointer handed to instant
// stays valid throughout.
Sequence parent(Trace* t) {
  co_await child(t);
  t->add("parent");
  int n = 0;
  for (int i = 0; i < 100000; ++i) {
    Sequence s = instant(&n);
    co_await std::move(s);
  }
  t->add("instant " + std::to_string(n));
}

Sequence endOfFrame(Trace* t) {
  co_await WaitForEndOfFrame();
  t->add("eof");
}

Sequence untilFlag(Trace* t, bool* flag) {
  // The lambda copies the pointer, not the flag's value, so each check reads what the flag holds
  // at that moment.
  co_await WaitUntil([flag] { return *flag; });
  t->add("flag");
}

class SequenceTest : public ::testing::Test {
 protected:
  // Must stay declared above host: members are initialized in declaration order, and
  // GameObject::Create fails when no engine is running.
  Engine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Trace t;
};

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWaitAndGameWaitEndsOnTime) {
  host->StartSequence(waitsGame(&t, 0.5f));
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin@0"}));
  for (int i = 0; i < 4; ++i) engine.frame(0.1);  // 0.4 s
  EXPECT_EQ(t.events.size(), 1u);
  engine.frame(0.1);  // 0.5 s
  EXPECT_EQ(t.events.back(), "game@5");
}

// Both waits start in frame 0 and end in frame 1. The expected order also fixes that a frame wait
// resumes ahead of a timer within one frame, since waitsFrames is started second yet logs "f1@1"
// before "game@1".
TEST_F(SequenceTest, ZeroSecondWaitAndFrameWaitResumeInTheNextFrame) {
  host->StartSequence(waitsGame(&t, 0));
  host->StartSequence(waitsFrames(&t));
  engine.frame(0.01);
  engine.frame(0.01);
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin@0", "f1@1", "game@1", "f2@2"}));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
  host->StartSequence(waitsGame(&t, 1));
  host->StartSequence(waitsReal(&t, 1));
  Time::setTimeScale(0);
  // 20 frames of 0.1 s are 2 s of real time, so the real wait of 1 s ends at frame 10 while game
  // time stands still. The game wait still has its full second to go at frame 20, and the ten
  // frames after the scale returns to 1 end it at frame 30.
  for (int i = 0; i < 20; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin@0", "real@10"}));
  Time::setTimeScale(1);
  for (int i = 0; i < 10; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events.back(), "game@30");
}

TEST_F(SequenceTest, PaceSpeedsGameWaitsOnlyAndOutlastsPausing) {
  host->StartSequence(waitsGame(&t, 1));
  host->StartSequence(waitsReal(&t, 1));
  Time::setPace(2.5f);
  // A pause and its end (the time scale's 0 and 1) keep the pace.
  Time::setTimeScale(0);
  // These frames count for the real wait but not for the game wait: the game wait ends at frame 3
  // + 4 = 7, the real one at frame 10.
  for (int i = 0; i < 3; ++i) engine.frame(0.1);
  Time::setTimeScale(1);
  EXPECT_FLOAT_EQ(Time::pace(), 2.5f);
  // 0.3 s paused, then 0.4 s of real time are 1 s of game time; the real wait takes 1 s.
  for (int i = 0; i < 4; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin@0", "game@7"}));
  for (int i = 0; i < 3; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events.back(), "real@10");
  // The three paused frames add nothing; the seven after them give 0.7 s * 2.5 = 1.75 s of game
  // time.
  EXPECT_NEAR(Time::time(), 0.4 * 2.5 + 0.3 * 2.5, 1e-6);
  // The host sleeps until the next game wake in real seconds.
  Time::setPace(2);
  host->StartSequence(waitsGame(&t, 1));
  // A step of 0 s runs a frame without using up the new wait. One second of game time at pace 2 is
  // then 0.5 s away in real time.
  engine.frame(0);
  EXPECT_NEAR(engine.nextWakeDelay(), 0.5, 1e-6);
  Time::setPace(0);
  EXPECT_FLOAT_EQ(Time::pace(), 1) << "a pace of 0 or less reads as normal";
}

TEST_F(SequenceTest, AwaitingASequenceWaitsForItsEndAndInstantOnesDoNotGrowTheStack) {
  host->StartSequence(parent(&t));
  // The child's 0.5 s end in frame 5, and the parent's remaining work, all 100000 awaits included,
  // finishes in that same frame. The sixth frame shows that nothing more is logged.
  for (int i = 0; i < 6; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events, (std::vector<std::string>{"child@0", "child done@5", "parent@5", "instant 100000@5"}));
  EXPECT_EQ(host->runningSequences(), 0u);
}

TEST_F(SequenceTest, EndOfFrameResumesInTheSameFrameAfterDrawing) {
  // The hook logs into the same trace as the sequence, which makes the order of drawing and
  // resuming visible.
  engine.renderHook = [&] { t.add("draw"); };
  host->StartSequence(endOfFrame(&t));
  engine.frame(0.01);
  EXPECT_EQ(t.events, (std::vector<std::string>{"draw@1", "eof@1"}));
}

TEST_F(SequenceTest, WaitUntilIsCheckedOnceAFrame) {
  bool flag = true;
  host->StartSequence(untilFlag(&t, &flag));
  EXPECT_TRUE(t.events.empty()) << "even a condition already true waits for the next frame";
  engine.frame(0.01);
  EXPECT_EQ(t.events, (std::vector<std::string>{"flag@1"}));
}

TEST_F(SequenceTest, SequenceEndsWithItsOwnerAndWithAHiddenObject) {
  host->StartSequence(parent(&t));
  host->StartSequence(waitsGame(&t, 1));
  // The parent is waiting inside its child here, yet the count is 2: an awaited sequence is not
  // counted apart from the one awaiting it.
  EXPECT_EQ(host->runningSequences(), 2u);
  host->gameObject()->SetActive(false);
  EXPECT_EQ(host->runningSequences(), 0u);
  // Showing the object again does not revive the dropped sequences; the 2 s of frames below would
  // otherwise let the earlier 1 s wait log "game".
  host->gameObject()->SetActive(true);

  host->StartSequence(waitsGame(&t, 1));
  GameObject::Destroy(host->gameObject());
  for (int i = 0; i < 20; ++i) engine.frame(0.1);
  for (auto& e : t.events) EXPECT_EQ(e.find("game"), std::string::npos) << e;
}

TEST_F(SequenceTest, StopSequenceFromInsideItselfEndsItWhenItReturns) {
  struct Self {
    // All that the coroutine needs comes in as parameters, which its frame keeps. Captures of a
    // temporary lambda would be gone by the time it resumed.
    static Sequence run(Host* h, SequenceHandle* me, Trace* t) {
      // This wait lets StartSequence return and the caller store the handle before the next line
      // reads it through the pointer.
      co_await WaitForFrame();
      h->StopSequence(*me);
      t->add("still running until the next wait");
      co_await WaitForFrame();
      t->add("never");
    }
  };
  SequenceHandle me;
  me = host->StartSequence(Self::run(host, &me, &t));
  engine.frame(0.01);
  engine.frame(0.01);
  EXPECT_EQ(t.events, (std::vector<std::string>{"still running until the next wait@1"}));
  EXPECT_FALSE(host->IsRunning(me));
}

TEST_F(SequenceTest, InvokeCallsLaterAndCancelInvokeStopsIt) {
  // The two callbacks add different amounts so the total tells them apart: 10 means that "Other"
  // ran once and "Exit" did not, 11 that both ran.
  int calls = 0;
  host->Invoke("Exit", 3, [&] { ++calls; });
  host->Invoke("Other", 1, [&] { calls += 10; });
  EXPECT_TRUE(host->IsInvoking("Exit"));
  for (int i = 0; i < 20; ++i) engine.frame(0.1);
  // At 2 s, "Other" has fired and "Exit" has 1 s to go. The second 2 s run past its due time to
  // show that the cancel held.
  host->CancelInvoke("Exit");
  EXPECT_FALSE(host->IsInvoking("Exit"));
  for (int i = 0; i < 20; ++i) engine.frame(0.1);
  EXPECT_EQ(calls, 10);
}

TEST_F(SequenceTest, HeadlessClockJumpsToTheNextWakeUp) {
  host->StartSequence(waitsGame(&t, 100));
  int frames = 0;
  // Ends at the second event, "begin" being the first. At 1/60 s a frame, 100 s would take 6000
  // frames, so finishing within 2 proves the jump; the limit of 10 only keeps a failing run short.
  while (t.events.size() < 2 && frames < 10) {
    engine.stepHeadless(1.0 / 60);
    ++frames;
  }
  EXPECT_EQ(t.events.back(), "game@" + std::to_string(frames));
  EXPECT_LE(frames, 2);
  EXPECT_NEAR(Time::time(), 100.0, 1e-6);
}

TEST_F(SequenceTest, HeadlessClockStepsFramesWhileSomethingWaitsEachFrame) {
  host->StartSequence(waitsFrames(&t));
  host->StartSequence(waitsGame(&t, 0.05f));
  // Frames of 0.02 s while a frame wait is pending, the last one shortened so
  // the clock lands on the timer.
  for (int i = 0; i < 3; ++i) engine.stepHeadless(0.02);
  EXPECT_NEAR(Time::time(), 0.05, 1e-6);
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin@0", "f1@1", "f2@2", "game@3"}));
}

TEST_F(SequenceTest, DispatcherRunsQueuedActionsOnTheMainThreadInOrder) {
  std::vector<int> seen;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) MainThreadDispatcher::Enqueue([&seen, i] { seen.push_back(i); });
  });
  // After the join all 100 actions are queued but none has run. They run inside the frame below,
  // on this thread, so the vector needs no lock.
  worker.join();
  EXPECT_TRUE(seen.empty());
  engine.frame(0.01);
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[size_t(i)], i);
}

}  // namespace

namespace {
Sequence raiseLater(bool* flag) {
  co_await WaitForSeconds(1);
  *flag = true;
}
}  // namespace

TEST_F(SequenceTest, HeadlessClockDoesNotJumpPastAConditionThatHolds) {
  bool flag = false;
  host->StartSequence(untilFlag(&t, &flag));
  host->StartSequence(raiseLater(&flag));
  host->StartSequence(waitsGame(&t, 10));
  // Five steps of 0.02 s reach only 0.1 s, so the clock has to jump to the timer at 1 s even with
  // a condition pending. Once the flag is up, jumping on to the 10 s timer would skip the frame in
  // which the condition is due.
  for (int i = 0; i < 5 && t.events.size() < 2; ++i) engine.stepHeadless(0.02);
  ASSERT_EQ(t.events.size(), 2u);
  EXPECT_EQ(t.events[1].substr(0, 4), "flag");
  EXPECT_LT(Time::time(), 1.05) << "the condition is seen in the frame after it came true";
}

// ---- waits reached inside a frame ----------------------------------------------------

namespace {

// Each kind is already over when it is reached, so only the rule of waiting for the next frame can
// hold it back.
enum class WaitKind { GameZero, RealZero, Frame, HoldingCondition };
enum class StartedFrom { Update, FrameWait, GameWait, EndOfFrame };

const char* name(WaitKind k) {
  switch (k) {
    case WaitKind::GameZero:
      return "WaitForSeconds(0)";
    case WaitKind::RealZero:
      return "WaitForSecondsRealtime(0)";
    case WaitKind::Frame:
      return "WaitForFrame";
    case WaitKind::HoldingCondition:
      return "WaitUntil(true)";
  }
  return "";
}

const char* name(StartedFrom f) {
  switch (f) {
    case StartedFrom::Update:
      return "Update";
    case StartedFrom::FrameWait:
      return "a sequence resumed after WaitForFrame";
    case StartedFrom::GameWait:
      return "a sequence resumed after WaitForSeconds";
    case StartedFrom::EndOfFrame:
      return "a sequence resumed after WaitForEndOfFrame";
  }
  return "";
}

// Frame numbers on either side of the wait; -1 means that point has not been reached.
struct WaitProbe {
  int64_t startedAt = -1;
  int64_t resumedAt = -1;
};

Sequence waitOf(WaitKind kind, WaitProbe* probe) {
  probe->startedAt = Time::frameCount();
  if (kind == WaitKind::GameZero) {
    co_await WaitForSeconds(0);
  } else if (kind == WaitKind::RealZero) {
    co_await WaitForSecondsRealtime(0);
  } else if (kind == WaitKind::Frame) {
    co_await WaitForFrame();
  } else {
    co_await WaitUntil([] { return true; });
  }
  probe->resumedAt = Time::frameCount();
}

// Update has no branch here because StartsInUpdate handles it; a value other than FrameWait or
// GameWait is treated as EndOfFrame.
Sequence resumedThenWaits(StartedFrom from, WaitKind kind, WaitProbe* probe) {
  if (from == StartedFrom::FrameWait) {
    co_await WaitForFrame();
  } else if (from == StartedFrom::GameWait) {
    co_await WaitForSeconds(0.05f);
  } else {
    co_await WaitForEndOfFrame();
  }
  // The wait below is reached while the frame's sequence phase runs.
  Sequence s = waitOf(kind, probe);
  co_await std::move(s);
}

// Starts the probe's sequence from its first Update.
struct StartsInUpdate : Component {
  WaitKind kind = WaitKind::GameZero;
  WaitProbe* probe = nullptr;
  // Without this flag each later Update would start another sequence on the same probe and
  // overwrite startedAt.
  bool armed = true;
  void Update() override {
    if (!armed) return;
    armed = false;
    StartSequence(waitOf(kind, probe));
  }
};

}  // namespace

TEST(WaitInsideAFrame, ResumesInTheNextFrameWhateverStartedItAndWhateverTheClock) {
  // Long and irregular frames: a wait of 0 s has ended in any of them, and
  // still it must not resume in the frame that reached it.
  const double realSteps[] = {0.5, 0.016, 1.3, 0.001, 0.2, 0.75, 0.033, 2.0};
  for (bool headless : {false, true})
    for (StartedFrom from :
         {StartedFrom::Update, StartedFrom::FrameWait, StartedFrom::GameWait, StartedFrom::EndOfFrame})
      for (WaitKind kind :
           {WaitKind::GameZero, WaitKind::RealZero, WaitKind::Frame, WaitKind::HoldingCondition}) {
        SCOPED_TRACE(std::string(name(kind)) + " reached from " + name(from) +
                     (headless ? ", headless clock" : ", real clock"));
        // Each of the 2 * 4 * 4 = 32 combinations gets its own engine and probe, so no sequence
        // carries over into the next case.
        Engine engine;
        WaitProbe probe;
        auto* g = GameObject::Create("host");
        if (from == StartedFrom::Update) {
          auto* c = g->AddComponent<StartsInUpdate>();
          // Setting the fields after AddComponent is early enough, as Update first runs in the
          // frames below.
          c->kind = kind;
          c->probe = &probe;
        } else {
          g->AddComponent<Host>()->StartSequence(resumedThenWaits(from, kind, &probe));
        }
        // The limit keeps a wait that fails to end from looping forever; resumedAt then stays -1
        // and the last check fails.
        for (size_t i = 0; i < 40 && probe.resumedAt < 0; ++i) {
          if (headless)
            engine.stepHeadless(1.0 / 60);
          else
            engine.frame(realSteps[i % std::size(realSteps)]);
        }
        ASSERT_GE(probe.startedAt, 1) << "the wait is reached inside a frame";
        EXPECT_EQ(probe.resumedAt, probe.startedAt + 1);
      }
}

// ---- exceptions -------------------------------------------------------------------

namespace {

Sequence fails(Trace* t, bool afterAWait) {
  if (afterAWait) co_await WaitForFrame();
  t->add("throw");
  throw std::runtime_error("out of cards");
}

// Does not catch: the code after its await must not run.
Sequence passesItOn(Trace* t, bool afterAWait) {
  Sequence s = fails(t, afterAWait);
  co_await std::move(s);
  t->add("middle goes on");
}

// The exception comes out of the co_await in passesItOn, which lets it through, and then out of
// the one here. Once caught, the sequence carries on as usual and can wait again.
Sequence catches(Trace* t, bool afterAWait) {
  try {
    Sequence s = passesItOn(t, afterAWait);
    co_await std::move(s);
    t->add("parent goes on as if nothing happened");
  } catch (const std::runtime_error& e) {
    t->add(std::string("caught ") + e.what());
  }
  co_await WaitForFrame();
  t->add("parent done");
}

Sequence ticks(Trace* t) {
  for (int i = 0; i < 3; ++i) {
    co_await WaitForFrame();
    t->add("tick");
  }
}

}  // namespace

TEST_F(SequenceTest, AnExceptionReachesTheAwaitingSequenceThatCanCatchIt) {
  for (bool afterAWait : {false, true}) {
    SCOPED_TRACE(afterAWait ? "thrown after a wait" : "thrown before the first wait");
    t.events.clear();
    LogCapture log;
    // Without a wait the throw happens inside StartSequence, in the current frame; with one, a
    // frame later. The first round gives "throw@0" and "parent done@1"; the second starts at frame
    // 3 and gives "throw@4" and "parent done@5".
    const int64_t at = Time::frameCount() + (afterAWait ? 1 : 0);
    host->StartSequence(catches(&t, afterAWait));
    for (int i = 0; i < 3; ++i) engine.frame(0.1);
    const std::string f = "@" + std::to_string(at);
    EXPECT_EQ(t.events, (std::vector<std::string>{"throw" + f, "caught out of cards" + f,
                                                  "parent done@" + std::to_string(at + 1)}));
    EXPECT_TRUE(log.lines().empty()) << "a caught exception is not logged";
    EXPECT_EQ(host->runningSequences(), 0u);
  }
}

TEST_F(SequenceTest, AnUncaughtExceptionIsLoggedAndEndsOnlyItsOwnSequence) {
  LogCapture log;
  const SequenceHandle failing = host->StartSequence(passesItOn(&t, true));
  // Started after the failing sequence and due in the same frame, so its "tick@1" right after
  // "throw@1" shows that the exception did not cut the frame short.
  const SequenceHandle sibling = host->StartSequence(ticks(&t));
  engine.frame(0.1);
  EXPECT_FALSE(host->IsRunning(failing));
  EXPECT_TRUE(host->IsRunning(sibling));
  EXPECT_TRUE(log.contains("sequence ended by an exception: out of cards"))
      << ::testing::PrintToString(log.lines());
  for (int i = 0; i < 3; ++i) engine.frame(0.1);
  EXPECT_EQ(t.events, (std::vector<std::string>{"throw@1", "tick@1", "tick@2", "tick@3"}));
  EXPECT_EQ(host->runningSequences(), 0u);
}

namespace {

// A per-frame step that only reads what others changed, and one that moves
// by itself every frame.
struct Follower : Component {
  int seen = 0;
  int* source = nullptr;

 protected:
  void Update() override { seen = *source; }
  // Keeps this Update from holding the host awake; Spinner does not override it and so asks for
  // every frame.
  bool followsOnly() const override { return true; }
};
struct Spinner : Component {
  float angle = 0;

 protected:
  void Update() override { angle += 90 * Time::deltaTime(); }
};

Sequence setsAfter(int* value, float s) {
  co_await WaitForSeconds(s);
  *value = 7;
}

}  // namespace

// A sleeping host wakes for the next timer, for one frame after it (the
// followers see the change then) and at every frame while a step moves by
// itself; with only followers and nothing on time it sleeps until an event.
TEST(NextWake, TimersAndPacedStepsWakeTheHostFollowersDoNot) {
  Engine engine;
  int value = 0;
  GameObject* g = GameObject::Create("G");
  auto* follower = g->AddComponent<Follower>();
  follower->source = &value;
  auto* host = g->AddComponent<Host>();
  engine.frame(0);
  engine.frame(0);
  EXPECT_EQ(engine.nextWakeDelay(), std::numeric_limits<double>::infinity()) << "followers only";

  host->StartSequence(setsAfter(&value, 2));
  // With a step of 0 s the timer has started but none of its 2 s has passed.
  engine.frame(0);
  EXPECT_NEAR(engine.nextWakeDelay(), 2, 1e-6) << "the timer";
  // The timer changes the value after this frame's Update calls, so the follower has read the old
  // 0 and needs another frame to see 7.
  engine.frame(2);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(follower->seen, 0) << "the steps ran before the timer";
  EXPECT_EQ(engine.nextWakeDelay(), 0) << "one frame more for the followers";
  engine.frame(0.01);
  EXPECT_EQ(follower->seen, 7);
  EXPECT_EQ(engine.nextWakeDelay(), std::numeric_limits<double>::infinity());

  GameObject* s = GameObject::Create("S");
  s->AddComponent<Spinner>();
  engine.frame(0.01);
  engine.frame(0.01);
  EXPECT_EQ(engine.nextWakeDelay(), 0) << "a step that moves by itself";
  s->SetActive(false);
  engine.frame(0.01);
  engine.frame(0.01);
  EXPECT_EQ(engine.nextWakeDelay(), std::numeric_limits<double>::infinity()) << "hidden, it moves nothing";
}
