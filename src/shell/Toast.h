#pragma once
// Toasts: a short message at the top or bottom of the screen that vanishes
// after one to three seconds of game time. Toasts do not queue: each one is
// its own clone of the "Message" template, so toasts shown in quick succession
// overlap. Every toast's text is also written to the debug log ("Toast: ...").
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

class Toast {
 public:
  Toast() = delete;

  enum class LENGTH : int32_t { LONG = 0, MEDIUM = 1, SHORT = 2 };
  enum class POSITION : int32_t { TOP = 0, BOTTOM = 1 };

  // The template resource: a full-screen rectangle whose first child is the
  // message box, with the text inside it.
  static constexpr const char* kTemplate = "Message";

  // Shows `msg`; returns the toast's object (a root of the current scene), or
  // null when there is no template to show it with.
  static engine::GameObject* ShowToast(const std::string& msg, POSITION position = POSITION::BOTTOM,
                                       LENGTH length = LENGTH::MEDIUM);
  // Game seconds a toast of `length` stays: 1, 2 or 3.
  static float Seconds(LENGTH length);
  // Places the message box at the centre of the bottom or top edge.
  static void SetPosition(engine::GameObject* box, POSITION position);
};

// Registers the "Message" template with engine::Resources (ShowToast does it
// on first use when nothing has yet).
void RegisterToastTemplate();

// Destroys its object after `seconds` of game time.
class RemoveClone : public engine::Component {
 public:
  explicit RemoveClone(float seconds = 2) : seconds_(seconds) {}
  float seconds() const { return seconds_; }

 protected:
  void Awake() override;

 private:
  float seconds_;
};
