/*
 * Builds the start-up screen once the scene manager runs the builder registered under
 * kLoadingSceneName. The shared objects (scene controller, ad manager, more-games data, scene
 * services) are set up before the canvas and its pictures. Nothing here advances the bar or turns
 * the card: that is left to the Loading and Rotator components attached to them.
 */
#include "scenes/LoadingScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "motion/Rotator.h"
#include "scenes/MoreGamesPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "shell/Loading.h"

using engine::Color;
using engine::GameObject;
using scenekit::image;
using scenekit::rect;

void BuildLoadingScene() {
  shellobjects::EnsureSceneController();
  shellobjects::EnsureAdmanager();
  moregamespanels::EnsureMoreGamesDataManager();
  shellobjects::AddSceneServices();
  GameObject* canvas = shellobjects::CanvasWithBackground();

  image(rect("TitleGlow", canvas, {1300, 420}, {0, 170, 0}), "glow")->raycastTarget = false;
  scenekit::text("TitleShadow", canvas, {1400, 200}, {7, 152, 0}, "Lantern Rook", 150,
                 Color(0.02f, 0.05f, 0.04f, 0.6f), true);
  scenekit::text("Title", canvas, {1400, 200}, {0, 160, 0}, "Lantern Rook", 150, scenekit::kGoldText, true);
  // A card back turning slowly above the bar.
  GameObject* card = rect("Card", canvas, {120, 184}, {0, -130, 0});
  image(card, "back/0");
  card->AddComponent<Rotator>()->speed = 40;
  for (int i = 0; i < 4; ++i) {
    // Centres fall at -120, -40, 40 and 120, so the four 64-wide suits stand symmetrically about
    // the middle with gaps of 16.
    GameObject* suit = rect("Suit" + std::to_string(i + 1), canvas, {64, 64}, {-120.0f + 80 * i, -300, 0});
    image(suit, "suit/" + std::to_string(i + 1))->preserveAspect = true;
  }

  GameObject* bar = rect("Progress", canvas, {900, 44}, {0, -400, 0});
  bar->AddComponent<engine::Slider>();
  // Sits on the same object as the Slider, which is added first.
  bar->AddComponent<Loading>();
  // The bar shows progress only: a clear cover takes the pointer.
  image(rect("Cover", bar, {900, 60}), "", Color(0, 0, 0, 0));
}

void RegisterLoadingScene() {
  engine::SceneManager::Register(kLoadingSceneName, [] { BuildLoadingScene(); });
}
