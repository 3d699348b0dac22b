/*
 * Checks how long moves, turns and scalings take, where they end, and how they behave when time
 * stops, nobody watches or their object goes away; spinning and dragging are covered too. The
 * fixture owns an engine, the animation manager and a host component that starts sequences. Tests
 * wrap a motion in a sequence that notes the frame in which its caller went on, then step the
 * engine by hand and compare positions and frame numbers. The engine is new for each test, so
 * frame counts start over, and some tests use absolute frame numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "motion/AnimationManager.h"
#include "motion/Draggable.h"
#include "motion/RotationAnimation.h"
#include "motion/Rotator.h"

using engine::Engine;
using engine::GameObject;
using engine::Quat;
using engine::Sequence;
using engine::SequenceHandle;
using engine::Time;
using engine::Vec3;
using MoveType = AnimationManager::MoveType;

namespace {

// A frame of 1/64 s: motion fractions add up in binary without rounding, so
// arrivals fall on known frames.
constexpr double kFrame = 1.0 / 64;
// NaN makes every ordered comparison false, so a check such as "value <= 0" alone would let it
// through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Host : engine::Component {};

// Runs a function in its first per-frame step, i.e. inside a frame.
struct RunInUpdate : engine::Component {
  std::function<void()> fn;
  void Update() override {
    // Empties fn before calling it, so the function runs once although Update comes every frame.
    if (fn) std::exchange(fn, nullptr)();
  }
};

// Awaits `s`, then notes the frame in which the awaiting sequence went on.
Sequence Awaiting(Sequence s, int64_t* endedAt) {
  // The sequence is a parameter, so it lives in this coroutine's own frame while it is awaited.
  // endedAt is a plain pointer and must outlive the run. If this sequence is stopped, the line
  // after the wait isn't reached and the value stays -1.
  co_await std::move(s);
  *endedAt = Time::frameCount();
}

// Angles read back from 0 up to 360, so a turn of -30 shows as 330.
float ZAngle(const GameObject* g) { return g->rotation().eulerAngles().z; }

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class MotionTest : public ::testing::Test {
 protected:
  // The manager registers itself as the shared instance when it is added. A fatal failure here
  // skips the test body.
  void SetUp() override { ASSERT_EQ(AnimationManager::instance, anim); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Starts `s` on the test's host; the sequence notes its end in *endedAt.
  SequenceHandle Run(Sequence s, int64_t* endedAt) {
    *endedAt = -1;
    // The sequence runs up to its first wait inside this call, so a motion that needs no time has
    // already noted its end on return. That is why -1 is stored before the start and not after it.
    return host->StartSequence(Awaiting(std::move(s), endedAt));
  }

  // Members are initialised in the order they are declared, so the engine must stay first: the two
  // objects below are created in it.
  Engine engine;
  AnimationManager* anim = GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

// ---- moves --------------------------------------------------------------------------

TEST_F(MotionTest, MoveTakesTheFramesOfItsDurationPassesTheMidpointHalfwayAndEndsExactlyOnTarget) {
  struct Case {
    const char* name;
    MoveType type;
    // Seconds for MoveType::Time, units per second for MoveType::Speed: 300 units at 600 also take
    // 0.5 s.
    float value;
    Vec3 from, to;
    bool startInsideAFrame;
  };
  // Every case lasts 0.5 s = 32 frames.
  const Case cases[] = {
      {"time 0.5", MoveType::Time, 0.5f, {3.3f, 50, 0}, {-1.1f, -50, 0}, false},  // 3.3 + (−1.1 − 3.3) ≠ −1.1
      {"time 0.5, started in a per-frame step", MoveType::Time, 0.5f, {100, 50, 0}, {400, -50, 0}, true},
      {"speed 600 over 300", MoveType::Speed, 600.0f, {-150, 20, 0}, {150, 20, 0}, false},
      {"time 0.5 over no distance", MoveType::Time, 0.5f, {7, 7, 0}, {7, 7, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* card = GameObject::Create("Card");
    card->setPosition(c.from);
    int64_t endedAt = -1;
    int64_t startFrame = -1;
    auto start = [&, card] {
      startFrame = Time::frameCount();
      Run(anim->TranslateTo(card, c.to, c.value, c.type), &endedAt);
    };
    if (c.startInsideAFrame) {
      // Starts the motion from inside a frame's Update. The checks below count from startFrame, so
      // both ways of starting must give the same timing.
      GameObject::Create("Starter")->AddComponent<RunInUpdate>()->fn = start;
      Frames(1);
    } else {
      start();
    }
    EXPECT_EQ(card->position(), c.from);  // the frame it starts in does not count

    Frames(int(startFrame + 16 - Time::frameCount()));  // 0.25 s
    // Easing doesn't disturb this check, because smooth-step of one half is exactly one half.
    ExpectNear(card->position(), Vec3::Lerp(c.from, c.to, 0.5f));
    Frames(15);
    // The case without distance is on its target from the start, yet it must still take its full
    // 32 frames.
    if (c.from != c.to) {
      EXPECT_NE(card->position(), c.to) << "arrived early";
    }
    Frames(1);  // 0.5 s
    EXPECT_EQ(card->position(), c.to);
    // The target is reached in frame 32, and the waiting sequence goes on in frame 33.
    EXPECT_EQ(endedAt, -1);
    Frames(1);
    EXPECT_EQ(endedAt, startFrame + 33) << "ends in the frame after the one that reached the target";
    EXPECT_EQ(card->position(), c.to);
  }
}

// When no one watches, a move and a turn take the same frames and end on
// the same spot, without the steps between.
TEST_F(MotionTest, UnwatchedMotionsTakeTheirFramesAndEndOnTargetWithoutTheStepsBetween) {
  engine.setUnwatched(true);
  GameObject* card = GameObject::Create("Card");
  card->setPosition({10, 20, 0});
  int64_t movedAt = -1, turnedAt = -1;
  const int64_t startFrame = Time::frameCount();
  Run(anim->TranslateTo(card, {110, -80, 0}, 0.5f, MoveType::Time), &movedAt);
  Run(anim->Rotation(card, {0, 0, 90}, 0.25f), &turnedAt);
  // 16 frames are 0.25 s: the whole of the turn but half of the move.
  Frames(16);
  EXPECT_EQ(card->position(), Vec3(10, 20, 0)) << "halfway, it has not moved";
  EXPECT_NEAR(ZAngle(card), 90.0f, 1e-3f) << "the turn is over";
  Frames(17);
  EXPECT_EQ(card->position(), Vec3(110, -80, 0));
  EXPECT_EQ(movedAt, startFrame + 33);
  EXPECT_EQ(turnedAt, startFrame + 17);
  // A turn no one waits on is over at once.
  anim->StartRotation(*host, card, {0, 0, 45}, 0.25f);
  // No frame has passed since the call, so the 45 degrees were added to the 90 at once.
  EXPECT_NEAR(ZAngle(card), 135.0f, 1e-3f);
}

TEST_F(MotionTest, MoveIsEasedAtBothEnds) {
  GameObject* card = GameObject::Create("Card");
  int64_t endedAt;
  Run(anim->TranslateTo(card, {320, 0, 0}, 0.5f, MoveType::Time), &endedAt);
  // Index i holds x after i frames, and index 0 is the start.
  std::vector<float> xs{0};
  for (int i = 0; i < 32; ++i) {
    Frames(1);
    xs.push_back(card->position().x);
  }
  const float firstStep = xs[1] - xs[0], middleStep = xs[17] - xs[16], lastStep = xs[32] - xs[31];
  EXPECT_GT(firstStep, 0);
  // With smooth-step the first of 32 steps covers about 0.9 of the 320 units, while the middle one
  // covers about 15.
  EXPECT_LT(firstStep, middleStep / 10);
  EXPECT_LT(lastStep, middleStep / 10);
  // For example, x is 50 after 8 frames and 270 after 24, which is 320 - 50.
  EXPECT_NEAR(xs[8], 320 - xs[24], 1e-3f);  // smooth-step is symmetric
}

TEST_F(MotionTest, PlayedCardMovesAndTurnsAtOnce) {
  GameObject* card = GameObject::Create("Card");
  int64_t moveEnded, turnEnded;
  Run(anim->TranslateDealerCardTo(card, {0, 200, 0}, 0.5f, MoveType::Time), &moveEnded);
  Run(anim->Rotation(card, {0, 0, 180}, 0.3f), &turnEnded);

  Frames(10);  // t = 0.52: a little past a quarter turn, on the way the angles were given
  EXPECT_NEAR(ZAngle(card), 180 * 0.5208333f, 0.5f);
  // 0.3 s are 19.2 frames, so the turn is still short of its end after 19 frames (about 178
  // degrees) and is held at 180 in the 20th instead of overshooting.
  Frames(9);
  EXPECT_LT(ZAngle(card), 180);
  Frames(1);  // 0.3125 s: t passed 1
  EXPECT_NEAR(ZAngle(card), 180, 1e-3f);
  // The move has used 20 of its 32 frames, so it must still be under way when the turn is done.
  EXPECT_GT(card->position().y, 100);
  EXPECT_LT(card->position().y, 200);
  Frames(1);
  EXPECT_EQ(turnEnded, 21);
  EXPECT_EQ(moveEnded, -1);
  Frames(12);
  EXPECT_EQ(card->position(), (Vec3{0, 200, 0}));
  EXPECT_NEAR(ZAngle(card), 180, 1e-3f);
  EXPECT_EQ(moveEnded, 33);
}

TEST_F(MotionTest, TurnIsTakenInTheObjectsOwnFrame) {
  GameObject* card = GameObject::Create("Card");
  card->localRotation = Quat::Euler({0, 90, 0});
  // The turn is multiplied on the right, which applies it about the card's own axes. Starting from
  // 90 degrees about y makes this differ from a turn about the world's z axis.
  const Quat expected = card->rotation() * Quat::Euler({0, 0, 90});
  int64_t endedAt;
  Run(anim->Rotation(card, {0, 0, 90}, 0.25f), &endedAt);
  Frames(17);
  EXPECT_LT(card->rotation().angleTo(expected), 0.1f);
  EXPECT_EQ(endedAt, 17);
}

TEST_F(MotionTest, TimeScaleZeroFreezesEveryMotion) {
  GameObject* card = GameObject::Create("Card");
  int64_t moveEnded, turnEnded, scaleEnded;
  Run(anim->TranslateTo(card, {640, 0, 0}, 0.5f, MoveType::Time), &moveEnded);
  Run(anim->Rotation(card, {0, 0, 90}, 0.5f), &turnEnded);
  Run(anim->ScaleAnimation(card, {2, 2, 2}, 0.5f, 0), &scaleEnded);
  Frames(8);
  const Vec3 position = card->position(), scale = card->localScale;
  const Quat rotation = card->rotation();
  Time::setTimeScale(0);
  // 200 frames would be far more than the 0.5 s the motions need if frozen time still counted.
  Frames(200);
  EXPECT_EQ(card->position(), position);
  EXPECT_EQ(card->rotation(), rotation);
  EXPECT_EQ(card->localScale, scale);
  EXPECT_EQ(moveEnded, -1);
  EXPECT_EQ(turnEnded, -1);
  EXPECT_EQ(scaleEnded, -1);
  Time::setTimeScale(1);
  // 8 frames ran before the freeze, so 24 more use up the 32. The two extra frames let the waiting
  // sequences notice the end.
  Frames(26);
  EXPECT_EQ(card->position(), (Vec3{640, 0, 0}));
  EXPECT_EQ(card->localScale, (Vec3{2, 2, 2}));
  EXPECT_NE(moveEnded, -1);
  EXPECT_NE(turnEnded, -1);
  EXPECT_NE(scaleEnded, -1);
}

// ---- scaling ------------------------------------------------------------------------

TEST_F(MotionTest, ScaleWaitsItsDelayThenChangesStraightToTheEndScale) {
  GameObject* card = GameObject::Create("HiddenCard");
  int64_t endedAt;
  Run(anim->RunScaleAnimation(card, {1.5f, 1.5f, 0}, 1.2f, 0.25f), &endedAt);
  Frames(16);  // the delay: 0.25 s
  EXPECT_EQ(card->localScale, Vec3::one());
  // Then 1.2 s = 76.8 frames, uneased: z falls and x, y grow by the same fraction.
  for (int k : {1, 20, 38, 60, 76}) {
    SCOPED_TRACE(k);
    // Steps to the absolute frame 16 + k, whatever the last round reached.
    Frames(int(16 + k - Time::frameCount()));
    // f is the share of the time still left. At k = 38 it is about 0.505, so x and y are about
    // 1.247 while z is 0.505.
    const float f = 1 - float(k * kFrame) / 1.2f;
    ExpectNear(card->localScale, {1.5f - 0.5f * f, 1.5f - 0.5f * f, f});
  }
  // 77 frames are 1.203 s, just over 1.2, so the end scale is set exactly rather than computed
  // past it.
  Frames(1);  // frame 77: the time is used up
  EXPECT_EQ(card->localScale, (Vec3{1.5f, 1.5f, 0}));
  Frames(1);  // frame 78 the scaling ends; its caller sees that on its next check
  EXPECT_EQ(endedAt, -1);
  Frames(1);
  EXPECT_EQ(endedAt, 16 + 79);
}

TEST_F(MotionTest, RunScaleAnimationGoesOnWhenItsCallerStops) {
  GameObject* card = GameObject::Create("Card");
  int64_t endedAt;
  const SequenceHandle caller = Run(anim->RunScaleAnimation(card, {3, 3, 3}, 0.5f, 0), &endedAt);
  Frames(4);
  // Stops just the waiting sequence. The scaling runs apart from it and must still finish, while
  // endedAt stays -1 because its writer is gone.
  host->StopSequence(caller);
  Frames(40);
  EXPECT_EQ(card->localScale, (Vec3{3, 3, 3}));
  EXPECT_EQ(endedAt, -1);
}

TEST_F(MotionTest, WaitingOnAScaleEndsQuietlyWhenTheManagerGoes) {
  GameObject* card = GameObject::Create("Card");
  int64_t endedAt;
  Run(anim->RunScaleAnimation(card, {3, 3, 3}, 0.5f, 0), &endedAt);
  Frames(4);
  GameObject::Destroy(anim->gameObject());
  Frames(3);
  // The waiter must be let go although the scaling can't finish: at most 7 of its 32 frames have
  // run, so x is still below 3.
  EXPECT_NE(endedAt, -1);
  EXPECT_LT(card->localScale.x, 3);
  EXPECT_EQ(AnimationManager::instance, nullptr);
}

// ---- degenerate values --------------------------------------------------------------

TEST_F(MotionTest, MoveThatCannotTakeTimePutsTheObjectOnTargetAtOnce) {
  struct Case {
    const char* name;
    MoveType type;
    float value;
    Vec3 from;
  };
  const Vec3 target{50, 60, 0};
  // In the tiny time case one divided by the value overflows to infinity. In the last case speed
  // gives zero seconds for zero distance, unlike a fixed time over no distance, which is waited
  // out.
  const Case cases[] = {
      {"time 0", MoveType::Time, 0, {0, 0, 0}},
      {"negative time", MoveType::Time, -1, {0, 0, 0}},
      {"time NaN", MoveType::Time, kNaN, {0, 0, 0}},
      {"infinite time", MoveType::Time, kInf, {0, 0, 0}},
      {"tiny time (infinite rate)", MoveType::Time, 1e-45f, {0, 0, 0}},
      {"speed 0", MoveType::Speed, 0, {0, 0, 0}},
      {"negative speed", MoveType::Speed, -100, {0, 0, 0}},
      {"speed NaN", MoveType::Speed, kNaN, {0, 0, 0}},
      {"speed over no distance", MoveType::Speed, 600, target},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* card = GameObject::Create("Card");
    card->setPosition(c.from);
    int64_t endedAt;
    Run(anim->TranslateTo(card, target, c.value, c.type), &endedAt);
    // No frame is stepped between the start and this check, so the end must be noted inside Run.
    EXPECT_EQ(endedAt, Time::frameCount()) << "ends without waiting";
    EXPECT_EQ(card->position(), target);
  }
}

TEST_F(MotionTest, TurnOrScaleWithoutTimeSetsTheEndAtOnce) {
  GameObject* card = GameObject::Create("Card");
  for (float time : {0.0f, -0.3f, kNaN}) {
    SCOPED_TRACE(time);
    card->localRotation = {};
    card->localScale = Vec3::one();
    int64_t turned, scaled, runScaled;
    Run(anim->Rotation(card, {0, 0, 90}, time), &turned);
    Run(anim->ScaleAnimation(card, {2, 2, 0}, time, 0), &scaled);
    EXPECT_EQ(turned, Time::frameCount());
    EXPECT_EQ(scaled, Time::frameCount());
    EXPECT_NEAR(ZAngle(card), 90, 1e-3f);
    EXPECT_EQ(card->localScale, (Vec3{2, 2, 0}));
    // Reset so that the next check sees what RunScaleAnimation does, not what the call before it
    // left.
    card->localScale = Vec3::one();
    Run(anim->RunScaleAnimation(card, {4, 4, 4}, time, 0), &runScaled);
    EXPECT_EQ(runScaled, Time::frameCount());
    EXPECT_EQ(card->localScale, (Vec3{4, 4, 4}));
  }
  // With a delay, the end scale comes once the delay is over.
  int64_t endedAt;
  Run(anim->ScaleAnimation(card, {5, 5, 5}, 0, 0.25f), &endedAt);
  // The delay of 0.25 s is 16 frames. After 15 the scale is still the 4 left by the loop above.
  Frames(15);
  EXPECT_EQ(card->localScale, (Vec3{4, 4, 4}));
  Frames(1);
  EXPECT_EQ(card->localScale, (Vec3{5, 5, 5}));
}

TEST_F(MotionTest, MotionsStopQuietlyWhenTheirObjectIsDestroyed) {
  int64_t ended[5];
  Run(anim->TranslateTo(nullptr, {1, 1, 0}, 0.5f, MoveType::Time), &ended[0]);
  EXPECT_EQ(ended[0], Time::frameCount()) << "no object: nothing to do";

  GameObject* moved = GameObject::Create("Moved");
  GameObject* turned = GameObject::Create("Turned");
  GameObject* scaled = GameObject::Create("Scaled");
  GameObject* waiting = GameObject::Create("ScaledAfterADelay");
  Run(anim->TranslateTo(moved, {640, 0, 0}, 0.5f, MoveType::Time), &ended[1]);
  Run(anim->Rotation(turned, {0, 0, 90}, 0.5f), &ended[2]);
  Run(anim->RunScaleAnimation(scaled, {2, 2, 2}, 0.5f, 0), &ended[3]);
  Run(anim->RunScaleAnimation(waiting, {2, 2, 2}, 0.5f, 0.5f), &ended[4]);
  // A clone of a moving object must not keep the original counted as alive.
  GameObject* clone = GameObject::Instantiate(*moved);
  Frames(8);
  // Both ways of destroying are used, at once and deferred, and one object goes while its scaling
  // is still in its delay.
  GameObject::DestroyImmediate(moved);
  GameObject::Destroy(turned);
  GameObject::DestroyImmediate(scaled);
  GameObject::Destroy(waiting);
  Frames(2);
  for (int i = 1; i < 4; ++i) EXPECT_NE(ended[i], -1) << i;
  // This scaling is still inside its 32-frame delay after 10 frames and hasn't looked at its
  // object yet.
  EXPECT_EQ(ended[4], -1);
  Frames(23);  // a scaling whose object went during its delay stops when the delay is over
  EXPECT_EQ(ended[4], 32);
  EXPECT_EQ(clone->position(), Vec3::zero()) << "the clone was not being moved";
  // No sequence may stay suspended once its object is gone.
  EXPECT_EQ(engine.waitingSequences(), 0u);
}

// ---- spinning -----------------------------------------------------------------------

TEST_F(MotionTest, RotatorTurnsBySpeedTimesFrameTime) {
  auto* spinner = GameObject::Create("HiddenTrump")->AddComponent<Rotator>();
  EXPECT_EQ(spinner->speed, 50);
  spinner->speed = 90;
  engine.frame(0.25);
  engine.frame(0.25);
  EXPECT_NEAR(ZAngle(spinner->gameObject()), 45, 1e-3f);
  // Half speed turns a 0.5 s frame into 0.25 s, which adds 22.5 degrees to the 45.
  Time::setTimeScale(0.5f);
  engine.frame(0.5);
  EXPECT_NEAR(ZAngle(spinner->gameObject()), 67.5f, 1e-3f);
}

TEST_F(MotionTest, RotationAnimationTurnsItsTwoObjectsOppositeWays) {
  auto* rings = GameObject::Create("Rings")->AddComponent<RotationAnimation>();
  EXPECT_EQ(rings->speed, 50);
  rings->speed = 40;
  rings->ClockWise = GameObject::Create("Outer", rings->gameObject());
  rings->AntiClockWise = GameObject::Create("Inner", rings->gameObject());
  auto* single = GameObject::Create("Single")->AddComponent<RotationAnimation>();
  single->speed = 40;
  // ClockWise is left unset here, and the component must still turn the other object.
  single->AntiClockWise = GameObject::Create("Only");
  for (int i = 0; i < 3; ++i) engine.frame(0.25);
  // 40 degrees per second over 0.75 s make 30, and the opposite turn reads as 330.
  EXPECT_NEAR(ZAngle(rings->ClockWise), 30, 1e-3f);
  EXPECT_NEAR(ZAngle(rings->AntiClockWise), 330, 1e-3f);
  EXPECT_NEAR(ZAngle(single->AntiClockWise), 330, 1e-3f);
  EXPECT_EQ(ZAngle(rings->gameObject()), 0) << "the component's own object stays";
}

// ---- dragging -----------------------------------------------------------------------

TEST_F(MotionTest, DraggableFollowsThePointerAndRemembersTheZoneItWasDroppedOn) {
  engine::LogCapture log;
  GameObject* board = GameObject::Create("Board");
  board->localPosition = {100, 100, 5};
  auto* chip = GameObject::Create("Chip", board)->AddComponent<Draggable>();
  auto* zone = GameObject::Create("Zone")->AddComponent<DropZone>();
  EXPECT_FALSE(chip->canDrop());

  chip->OnBeginDrag();
  chip->OnDrag({30, -40, 9});
  // The pointer gives a world position: the board's offset of (100, 100, 5) must not be added, and
  // the pointer's z of 9 is replaced by 0.
  ExpectNear(chip->gameObject()->position(), {30, -40, 0});
  chip->OnDrag({35, -45, 9});
  chip->OnEndDrag(nullptr);
  ExpectNear(chip->gameObject()->position(), {35, -45, 0});  // stays where it was let go
  EXPECT_FALSE(chip->canDrop());
  // Two OnDrag calls came in between, so this also shows that dragging itself writes nothing to
  // the log.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"OnBeginDrag", "OnEndDrag"}));

  chip->OnBeginDrag();
  chip->OnEndDrag(zone);
  EXPECT_TRUE(chip->canDrop());
  EXPECT_EQ(chip->draggableParent, zone->gameObject());
  chip->OnBeginDrag();
  chip->OnEndDrag(nullptr);  // released over nothing: the last zone is kept
  EXPECT_EQ(chip->draggableParent, zone->gameObject());

  // The chip still remembers this zone from the earlier drop, so canDrop has to notice that the
  // object is gone.
  GameObject::DestroyImmediate(zone->gameObject());
  EXPECT_FALSE(chip->canDrop()) << "a destroyed zone no longer counts";
}

}  // namespace
