#pragma once
// The entries of the main menu's top bar: six round icon buttons between the
// player's name and the balance, slot 0 to 5 from left to right (wheel, chest,
// quests, achievements, calendar, and the theme shop). Each has a badge that
// shows while its feature has something ready to take.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

namespace rewardentry {

inline constexpr int kSlots = 6;
inline constexpr float kButtonSize = 100;

// Shows its mark while `ready` returns true: it looks when it is enabled (the
// menu is shown) and at every frame of the menu after that, so the mark
// follows within a frame of a change (a spin granted, the chest full, a
// claim). A badge costs nothing while nothing changes: the wait for a change
// wakes no frame of its own. RefreshAll looks at once.
class RewardBadge : public engine::Component {
 public:
  std::function<bool()> ready;
  // The badge's picture, shown and hidden (the component stays on the button).
  engine::GameObject* mark = nullptr;

  void Refresh();
  static void RefreshAll();

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.remap(mark); }

 private:
  bool isReady() const { return ready && ready(); }
  engine::Sequence follow();
  engine::SequenceHandle following_{};
};

// The x of slot 0 to 4 in the top bar.
float SlotX(int slot);

// A round icon button ("icon/<name>") at `slot` of the menu's top bar
// (`topBar`, the bar's object) named `name`, opening what `open` opens, with
// a badge shown while `ready` returns true. A slot outside 0 to 4 is logged
// and takes the nearest slot.
engine::Button* BuildRewardEntry(engine::GameObject* topBar, int slot, const std::string& name,
                                 const std::string& icon, std::function<void()> open,
                                 std::function<bool()> ready);

}  // namespace rewardentry
