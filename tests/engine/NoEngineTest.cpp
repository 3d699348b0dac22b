#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Before an engine exists, or after it is gone, every way into it fails with
// a message that says what is missing instead of following a null pointer.
TEST(NoEngine, EveryWayInFailsWithAMessageThatSaysWhatIsMissing) {
  Resources::Register("NoEngineCard", [](GameObject*) {});
  { Engine gone; }
  ASSERT_FALSE(Engine::exists());
  const std::vector<std::pair<const char*, std::function<void()>>> entries = {
      {"Engine::current", [] { Engine::current(); }},
      {"GameObject::Create", [] { GameObject::Create("Card"); }},
      {"GameObject::CreateTemplate", [] { GameObject::CreateTemplate("Card"); }},
      {"GameObject::Find", [] { GameObject::Find("Card"); }},
      {"Time::time", [] { Time::time(); }},
      {"Time::setTimeScale", [] { Time::setTimeScale(0); }},
      {"SceneManager::activeSceneName", [] { SceneManager::activeSceneName(); }},
      {"Resources::Load", [] { Resources::Load("NoEngineCard"); }},
  };
  for (const auto& [what, call] : entries) {
    SCOPED_TRACE(what);
    try {
      call();
      ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("no engine is running: create an engine::Engine before", 0), 0u)
          << e.what();
    }
  }
}

}  // namespace
