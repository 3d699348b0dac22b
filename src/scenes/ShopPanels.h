#pragma once
// The main menu's theme shop: its panel with the four grids behind tabs, the
// purchase popup, the card-art holder of the menu and the shop's house ad.
#include <functional>

#include "engine/GameObject.h"

class UserProfileManager;

namespace shoppanels {

// Builds the shop over `canvas` (under its "TopBar", with an entry there);
// returns what opens it (on the card-face tab).
std::function<void()> BuildThemeShop(engine::GameObject* canvas, UserProfileManager* profile);

}  // namespace shoppanels
