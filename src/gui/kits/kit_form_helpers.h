#pragma once
// Small helpers the feature windows share: a child button set up and shown
// in one call, and the scroll thumb and memo arithmetic of the windows that
// scroll a memo or a list with a thumb between two arrow buttons.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_ScrollButton;
class TPelk_Memo;

// The button at x, y (w by h, relative to its parent) with its picture and
// press, enabled and shown; returns it.
Tqel_Button* KitButton(Tqel_Button* b, int32_t pic, int32_t x, int32_t y, int32_t w, int32_t h,
                       TNotifyEvent press);

// A vertical thumb of 10 by 10 at x, top (relative to its parent) that runs
// between low and high, with its picture and drag handlers, shown; returns
// it.
Tqel_ScrollButton* KitThumb(Tqel_GrBasic* parent, int32_t pic, int32_t x, int32_t top, int32_t low,
                            int32_t high, TNotifyEvent moved, TNotifyEvent released);

// The first shown line for a thumb position between low and high, and the
// thumb position for a first line.
int32_t KitTopForThumb(int32_t pos, int32_t low, int32_t high, int32_t lines, int32_t visible);
int32_t KitThumbForTop(int32_t top, int32_t low, int32_t high, int32_t lines, int32_t visible);
// Moves the memo one line up (-1) or down (+1), the caret staying on its
// text line; false at either end.
bool ScrollKitMemo(TPelk_Memo& memo, int32_t step);
// The memo shows the lines the dragged thumb stands for.
void KitMemoFollowsThumb(TPelk_Memo& memo, const Tqel_ScrollButton& thumb);
