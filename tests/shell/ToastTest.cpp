// Toasts: each one its own clone of the "Message" template, placed at the top
// or bottom edge and removed after its length in game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "shell/ShellFixture.h"
#include "shell/Toast.h"

namespace {

using engine::GameObject;

// Gives the toast tests a running engine and two ways to look inside a toast. Time passes only
// through step(), so a test decides exactly how old a toast is.
class ToastTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    step();
  }
  void TearDown() override {
    // The time scale is static, so it is put back here in case a test ends while the game is
    // paused.
    engine::Time::setTimeScale(1);
    ShellTest::TearDown();
  }

  // Expires when the toast's object is destroyed.
  static std::weak_ptr<const engine::Component* const> life(GameObject* toast) {
    // A weak pointer can still be asked once the toast is gone, when the GameObject pointer must
    // no longer be used.
    return toast->GetComponent<RemoveClone>()->lifetime();
  }
  static engine::Text* textOf(GameObject* toast) {
    // The toast's first child is the box that gets placed at an edge; the text sits somewhere
    // beneath it.
    return toast->child(0)->GetComponentInChildren<engine::Text>();
  }
};

TEST_F(ToastTest, EachLengthStaysItsSecondsOfGameTime) {
  struct Case {
    Toast::LENGTH length;
    double seconds;
  };
  for (const Case c :
       {Case{Toast::LENGTH::SHORT, 1}, Case{Toast::LENGTH::MEDIUM, 2}, Case{Toast::LENGTH::LONG, 3}}) {
    GameObject* toast = Toast::ShowToast("hello", Toast::POSITION::BOTTOM, c.length);
    ASSERT_NE(toast, nullptr);
    // Taken while the toast still exists, since the steps below destroy it.
    auto alive = life(toast);
    // Looks 0.1 s before and 0.1 s after the due time. For the 1 s toast that is 0.9 s and then
    // 1.1 s, which avoids the exact moment of removal.
    step(c.seconds - 0.1);
    EXPECT_FALSE(alive.expired()) << c.seconds << " s toast, " << c.seconds - 0.1 << " s in";
    step(0.2);
    EXPECT_TRUE(alive.expired()) << c.seconds << " s toast, " << c.seconds + 0.1 << " s in";
  }
}

TEST_F(ToastTest, ToastsInTheSameSecondOverlapAndLeaveEachAtItsOwnTime) {
  engine::LogCapture log;
  // Uses the default position and length. The times checked below fit a length of 2 s.
  GameObject* first = Toast::ShowToast("first");
  step(0.5);
  GameObject* second = Toast::ShowToast("second");
  ASSERT_NE(first, second);
  auto firstAlive = life(first), secondAlive = life(second);
  EXPECT_EQ(textOf(first)->text, "first");
  EXPECT_EQ(textOf(second)->text, "second");
  EXPECT_EQ(first->parent(), nullptr) << "a root of the current scene";
  EXPECT_TRUE(log.contains("Toast: first"));
  EXPECT_TRUE(log.contains("Toast: second"));

  step(1.4);  // 1.9 s after the first
  EXPECT_FALSE(firstAlive.expired());
  EXPECT_FALSE(secondAlive.expired());
  // Now 2.1 s after the first toast and 1.6 s after the second, so only the first is due.
  step(0.2);
  EXPECT_TRUE(firstAlive.expired());
  EXPECT_FALSE(secondAlive.expired());
  // Brings the second toast to 2.1 s, past its own end.
  step(0.5);
  EXPECT_TRUE(secondAlive.expired());
}

TEST_F(ToastTest, ThePositionPlacesTheBoxAtTheBottomOrTopEdge) {
  GameObject* bottom = Toast::ShowToast("b", Toast::POSITION::BOTTOM, Toast::LENGTH::SHORT);
  GameObject* top = Toast::ShowToast("t", Toast::POSITION::TOP, Toast::LENGTH::SHORT);
  EXPECT_EQ(bottom->rectSize(), engine::Vec2(1920, 1080));
  GameObject* b = bottom->child(0);
  GameObject* t = top->child(0);
  EXPECT_EQ(b->anchorMin, engine::Vec2(0.5f, 0));
  EXPECT_EQ(b->anchorMax, engine::Vec2(0.5f, 0));
  // The offset is measured from the anchored edge, so 100 moves the bottom box up into the screen,
  // and -100 moves the top box down.
  EXPECT_EQ(b->localPosition, engine::Vec3(0.5f, 100, 0));
  EXPECT_EQ(t->anchorMin, engine::Vec2(0.5f, 1));
  EXPECT_EQ(t->localPosition, engine::Vec3(0.5f, -100, 0));
  EXPECT_GT(t->position().y, 0) << "the top edge is above the centre";
  EXPECT_LT(b->position().y, 0);
  EXPECT_FALSE(b->GetComponent<engine::Image>()->raycastTarget) << "a toast never takes a click";
}

TEST_F(ToastTest, PausedGameTimeHoldsTheToast) {
  GameObject* toast = Toast::ShowToast("paused", Toast::POSITION::BOTTOM, Toast::LENGTH::SHORT);
  auto alive = life(toast);
  engine::Time::setTimeScale(0);
  // Five seconds is well past the 1 s length, but at scale 0 none of it counts as game time.
  step(5);
  EXPECT_FALSE(alive.expired());
  engine::Time::setTimeScale(1);
  // The pause used up nothing, so the whole second still has to pass.
  step(1.1);
  EXPECT_TRUE(alive.expired());
}

// The template is kept for the whole run of an engine; a later engine (the
// next test, a restarted host) builds its own.
TEST(ToastAcrossEngines, EachEngineShowsToastsFromItsOwnTemplate) {
  for (int run = 0; run < 2; ++run) {
    // Created inside the loop, so each engine is destroyed before the next begins. A template kept
    // from the first run would belong to an engine that no longer exists.
    engine::Engine engine;
    GameObject* toast = Toast::ShowToast("run " + std::to_string(run));
    ASSERT_NE(toast, nullptr) << "run " << run;
    EXPECT_EQ(toast->child(0)->GetComponentInChildren<engine::Text>()->text, "run " + std::to_string(run));
  }
}

}  // namespace
