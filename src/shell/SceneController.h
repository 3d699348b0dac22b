#pragma once
// Owns every scene change after start-up. Lives for the whole run (kept across
// loads): covers each change with a full-screen loading overlay, re-applies the
// chosen background and table art after each load, and sets a few app-wide
// things once (screen sleep, frame rate, multi-touch, the debug log).
//
// Without a live controller (headless runs, tests that build one scene) a
// change request falls back to a plain load at the next frame boundary.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class SceneController : public engine::Component, public engine::Singleton<SceneController> {
 public:
  static constexpr const char* BackTag = "Background";
  static constexpr const char* GAME = "Game";
  static constexpr const char* MAINMENU = "MainMenu";
  // The frame rate the app runs at (set when the controller is created).
  static constexpr int kTargetFrameRate = 60;
  // The overlay's times: at least this long per change, longer into the table.
  static constexpr float kOverlaySeconds = 1.5f;
  static constexpr float kExtraTableSeconds = 0.5f;

  engine::GameObject* loadingScreen = nullptr;
  std::vector<engine::SpriteRef> BackgroundSprite;  // by UserPrefs::Background
  std::vector<engine::SpriteRef> TableSprite;       // by UserPrefs::Tabel
  bool isLoading = false;

  // Starts LoadSceneWithName(name) on the controller. Static so that callers
  // need not check for a controller: without one the scene is loaded plainly.
  static void LoadScene(const std::string& name);
  // The change: overlay up, 1.5 s, load, wait for the loaded notification,
  // 0.5 s more into "Game", overlay down.
  engine::Sequence LoadSceneWithName(std::string levelName);
  void OnSceneLoded(const std::string& sceneName);
  void ChangeBackground();
  void ChangeTable();
  // Re-applies fonts on everything under the controller ("setFonts").
  void fontsChanged();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int listener_ = -1;
};
