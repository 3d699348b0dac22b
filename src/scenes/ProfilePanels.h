#pragma once
// The main menu's profile: its panel (avatar, name and its edit, balance,
// deals played and won, the avatar tiles, the free-coins video), the path
// field for a desktop without a file dialog, and the top bar's avatar and
// name, which open it.
#include <functional>

#include "engine/GameObject.h"

class UserProfileManager;

namespace profilepanels {

// Builds the profile over `canvas` (after its "TopBar"); returns what opens it.
std::function<void()> BuildProfilePanel(engine::GameObject* canvas, UserProfileManager* profile);

}  // namespace profilepanels
