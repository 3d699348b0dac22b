#pragma once
// The table's small menu: the slide-in settings panel, the quit confirmation
// (also opened with the back key; the game is paused while it is open) and
// the next deal at the same table. The banner it hides while the panel or the
// confirmation is open comes back when they close, unless the deal's result
// has hidden it meanwhile.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

class GameSettings : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::Image* settinButtonImage = nullptr;
  engine::SpriteRef slideInImg;
  engine::SpriteRef slideOutImg;
  engine::GameObject* Overlay = nullptr;
  engine::GameObject* warningPopup = nullptr;
  engine::Text* warningText = nullptr;
  engine::GameObject* exit = nullptr;

  // The panel is open. Class-level, but every table starts with the panel
  // closed: creation sets it back to false.
  static inline bool slideIn = false;

  void Toggle();
  void OnExitClick();
  void DoConfirmQuitYes();
  void DoConfirmQuitNo();
  void NextRound();

 protected:
  void Awake() override;
  void Update() override;
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override;
};
