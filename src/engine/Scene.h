#pragma once
// Scenes are built in code by builders registered by name. Loading a scene by
// name replaces the current one at the next frame boundary: every object not
// marked to be kept is destroyed, the builder runs with the steps of the new
// objects held back, then every object's Awake/OnEnable runs, then the
// scene-loaded listeners, and the first-frame steps in that same frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  friend class SceneSnapshot;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const std::string& sceneName)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  // Asks for `name` to replace the current scene at the next frame boundary.
  // An unknown name is logged and ignored.
  static void LoadScene(const std::string& name);
  static const std::string& activeSceneName();
  static bool loadPending();
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  static int AddLoadedListener(LoadedListener listener);
  static void RemoveLoadedListener(int id);
};

}  // namespace engine
