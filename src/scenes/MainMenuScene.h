#pragma once
// The main menu scene "MainMenu", built in code: for now a single page with
// the title, the player's coins, a Play button that opens the table and a
// Quit button.

// Builds every object of the main menu into the active scene.
void BuildMainMenuScene();
// Registers BuildMainMenuScene under the name "MainMenu".
void RegisterMainMenuScene();
