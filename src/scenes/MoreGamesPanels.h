#pragma once
// The promotion in the main menu: the kept data manager on "API-1", the list
// of promoted games inside the exit popup (shown by the exit flow), and the
// force-update panel's ways on (play on, or leave the game).
class MenuBehavior;

namespace engine {
class GameObject;
}
namespace Utils::MoreGames {
class MoreGamesDataManager;
}

namespace moregamespanels {

// The kept promotion manager; made when none exists.
Utils::MoreGames::MoreGamesDataManager* EnsureMoreGamesDataManager();
// Builds the promotion's parts of the menu on `canvas`, after the menu's exit
// popup and force-update panel exist, and wires them to `menu`.
void BuildMoreGamesPanels(engine::GameObject* canvas, MenuBehavior* menu);

}  // namespace moregamespanels
