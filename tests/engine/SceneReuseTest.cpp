// A host that loads the same scene again and again (the simulator's table,
// deal after deal) may have the engine put back what the scene's builder made
// instead of building it again: the objects and components come back as
// built, what came later goes, and the steps run as after a load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

std::vector<std::string> gSteps;

void note(const std::string& what, const Component* c) { gSteps.push_back(what + " " + c->gameObject()->name); }

class Step : public Component {
 protected:
  void Awake() override { note("Awake", this); }
  void OnEnable() override { note("OnEnable", this); }
  void Start() override { note("Start", this); }
  void Update() override { note("Update", this); }
  void OnDisable() override { note("OnDisable", this); }
  void OnDestroy() override { note("OnDestroy", this); }
};

// What the build sets and what a deal changes.
class Tally : public Step {
 public:
  int built = 0;
  int played = 0;
  GameObject* label = nullptr;

 protected:
  void Awake() override { note("Awake " + std::to_string(built) + "/" + std::to_string(played), this); }
};

class Quiet : public Component {};

class Owned : public Component {
 public:
  std::unique_ptr<int> part = std::make_unique<int>(1);
};

void buildTable() {
  GameObject* board = GameObject::Create("Board");
  auto* tally = board->AddComponent<Tally>();
  tally->built = 7;
  GameObject* label = GameObject::Create("Label", board);
  label->AddComponent<Step>();
  label->localPosition = {1, 2, 0};
  tally->label = label;
  GameObject* hidden = GameObject::Create("Hidden", board);
  hidden->AddComponent<Step>();
  hidden->SetActive(false);
  GameObject::Create("Stock")->AddComponent<Step>();
}

// What a deal does to the table: state, places, activity, order, new parts.
void playOn() {
  GameObject* board = GameObject::Find("Board");
  board->GetComponent<Tally>()->played = 3;
  GameObject* label = board->FindChild("Label");
  label->localPosition = {5, 5, 0};
  label->SetAsLastSibling();
  board->FindChild("Hidden")->SetActive(true);
  GameObject::Create("Card", label)->AddComponent<Step>();
  GameObject::Create("Loose")->AddComponent<Step>();
  GameObject::Find("Stock")->AddComponent<Quiet>();
}

class SceneReuseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SceneManager::Register("Table", buildTable); }
  void SetUp() override { gSteps.clear(); }

  // Loads the table, plays `between` on it and loads it again; returns the
  // steps of the second load and its first frame.
  static std::vector<std::string> loadTwice(Engine& e, const std::function<void()>& between) {
    SceneManager::LoadScene("Table");
    e.frame(0.01);
    between();
    e.frame(0.01);
    gSteps.clear();
    SceneManager::LoadScene("Table");
    e.frame(0.01);
    return gSteps;
  }
};

TEST_F(SceneReuseTest, ALoadOfTheRunningScenePutsBackWhatItsBuildMadeWithTheStepsOfALoad) {
  std::vector<std::string> built;
  {
    Engine e;
    built = loadTwice(e, playOn);
    EXPECT_EQ(e.sceneReuses(), 0);
  }
  Engine e;
  e.setReuseScenes(true);
  SceneManager::LoadScene("Table");
  e.frame(0.01);
  GameObject* board = GameObject::Find("Board");
  const Tally* tally = board->GetComponent<Tally>();
  const GameObject* label = board->FindChild("Label");
  const std::vector<std::string> putBack = loadTwice(e, playOn);
  EXPECT_EQ(e.sceneReuses(), 2);
  // The same steps in the same order: the old parts' ends, then the build's
  // Awake (seeing the built state) and the first frame.
  EXPECT_EQ(putBack, built);
  EXPECT_EQ(GameObject::Find("Board"), board);
  EXPECT_EQ(board->GetComponent<Tally>(), tally);
  EXPECT_EQ(tally->built, 7);
  EXPECT_EQ(tally->played, 0);
  EXPECT_EQ(tally->label, label);
  ASSERT_EQ(board->childCount(), 2u);
  EXPECT_EQ(board->child(0), label);
  EXPECT_EQ(label->localPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(label->childCount(), 0u);
  EXPECT_FALSE(board->child(1)->activeSelf());
  EXPECT_EQ(GameObject::Find("Loose"), nullptr);
  EXPECT_EQ(GameObject::Find("Stock")->components().size(), 1u);
  EXPECT_EQ(e.objectCount(), 4u);
}

TEST_F(SceneReuseTest, ATableWithABuiltPartGoneOrMovedIsBuiltAgain) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a built object destroyed", [] { GameObject::Destroy(GameObject::Find("Board/Label")); }},
      {"a built object moved", [] { GameObject::Find("Board/Label")->SetParent(GameObject::Find("Stock")); }},
      {"a built root kept across loads", [] { SceneManager::DontDestroyOnLoad(GameObject::Find("Stock")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    e.setReuseScenes(true);
    loadTwice(e, c.act);
    EXPECT_EQ(e.sceneReuses(), 0);
    const GameObject* label = GameObject::Find("Board/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->localPosition, (Vec3{1, 2, 0}));
    // The table built again is put back from then on.
    loadTwice(e, playOn);
    EXPECT_EQ(e.sceneReuses(), 2);
  }
}

TEST_F(SceneReuseTest, ASceneHoldingAPartThatCannotBeCopiedIsBuiltEveryTime) {
  SceneManager::Register("Owned", [] {
    GameObject::Create("Board")->AddComponent<Owned>();
    GameObject::Create("Stock")->AddComponent<Step>();
  });
  Engine e;
  e.setReuseScenes(true);
  for (int i = 0; i < 3; ++i) {
    SceneManager::LoadScene("Owned");
    e.frame(0.01);
  }
  EXPECT_EQ(e.sceneReuses(), 0);
  EXPECT_NE(GameObject::Find("Board")->GetComponent<Owned>()->part, nullptr);
}

}  // namespace
