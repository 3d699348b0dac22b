#pragma once
// Small builders shared by the scenes built in code: rectangles, images,
// labels, buttons and popups.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

namespace scenekit {

inline constexpr engine::Vec2 kCanvasSize{1920, 1080};
// A dark, slightly transparent plate behind labels.
inline constexpr engine::Color kPlate{0.04f, 0.05f, 0.08f, 0.72f};
inline constexpr engine::Color kGoldText{1.0f, 0.86f, 0.42f, 1};
inline constexpr engine::Color kInk{0.16f, 0.11f, 0.06f, 1};

// An object of `size` at `pos` from its anchor point in the parent.
engine::GameObject* rect(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         engine::Vec3 pos = {}, engine::Vec2 anchor = {0.5f, 0.5f});
// An image on g; an empty sprite name draws a plain rectangle of `color`.
engine::Image* image(engine::GameObject* g, const std::string& sprite,
                     engine::Color color = engine::Color::white());
// A child label.
engine::Text* text(const std::string& name, engine::GameObject* parent, engine::Vec2 size, engine::Vec3 pos,
                   const std::string& value, float fontSize = 36,
                   engine::Color color = engine::Color::white(), bool bold = false);
// A button drawn with a "button/<colour>" sprite and a bold label; the caller
// adds the listeners.
engine::Button* button(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                       engine::Vec3 pos, const std::string& label, const std::string& sprite = "button/gold",
                       float fontSize = 40);
// A round icon button ("icon/...").
engine::Button* iconButton(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                           engine::Vec3 pos, const std::string& icon, engine::Vec2 anchor = {0.5f, 0.5f});
// A full-screen dimming layer with a centred "popup/panel" of `size`; returns
// the panel. The layer (the panel's parent) is what is shown and hidden.
engine::GameObject* popup(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                          const std::string& title);

// Gives `panel` a "SlideIn" state, played when the animator's bool
// `parameter` turns true: the panel comes `distance` from the right and fades
// up over `seconds`. The panel gets a CanvasGroup for the fade.
engine::Animator* slideInFromRight(engine::GameObject* panel, const std::string& parameter, float distance,
                                   float seconds);

}  // namespace scenekit
