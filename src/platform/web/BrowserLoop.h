#pragma once
// The frame loop of the page: the browser calls it at every animation frame
// (requestAnimationFrame) and it never blocks. A frame runs when the host
// wants one (the same rule as the desktop's loop: the target frame rate while
// anything moves, a look-in at most every 100 ms while idle) or at once when
// an input event waits. The page reads the loop's figures from
// Module.lrFrames (frames run), Module.lrFrameMs (their total time) and
// Module.lrDrawn (frames with a new picture).
//
// RunInBrowser hands control to the browser: main() ends there, and what the
// loop uses must live on the heap (the host, the engine when it is owned).
// When the game quits (the autoplayer at the end of its run) the loop stops
// and the page's Module.lrGameEnded() is called. Where the main pointer is a
// finger, small controls are reached within a finger's width
// (InputMapper::minTapPixels). For the page's tests the program answers
// _lr_scene() (the scene's name), _lr_rect(path) (an object's rectangle on
// the page), _lr_scroll(path) (a scroll view's position) and _lr_hovered().
#include <memory>

#include "engine/Engine.h"
#include "platform/sdl/DesktopHost.h"

namespace platform::web {

// The window's size in the page: the page's whole viewport, in CSS pixels
// (the drawing is at the screen's pixel ratio; it follows the page's size
// from then on).
void FitWindowToPage(sdl::WindowOptions& window);

// Installs the browser's application services and runs the loop; returns
// only in a build that is not for the browser (never in practice).
void RunInBrowser(std::unique_ptr<sdl::DesktopHost> host, std::unique_ptr<engine::Engine> ownEngine);

// On a phone's screen small texts are asked at least this size, in CSS
// pixels (sdl::HostOptions::legibleTextPoints).
inline constexpr float kLegibleTextPoints = 12;
// The smallest control a finger aims at, in CSS pixels.
inline constexpr float kFingerPixels = 40;
// Whether the page's main pointer is a finger (a phone, a tablet).
bool PointerIsCoarse();

// Whether a frame is due: `now` has reached the frame the host asked for
// (less half an animation frame, so that a 24 fps target is met on 60 Hz
// frames), or an input event waits. Times in milliseconds.
bool FrameDue(double now, double due, bool eventWaiting);

}  // namespace platform::web
