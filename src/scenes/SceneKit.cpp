/*
 * Composes interface objects from a few primitives: rect makes the placed object, and the label,
 * button and popup builders add components and children to it. Each returns the part a caller goes
 * on to set up, such as the Button and not its object. slideInFromRight instead adds animation to
 * a panel that already exists.
 */
#include "scenes/SceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace scenekit {

GameObject* rect(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos, Vec2 anchor) {
  GameObject* g = GameObject::Create(name, parent);
  g->setAnchors(anchor);
  g->setSize(size);
  g->localPosition = pos;
  return g;
}

engine::Image* image(GameObject* g, const std::string& sprite, Color color) {
  auto* img = g->AddComponent<engine::Image>();
  // With an empty name no sprite is set here; the caller can set one later through the returned
  // image.
  if (!sprite.empty()) img->sprite = engine::MakeSprite(sprite);
  img->color = color;
  return img;
}

engine::Text* text(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos, const std::string& value,
                   float fontSize, Color color, bool bold) {
  GameObject* g = rect(name, parent, size, pos);
  auto* t = g->AddComponent<engine::Text>();
  t->text = value;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  return t;
}

engine::Button* button(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos,
                       const std::string& label, const std::string& sprite, float fontSize) {
  GameObject* g = rect(name, parent, size, pos);
  // The picture and the Button share one object and the caption is its child. The caption is 60
  // narrower than the button, so a width of 300 leaves 240 for text.
  image(g, sprite);
  auto* b = g->AddComponent<engine::Button>();
  // One line: a label too long for the button is drawn smaller, not wrapped
  // over its edges.
  engine::Text* caption =
      text("Label", g, {size.x - 60, size.y - 20}, {0, 4, 0}, label, fontSize, Color::white(), true);
  caption->wrap = false;
  return b;
}

engine::Button* iconButton(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos,
                           const std::string& icon, Vec2 anchor) {
  GameObject* g = rect(name, parent, size, pos, anchor);
  image(g, icon);
  return g->AddComponent<engine::Button>();
}

GameObject* popup(const std::string& name, GameObject* parent, Vec2 size, const std::string& title) {
  GameObject* layer = rect(name, parent, kCanvasSize);
  image(layer, "overlay", Color(1, 1, 1, 0.85f));
  // The title is placed from the panel's height: at 680 the top quarter runs from 170 to 340, its
  // middle is 255, and the label goes to 259.
  GameObject* panel = rect("Panel", layer, size);
  image(panel, "popup/panel");
  // The title sits in the middle of the panel's header band (its top quarter;
  // the panel is drawn stretched, so the band grows with the panel).
  text("Title", panel, {size.x - 140, 80}, {0, size.y * 0.375f + 4, 0}, title, 46, Color::white(), true);
  return panel;
}

engine::Animator* slideInFromRight(GameObject* panel, const std::string& parameter, float distance,
                                   float seconds) {
  // A group already on the panel is kept, so calling code may add its own first.
  if (!panel->GetComponent<engine::CanvasGroup>()) panel->AddComponent<engine::CanvasGroup>();
  auto* animator = panel->AddComponent<engine::Animator>();
  // Indexing creates the clip. The transition below refers to it by the same name, so the two
  // strings must stay equal.
  engine::AnimationClip& in = animator->clips["SlideIn"];
  in.duration = seconds;
  in.offsetFrom = {distance, 0, 0};
  in.alphaFrom = 0;
  animator->transitions.push_back({parameter, "SlideIn", ""});
  return animator;
}

}  // namespace scenekit
