#include "engine/Resources.h"

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct Entry {
  Resources::Builder builder;
  GameObject* built = nullptr;
  uint64_t engine = 0;  // the engine that owns `built`
};

std::map<std::string, Entry>& entries() {
  static std::map<std::string, Entry> map;
  return map;
}

}  // namespace

void Resources::Register(const std::string& name, Builder builder) {
  Entry& e = entries()[name];
  e.builder = std::move(builder);
  e.built = nullptr;
}

GameObject* Resources::Load(const std::string& name) {
  auto it = entries().find(name);
  if (it == entries().end()) {
    Log::Write("No resource named " + name);
    return nullptr;
  }
  Entry& e = it->second;
  // A template belongs to the engine it was built in; a later engine builds
  // its own.
  const uint64_t engine = Engine::current().id();
  if (!e.built || e.engine != engine) {
    e.built = GameObject::CreateTemplate(name, /*keepForRun=*/true);
    e.engine = engine;
    e.builder(e.built);
  }
  return e.built;
}

void Resources::UnloadAll() {
  const uint64_t engine = Engine::exists() ? Engine::current().id() : 0;
  for (auto& [name, e] : entries()) {
    if (e.built && e.engine == engine) GameObject::DestroyImmediate(e.built);
    e.built = nullptr;
  }
}

}  // namespace engine
