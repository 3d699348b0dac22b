/*
 * Pins down the order in which the engine runs the steps of a component's life: creation, showing
 * and hiding, updates, cloning, scene loads and destruction. A recording component appends each
 * step with its object's name to one global log, and the tests compare that log with an exact list
 * after stepping frames by hand. Loads and destructions take effect only inside a frame, so the
 * log is read both before and after one. The log must be emptied before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Shared by all recorders. Tests also clear it midway, to drop the steps of their own setup from
// the comparison.
std::vector<std::string> gCalls;

// Records every step with the object's name.
class Recorder : public Component {
 public:
  GameObject* buddy = nullptr;  // a reference that a clone must re-point

 protected:
  void Awake() override { gCalls.push_back("Awake " + gameObject()->name); }
  void OnEnable() override { gCalls.push_back("OnEnable " + gameObject()->name); }
  void Start() override { gCalls.push_back("Start " + gameObject()->name); }
  void Update() override { gCalls.push_back("Update " + gameObject()->name); }
  void OnDisable() override { gCalls.push_back("OnDisable " + gameObject()->name); }
  void OnDestroy() override { gCalls.push_back("OnDestroy " + gameObject()->name); }
  // Called on the clone with the map from originals to copies: a pointer to a copied object is
  // switched to its copy, and a pointer to anything else stays as it is.
  void OnCloned(const CloneMap& map) override { map.remap(buddy); }
};

// Overrides no step, so it leaves no trace in the log.
class Quiet : public Component {};

// Owns what cannot be copied: it cannot be cloned.
class Unique : public Component {
 public:
  // A unique_ptr member removes the implicit copy constructor, and that is what makes this
  // component impossible to clone.
  std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStart) {
  SceneManager::Register("Two", [] {
    GameObject::Create("A")->AddComponent<Recorder>();
    auto* b = GameObject::Create("B");
    b->AddComponent<Recorder>();
    GameObject::Create("C", b)->AddComponent<Recorder>();
  });
  std::vector<std::string> loaded;
  // The listener holds references to this test's locals, so it must be removed before the test
  // ends.
  int id = SceneManager::AddLoadedListener([&](const std::string& n) {
    loaded.push_back(n);
    gCalls.push_back("loaded " + n);
  });
  SceneManager::LoadScene("Two");
  EXPECT_TRUE(gCalls.empty()) << "a load waits for the frame boundary";
  engine.frame(0.01);
  SceneManager::RemoveLoadedListener(id);
  // Awake and OnEnable run as a pair for each object in creation order. The loaded listeners come
  // next, then every Start, and only then the first Update, all within one frame.
  const std::vector<std::string> expected = {"Awake A",    "OnEnable A", "Awake B", "OnEnable B", "Awake C",
                                             "OnEnable C", "loaded Two", "Start A", "Start B",    "Start C",
                                             "Update A",   "Update B",   "Update C"};
  EXPECT_EQ(gCalls, expected);
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
}

// Keeps up only what a player sees.
class Picture : public Component {
 protected:
  void Update() override { gCalls.push_back("Picture " + gameObject()->name); }
  // Marks Update as serving the display alone, which allows an unwatched engine to skip it.
  bool presentsOnly() const override { return true; }
};

// An unwatched engine leaves out the per-frame steps that only keep up the
// picture; every other step runs as before.
TEST_F(LifecycleTest, AnUnwatchedEngineLeavesOutWhatOnlyKeepsUpThePicture) {
  engine.setUnwatched(true);
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Picture>();
  a->AddComponent<Recorder>();
  engine.frame(0.01);
  a->SetActive(false);
  a->SetActive(true);
  engine.frame(0.01);
  // No "Picture A" entry appears, although that component sits on the same object as the recorder.
  // Start is there once only: hiding and showing again does not repeat it.
  const std::vector<std::string> expected = {"Awake A",     "OnEnable A", "Start A", "Update A",
                                             "OnDisable A", "OnEnable A", "Update A"};
  EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, CreatedObjectRunsAwakeAndEnableAtOnceAndStartNextFrame) {
  auto* g = GameObject::Create("X");
  g->AddComponent<Recorder>();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Awake X", "OnEnable X"}));
  engine.frame(0.01);
  // The new object gets its Start and its first Update in the same frame, in that order.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Awake X", "OnEnable X", "Start X", "Update X"}));
}

TEST_F(LifecycleTest, HidingAndShowingRunDisableAndEnableOnly) {
  auto* g = GameObject::Create("X");
  g->AddComponent<Recorder>();
  engine.frame(0.01);
  gCalls.clear();
  g->SetActive(false);
  engine.frame(0.01);  // no Update while hidden
  g->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"OnDisable X", "OnEnable X"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensWhenFirstShown) {
  auto* g = GameObject::Create("X");
  // Hidden before the component is added: on an active object AddComponent would run Awake at
  // once.
  g->SetActive(false);
  g->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty());
  g->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Awake X", "OnEnable X"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* g = GameObject::Create("X");
  g->AddComponent<Recorder>();
  GameObject::Create("child", g)->AddComponent<Recorder>();
  engine.frame(0.01);
  gCalls.clear();
  GameObject::Destroy(g);
  // The child can still be reached here because nothing has been taken apart yet.
  GameObject::Destroy(g->child(0));  // queued twice through its parent: still one destruction
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(GameObject::Find("X"), nullptr) << "a destroyed object is no longer found";
  engine.frame(0.01);
  // The doomed objects still get this frame's Update. Then the whole tree is disabled, parent
  // first, before any of it is destroyed, so an OnDisable never meets a destroyed relative.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Update X", "Update child", "OnDisable X", "OnDisable child",
                                              "OnDestroy X", "OnDestroy child"}));
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, CloneCopiesComponentsAndChildrenAndRepointsInnerReferences) {
  auto* tmpl = GameObject::CreateTemplate("Seat");
  auto* rec = tmpl->AddComponent<Recorder>();
  // Creating an object under a template makes it part of the template, so its recorder stays
  // silent too.
  auto* ring = GameObject::Create("Ring", tmpl);
  ring->AddComponent<Recorder>();
  auto* outside = GameObject::Create("Outside");
  rec->buddy = ring;
  tmpl->localPosition = {5, 6, 0};
  EXPECT_TRUE(gCalls.empty()) << "a template runs no steps";

  auto* parent = GameObject::Create("Table");
  auto* clone = GameObject::Instantiate(*tmpl, parent);
  // Only the clone's steps are logged, parent before child; the template itself stays asleep.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Awake Seat", "OnEnable Seat", "Awake Ring", "OnEnable Ring"}));
  auto* cloneRec = clone->GetComponent<Recorder>();
  ASSERT_NE(cloneRec, nullptr);
  // The template's buddy is its own Ring, so the clone's must be the copied Ring. Without the
  // remap every clone would point back into the template.
  EXPECT_EQ(cloneRec->buddy, clone->child(0)) << "reference into the template follows the clone";
  EXPECT_EQ(clone->localPosition, (Vec3{5, 6, 0}));
  EXPECT_EQ(clone->parent(), parent);

  rec->buddy = outside;
  auto* second = GameObject::Instantiate(*tmpl);
  EXPECT_EQ(second->GetComponent<Recorder>()->buddy, outside) << "an outside reference is kept";
}

TEST_F(LifecycleTest, OnlyComponentsWithAnUpdateAreVisitedEachFrame) {
  auto* g = GameObject::Create("X");
  for (int i = 0; i < 100; ++i) g->AddComponent<Quiet>();
  g->AddComponent<Recorder>();
  // Drops the Awake and OnEnable that ran when the recorder was added.
  gCalls.clear();
  engine.frame(0.01);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Start X", "Update X"}));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
  SceneManager::Register("Empty", [] { GameObject::Create("Fresh"); });
  auto* kept = GameObject::Create("Keeper");
  kept->AddComponent<Recorder>();
  SceneManager::DontDestroyOnLoad(kept);
  auto* gone = GameObject::Create("Gone");
  gone->AddComponent<Recorder>();
  // Lets both recorders get past Start, so the log below holds only what the load causes.
  engine.frame(0.01);
  gCalls.clear();
  SceneManager::LoadScene("Empty");
  engine.frame(0.01);
  EXPECT_EQ(GameObject::Find("Keeper"), kept);
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
  EXPECT_NE(GameObject::Find("Fresh"), nullptr);
  // The old scene is taken down before this frame's updates. The kept object is neither disabled
  // nor awakened again and simply goes on with its Update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"OnDisable Gone", "OnDestroy Gone", "Update Keeper"}));
}

TEST_F(LifecycleTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
  auto* a = GameObject::Create("Board");
  auto* b = GameObject::Create("Slot", a);
  b->tag = "Trick";
  auto* hidden = GameObject::Create("Hidden", a);
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Slot"), b);
  EXPECT_EQ(GameObject::Find("Board/Slot"), b);
  EXPECT_EQ(GameObject::FindWithTag("Trick"), b);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // Find skips hidden objects, so code that wants to show one again has to reach it through its
  // parent.
  EXPECT_EQ(a->FindChild("Hidden"), hidden) << "a child look-up includes inactive children";
}

TEST_F(LifecycleTest, InstantiatingAComponentReturnsItsTwinInTheClone) {
  auto* tmpl = GameObject::CreateTemplate("Seat");
  tmpl->AddComponent<Quiet>();
  tmpl->AddComponent<Recorder>();
  auto* second = tmpl->AddComponent<Recorder>();
  auto* twin = GameObject::Instantiate(*second);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin->gameObject(), tmpl);
  // Components are stored in the order they were added: Quiet at 0, the first Recorder at 1, the
  // second at 2. The twin must be found by its place, since a search by type would return the one
  // at 1.
  EXPECT_EQ(twin, twin->gameObject()->components()[2].get());
}

TEST_F(LifecycleTest, AComponentThatCannotBeClonedIsRefusedOnATemplateAndItsObjectCannotBeCloned) {
  auto* tmpl = GameObject::CreateTemplate("Seat");
  auto* ring = GameObject::Create("Ring", tmpl);
  // The child is tried as well, because a component on it would be copied along with the template.
  for (GameObject* g : {tmpl, ring}) {
    SCOPED_TRACE(g->name);
    try {
      g->AddComponent<Unique>();
      // Reached only when AddComponent did not throw.
      ADD_FAILURE() << "added";
    } catch (const std::logic_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("Unique"), std::string::npos) << what;
      // The message has to name the object that refused the component: Ring for the child, not the
      // template above it.
      EXPECT_NE(what.find(g->name + "\":"), std::string::npos) << what;
      EXPECT_NE(what.find("copy constructor"), std::string::npos) << what;
    }
    EXPECT_TRUE(g->components().empty());
  }

  // A scene object may hold one, but cloning it would lose it: refused, and
  // nothing of the clone is made.
  auto* board = GameObject::Create("Board");
  board->AddComponent<Unique>();
  // This recorder could be copied on its own, but instantiating a component clones its whole
  // object, and the Unique beside it prevents that.
  auto* rec = board->AddComponent<Recorder>();
  auto* hand = GameObject::Create("Hand");
  // Hand itself holds nothing that resists copying; the obstacle is one level down, so the refusal
  // has to take the children into account.
  GameObject::Create("Card", hand)->AddComponent<Unique>();
  gCalls.clear();
  const size_t objects = engine.objectCount();
  EXPECT_THROW(GameObject::Instantiate(*rec), std::logic_error);
  EXPECT_THROW(GameObject::Instantiate(*hand), std::logic_error);
  // An unchanged object count and an empty log show that the refusal left no half-made clone
  // behind and that no Awake ran on one.
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_TRUE(gCalls.empty());
}

}  // namespace
