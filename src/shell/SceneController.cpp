#include "shell/SceneController.h"

#include "engine/Scene.h"

void SceneController::LoadScene(const std::string& name) { engine::SceneManager::LoadScene(name); }
void SceneController::LoadSceneWithName(const std::string& name) { engine::SceneManager::LoadScene(name); }
