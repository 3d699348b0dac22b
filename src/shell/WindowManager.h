#pragma once
// The table's back-key quit confirmation: the back key opens it and stops
// game time; "No" closes it, "Yes" returns to the main menu.
#include "engine/Component.h"
#include "engine/ui/Widgets.h"

class WindowManager : public engine::Component {
 public:
  engine::CanvasGroup* QuitCanvas = nullptr;

  void DoQuit();
  void DoConfirmQuitNo();
  void DoConfirmQuitYes();

 protected:
  void Awake() override { DoConfirmQuitNo(); }
  void Update() override;
  // Its per-frame step reads the back key only.
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override { map.remap(QuitCanvas); }
};
