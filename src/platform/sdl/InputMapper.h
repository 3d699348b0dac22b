#pragma once
// Turns SDL events into the engine's input and into widget actions. Pointer
// positions are mapped from window coordinates to the canvas through the
// letterbox. A press and release on the same control clicks it (a Button's
// Click, a Toggle's Click), unless the pointer was dragged in between; a
// slider follows the pointer; a text field takes focus, typing, Backspace
// and Enter; a scroll view scrolls under the wheel and when dragged. The
// control that receives the pointer is the topmost one under it: the
// topmost picture (an image, or a control drawn without one) catches the
// pointer and hands it to the nearest control on its own object or above it.
// An opacity group that does not block raycasts lets the pointer through;
// one that is not interactable makes its controls refuse it.
//
// Small controls on a small screen: with `minTapPixels` set (a phone), a
// control drawn smaller than that is reached within that size around its
// centre as well, when the press falls on nothing it hides: a press on a
// control's own rectangle keeps it, unless the other control lies inside it
// (a close button on a dimming layer that closes on a click), and a control
// is never reached through a picture drawn over it. Of several, the nearest
// to the press wins. 0 (the desktop) reaches a control on its rectangle only.
//
// Keys: Escape (and a phone's back key) is the back key; Enter, Space,
// the arrow keys, Tab and Backspace pass through as engine keys.
#include <SDL2/SDL.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "platform/sdl/Letterbox.h"

namespace platform::sdl {

enum class PointerPhase { Down, Move, Up };

class InputMapper {
 public:
  // The letterbox of the window in the coordinates SDL's mouse events use.
  void setLetterbox(const Letterbox& box) { box_ = box; }
  const Letterbox& letterbox() const { return box_; }

  // Starts the engine's input phase (clears the one-frame flags).
  void beginFrame();
  // Feeds one event. Returns whether it was input (pointer, key or text).
  bool handle(const SDL_Event& event);

  // The topmost object under `canvas` that catches the pointer, or null.
  static engine::GameObject* Raycast(engine::Vec2 canvas);
  // The control a press at `canvas` would reach (the object holding the
  // Button, Toggle, Slider or InputField), whether it accepts input or not.
  static engine::GameObject* ControlAt(engine::Vec2 canvas);
  // The control a press at `canvas` reaches, with the reach of small controls
  // (`reach`, canvas units; 0: none): null when it would not accept input.
  static engine::GameObject* ReachedControl(engine::Vec2 canvas, float reach);
  // The topmost active object under `canvas` for which `accept` holds, outside
  // the subtree of `ignore`.
  static engine::GameObject* TopmostWhere(engine::Vec2 canvas,
                                          const std::function<bool(const engine::GameObject&)>& accept,
                                          const engine::GameObject* ignore = nullptr);
  // Whether the control on `object` accepts input now (its own flag, its
  // component enabled and every opacity group above it interactable).
  static bool Accepts(const engine::GameObject* object);

  // For the pressed and hovered looks; compare only, they may be gone.
  const engine::GameObject* hovered() const { return hovered_; }
  const engine::GameObject* pressed() const { return pressed_; }
  bool pointerHeld() const { return held_; }

  // Called for every pointer event after the widgets had it, for dragging
  // objects; returning true on a move claims the gesture as a drag, so the
  // release clicks nothing.
  std::function<bool(PointerPhase, engine::Vec2 canvas)> onPointer;
  // A press moved farther than this (canvas units) is a drag, not a click.
  float dragThreshold = 14;
  // The smallest control a finger can aim at, in the coordinates of SDL's
  // pointer events (CSS pixels in a page); 0 on the desktop.
  float minTapPixels = 0;

 private:
  void pointerDown(engine::Vec2 p);
  void pointerMove(engine::Vec2 p);
  void pointerUp(engine::Vec2 p);
  void key(SDL_Keycode code, bool down, bool repeat);
  void endFocus(engine::GameObject* except);
  engine::GameObject* controlFor(engine::Vec2 p) const;

  Letterbox box_ = Letterbox::Fit(1920, 1080);
  engine::GameObject* pressed_ = nullptr;
  engine::GameObject* hovered_ = nullptr;
  engine::GameObject* scrolling_ = nullptr;  // a scroll view dragged or about to be
  engine::Vec2 pressAt_;
  engine::Vec2 lastAt_;
  bool held_ = false;
  bool dragged_ = false;
  bool claimed_ = false;  // the drag belongs to a scroll view or to onPointer
};

}  // namespace platform::sdl
