#pragma once
// What a scene's builder made, kept so that the next load of the same scene
// can put it back instead of building it again (Engine::setReuseScenes): each
// built object with its parent, its children in order, its transform and
// activity, a copy of each of its components as built; the order in which the
// build put components on the per-frame list, and the order in which its
// objects wake.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class SceneSnapshot {
 public:
  // Taken when the builder has run, before anything woke. None when a built
  // component has no copy, a sequence already runs, or an object of the
  // build has gone or lives outside `scene`.
  static std::unique_ptr<SceneSnapshot> take(Scene& scene, uint32_t id, const std::vector<GameObject*>& woken,
                                             std::vector<Component*> listed);
  ~SceneSnapshot();
  SceneSnapshot(const SceneSnapshot&) = delete;
  SceneSnapshot& operator=(const SceneSnapshot&) = delete;

  uint32_t id() const { return id_; }
  // Set when an object of the build is deleted.
  void breakOff() { broken_ = true; }
  // Whether every built object is still in `scene` where the build put it,
  // with its built components first.
  bool fits(const Scene& scene) const;
  // Ends the scene's steps as an unload does (OnDisable, OnDestroy, its
  // sequences), deletes every object and component that came after the
  // build, and puts the built ones back: tree, transforms, activity and each
  // component a fresh copy of its built self at its own address. Then the
  // build's objects are to be woken in `woken()` order, after `listed()` has
  // gone onto the per-frame list again.
  void restore(Scene& scene);
  const std::vector<GameObject*>& woken() const { return woken_; }
  const std::vector<Component*>& listed() const { return listed_; }

 private:
  struct Built {
    GameObject* object = nullptr;
    GameObject* parent = nullptr;
    std::string name, tag;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool hadLifeToken = false;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    Vec2 sizeDelta, anchorMin, anchorMax, pivot;
    std::vector<size_t> children;  // entries of objects_
    std::vector<Component*> live;
    std::vector<std::unique_ptr<Component>> copies;
    std::vector<char> wantsUpdate;
  };
  SceneSnapshot() = default;
  void putBack(size_t entry);

  uint32_t id_ = 0;
  bool broken_ = false;
  std::vector<Built> objects_;  // pre-order, root by root
  std::vector<size_t> roots_;
  size_t templates_ = 0;
  std::vector<GameObject*> woken_;
  std::vector<Component*> listed_;
};

}  // namespace engine
