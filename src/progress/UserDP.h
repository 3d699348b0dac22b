#pragma once
// The avatar pictures: entries 0 to 3 are the player's built-in avatars, the
// 78 after them the computer players' (a bot with avatar d also shows name d
// of the name table).
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class UserDP : public engine::Component, public engine::Singleton<UserDP> {
 public:
  static constexpr int kHumanAvatars = 4;
  static constexpr int kBotAvatars = 78;

  // Sprites named "avatar/<i>".
  static inline const std::vector<engine::SpriteRef> avatars = [] {
    std::vector<engine::SpriteRef> list;
    for (int i = 0; i < kHumanAvatars + kBotAvatars; ++i)
      list.push_back(engine::MakeSprite("avatar/" + std::to_string(i)));
    return list;
  }();

  // avatars[i]; none for an index outside the list.
  static engine::SpriteRef getSprite(int i);

 protected:
  void Awake() override { MakeSingleton(this); }
};
