/*
 * Makes the top bar's icon buttons and keeps each badge in step with its callback.
 * BuildRewardEntry joins button, mark and RewardBadge; after that follow() waits until the mark's
 * state differs from the callback's answer and lets Refresh correct it.
 */
#include "scenes/RewardEntry.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "scenes/SceneKit.h"

namespace rewardentry {

void RewardBadge::Refresh() {
  if (mark) mark->SetActive(isReady());
}

void RewardBadge::RefreshAll() {
  for (engine::GameObject* root : engine::allRootObjects())
    for (RewardBadge* badge : root->GetComponentsInChildren<RewardBadge>())
      if (badge->isActiveAndEnabled()) badge->Refresh();
}

// The earlier sequence is stopped first, so enabling again does not leave two running.
void RewardBadge::OnEnable() {
  Refresh();
  StopSequence(following_);
  following_ = StartSequence(follow());
}

engine::Sequence RewardBadge::follow() {
  for (;;) {
    co_await engine::WaitUntil([this] { return mark && mark->activeSelf() != isReady(); });
    Refresh();
  }
}

// Steps of 112 leave 12 units between buttons 100 wide; slot 3 is at -280 + 336 = 56.
float SlotX(int slot) { return -280.0f + 112.0f * float(std::clamp(slot, 0, kSlots - 1)); }

engine::Button* BuildRewardEntry(engine::GameObject* topBar, int slot, const std::string& name,
                                 const std::string& icon, std::function<void()> open,
                                 std::function<bool()> ready) {
  if (slot < 0 || slot >= kSlots)
    engine::Log::Write("RewardEntry: slot " + std::to_string(slot) + " for " + name + " is not 0 to " +
                       std::to_string(kSlots - 1));
  engine::Button* button =
      scenekit::iconButton(name, topBar, {kButtonSize, kButtonSize}, {SlotX(slot), 0, 0}, "icon/" + icon);
  if (open) button->onClick.AddListener(std::move(open));
  engine::GameObject* mark = scenekit::rect("Badge", button->gameObject(), {38, 38}, {36, 36, 0});
  scenekit::image(mark, "entry/badge")->raycastTarget = false;
  auto* badge = button->gameObject()->AddComponent<RewardBadge>();
  badge->ready = std::move(ready);
  badge->mark = mark;
  // Sets the first state now that both fields are filled; without a mark, Refresh does nothing.
  badge->Refresh();
  return button;
}

}  // namespace rewardentry
