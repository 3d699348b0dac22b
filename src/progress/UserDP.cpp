#include "progress/UserDP.h"

engine::SpriteRef UserDP::getSprite(int i) {
  if (i < 0 || i >= int(avatars.size())) return nullptr;
  return avatars[std::size_t(i)];
}
