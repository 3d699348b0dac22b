/*
 * Pins down how objects are placed under parents, how rotations convert and blend, and how the
 * random source and the settings store answer. The transform tests build small trees of objects
 * inside an engine made anew for each test, change local values, anchors or parents, and compare
 * the resulting world values. The random and settings tests work on shared static state without an
 * engine, so they seed the generator or swap the store before reading.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Settings.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(TransformTest, AnchorsPlaceAChildInItsParentsRectangle) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->setSize({1920, 1080});
  auto* badge = GameObject::Create("Badge", canvas);
  badge->setSize({100, 100});
  badge->setAnchors({0.5f, 0.5f});
  expectNear(badge->position(), {0, 0, 0});  // centre
  badge->setAnchors({1, 1});
  // Anchors are fractions of the parent's rectangle measured from its centre: (1, 1) gives half of
  // 1920 by 1080, so (960, 540). The local position is then added as an offset, which gives (910,
  // 490).
  expectNear(badge->position(), {960, 540, 0});  // top-right corner
  badge->localPosition = {-50, -50, 0};
  expectNear(badge->position(), {910, 490, 0});

  auto* stretch = GameObject::Create("Overlay", canvas);
  stretch->anchorMin = {0, 0};
  stretch->anchorMax = {1, 1};
  EXPECT_EQ(stretch->rectSize(), (Vec2{1920, 1080}));
}

TEST_F(TransformTest, WorldPositionSurvivesReparentingWhenAsked) {
  auto* a = GameObject::Create("A");
  a->localPosition = {100, 50, 0};
  a->localScale = {2, 2, 1};
  a->localRotation = Quat::Euler({0, 0, 90});
  auto* b = GameObject::Create("B");
  b->localPosition = {10, 20, 0};
  auto* card = GameObject::Create("Card", a);
  card->localPosition = {5, 0, 0};
  const Vec3 before = card->position();
  // Scale comes first, then rotation, then translation: (5,0) becomes (10,0), then (0,10), then
  // (100,60).
  expectNear(before, {100, 60, 0});  // (5,0) scaled by 2 and turned 90 degrees
  // Keeping the world position rewrites the local one: (100,60) minus B's (10,20) leaves (90,40).
  card->SetParent(b, true);
  expectNear(card->position(), before);
  card->SetParent(a, false);
  expectNear(card->localPosition, {90, 40, 0});  // local values kept as they were under B

  card->setPosition({0, 0, 0});
  expectNear(card->position(), {0, 0, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  auto* p = GameObject::Create("Hand");
  auto* c1 = GameObject::Create("1", p);
  auto* c2 = GameObject::Create("2", p);
  auto* c3 = GameObject::Create("3", p);
  c3->SetAsFirstSibling();
  EXPECT_EQ(p->child(0), c3);
  c3->SetAsLastSibling();
  EXPECT_EQ(p->child(2), c3);
  // The order is 1, 2, 3 again here, so moving "1" to index 1 gives 2, 1, 3.
  c1->SetSiblingIndex(1);
  EXPECT_EQ(p->child(0), c2);
  EXPECT_EQ(c1->GetSiblingIndex(), 1u);
}

TEST_F(TransformTest, FlattenedParentStillPlacesChildren) {
  auto* p = GameObject::Create("Card");
  p->localScale = {1.5f, 1.5f, 0};  // a scale animation flattens z
  auto* c = GameObject::Create("Face", p);
  // Going from world to local divides by the parent's scale, and z is 0 here. The x and y parts
  // must still come out right, as local 20 and 10.
  c->setPosition({30, 15, 0});
  expectNear(c->position(), {30, 15, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 180}, Vec3{30, 45, 60}, Vec3{0, 90, 0}, Vec3{10, 0, 350}}) {
    const Vec3 back = Quat::Euler(e).eulerAngles();
    // Compares the rotations, not the angles, because different angle triples can describe the
    // same rotation.
    EXPECT_LT(Quat::Euler(back).angleTo(Quat::Euler(e)), 0.1f) << e.x << "," << e.y << "," << e.z;
  }
  expectNear(Quat::Euler({0, 0, 90}).rotate({1, 0, 0}), {0, 1, 0});
  const Quat half = Quat::Slerp(Quat::identity(), Quat::Euler({0, 0, 180}), 0.5f);
  EXPECT_NEAR(half.eulerAngles().z, 90.0f, 0.01f);
}

TEST(RandomTest, RangeStaysInBoundsAndASeedRepeatsTheDraws) {
  Random::seed(7);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    const int v = Random::Range(2, 15);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 15);
    first.push_back(v);
  }
  Random::seed(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::Range(2, 15), first[size_t(i)]);
  // The upper bound is otherwise exclusive, so Range(2, 15) gives 2 to 14.
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its lower bound";
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
}

// Each thread draws from its own generator: a thread that seeds and draws
// leaves the sequence of another thread as it was.
TEST(RandomTest, AThreadSeedingItsOwnLeavesTheOthersSequenceAlone) {
  Random::seed(11);
  const uint64_t first = Random::next();
  const uint64_t second = Random::next();
  Random::seed(11);
  EXPECT_EQ(Random::next(), first);
  uint64_t drawnThere = 0;
  // The join makes drawnThere readable without a race.
  std::thread([&drawnThere] {
    Random::seed(11);
    drawnThere = Random::next();
    for (int i = 0; i < 100; ++i) Random::next();
  }).join();
  EXPECT_EQ(drawnThere, first) << "the same seed gives the same draws on any thread";
  EXPECT_EQ(Random::next(), second) << "this thread's sequence goes on where it was";
}

TEST(SettingsTest, AbsentKeysReadEmptyAndReadingNeverWrites) {
  // The store is shared by the whole process, so the old one is put back at the end. EXPECT checks
  // don't return early, so that line is reached even after a failure.
  auto previous = Settings::SetStore(std::make_shared<MemorySettingsStore>());
  EXPECT_EQ(Settings::GetInt("coin"), 0);
  EXPECT_EQ(Settings::GetFloat("coin"), 0.0f);
  EXPECT_EQ(Settings::GetString("name"), "");
  EXPECT_FALSE(Settings::HasKey("coin"));
  Settings::SetFloat("coin", 12.5f);
  EXPECT_EQ(Settings::GetInt("coin"), 0) << "another kind reads as absent";
  EXPECT_EQ(Settings::GetFloat("coin"), 12.5f);
  Settings::SetStore(previous);
}

}  // namespace
