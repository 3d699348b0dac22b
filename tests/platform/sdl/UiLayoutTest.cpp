/*
 * Checks the layout pass on small object trees built by hand. Each case creates boxes, sets a
 * LayoutGroup or ScrollView on the parent, runs ApplyLayout and compares world positions.
 * ApplyLayout returns whether it moved something, so a second call on a settled tree must return
 * false.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/UiLayout.h"

namespace {

using engine::GameObject;

class UiLayoutTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

GameObject* box(const char* name, GameObject* parent, engine::Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->setSize(size);
  return g;
}

TEST_F(UiLayoutTest, GroupLaysChildrenOutInOrderAndOverlapsThemToFit) {
  struct Case {
    float width;
    bool fit;
    std::vector<float> xs;  // centres of the three cards
  };
  // Three cards and two gaps need 3 * 100 + 2 * 10 = 320. In 240 the outer centres can be only 240
  // - 100 = 140 apart, so the step drops from 110 to 70 and neighbours overlap by 30.
  const Case cases[] = {
      {1000, true, {-110, 0, 110}},  // room enough: 100-wide cards 10 apart, centred
      {240, true, {-70, 0, 70}},     // too narrow: they overlap to fill it exactly
      {240, false, {-110, 0, 110}},  // overlapping not allowed: they spill over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    GameObject* hand = box("Hand", nullptr, {c.width, 150});
    hand->pivot = {0, 0};  // the group's own pivot must not shift the layout
    auto* group = hand->AddComponent<engine::LayoutGroup>();
    group->spacing = 10;
    group->fitToWidth = c.fit;
    std::vector<GameObject*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(box("Card", hand, {100, 150}));
    GameObject* hidden = box("Hidden", hand, {100, 150});
    // An inactive child must take no slot: a fourth card would shift the other three off the
    // expected centres.
    hidden->SetActive(false);
    cards[1]->localPosition.y = 25;  // the other axis is the child's own

    EXPECT_TRUE(platform::sdl::ApplyLayout());
    // With the pivot at its corner the hand starts at x 0, so its centre is at half its width.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(cards[size_t(i)]->worldPointOfRect({0.5f, 0.5f}).x, c.width / 2 + c.xs[size_t(i)], 1e-3f);
    EXPECT_NEAR(cards[1]->localPosition.y, 25, 1e-4f);
    EXPECT_FALSE(platform::sdl::ApplyLayout()) << "a laid-out group stays put";
    // Removed at once, so the next case's layout pass has only its own group to move.
    GameObject::DestroyImmediate(hand);
  }
}

TEST_F(UiLayoutTest, ScrollViewShowsTheContentFromTopToBottom) {
  GameObject* view = box("View", nullptr, {400, 300});
  auto* sv = view->AddComponent<engine::ScrollView>();
  GameObject* content = box("Content", view, {400, 900});
  sv->content = content;
  const float viewTop = view->worldPointOfRect({0.5f, 1}).y;
  // The content is 900 high in a view of 300, so it travels 600: at 0.5 its top stands 300 above
  // the view's top.
  for (float p : {0.0f, 0.5f, 1.0f}) {
    sv->position = p;
    platform::sdl::ApplyLayout();
    EXPECT_NEAR(content->worldPointOfRect({0.5f, 1}).y, viewTop + p * 600, 1e-2f) << p;
  }
  EXPECT_NEAR(content->worldPointOfRect({0.5f, 0}).y, view->worldPointOfRect({0.5f, 0}).y, 1e-2f)
      << "at the end the content's bottom meets the view's";
}

}  // namespace
