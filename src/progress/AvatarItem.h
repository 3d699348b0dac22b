#pragma once
// One avatar tile of the profile: tapping it chooses avatar `id` (0 to 3 the
// built-in ones, 4 the player's own picture).
#include "engine/Component.h"

class AvatarItem : public engine::Component {
 public:
  int id = 0;
  void onClick();
};
