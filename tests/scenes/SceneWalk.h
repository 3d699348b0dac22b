#pragma once
// Walking a built scene in tests: an object's path from its root, and every
// panel and popup under an object shown at once.
#include <string>

#include "engine/GameObject.h"

namespace scenewalk {

inline std::string path(const engine::GameObject* g) {
  std::string p = g->name;
  for (const engine::GameObject* up = g->parent(); up; up = up->parent()) p = up->name + "/" + p;
  return p;
}

inline void showAll(engine::GameObject* g) {
  g->SetActive(true);
  for (const auto& child : g->children()) showAll(child.get());
}

}  // namespace scenewalk
