/*
 * Builds a toast from a template registered in code. ShowToast loads the template, clones it,
 * fills in the text, places the box and adds a RemoveClone that later destroys the clone. The
 * template's child order matters, since ShowToast takes the first child as the box.
 */
#include "shell/Toast.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Widgets.h"

namespace {

constexpr engine::Vec2 kCanvasSize{1920, 1080};
constexpr engine::Vec2 kBoxSize{900, 110};
// A dark, nearly opaque pill behind white text.
constexpr engine::Color kBoxTint{0.14f, 0.15f, 0.18f, 0.92f};
constexpr float kTextSize = 34;
constexpr float kEdgeOffset = 100;

}  // namespace

void RegisterToastTemplate() {
  engine::Resources::Register(Toast::kTemplate, [](engine::GameObject* root) {
    root->setSize(kCanvasSize);
    engine::GameObject* box = engine::GameObject::Create("Box", root);
    box->setSize(kBoxSize);
    auto* plate = box->AddComponent<engine::Image>();
    plate->sprite = engine::MakeSprite("button/blue");
    plate->color = kBoxTint;
    // Keeps the plate from catching touches meant for the controls beneath it.
    plate->raycastTarget = false;
    engine::GameObject* label = engine::GameObject::Create("Text", box);
    // Leaves a margin inside the box: 900 x 110 gives a text area of 840 x 94.
    label->setSize({kBoxSize.x - 60, kBoxSize.y - 16});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = kTextSize;
    text->color = engine::Color::white();
    text->wrap = true;
    Toast::SetPosition(box, Toast::POSITION::BOTTOM);
  });
}

float Toast::Seconds(LENGTH length) {
  switch (length) {
    case LENGTH::SHORT:
      return 1;
    case LENGTH::LONG:
      return 3;
    case LENGTH::MEDIUM:
      break;
  }
  // Serves MEDIUM and also a value outside the enum.
  return 2;
}

void Toast::SetPosition(engine::GameObject* box, POSITION position) {
  if (!box) return;
  if (position == POSITION::TOP) {
    box->setAnchors({0.5f, 1});
    // The offset is negative at the top and positive at the bottom, so the box moves inwards from
    // either edge.
    box->localPosition = {0.5f, -kEdgeOffset, 0};
  } else {
    box->setAnchors({0.5f, 0});
    box->localPosition = {0.5f, kEdgeOffset, 0};
  }
}

engine::GameObject* Toast::ShowToast(const std::string& msg, POSITION position, LENGTH length) {
  // Logged before the engine check, so the text is recorded even when nothing can be shown.
  engine::Log::Write("Toast: " + msg);
  if (!engine::Engine::exists()) return nullptr;
  // A function-local static is initialised once, so the registration runs on the first call that
  // gets this far and not again.
  static const bool registered = (RegisterToastTemplate(), true);
  (void)registered;
  engine::GameObject* message = engine::Resources::Load(kTemplate);
  if (!message) return nullptr;
  engine::GameObject* toast = engine::GameObject::Instantiate(*message);
  engine::GameObject* box = toast->child(0);
  if (box) {
    if (auto* text = box->GetComponentInChildren<engine::Text>(true)) text->text = msg;
    SetPosition(box, position);
  }
  // The lifetime is passed to the constructor because RemoveClone::Awake already needs it to
  // schedule the removal.
  toast->AddComponent<RemoveClone>(Seconds(length));
  return toast;
}

void RemoveClone::Awake() {
  Invoke("RemoveClone", seconds_, [this] { engine::GameObject::Destroy(gameObject()); });
}
