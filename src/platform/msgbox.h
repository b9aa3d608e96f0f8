#pragma once
// The modal message box. With a real display it is SDL's message box; on a
// headless run (SDL's dummy video driver, or no display at all) there is no
// one to click it, so the text goes to standard error and to the logger set
// below (the program's error log).
#include <functional>
#include <string>

namespace plat {

// Shows text under caption (both GBK) and returns when it is dismissed.
void MessageBox(const std::string& text, const std::string& caption);

// Where a headless message box writes its text besides standard error. The
// application sets this once its error log exists; an empty function clears it.
void SetMessageBoxLogger(std::function<void(const std::string&)> logger);

// True when a message box or window can be shown to a person: a video driver
// other than SDL's dummy and offscreen ones, and a display to draw on.
bool HasRealDisplay();

}  // namespace plat
