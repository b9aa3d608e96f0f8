#pragma once
// The window manager's hover fields: the object under the mouse in the current
// frame and the one of the previous frame. Hit-testing draws write the
// hovered object; the stage draw moves it to the previous one and clears it
// before each frame's drawing, so the object drawn last under the mouse wins.
// The window manager owns these fields; this is the part the picture drawing
// needs of it.

struct Tqel_HoverState {
  // Any object may be hovered (a widget, a map object); the window manager
  // decides what to tell it.
  const void* FHoveredControl = nullptr;
  const void* FPrevHoveredControl = nullptr;
};

extern Tqel_HoverState qel_HoverState;
