/*
 * Answers two questions on top of the shared interface walk: whether a world point lies in an
 * object's rectangle, found by undoing the object's transform, and whether a remembered pointer
 * still names an object the walk reaches.
 */
#include "platform/sdl/SceneWalk.h"

#include <cmath>

namespace platform::sdl {

bool RectContains(const engine::GameObject& g, const engine::Affine& world, engine::Vec2 p) {
  const engine::Vec2 size = g.rectSize();
  if (size.x <= 0 || size.y <= 0) return false;
  // Only the plane of the interface matters: invert the x/y part.
  const float a = world.m[0][0], b = world.m[0][1], c = world.m[1][0], d = world.m[1][1];
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  const float px = p.x - world.t.x, py = p.y - world.t.y;
  const float lx = (d * px - b * py) / det;
  const float ly = (-c * px + a * py) / det;
  // Local coordinates start at the pivot: a width of 100 with pivot.x 0.5 spans -50 to 50.
  const float left = -g.pivot.x * size.x, bottom = -g.pivot.y * size.y;
  return lx >= left && lx <= left + size.x && ly >= bottom && ly <= bottom + size.y;
}

bool StillInInterface(const engine::GameObject* object) {
  if (!object) return false;
  bool found = false;
  WalkInterface([&](engine::GameObject* g, const WalkState&) {
    // Only addresses are compared, as the object may be gone; an inactive one is not reached
    // either.
    if (g == object) found = true;
    return !found;
  });
  return found;
}

}  // namespace platform::sdl
