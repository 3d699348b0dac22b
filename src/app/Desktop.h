#pragma once
// The desktop run of the game: a window with the interface, sound and input,
// from the SDL host in platform/sdl. main() reads the command line into
// DesktopOptions (app/CommandLine.h) and calls RunDesktop.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/DesktopHost.h"

struct DesktopOptions {
  platform::sdl::HostOptions host;
  // The registered scene to load first; empty or unknown: the demo scene.
  std::string startScene;
  // > 0: print frame-time, idle processor and memory figures, then exit.
  int benchFrames = 0;
  double benchIdleSeconds = 2;
  // The frames are measured this long after launch; the loop runs as usual
  // until then (a table reaches the player's turn).
  double benchAfterSeconds = 0;
  // Called once a frame, after the frame's input is read and before the
  // scene's updates run (an autoplayer clicks the human's cards here).
  std::function<void()> autoplay;
  // The computer plays the human's seat deal after deal: once a deal's score
  // board is up, it presses "Next deal" as a player would.
  bool autoplayNextDeal = false;
  // With autoplayNextDeal, > 0: after the score board of this many deals the
  // window is written to host.screenshotPath (when one is named; --at is not
  // used then) and the game ends.
  int autoplayDeals = 0;
};

// Opens the window and runs the game until it quits. Uses the current engine
// if one exists, else makes one. The "Game" and "MainMenu" scenes are
// registered when nobody has registered them yet; `startScene` names the
// first one (for example --scene Game), the demo scene is the fall-back.
// Returns the process exit status.
int RunDesktop(const DesktopOptions& options);

// A small scene in code: background, table, a fan of cards, a line of text in
// English, Hindi and Gujarati, and a button that plays "Ding" with a coin burst.
void BuildDemoScene();
