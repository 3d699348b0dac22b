/*
 * Positions the children of layout groups and the content of scroll views. ApplyLayout first
 * collects the enabled components in one walk of the interface, then runs layOut on the groups and
 * scroll on the views. Both compare where an object is with where it should be and shift it by the
 * difference, so a second pass over a settled interface reports no movement.
 */
#include "platform/sdl/UiLayout.h"

#include <cmath>
#include <vector>

#include "platform/sdl/SceneWalk.h"

namespace platform::sdl {
namespace {

// Smaller differences count as already in place; without this, rounding could make ApplyLayout
// report movement on each call.
constexpr float kEpsilon = 0.01f;

// The centre of the object's rectangle in its parent's space.
engine::Vec2 centreInParent(const engine::GameObject& g) {
  // Measuring from the pivot lets children with different pivots line up: with pivot (0, 0) and
  // size 100 × 40 the local centre is (50, 20).
  const engine::Vec2 s = g.rectSize();
  const engine::Vec3 c = g.localToParent().apply({(0.5f - g.pivot.x) * s.x, (0.5f - g.pivot.y) * s.y, 0});
  return {c.x, c.y};
}

bool moveBy(engine::GameObject& g, engine::Vec2 delta) {
  if (std::fabs(delta.x) < kEpsilon && std::fabs(delta.y) < kEpsilon) return false;
  g.localPosition.x += delta.x;
  g.localPosition.y += delta.y;
  return true;
}

bool layOut(const engine::LayoutGroup& group) {
  engine::GameObject& box = *group.gameObject();
  std::vector<engine::GameObject*> items;
  for (const auto& c : box.children())
    if (c->activeSelf() && !c->destroyed()) items.push_back(c.get());
  // Also keeps `n - 1` below from wrapping round, as `n` is unsigned.
  if (items.empty()) return false;
  const engine::Vec2 boxSize = box.rectSize();
  const float room = group.horizontal ? boxSize.x : boxSize.y;
  std::vector<float> extent;
  float sum = 0;
  for (auto* g : items) {
    const engine::Vec2 s = g->rectSize();
    // The absolute scale gives a mirrored child (negative scale) the same room as an unmirrored
    // one.
    const float e = group.horizontal ? s.x * std::fabs(g->localScale.x) : s.y * std::fabs(g->localScale.y);
    extent.push_back(e);
    sum += e;
  }
  float spacing = group.spacing;
  const size_t n = items.size();
  // Spacing turns negative when the children alone are too long. Three of 100 with spacing 10 in a
  // room of 250 need 320, so spacing becomes (250 - 300) / 2 = -25 and the centres fall at -75, 0
  // and 75.
  if (n > 1 && group.fitToWidth && sum + spacing * float(n - 1) > room) spacing = (room - sum) / float(n - 1);
  const float total = sum + spacing * float(n - 1);
  const engine::Vec2 mid{(0.5f - box.pivot.x) * boxSize.x, (0.5f - box.pivot.y) * boxSize.y};
  bool moved = false;
  float at = -total / 2;
  for (size_t i = 0; i < n; ++i) {
    const float centre = at + extent[i] / 2;
    at += extent[i] + spacing;
    const engine::Vec2 want =
        group.horizontal ? engine::Vec2{mid.x + centre, mid.y} : engine::Vec2{mid.x, mid.y - centre};
    const engine::Vec2 now = centreInParent(*items[i]);
    // Only the layout axis is the group's; the other stays the child's own.
    const engine::Vec2 delta =
        group.horizontal ? engine::Vec2{want.x - now.x, 0} : engine::Vec2{0, want.y - now.y};
    moved = moveBy(*items[i], delta) || moved;
  }
  return moved;
}

bool scroll(const engine::ScrollView& view) {
  engine::GameObject* content = view.content;
  if (!content || !StillInInterface(content)) return false;
  const engine::GameObject& g = *view.gameObject();
  const engine::Vec2 viewSize = g.rectSize();
  const engine::Vec2 full = content->rectSize();
  const float p = engine::Clamp01(view.position);
  const engine::Vec3 scale = content->lossyScale();
  engine::Vec3 delta;
  if (view.vertical) {
    // World units, and 0 when the content fits, which pins it to the view's top at any position.
    // At scale 1, content 1000 high in a view of 400 has a range of 600; position 1 raises its top
    // 600 above the view's, so the bottom edges meet.
    const float range = std::fmax(0.0f, (full.y * scale.y - viewSize.y * g.lossyScale().y));
    const float top = g.worldPointOfRect({0.5f, 1}).y;
    const float want = top + p * range;
    delta.y = want - content->worldPointOfRect({0.5f, 1}).y;
  } else {
    const float range = std::fmax(0.0f, (full.x * scale.x - viewSize.x * g.lossyScale().x));
    const float left = g.worldPointOfRect({0, 0.5f}).x;
    const float want = left - p * range;
    delta.x = want - content->worldPointOfRect({0, 0.5f}).x;
  }
  if (std::fabs(delta.x) < kEpsilon && std::fabs(delta.y) < kEpsilon) return false;
  content->setPosition(content->position() + delta);
  return true;
}

}  // namespace

bool ApplyLayout() {
  std::vector<const engine::LayoutGroup*> groups;
  std::vector<const engine::ScrollView*> views;
  WalkInterface([&](engine::GameObject* g, const WalkState&) {
    for (const auto& c : g->components()) {
      if (!c->enabled()) continue;
      if (auto* l = dynamic_cast<const engine::LayoutGroup*>(c.get()))
        groups.push_back(l);
      else if (auto* v = dynamic_cast<const engine::ScrollView*>(c.get()))
        views.push_back(v);
    }
    return true;
  });
  bool moved = false;
  // Groups first: a scroll view's content may be a group whose size it reads.
  for (auto* l : groups) moved = layOut(*l) || moved;
  // The call stands before `||`, here and for the groups, so that an earlier move does not skip
  // the rest.
  for (auto* v : views) moved = scroll(*v) || moved;
  return moved;
}

}  // namespace platform::sdl
