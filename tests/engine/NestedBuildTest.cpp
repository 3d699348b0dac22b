// A scene whose on-creation step clones a template while the scene is still
// being woken: the clone wakes at once, and so does every object built after
// the one that cloned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using engine::GameObject;

std::vector<std::string> woken;

class Wakes : public engine::Component {
 public:
  Wakes() = default;
  Wakes(const Wakes&) = default;

 protected:
  void Awake() override { woken.push_back(gameObject()->name); }
};

class ClonesOnWake : public engine::Component {
 public:
  GameObject* tile = nullptr;

 protected:
  void Awake() override {
    woken.push_back(gameObject()->name);
    GameObject::Instantiate(*tile, gameObject())->name = "Clone";
    woken.push_back("after the clone");
  }
};

TEST(NestedBuildTest, ACloneMadeWhileASceneWakesLeavesNoLaterObjectAsleep) {
  engine::Engine engine;
  woken.clear();
  engine::SceneManager::Register("Nested", [] {
    GameObject* tile = GameObject::CreateTemplate("Tile");
    tile->AddComponent<Wakes>();
    GameObject::Create("First")->AddComponent<ClonesOnWake>()->tile = tile;
    GameObject::Create("Second")->AddComponent<Wakes>();
  });
  engine::SceneManager::LoadScene("Nested");
  engine.frame(0.02);
  EXPECT_EQ(woken, (std::vector<std::string>{"First", "Tile", "after the clone", "Second"}));
}

}  // namespace
