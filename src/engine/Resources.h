#pragma once
// Template objects loaded by name. A builder is registered once per name; the
// first Load builds the template (kept for the whole run) and later loads
// return the same one. Clone it with GameObject::Instantiate.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class Resources {
 public:
  // The builder fills `root`, a template object already named `name`.
  using Builder = std::function<void(GameObject* root)>;
  static void Register(const std::string& name, Builder builder);
  // Null (and a log line) for a name nobody registered.
  static GameObject* Load(const std::string& name);
  // Forgets every built template (tests); builders stay registered.
  static void UnloadAll();
};

}  // namespace engine
