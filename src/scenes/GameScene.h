#pragma once
// The card table scene "Game", built in code: the canvas, the table and the
// stock, the seats, the trick areas, the score board and its popups, the
// trump badge and the controllers of one deal.

// Builds every object of the game scene into the active scene.
void BuildGameScene();
// Registers BuildGameScene under the name "Game".
void RegisterGameScene();
