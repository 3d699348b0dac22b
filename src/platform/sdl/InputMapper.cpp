/*
 * SDL events enter through handle, which maps pointer positions from the window to the canvas and
 * hands them to pointerDown, pointerMove and pointerUp; keys and typed text go to the engine and
 * to the focused fields. Targets are found by walking the interface in drawing order, so the last
 * match is the topmost. A press sets held_, pressed_ and scrolling_, moves act on them, and a
 * release clicks only when it reaches the same control and claimed_ is unset, then clears them.
 * These are raw object pointers, so a move asks StillInInterface before it touches a slider or
 * scroll view.
 */
#include "platform/sdl/InputMapper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Ads.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/SceneWalk.h"

namespace platform::sdl {
namespace {

using engine::GameObject;
using engine::Vec2;

// Treats a disabled component like a missing one, so callers need a single test. g must not be
// null.
template <class T>
T* enabledComponent(const GameObject* g) {
  auto* c = g->GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

bool isControl(const GameObject* g) {
  return enabledComponent<engine::Button>(g) || enabledComponent<engine::Toggle>(g) ||
         enabledComponent<engine::Slider>(g) || enabledComponent<engine::InputField>(g);
}

// An enabled image decides alone: with raycastTarget off, even a button on the same object does
// not catch the pointer. The second test is reached only without an enabled image.
bool catchesPointer(const GameObject* g) {
  if (auto* image = enabledComponent<engine::Image>(g)) return image->raycastTarget;
  return isControl(g) || enabledComponent<engine::ScrollView>(g);
}

// A scroll view whose subtree is being walked, with the world transform it had on entry.
struct ClipFrame {
  const GameObject* view;
  engine::Affine world;
};

// Walks in drawing order, keeping the scroll-view windows an object shows through.
template <class Visit>
void walkWithClips(Vec2 p, Visit&& visit) {
  std::vector<ClipFrame> clips;
  WalkInterface(
      [&](GameObject* g, const WalkState& s) {
        // The point must lie in every enclosing view, so a nested view shows nothing outside its
        // parent. A view is pushed after its own visit and therefore clips its descendants, not
        // itself.
        bool inside = true;
        for (const ClipFrame& c : clips) inside = inside && RectContains(*c.view, c.world, p);
        visit(g, s, inside);
        if (enabledComponent<engine::ScrollView>(g)) clips.push_back({g, s.world});
        return true;
      },
      [&](GameObject* g, const WalkState&) {
        // Objects that pushed nothing are left too, so only the view on top of the stack removes
        // itself.
        if (!clips.empty() && clips.back().view == g) clips.pop_back();
      });
}

// The search starts at g itself; a null g gives null, so a missed raycast can be passed straight
// in.
GameObject* upTo(GameObject* g, bool (*want)(const GameObject*)) {
  for (; g; g = g->parent())
    if (want(g)) return g;
  return nullptr;
}

bool hasScrollView(const GameObject* g) { return enabledComponent<engine::ScrollView>(g) != nullptr; }

// The value follows the knob's centre, which stops half a knob short of either end. With a 400 x
// 40 slider and a centred pivot, knob is 40, usable 360 and left -180; a pointer at local x 0
// gives t = 0.5, the middle of the value range.
void setSliderFromPointer(GameObject* g, Vec2 p) {
  auto* slider = enabledComponent<engine::Slider>(g);
  if (!slider) return;
  const engine::Affine inv = g->localToWorld().inverse();
  const engine::Vec3 local = inv.apply({p.x, p.y, 0});
  const engine::Vec2 size = g->rectSize();
  if (size.x <= 0) return;
  const float knob = std::min(size.y, size.x * 0.25f);
  const float usable = std::max(size.x - knob, 1.0f);
  const float left = -g->pivot.x * size.x + knob / 2;
  const float t = engine::Clamp01((local.x - left) / usable);
  slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

// Fields are collected first, so callers edit them or end their focus after the walk is over.
std::vector<engine::InputField*> focusedFields() {
  std::vector<engine::InputField*> out;
  WalkInterface([&](GameObject* g, const WalkState&) {
    if (auto* f = enabledComponent<engine::InputField>(g); f && f->focused) out.push_back(f);
    return true;
  });
  return out;
}

}  // namespace

GameObject* InputMapper::Raycast(Vec2 p) {
  GameObject* hit = nullptr;
  walkWithClips(p, [&](GameObject* g, const WalkState& s, bool inside) {
    if (inside && s.blocksRaycasts && catchesPointer(g) && RectContains(*g, s.world, p)) hit = g;
  });
  return hit;
}

GameObject* InputMapper::ControlAt(Vec2 p) { return upTo(Raycast(p), isControl); }

GameObject* InputMapper::ReachedControl(Vec2 p, float reach) {
  // In drawing order: the topmost object that catches the pointer, and the
  // small controls drawn after it whose reach holds the press.
  GameObject* hit = nullptr;
  // The best small control so far; something drawn over it later resets it.
  GameObject* nearest = nullptr;
  float nearestDistance = 0;
  walkWithClips(p, [&](GameObject* g, const WalkState& s, bool inside) {
    if (!inside || !s.blocksRaycasts) return;
    if (catchesPointer(g) && RectContains(*g, s.world, p)) {
      hit = g;
      // What is drawn over a control hides it, unless it is part of it.
      if (nearest && !g->IsChildOf(nearest)) nearest = nullptr;
    }
    // Controls that refuse input are left out here, so they cannot take a press from a neighbour
    // that accepts it.
    if (reach <= 0 || !isControl(g) || !Accepts(g)) return;
    // The rectangle on the canvas (upright bounds, should it be turned).
    const Vec2 size = g->rectSize();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const engine::Vec3 c = s.world.apply({(uv.x - g->pivot.x) * size.x, (uv.y - g->pivot.y) * size.y, 0});
      x0 = std::min(x0, c.x);
      y0 = std::min(y0, c.y);
      x1 = std::max(x1, c.x);
      y1 = std::max(y1, c.y);
    }
    const float w = x1 - x0, h = y1 - y0;
    // A control at least reach in both directions gains nothing and is left to the exact hit.
    if (w >= reach && h >= reach) return;
    const float ox = std::fabs(p.x - (x0 + x1) / 2), oy = std::fabs(p.y - (y0 + y1) / 2);
    // Each axis is widened only where it is short. For a 40 x 100 control and a reach of 60 the
    // half sizes are 30 and 50, so a press 25 beside the centre counts, at distance 5 from the
    // rectangle.
    if (ox > std::max(w, reach) / 2 || oy > std::max(h, reach) / 2) return;
    const float dx = std::max(ox - w / 2, 0.0f), dy = std::max(oy - h / 2, 0.0f);
    const float distance = std::hypot(dx, dy);
    // On equal distance the later one wins, being drawn on top.
    if (!nearest || distance <= nearestDistance) {
      nearest = g;
      nearestDistance = distance;
    }
  });
  GameObject* exact = upTo(hit, isControl);
  const bool exactTakes = Accepts(exact);
  // The nearby control wins when the exact one is missing or refuses input, or when it lies inside
  // the exact one. Otherwise a press on a control's own rectangle keeps it.
  if (nearest && (!exactTakes || (nearest != exact && nearest->IsChildOf(exact)))) return nearest;
  return exactTakes ? exact : nullptr;
}

// minTapPixels is in window coordinates, so dividing by the scale gives canvas units: 40 at scale
// 0.5 is a reach of 80.
GameObject* InputMapper::controlFor(Vec2 p) const {
  return ReachedControl(p, box_.scale > 0 ? minTapPixels / box_.scale : 0);
}

// Unlike Raycast, this does not look at blocksRaycasts or raycastTarget: accept alone chooses
// among the visible objects under the point.
GameObject* InputMapper::TopmostWhere(Vec2 p, const std::function<bool(const GameObject&)>& accept,
                                      const GameObject* ignore) {
  GameObject* hit = nullptr;
  walkWithClips(p, [&](GameObject* g, const WalkState& s, bool inside) {
    if (!inside || !accept(*g) || !RectContains(*g, s.world, p)) return;
    if (ignore && (g == ignore || g->IsChildOf(ignore))) return;
    hit = g;
  });
  return hit;
}

// The first enabled kind in this order decides; an object without a control, or null, is refused.
bool InputMapper::Accepts(const GameObject* g) {
  if (!g || !g->activeInHierarchy() || g->destroyed()) return false;
  bool ok = false;
  if (auto* b = enabledComponent<engine::Button>(g))
    ok = b->canClick();
  else if (auto* t = enabledComponent<engine::Toggle>(g))
    ok = t->interactable;
  else if (auto* s = enabledComponent<engine::Slider>(g))
    ok = s->interactable;
  else if (auto* f = enabledComponent<engine::InputField>(g))
    ok = f->interactable;
  // Starts at g itself, and a single group that is not interactable is enough to refuse.
  for (const GameObject* a = g; ok && a; a = a->parent())
    if (auto* group = enabledComponent<engine::CanvasGroup>(a); group && !group->interactable) ok = false;
  return ok;
}

void InputMapper::beginFrame() { engine::Input::BeginFrame(); }

void InputMapper::endFocus(GameObject* except) {
  for (engine::InputField* f : focusedFields())
    if (f->gameObject() != except) f->EndEdit();
}

void InputMapper::pointerDown(Vec2 p) {
  engine::Input::PressPointer(p);
  held_ = true;
  dragged_ = claimed_ = false;
  pressAt_ = lastAt_ = p;
  GameObject* hit = Raycast(p);
  pressed_ = controlFor(p);
  hovered_ = pressed_;
  auto* field = pressed_ ? enabledComponent<engine::InputField>(pressed_) : nullptr;
  // The old field ends its edit before the new one takes focus; a press elsewhere ends every edit.
  endFocus(field ? pressed_ : nullptr);
  if (field) field->focused = true;
  const bool slider = pressed_ && enabledComponent<engine::Slider>(pressed_);
  // Taken from the raw hit, so a button inside a scroll view can be pressed and still start a
  // scroll. A slider excludes scrolling, or one drag would move both.
  scrolling_ = slider ? nullptr : upTo(hit, hasScrollView);
  if (slider) setSliderFromPointer(pressed_, p);
  if (onPointer) onPointer(PointerPhase::Down, p);
}

void InputMapper::pointerMove(Vec2 p) {
  engine::Input::MovePointer(p);
  if (!held_) {
    hovered_ = controlFor(p);
    lastAt_ = p;
    if (onPointer) onPointer(PointerPhase::Move, p);
    return;
  }
  const Vec2 d = p - pressAt_;
  // Stays set until the release, even if the pointer returns. With the default 14, a move of (10,
  // 10) is about 14.1 and counts.
  if (!dragged_ && std::hypot(d.x, d.y) > dragThreshold) dragged_ = true;
  if (pressed_ && enabledComponent<engine::Slider>(pressed_)) {
    if (StillInInterface(pressed_)) setSliderFromPointer(pressed_, p);
  } else if (scrolling_ && dragged_ && StillInInterface(scrolling_)) {
    if (auto* view = enabledComponent<engine::ScrollView>(scrolling_)) {
      // Only the step since the last event is passed on. Canvas y points up, so dragging up, or
      // left in a horizontal view, gives a positive amount.
      view->ScrollBy(view->vertical ? p.y - lastAt_.y : lastAt_.x - p.x);
      claimed_ = true;
    }
  }
  lastAt_ = p;
  // The hook hears small moves too, but can claim the gesture only past the threshold.
  if (onPointer && onPointer(PointerPhase::Move, p) && dragged_) claimed_ = true;
}

void InputMapper::pointerUp(Vec2 p) {
  engine::Input::ReleasePointer(p);
  // A control that stopped accepting input during the hold yields null or another target here, so
  // it is not clicked. pressed_ is only compared, never dereferenced.
  GameObject* target = controlFor(p);
  if (pressed_ && target == pressed_ && !claimed_) {
    if (auto* b = enabledComponent<engine::Button>(target))
      b->Click();
    else if (auto* t = enabledComponent<engine::Toggle>(target))
      t->Click();
  }
  // Cleared after the click but before onPointer, which therefore sees the pointer as no longer
  // held.
  held_ = false;
  pressed_ = scrolling_ = nullptr;
  dragged_ = claimed_ = false;
  hovered_ = target;
  lastAt_ = p;
  if (onPointer) onPointer(PointerPhase::Up, p);
}

void InputMapper::key(SDL_Keycode code, bool down, bool repeat) {
  using engine::Key;
  Key k;
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      k = Key::Escape;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      k = Key::Enter;
      break;
    case SDLK_SPACE:
      k = Key::Space;
      break;
    case SDLK_LEFT:
      k = Key::Left;
      break;
    case SDLK_RIGHT:
      k = Key::Right;
      break;
    case SDLK_UP:
      k = Key::Up;
      break;
    case SDLK_DOWN:
      k = Key::Down;
      break;
    case SDLK_TAB:
      k = Key::Tab;
      break;
    case SDLK_BACKSPACE:
      k = Key::Backspace;
      break;
    case SDLK_F11:
      k = Key::F11;
      break;
    case SDLK_l:
      k = Key::L;
      break;
    case SDLK_h:
      k = Key::H;
      break;
    default:
      return;
  }
  // Releases pass even under an ad, so a key held when it appeared does not stay down.
  if (!down) {
    engine::Input::ReleaseKey(k);
    return;
  }
  // A full-screen ad takes the keys as its dim layer takes the clicks.
  if (engine::ads::Cover::shown()) return;
  // Auto-repeat does not press the engine key again, yet a held Backspace keeps deleting; Enter
  // ends the edit on the first press only.
  if (!repeat) engine::Input::PressKey(k);
  if (k == Key::Backspace || k == Key::Enter) {
    for (engine::InputField* f : focusedFields()) {
      if (k == Key::Backspace)
        f->Backspace();
      else if (!repeat)
        f->EndEdit();
    }
  }
}

bool InputMapper::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) return true;
      const Vec2 p = box_.toCanvas({float(e.button.x), float(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        pointerDown(p);
      } else if (held_) {
        pointerUp(p);
        // A finger leaves nothing under it: no hover look stays behind a tap.
        if (e.button.which == SDL_TOUCH_MOUSEID) {
          hovered_ = nullptr;
          engine::Input::LiftPointer();
        }
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      pointerMove(box_.toCanvas({float(e.motion.x), float(e.motion.y)}));
      return true;
    case SDL_MOUSEWHEEL: {
      // Undoes the flipped direction, so both settings scroll alike; one notch of 1.0 becomes
      // ScrollBy(-90).
      const float dy = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      if (GameObject* v = upTo(Raycast(lastAt_), hasScrollView))
        enabledComponent<engine::ScrollView>(v)->ScrollBy(-dy * 90);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      return true;
    case SDL_TEXTINPUT:
      engine::Input::TypeText(e.text.text);
      for (engine::InputField* f : focusedFields()) f->Append(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
      // Only the hover look is dropped; a held press goes on, and the event is not reported as
      // input.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) hovered_ = nullptr;
      return false;
    default:
      return false;
  }
}

}  // namespace platform::sdl
