#pragma once
// The objects every stage needs from the first frame: the cursor, the
// window manager and the shared dialogs, made once when the display
// surfaces are first set up (before the stage controller exists).

// Makes the cursor, the message box, the window manager and the shared
// dialogs, each into its global, registering the dialogs bottom to top:
// message box, text input, yes/no, list choice, count-down yes/no, name
// input, selection window. A second call does nothing.
void CreateStandardWindows();
// Frees what CreateStandardWindows made, dialogs first, then the window
// manager, then the cursor (program end and tests).
void FreeStandardWindows();
