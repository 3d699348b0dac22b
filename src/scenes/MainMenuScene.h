#pragma once
// The main menu scene "MainMenu", built in code: the top bar (avatar, name,
// balance, sound, settings), the title, the sliding strip of pack tiles with
// their option panels, the row of actions (private table, how to play, rate,
// share, free coins, exit), and the popups behind them (not enough coins,
// settings, exit, forced update, the first start's language chooser).

// Builds every object of the main menu into the active scene.
void BuildMainMenuScene();
// Registers BuildMainMenuScene under the name "MainMenu".
void RegisterMainMenuScene();
