#pragma once
// The start-up scene: the title over the table art and a filling progress bar
// while connectivity is probed; then the main menu.
inline constexpr const char* kLoadingSceneName = "Loading";
void BuildLoadingScene();
void RegisterLoadingScene();
