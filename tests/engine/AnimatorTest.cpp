/*
 * Steps an animator through hand-timed frames and checks the pose it gives its object: position,
 * scale and the alpha of the CanvasGroup beside it. The fixture builds one panel with an entering
 * clip, started through a parameter, and a closing clip, started by name. Each clip works relative
 * to the panel's rest pose, which must come back when the clip ends there or the panel is hidden.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

// Members are initialised in this order: the engine exists before the panel is created, and the
// panel before its components are added.
struct AnimatorTest : ::testing::Test {
  Engine engine;
  GameObject* panel = GameObject::Create("Panel");
  Animator* animator = panel->AddComponent<Animator>();
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();

  AnimatorTest() {
    panel->localPosition = {100, 50, 0};
    AnimationClip& in = animator->clips["SlideIn"];
    in.duration = 0.5f;
    in.offsetFrom = {400, 0, 0};
    in.alphaFrom = 0;
    animator->transitions.push_back({"slideIn", "SlideIn", ""});
    AnimationClip& close = animator->clips["Close"];
    close.duration = 0.1f;
    close.scaleTo = {0.5f, 0.5f, 1};
    close.alphaTo = 0;
    engine.frame(0.01);
  }
};

TEST_F(AnimatorTest, BoolParameterSlidesInFromTheOffsetToTheRestPoseAndStops) {
  animator->SetBool("slideIn", true);
  // The start pose applies at once, before a frame runs: rest 100 plus offset 400.
  EXPECT_FLOAT_EQ(panel->localPosition.x, 500);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  engine.frame(0.25);  // half way: eased weight 0.5
  // Half of the 400 offset is left: 100 + 200 = 300.
  EXPECT_NEAR(panel->localPosition.x, 300, 0.01);
  // 0.25 + 0.3 passes the 0.5 s duration, so the clip must land exactly on the rest pose and not
  // overshoot it.
  engine.frame(0.3);
  EXPECT_FLOAT_EQ(panel->localPosition.x, 100);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FALSE(animator->isPlaying());
  // Idle again: no per-frame work is left behind.
  EXPECT_FALSE(engine.hasActiveUpdaters());
  EXPECT_EQ(engine.nextWakeDelay(), std::numeric_limits<double>::infinity());
  // The same value again plays nothing; false has no state.
  animator->SetBool("slideIn", true);
  animator->SetBool("slideIn", false);
  EXPECT_EQ(animator->playCount("SlideIn"), 1);
}

TEST_F(AnimatorTest, AClipEndingAwayFromRestHoldsItUntilTheObjectIsHidden) {
  animator->Play("Close");
  engine.frame(0.2);
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  panel->SetActive(false);
  // Hiding restores the rest pose, so the panel does not come back shrunken and transparent when
  // it is shown again.
  EXPECT_FLOAT_EQ(panel->localScale.x, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // Played while hidden: only the name is kept.
  animator->Play("SlideIn");
  EXPECT_EQ(animator->state(), "SlideIn");
  EXPECT_FLOAT_EQ(panel->localPosition.x, 100);
}

TEST_F(AnimatorTest, AStateWithoutAClipIsOnlyAName) {
  animator->Play("handAnim");
  EXPECT_EQ(animator->playCount("handAnim"), 1);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_FLOAT_EQ(panel->localPosition.x, 100);
}

}  // namespace
