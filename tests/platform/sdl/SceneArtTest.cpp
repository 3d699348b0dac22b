// The scenes built in code use only pictures the painter knows, and none of
// their buttons is dead.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "motion/AnimationManager.h"
#include "platform/art/Art.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "table/Dealer.h"
#include "table/GameSettings.h"
#include "table/HakamManager.h"
#include "table/ScoreBoard.h"
#include "table/SetupGameBoard.h"

namespace {

using engine::GameObject;

void collect(GameObject* g, std::vector<GameObject*>& out) {
  if (!g) return;
  out.push_back(g);
  for (size_t i = 0; i < g->childCount(); ++i) collect(g->child(i), out);
}

// Every object of the active scene, shown or hidden, with the templates the
// scene clones from.
std::vector<GameObject*> sceneObjects(engine::Engine& engine) {
  std::vector<GameObject*> all;
  for (const auto& root : engine.activeScene().roots()) collect(root.get(), all);
  if (auto* setup = GameObject::FindObjectOfType<SetupGameBoard>(true)) {
    collect(setup->templateBot, all);
    for (GameObject* t : setup->templateTrickHands) collect(t, all);
  }
  if (auto* dealer = GameObject::FindObjectOfType<Dealer>(true)) collect(dealer->cardTemplate, all);
  if (auto* board = GameObject::FindObjectOfType<ScoreBoard>(true)) collect(board->winnerTemplate, all);
  if (auto* anim = GameObject::FindObjectOfType<AnimationManager>(true))
    collect(anim->coinStackTemplate, all);
  return all;
}

// Sprite names used by the scene: images, and sprites held for later.
std::set<std::string> spriteNames(engine::Engine& engine) {
  std::set<std::string> names;
  for (GameObject* g : sceneObjects(engine))
    if (auto* img = g->GetComponent<engine::Image>(); img && img->sprite) names.insert(img->sprite->name);
  if (auto* s = GameObject::FindObjectOfType<GameSettings>(true)) {
    names.insert(s->slideInImg->name);
    names.insert(s->slideOutImg->name);
  }
  if (auto* h = GameObject::FindObjectOfType<HakamManager>(true))
    for (const auto& sprite : h->hakamSprite) names.insert(sprite->name);
  return names;
}

class BuiltScenes : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    // Themes other than the first: the scene follows the stored choice (of
    // a player past the first start, whose values are not written again).
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Background = 2;
    UserPrefs::Tabel = 1;
    RegisterGameScene();
    RegisterMainMenuScene();
    engine::SceneManager::LoadScene(GetParam());
    engine_.stepHeadless(1.0 / 30);
  }
  void TearDown() override { engine::Settings::SetStore(previous_); }

  engine::Engine engine_;
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_P(BuiltScenes, UseOnlySpritesThePainterKnows) {
  const auto known = platform::art::KnownSprites();
  const std::set<std::string> painter(known.begin(), known.end());
  const std::set<std::string> used = spriteNames(engine_);
  EXPECT_TRUE(used.count("background/2"));
  // The table art is the table scene's (the menu has no table).
  if (std::string(GetParam()) == "Game") {
    EXPECT_TRUE(used.count("table/1"));
  }
  for (const std::string& name : used)
    EXPECT_TRUE(painter.count(name)) << "unknown sprite \"" << name << "\"";
}

TEST_P(BuiltScenes, EveryButtonDoesSomething) {
  int buttons = 0;
  for (GameObject* g : sceneObjects(engine_)) {
    if (auto* b = g->GetComponent<engine::Button>()) {
      ++buttons;
      EXPECT_GT(b->onClick.listenerCount(), 0u) << "dead button " << g->name;
    }
  }
  EXPECT_GT(buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(GameAndMenu, BuiltScenes, ::testing::Values("Game", "MainMenu"));

}  // namespace
