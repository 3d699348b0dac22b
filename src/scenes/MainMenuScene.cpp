#include "scenes/MainMenuScene.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/SceneKit.h"
#include "shell/SceneController.h"

using engine::Color;
using engine::GameObject;
using scenekit::image;
using scenekit::rect;

namespace {

// 1234567 -> "1,234,567".
std::string grouped(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

}  // namespace

void BuildMainMenuScene() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->setSize(scenekit::kCanvasSize);
  GameObject* back = rect("Background", canvas, scenekit::kCanvasSize);
  back->tag = "Background";
  image(back, "background/" + std::to_string(int32_t(UserPrefs::Background)));
  image(rect("Felt", canvas, {1200, 656}, {0, -40, 0}), "table/" + std::to_string(int32_t(UserPrefs::Tabel)))
      ->raycastTarget = false;

  image(rect("TitleGlow", canvas, {1200, 360}, {0, 380, 0}), "glow")->raycastTarget = false;
  for (int i = -1; i <= 1; ++i)
    image(rect("Star" + std::to_string(i + 2), canvas, i == 0 ? engine::Vec2{90, 90} : engine::Vec2{64, 64},
               {200.0f * float(i), i == 0 ? 490.0f : 470.0f, 0}),
          "star")
        ->raycastTarget = false;
  // The title twice: a dark copy a little lower stands as its shadow.
  scenekit::text("TitleShadow", canvas, {1200, 160}, {6, 362, 0}, "Lantern Rook", 128, Color(0.02f, 0.05f, 0.04f, 0.6f),
                 true);
  scenekit::text("Title", canvas, {1200, 160}, {0, 370, 0}, "Lantern Rook", 128, scenekit::kGoldText, true);

  // The balance, top right.
  GameObject* wallet = rect("Wallet", canvas, {330, 80}, {-200, -70, 0}, {1, 1});
  image(wallet, "", scenekit::kPlate);
  image(rect("Coin", wallet, {64, 64}, {-120, 0, 0}), "coin");
  engine::Text* coins = scenekit::text("Coins", wallet, {230, 64}, {30, 0, 0}, grouped(int64_t(UserPrefs::Coins)),
                                       40, scenekit::kGoldText, true);
  coins->alignment = engine::TextAlign::Left;

  for (int i = 0; i < 4; ++i) {
    GameObject* suit = rect("Suit" + std::to_string(i + 1), canvas, {90, 90}, {-165.0f + 110 * i, 130, 0});
    image(suit, "suit/" + std::to_string(i + 1))->preserveAspect = true;
  }

  scenekit::button("PlayButton", canvas, {480, 160}, {0, -60, 0}, "Play", "button/green", 64)
      ->onClick.AddListener([] { SceneController::LoadScene("Game"); });
  scenekit::button("QuitButton", canvas, {320, 112}, {0, -250, 0}, "Quit", "button/red", 42)
      ->onClick.AddListener([] { engine::Application::Quit(); });
  scenekit::text("Tagline", canvas, {1200, 50}, {0, -480, 0}, "Take the tens. Win the table.", 32,
                 Color(1, 0.95f, 0.85f, 0.9f));
}

void RegisterMainMenuScene() {
  engine::SceneManager::Register("MainMenu", [] { BuildMainMenuScene(); });
}
