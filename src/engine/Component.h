#pragma once
// The component base. A component lives on one scene object and is called at
// these moments, in this order:
//
//   Awake      on creation: when its object first exists active in the world
//              (at once for a created or cloned object; for a scene load, after
//              the whole scene is built, object by object in creation order).
//   OnEnable   each time it becomes enabled and its object active in the
//              hierarchy (right after Awake the first time).
//   Start      once, before its first Update: in the first-frame phase of the
//              next frame at the latest. A scene load runs every Awake first.
//   Update     once every frame while enabled and active. A component that
//              does not override Update is dropped from the frame after its
//              first visit, so it costs nothing per frame.
//   OnDisable  when it is disabled, its object hidden, or before OnDestroy.
//   OnDestroy  when its object is destroyed (at the end of the frame for
//              GameObject::Destroy), if Awake ran.
//
// Sequences started by a component end when its object is hidden or destroyed
// (not when only the component is disabled).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class CloneMap;
class Engine;
class Component;
class SceneSnapshot;

// What the engine knows of one component class: how its components are
// copied, into a new component (a clone) or in place of a component of the
// class, which keeps its address (a scene put back as it was built), none of
// both when it has no copy constructor; and what the running engine has
// learnt of its steps (whether it keeps the base's Update or Start), kept
// here for the engine's look-ups.
struct ComponentClass {
  std::unique_ptr<Component> (*clone)(const Component& from) = nullptr;
  void (*replace)(Component& at, const Component& from) = nullptr;
  // An answer of the engine `engine`, given while its list of such classes
  // had `listed` entries: it holds until the list grows.
  struct Learnt {
    uint64_t engine = 0;
    size_t listed = 0;
    bool keepsBase = false;
  };
  Learnt update, start;
};

class Component {
 public:
  Component() = default;
  // Copies the component's own state for a clone; the engine's bookkeeping is
  // not copied.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return gameObject_; }
  // Whether a clone of its object can copy it (its class is copyable).
  bool cloneable() const { return class_ && class_->clone; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a sequence owned by this component; it runs at once up to its first
  // wait. Refused (logged, nothing runs) while the object is inactive.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsRunning(SequenceHandle handle) const;
  size_t runningSequences() const { return roots_.size(); }

  // Delayed named calls in game time (cancelled like sequences).
  void Invoke(std::string name, float delaySeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // A token that expires when this component is destroyed.
  std::weak_ptr<const Component* const> lifetime() const;

  // A message sent by name (GameObject::BroadcastMessage). Returns whether
  // this component has an operation of that name; the default has none.
  virtual bool ReceiveMessage(std::string_view name) {
    (void)name;
    return false;
  }

  // Engine use: forgets a started sequence that has ended.
  void removeRoot(Sequence::Handle h);

  // Components live in the engine's block pool (they come and go by the
  // thousand in a deal).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() { startUnused_ = true; }
  virtual void Update() { updateUnused_ = true; }
  // True when the per-frame step only keeps up what a player sees, or reads
  // the keys and the pointer: an unwatched engine leaves it out.
  virtual bool presentsOnly() const { return false; }
  // True when the per-frame step only follows what input, sequences, timers
  // and first-frame steps change: in a frame where none of them did anything
  // it changes nothing either, so a host that sleeps while nothing is due
  // need not wake for it (Engine::nextWakeDelay). A step that moves or counts
  // by itself (a spinning decoration, a slider filling up) keeps false.
  virtual bool followsOnly() const { return false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Called on each component of a clone once the whole cloned tree exists;
  // re-point references into the original tree with `map.remap(field)`.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneSnapshot;
  friend struct Sequence::FinalAwaiter;
  friend struct SequenceRuntime;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool wantsUpdate_ = true;
  bool updateUnused_ = false;
  bool startUnused_ = false;
  int32_t updateSlot_ = -1;
  int32_t startSlot_ = -1;
  ComponentClass* class_ = nullptr;
  std::vector<Sequence::Handle> roots_;
  std::vector<std::pair<std::string, SequenceHandle>> invokes_;
  mutable std::shared_ptr<const Component* const> life_;
};

// A part a component owns and its copies do not share: a unique_ptr that a
// copy starts without (a component copied before it made the part, a clone
// or a scene put back as built, makes its own).
template <class T>
class UncopiedPtr : public std::unique_ptr<T> {
 public:
  UncopiedPtr() = default;
  UncopiedPtr(const UncopiedPtr&) : std::unique_ptr<T>() {}
  UncopiedPtr(UncopiedPtr&&) noexcept = default;
  UncopiedPtr& operator=(const UncopiedPtr&) {
    this->reset();
    return *this;
  }
  UncopiedPtr& operator=(UncopiedPtr&&) noexcept = default;
  UncopiedPtr& operator=(std::unique_ptr<T>&& p) noexcept {
    std::unique_ptr<T>::operator=(std::move(p));
    return *this;
  }
  ~UncopiedPtr() = default;
};

}  // namespace engine
