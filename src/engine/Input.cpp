/*
 * Keeps one process-wide input record that the host's event calls write and the game's queries
 * read. Each frame calls BeginFrame first, then feeds events, then queries; clearing after the
 * events would lose that frame's edges and text.
 */
#include "engine/Input.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

struct InputState {
  std::array<bool, size_t(Key::Count)> held{}, down{}, up{};
  Vec2 pointer;
  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  bool pointerLifted = false;
  std::string typed;
};

InputState& state() {
  static InputState s;
  return s;
}

}  // namespace

bool Input::GetKeyDown(Key key) { return state().down[size_t(key)]; }
bool Input::GetKey(Key key) { return state().held[size_t(key)]; }
bool Input::GetKeyUp(Key key) { return state().up[size_t(key)]; }
Vec2 Input::pointerPosition() { return state().pointer; }
bool Input::pointerDown() { return state().pointerDown; }
bool Input::pointerHeld() { return state().pointerHeld; }
bool Input::pointerUp() { return state().pointerUp; }
bool Input::pointerLifted() { return state().pointerLifted; }
const std::string& Input::typedText() { return state().typed; }

void Input::BeginFrame() {
  auto& s = state();
  // Held state, pointer position and the lifted flag span frames, so they stay.
  s.down.fill(false);
  s.up.fill(false);
  s.pointerDown = s.pointerUp = false;
  s.typed.clear();
}

void Input::PressKey(Key key) {
  auto& s = state();
  // A repeated press of a held key raises no second down flag.
  if (!s.held[size_t(key)]) s.down[size_t(key)] = true;
  s.held[size_t(key)] = true;
}

void Input::ReleaseKey(Key key) {
  auto& s = state();
  s.held[size_t(key)] = false;
  // A press and release within one frame leave down and up both true and held false, so a quick
  // tap is still seen.
  s.up[size_t(key)] = true;
}

void Input::MovePointer(Vec2 p) {
  auto& s = state();
  s.pointer = p;
  s.pointerLifted = false;
}

void Input::PressPointer(Vec2 p) {
  auto& s = state();
  s.pointer = p;
  s.pointerDown = true;
  s.pointerHeld = true;
  s.pointerLifted = false;
}

void Input::ReleasePointer(Vec2 p) {
  auto& s = state();
  s.pointer = p;
  s.pointerHeld = false;
  s.pointerUp = true;
}

// Takes effect only after ReleasePointer: while the pointer is held this stores false.
void Input::LiftPointer() { state().pointerLifted = !state().pointerHeld; }

void Input::TypeText(const std::string& utf8) { state().typed += utf8; }
void Input::Reset() { state() = InputState{}; }

}  // namespace engine
