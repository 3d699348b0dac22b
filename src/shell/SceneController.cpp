/*
 * Runs a scene change as a coroutine that hands over to a load listener and back. LoadScene starts
 * LoadSceneWithName on the live controller; that requests the load and then waits on isLoading,
 * which OnSceneLoded clears once the new scene has its art. The listener must therefore be
 * registered for as long as a change can run, or the overlay would stay up. Art errors are caught
 * and logged inside the two Change methods, so they cannot keep the flag set.
 */
#include "shell/SceneController.h"

#include <exception>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "progress/UserPrefs.h"
#include "shell/AdCalls.h"

namespace {

// Checks the stored index before it is cast to size_t. With 3 pictures, 0 to 2 are valid, and 3 or
// -1 throws a message the callers log.
engine::SpriteRef pick(const std::vector<engine::SpriteRef>& list, int64_t index, const char* what) {
  if (index < 0 || index >= int64_t(list.size()))
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " is out of range (" +
                            std::to_string(list.size()) + " pictures)");
  return list[size_t(index)];
}

}  // namespace

void SceneController::Awake() {
  // A second controller stops here, leaving the overlay and the app-wide settings as the first one
  // set them.
  if (!MakeSingleton(this)) return;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (loadingScreen) loadingScreen->SetActive(false);
  engine::Application::setScreenNeverSleeps(true);
  engine::Application::setTargetFrameRate(kTargetFrameRate);
  engine::Input::multiTouchEnabled = false;
  engine::Log::SetEnabled(false);
}

void SceneController::OnEnable() {
  // Only the singleton listens, and a listener_ of 0 or more means it already does, so one load is
  // not handled twice.
  if (instance != this || listener_ >= 0) return;
  listener_ =
      engine::SceneManager::AddLoadedListener([this](const std::string& name) { OnSceneLoded(name); });
}

void SceneController::OnDisable() {
  if (listener_ < 0) return;
  engine::SceneManager::RemoveLoadedListener(listener_);
  listener_ = -1;
}

// OnDisable resets listener_ to -1, so running it again here is harmless.
void SceneController::OnDestroy() { OnDisable(); }

void SceneController::LoadScene(const std::string& name) {
  if (instance && instance->isActiveAndEnabled())
    instance->StartSequence(instance->LoadSceneWithName(name));
  else
    engine::SceneManager::LoadScene(name);
}

// levelName is taken by value because the coroutine still reads it after the caller's string may
// be gone.
engine::Sequence SceneController::LoadSceneWithName(std::string levelName) {
  if (loadingScreen) {
    loadingScreen->SetActive(true);
    loadingScreen->SetAsLastSibling();
  }
  co_await engine::WaitForSeconds(kOverlaySeconds);
  engine::SceneManager::LoadScene(levelName);
  // Setting the flag after the request works because the load happens at a later frame boundary,
  // so the listener clears it afterwards.
  isLoading = true;
  while (isLoading) co_await engine::WaitForFrame();
  if (levelName == GAME) co_await engine::WaitForSeconds(kExtraTableSeconds);
  if (loadingScreen) loadingScreen->SetActive(false);
}

void SceneController::OnSceneLoded(const std::string& sceneName) {
  ChangeBackground();
  if (sceneName == GAME) ChangeTable();
  // Cleared after the art is applied, so the overlay does not lift on the old pictures.
  isLoading = false;
  if (auto* ads = AdCalls::Installed(); ads && sceneName == MAINMENU) ads->DestroyBanner();
}

void SceneController::ChangeBackground() {
  // The try surrounds the whole loop: the first object that fails ends it, and the tagged objects
  // after it keep their pictures.
  try {
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(BackTag)) {
      auto* image = g->GetComponent<engine::Image>();
      if (!image) throw std::runtime_error("the object " + g->name + " tagged Background has no image");
      image->sprite = pick(BackgroundSprite, UserPrefs::Background, "background");
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Exception :") + e.what());
  }
}

void SceneController::ChangeTable() {
  try {
    engine::GameObject* g = engine::GameObject::FindWithTag("Table");
    if (!g) throw std::runtime_error("no object tagged Table");
    auto* image = g->GetComponent<engine::Image>();
    if (!image) throw std::runtime_error("the object tagged Table has no image");
    image->sprite = pick(TableSprite, UserPrefs::Tabel, "table");
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Exception :") + e.what());
  }
}

void SceneController::fontsChanged() {
  if (loadingScreen) loadingScreen->SetActive(true);
  gameObject()->BroadcastMessage("setFonts");
  if (loadingScreen) loadingScreen->SetActive(false);
}
