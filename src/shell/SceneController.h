#pragma once
// Scene changes after start-up go through here. For now a change is a plain
// load at the next frame boundary; the loading overlay comes with the
// start-up flow.
#include <string>

class SceneController {
 public:
  SceneController() = delete;
  static void LoadScene(const std::string& name);
  static void LoadSceneWithName(const std::string& name);
};
