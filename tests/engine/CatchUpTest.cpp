// Catching up: frames of game time alone run at the end of the frame that
// asks, with no input and no drawing, until the condition holds; real time
// stands still, and a paused or covered game waits for the host's frames.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

Sequence ticks(int* n) {
  for (;;) {
    co_await WaitForSeconds(2.5f);
    ++*n;
  }
}

Sequence realWait(bool* done) {
  co_await WaitForSecondsRealtime(1);
  *done = true;
}

TEST(CatchUpTest, RunsGameTimeToTheConditionWithoutInputOrDrawingAndHoldsRealTime) {
  Engine engine;
  int inputs = 0, draws = 0, n = 0;
  bool real = false;
  engine.inputHook = [&] { ++inputs; };
  engine.renderHook = [&] { ++draws; };
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  host->StartSequence(ticks(&n));
  host->StartSequence(realWait(&real));
  engine.frame(0.01);
  const int inputsBefore = inputs, drawsBefore = draws;
  engine.catchUp([&] { return n >= 40; }, 10000);
  EXPECT_EQ(n, 0) << "nothing before the frame ends";
  engine.frame(0.01);
  EXPECT_EQ(n, 40);
  EXPECT_NEAR(Time::time(), 100.0, 1e-6) << "the last frame ends on the wake-up";
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.02, 1e-9);
  EXPECT_FALSE(real) << "real-time waits do not run on";
  EXPECT_EQ(inputs, inputsBefore + 1);
  EXPECT_EQ(draws, drawsBefore + 1);
  EXPECT_LT(engine.frameCount(), 50) << "frames jump to the next wake-up";
  engine.frame(0.01);
  EXPECT_EQ(inputs, inputsBefore + 2) << "the hooks are back";
  EXPECT_EQ(n, 40) << "one catch-up a request";
}

TEST(CatchUpTest, APausedGameCatchesUpOnceItRunsAgain) {
  Engine engine;
  int n = 0;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  host->StartSequence(ticks(&n));
  engine.setTimeScale(0);
  engine.catchUp([&] { return n >= 3; }, 10000);
  engine.frame(0.01);
  EXPECT_EQ(n, 0);
  engine.setTimeScale(1);
  engine.frame(0.01);
  EXPECT_EQ(n, 3);
}

TEST(CatchUpTest, StopsAfterItsFrames) {
  Engine engine;
  int frames = 0;
  engine.catchUp([&] { return ++frames > 1000; }, 25);
  engine.frame(0.01);
  EXPECT_EQ(frames, 25) << "asked before each of its frames";
}

}  // namespace
