#pragma once
// Scene objects: a name and tag, an active state, a parent and ordered
// children, a transform (local position, rotation, scale) with the rectangle
// data of a 2D interface (size, anchors, pivot), and components.
//
// Positions: an object's local position is the offset of its pivot from its
// anchor point inside the parent's rectangle, in the parent's units (y up).
// A root object's anchor point is the world origin.
//
// Ownership: the scene owns its root objects, every object owns its children.
// GameObject::Destroy is deferred to the end of the frame, so destroying while
// the tree is walked is safe; DestroyImmediate is not for use from inside the
// destroyed object's own code.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Scene;

// Maps objects and components of an original tree to their clones.
class CloneMap {
 public:
  template <class T>
  void remap(T*& p) const {
    if (!p) return;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (Component* c = find(components_, static_cast<const Component*>(p))) p = static_cast<T*>(c);
    } else {
      if (GameObject* g = find(objects_, p)) p = g;
    }
  }
  template <class T>
  void remap(std::vector<T*>& v) const {
    for (auto& p : v) remap(p);
  }

 private:
  friend class GameObject;
  friend class CloneMapLease;
  // Sorted by original once the clone is complete (seal), then searched by
  // halves: a clone is made often (cards), and flat lists cost one allocation
  // each instead of one per entry.
  template <class K, class V>
  using Pairs = std::vector<std::pair<const K*, V*>>;
  template <class K, class V>
  static V* find(const Pairs<K, V>& pairs, const K* key) {
    auto it = std::lower_bound(
        pairs.begin(), pairs.end(), key,
        [](const std::pair<const K*, V*>& e, const K* k) { return std::less<const K*>{}(e.first, k); });
    return it != pairs.end() && it->first == key ? it->second : nullptr;
  }
  void seal();
  void clear() {
    objects_.clear();
    components_.clear();
  }
  Pairs<GameObject, GameObject> objects_;
  Pairs<Component, Component> components_;
};

class GameObject {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Objects live in the engine's block pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // Creates an active object under `parent`, or as a root of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Creates an object outside the world to be cloned later; it runs no steps.
  // Owned by the active scene (gone with it), or kept for the run when
  // `keepForRun` is set.
  static GameObject* CreateTemplate(std::string name, bool keepForRun = false);
  // Clones `original` with all its components and children under `parent` (or
  // as a root). References between parts of the original point to the
  // matching parts of the clone. The clone's steps run at once. Every
  // component of the original must be copyable (templates refuse others when
  // they are added); otherwise std::logic_error is thrown and nothing is made.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                 bool worldPositionStays = false);
  // Clones the object of `originalComponent` and returns the component's own
  // copy in the clone.
  template <class T>
  static T* Instantiate(const T& originalComponent, GameObject* parent = nullptr);
  static void Destroy(GameObject* object);
  static void DestroyImmediate(GameObject* object);
  // Destroys several objects at once (none an ancestor of another); the
  // engine's end-of-frame destruction uses it.
  static void DestroyBatch(const std::vector<GameObject*>& objects);

  // Active objects of the active scene and of the kept objects, by name, or by
  // path "Parent/Child" from a root.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);

