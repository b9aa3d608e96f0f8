#pragma once
// The windows that the window manager's input routing treats specially,
// answered from the windows that exist: the chat log, the control bar, the
// shared dialogs, the whisper-partner dialog and the recipe window.
#include "gui/input_areas.h"

// The named window, or null while it does not exist.
Tqel_GrBasic* NamedWindow(TNamedWindow window);

// The windows area's input object, installed at registration.
TWindowsInput& WindowsAreaInput();
