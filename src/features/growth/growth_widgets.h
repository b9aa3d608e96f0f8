#pragma once
// The picture buttons, texts, notices and row scrolling the growth windows
// share.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_grbasic.h"

class Tqel_AddButton;
class Tqel_Button;
class Tqel_Form;
class Tqel_ScrollButton;

// A shown, enabled button of the window with its picture and press.
Tqel_Button* GrowthButton(Tqel_Form* window, const char* picture, int32_t x, int32_t y, int32_t w,
                          int32_t h, TNotifyEvent press);
// A small shown, enabled tagged button (11 x 11) of the window; press gets
// the tag.
Tqel_AddButton* GrowthTagButton(Tqel_Form* window, const char* picture, int32_t x, int32_t y,
                                int32_t tag, std::function<void(int32_t)> press);
// A shown vertical thumb ("scr005", 10 x 10) at x that runs from top to
// bottom; move reports each step, release the end of a drag.
Tqel_ScrollButton* GrowthThumb(Tqel_Form* window, int32_t x, int32_t top, int32_t bottom,
                               TNotifyEvent move, TNotifyEvent release);

// The system's own text (UTF-8 in the source) as GBK.
std::string GrowthGbk(const char* utf8);
// A request body as it stands, through the link.
void GrowthSend(const std::string& body);
// Transparent text on the back surface, line height 18 (24 in the large
// font); nothing for an empty text.
void GrowthText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, uint16_t back,
                int32_t wrap, bool large = false);
// x of a text right-aligned to right in the 8-pixel cells of the font.
int32_t RightAligned(int32_t right, const std::string& text);

// A list of rows, shown rows at a time from top, stepped by the arrows
// and placed by a thumb that runs from thumbMin to thumbMax.
struct TGrowthRowScroll {
  // One row up (step -1) or down (+1), within the list.
  static void Step(int32_t& top, int32_t rowCount, int32_t shown, int32_t step);
  // The top row for the thumb's place, the thumb's place for the top row.
  static int32_t TopForThumb(int32_t rowCount, int32_t shown, int32_t thumb, int32_t thumbMin,
                             int32_t thumbMax);
  static int32_t ThumbForTop(int32_t rowCount, int32_t shown, int32_t top, int32_t thumbMin,
                             int32_t thumbMax);
};
