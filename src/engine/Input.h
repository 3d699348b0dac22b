#pragma once
// Input as the game reads it during a frame. The host feeds events in the
// frame's input phase; "down" and "up" flags hold for that one frame.
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Enter, Space, Left, Right, Up, Down, Tab, Backspace, F11, L, H, Count };

class Input {
 public:
  // Pressed in this frame (the back key is Escape).
  static bool GetKeyDown(Key key);
  // Held now.
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  // The pointer on the interface canvas (reference units, origin at the
  // canvas centre, y up).
  static Vec2 pointerPosition();
  static bool pointerDown();  // pressed in this frame
  static bool pointerHeld();
  static bool pointerUp();  // released in this frame
  // A finger has left the screen: nothing lies under the pointer (no hover
  // look) until it touches again. A mouse is never lifted.
  static bool pointerLifted();
  // Text typed in this frame (UTF-8).
  static const std::string& typedText();
  // More than one pointer at a time (a desktop has one mouse: informational).
  static inline bool multiTouchEnabled = true;

  // ---- host side
  // Clears the one-frame flags; called at the start of the input phase.
  static void BeginFrame();
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void MovePointer(Vec2 canvasPosition);
  static void PressPointer(Vec2 canvasPosition);
  static void ReleasePointer(Vec2 canvasPosition);
  // After a finger's release: the pointer is lifted.
  static void LiftPointer();
  static void TypeText(const std::string& utf8);
  static void Reset();
};

}  // namespace engine
