/*
 * Records a freshly built scene and later puts it back in place, so that it need not be built
 * again. The take step walks the object tree, storing plain fields and a clone of each component,
 * and marks each object with the snapshot's id. Before a restore, fits checks that the recorded
 * objects and components are still where restore relies on them; restore then removes what was
 * added later and writes the recorded state into the original objects, keeping their addresses
 * valid.
 */
#include "engine/SceneSnapshot.h"

#include <algorithm>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

SceneSnapshot::~SceneSnapshot() = default;

// Returns null when the scene cannot be recorded faithfully. The id must differ from those of
// other snapshots, since it alone tells recorded objects from later ones.
std::unique_ptr<SceneSnapshot> SceneSnapshot::take(Scene& scene, uint32_t id,
                                                   const std::vector<GameObject*>& woken,
                                                   std::vector<Component*> listed) {
  std::unique_ptr<SceneSnapshot> s(new SceneSnapshot);
  s->id_ = id;
  s->templates_ = scene.templates_.size();
  // Pre-order, so that an object's entry comes before its children's.
  const auto add = [&](auto& self, GameObject* g, GameObject* parent) -> size_t {
    // Children are linked by index because the recursion grows objects_ and may move its elements;
    // the reference b is confined to the inner block for the same reason.
    const size_t entry = s->objects_.size();
    s->objects_.emplace_back();
    {
      Built& b = s->objects_.back();
      b.object = g;
      b.parent = parent;
      b.name = g->name;
      b.tag = g->tag;
      b.activeSelf = g->activeSelf_;
      b.activeInHierarchy = g->activeInHierarchy_;
      b.hadLifeToken = g->life_ != nullptr;
      b.localPosition = g->localPosition;
      b.localRotation = g->localRotation;
      b.localScale = g->localScale;
      b.sizeDelta = g->sizeDelta;
      b.anchorMin = g->anchorMin;
      b.anchorMax = g->anchorMax;
      b.pivot = g->pivot;
      b.live.reserve(g->components_.size());
      b.copies.reserve(g->components_.size());
      for (auto& c : g->components_) {
        // A component that cannot be cloned, or has sequences running or invokes waiting, would
        // lose that activity in a copy, so the whole snapshot is given up. SIZE_MAX carries the
        // refusal up through the recursion.
        if (!c->cloneable() || c->runningSequences() > 0 || !c->invokes_.empty()) return SIZE_MAX;
        b.live.push_back(c.get());
        b.copies.push_back(c->class_->clone(*c));
        b.wantsUpdate.push_back(c->wantsUpdate_);
      }
    }
    g->snapshotId_ = id;
    for (auto& ch : g->children_) {
      const size_t child = self(self, ch.get(), g);
      if (child == SIZE_MAX) return SIZE_MAX;
      s->objects_[entry].children.push_back(child);
    }
    return entry;
  };
  for (auto& r : scene.roots_) {
    const size_t entry = add(add, r.get(), nullptr);
    if (entry == SIZE_MAX) return nullptr;
    s->roots_.push_back(entry);
  }
  // Each woken object and listed component must belong to the tree just walked; a null or an
  // outsider could not be brought back by restore, so it refuses the snapshot.
  for (GameObject* g : woken)
    if (!g || g->snapshotId_ != id) return nullptr;
  for (Component* c : listed)
    if (!c || !c->gameObject_ || c->gameObject_->snapshotId_ != id) return nullptr;
  s->woken_ = woken;
  s->listed_ = std::move(listed);
  return s;
}

bool SceneSnapshot::fits(const Scene& scene) const {
  // Templates may have been added since, because restore trims them from the end; fewer than
  // recorded cannot be made good.
  if (broken_ || scene.templates_.size() < templates_) return false;
  for (size_t r : roots_) {
    const GameObject* g = objects_[r].object;
    if (g->parent_ || g->scene_ != &scene || !g->inWorld_) return false;
  }
  for (const Built& b : objects_) {
    const GameObject* g = b.object;
    // Added components are fine only behind the recorded ones, which must still be the same
    // pointers in the same order, because putBack pops extras off the end and matches the rest by
    // index. Sibling order is not checked, as putBack can repair it.
    if (g->parent_ != b.parent || g->pendingDestroy_ || g->components_.size() < b.live.size()) return false;
    for (size_t i = 0; i < b.live.size(); ++i)
      if (g->components_[i].get() != b.live[i]) return false;
  }
  return true;
}