  std::string name;
  std::string tag;

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return !inWorld_; }
  bool destroyed() const { return pendingDestroy_; }
  // A token that expires when this object is deleted: what cannot own the
  // object (a motion run by another component) asks it whether the object is
  // still there without reading the object. Made on the first request; a
  // clone has its own.
  std::weak_ptr<const int> lifeToken() const {
    if (!life_) life_ = std::make_shared<const int>(0);
    return life_;
  }

  // ---- hierarchy
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Child by name or relative path "A/B"; inactive children included.
  GameObject* FindChild(std::string_view nameOrPath) const;
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void SetSiblingIndex(size_t index);
  size_t GetSiblingIndex() const;
  bool IsChildOf(const GameObject* ancestor) const;
  Scene* scene() const;

  // ---- transform
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = Vec3::one();
  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 lossyScale() const;
  Affine localToWorld() const;
  Affine localToParent() const;

  // ---- rectangle
  Vec2 sizeDelta;              // size beyond the stretch of the anchors
  Vec2 anchorMin{0.5f, 0.5f};  // anchor corners in the parent's rectangle (0..1)
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // the object's own reference point (0..1)
  Vec2 rectSize() const;
  void setSize(Vec2 size);  // sets sizeDelta so that rectSize() == size
  void setAnchors(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  // The point of this object's rectangle at (u, v) in 0..1, in world space.
  Vec3 worldPointOfRect(Vec2 uv) const;

  // ---- components
  // Adds a component. A template's components are copied into each clone, so
  // a template refuses one that has no copy constructor (std::logic_error).
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Sends the message `name` to every component of this object and of all its
  // descendants (hidden ones too unless told otherwise); components without an
  // operation of that name skip it. Returns how many handled it.
  int BroadcastMessage(std::string_view name, bool includeInactive = true);

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend class SceneSnapshot;
  GameObject() = default;

  Component* addComponentImpl(std::unique_ptr<Component> c, bool wantsUpdate, ComponentClass* type);
  // Throws when this object is a template: a component of `type` cannot be cloned.
  void refuseUncloneable(const std::type_info& type) const;
  // Clones `original`; `twin`, when given, receives the clone of `twinOf`.
  static GameObject* instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays,
                                 const Component* twinOf, Component** twin);
  std::vector<std::unique_ptr<GameObject>>* container() const;
  Vec2 anchorReference() const;
  // The world position of the pivot when neither this object nor any
  // ancestor turns or scales (the chain is a sum of shifts); false otherwise.
  // Gives exactly what the full transform gives, for less.
  bool shiftToWorld(Vec3& out) const;
  void refreshActive();
  static void runDestroySteps(GameObject* object);
  static std::unique_ptr<GameObject> cloneTree(const GameObject& src, CloneMap& map);

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool inWorld_ = true;
  bool pendingDestroy_ = false;
  bool dying_ = false;
  // The scene snapshot that holds this object as built (0: none).
  uint32_t snapshotId_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots: the scene holding them
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::shared_ptr<const int> life_;
};

// ---- templates ----------------------------------------------------------------

namespace detail {

template <class T>
constexpr ComponentClass componentClassOf() {
  ComponentClass c;
  if constexpr (std::is_copy_constructible_v<T>) {
    c.clone = [](const Component& from) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(from));
    };
    c.replace = [](Component& at, const Component& from) {
      T* p = static_cast<T*>(&at);
      std::destroy_at(p);
      ::new (static_cast<void*>(p)) T(static_cast<const T&>(from));
    };
  }
  return c;
}

// The class of every T component.
template <class T>
constinit inline ComponentClass componentClass = componentClassOf<T>();

// A component as a T, or null. Whether a component's class is a T is asked of
// dynamic_cast once per class and remembered (per thread): the answer never
// changes, and a failing dynamic_cast is slow (it compares type names).
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) {
    struct Known {
      const std::type_info* type;
      bool isT;
    };
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*c);
    for (const Known& k : known)
      if (k.type == type) return k.isT ? static_cast<T*>(c) : nullptr;
    T* p = dynamic_cast<T*>(c);
    known.push_back({type, p != nullptr});
    return p;
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  if constexpr (!std::is_copy_constructible_v<T>) refuseUncloneable(typeid(T));
  return static_cast<T*>(
      addComponentImpl(std::make_unique<T>(std::forward<Args>(args)...), true, &detail::componentClass<T>));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* p = detail::componentAs<T>(c.get())) return p;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && inWorld_) return nullptr;
  if (auto* p = GetComponent<T>()) return p;
  for (auto& ch : children_)
    if (auto* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto walk = [&](auto& self, const GameObject* g) -> void {
    if (!includeInactive && !g->activeInHierarchy_ && g->inWorld_) return;
    for (auto& c : g->components_)
      if (auto* p = detail::componentAs<T>(c.get())) out.push_back(p);
    for (auto& ch : g->children_) self(self, ch.get());
  };
  walk(walk, this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* p = g->GetComponent<T>()) return p;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::Instantiate(const T& originalComponent, GameObject* parent) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  Component* twin = nullptr;
  instantiate(*originalComponent.gameObject(), parent, false, &originalComponent, &twin);
  return static_cast<T*>(twin);
}

std::vector<GameObject*> allRootObjects();

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : allRootObjects()) {
    if (root->pendingDestroy_) continue;
    if (auto* p = root->GetComponentInChildren<T>(includeInactive)) return p;
  }
  return nullptr;
}

}  // namespace engine
