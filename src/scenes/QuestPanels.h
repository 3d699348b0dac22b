#pragma once
// The daily-quest board, the achievements board and the daily-reward
// calendar of the main menu, with their entries in the top bar (slots 2, 3
// and 4).
#include "engine/GameObject.h"

// Builds all three under `canvas` (the menu's canvas, whose "TopBar" takes
// the entries). Their components live on a root object of their own,
// "QuestBoards", which stays active while the menu is loaded.
void BuildQuestPanels(engine::GameObject* canvas);