// Call only after fits has returned true: recorded objects are used here without further checks.
void SceneSnapshot::restore(Scene& scene) {
  // Root by root, as an unload goes: the steps of the whole tree, then what
  // came later goes and the built parts are put back.
  std::vector<GameObject*> roots;
  // Works from a copy of the pointers, so destroying a root cannot upset the loop by changing
  // scene.roots_.
  roots.reserve(scene.roots_.size());
  for (auto& r : scene.roots_) roots.push_back(r.get());
  for (size_t i = 0; i < roots.size(); ++i) {
    GameObject* g = roots[i];
    if (g->snapshotId_ == id_) {
      GameObject::runDestroySteps(g);
      const auto entry = std::find_if(roots_.begin(), roots_.end(),
                                      [&](size_t e) { return objects_[e].object == g; });
      putBack(*entry);
    } else {
      GameObject::DestroyImmediate(g);
    }
  }
  // The roots in their built order (only built ones are left).
  std::vector<std::unique_ptr<GameObject>> left = std::move(scene.roots_);
  scene.roots_.clear();
  for (size_t r : roots_) {
    GameObject* g = objects_[r].object;
    for (auto& p : left)
      if (p.get() == g) scene.roots_.push_back(std::move(p));
  }
  while (scene.templates_.size() > templates_) scene.templates_.pop_back();
}

// Restores one object, then its children recursively. Later children and components are removed
// first, so that the lists line up with the recorded indices.
void SceneSnapshot::putBack(size_t entry) {
  Built& b = objects_[entry];
  GameObject* g = b.object;
  // The built children in their order; the others were made later and go.
  std::vector<std::unique_ptr<GameObject>>& children = g->children_;
  size_t kept = 0;
  // One pass moves recorded children to the front when they are still in relative order: with A, B
  // recorded and A, X, B present, B swaps with X and leaves A, B, X, whose tail is dropped below.
  // With B, A present, the pass ends with only A matched, and the search below takes over.
  for (size_t i = 0; i < children.size() && kept < b.children.size(); ++i)
    if (children[i].get() == objects_[b.children[kept]].object) {
      if (i != kept) std::swap(children[kept], children[i]);
      ++kept;
    }
  if (kept < b.children.size()) {
    // Built children in another order (moved among their siblings): by search.
    std::vector<std::unique_ptr<GameObject>> had = std::move(children);
    children.clear();
    for (size_t child : b.children)
      for (auto& p : had)
        if (p.get() == objects_[child].object) children.push_back(std::move(p));
    kept = children.size();
    for (auto& p : had) p.reset();
  }
  // Each taken out of the list before it goes.
  while (children.size() > kept) {
    // Off the list before its destructor runs, so code reached from there does not find a
    // half-destroyed child among its siblings.
    std::unique_ptr<GameObject> later = std::move(children.back());
    children.pop_back();
    later.reset();
  }

  g->name = b.name;
  g->tag = b.tag;
  g->localPosition = b.localPosition;
  g->localRotation = b.localRotation;
  g->localScale = b.localScale;
  g->sizeDelta = b.sizeDelta;
  g->anchorMin = b.anchorMin;
  g->anchorMax = b.anchorMax;
  g->pivot = b.pivot;
  g->activeSelf_ = b.activeSelf;
  g->activeInHierarchy_ = b.activeInHierarchy;
  g->dying_ = false;
  // An object that had no life token when recorded drops one made since; one that had it keeps the
  // current token.
  if (!b.hadLifeToken) g->life_.reset();

  // Components added later go (last first); the built ones become copies of
  // their built selves where they are, so that every pointer to them holds.
  while (g->components_.size() > b.live.size()) g->components_.pop_back();
  for (size_t i = 0; i < b.live.size(); ++i) {
    Component* c = b.live[i];
    ComponentClass* type = c->class_;
    // Overwrites the live component with the recorded copy's state at the same address. The owner,
    // class and update flag are set again afterwards, so they do not depend on what the copy
    // carried.
    type->replace(*c, *b.copies[i]);
    c->gameObject_ = g;
    c->class_ = type;
    c->wantsUpdate_ = b.wantsUpdate[i] != 0;
  }
  for (size_t child : b.children) putBack(child);
}

}  // namespace engine
