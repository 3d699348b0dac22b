#pragma once
// Walks the interface in drawing order: the active scene's roots, then the
// objects kept across loads, each object before its children and children in
// sibling order (later siblings on top). Inactive and destroyed objects are
// skipped with their subtrees. Drawing and pointer hit tests share this walk,
// so what is clicked is what is seen.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

namespace platform::sdl {

struct WalkState {
  engine::Affine world;        // the object's local-to-world transform
  float alpha = 1;             // product of the enabled CanvasGroup alphas down to here
  bool interactable = true;    // no enabled CanvasGroup on the way says otherwise
  bool blocksRaycasts = true;  // likewise for receiving the pointer
};

// `visit(object, state)` returns whether to walk the object's children;
// `leave(object, state)` runs after them.
template <class Visit, class Leave>
void WalkInterface(Visit&& visit, Leave&& leave) {
  if (!engine::Engine::exists()) return;
  auto walk = [&](auto& self, engine::GameObject* g, const WalkState& parent) -> void {
    if (!g->activeSelf() || g->destroyed()) return;
    WalkState s = parent;
    s.world = parent.world * g->localToParent();
    if (auto* group = g->GetComponent<engine::CanvasGroup>(); group && group->enabled()) {
      s.alpha *= engine::Clamp01(group->alpha);
      s.interactable = s.interactable && group->interactable;
      s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
    }
    if (!visit(g, s)) return;
    for (const auto& child : g->children()) self(self, child.get(), s);
    leave(g, s);
  };
  for (engine::GameObject* root : engine::allRootObjects()) walk(walk, root, WalkState{});
}

template <class Visit>
void WalkInterface(Visit&& visit) {
  WalkInterface(std::forward<Visit>(visit), [](engine::GameObject*, const WalkState&) {});
}

// Whether `p` (world units) lies in the object's rectangle under `world`.
bool RectContains(const engine::GameObject& g, const engine::Affine& world, engine::Vec2 p);

// Whether `object` is still an object of the interface (it may have been
// destroyed since a pointer to it was kept).
bool StillInInterface(const engine::GameObject* object);

}  // namespace platform::sdl
