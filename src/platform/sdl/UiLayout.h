#pragma once
// The layout the interface widgets ask of the platform, run before input and
// before drawing: a LayoutGroup places its active children in child order,
// centred along its axis (overlapping them when fitToWidth and they do not
// fit); a ScrollView moves its content so that `position` 0 shows the content's
// top (or left) edge and 1 its bottom (or right) edge.
namespace platform::sdl {

// Returns whether anything moved.
bool ApplyLayout();

}  // namespace platform::sdl
