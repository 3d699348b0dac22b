#pragma once
// The fortune wheel's panel and the magic chest's window of the main menu,
// with their entries in the top bar (slots 0 and 1), and the coin ads that
// open them.
#include "engine/GameObject.h"

// Builds both under `canvas` (the menu's canvas, whose "TopBar" takes the
// entries). Their components live on a root object of their own, "Rewards",
// which stays active while the menu is loaded.
void BuildWheelAndChest(engine::GameObject* canvas);
