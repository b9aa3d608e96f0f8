#pragma once
// The picture buttons the growth windows make for themselves.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_Form;

// A shown, enabled button of the window with its picture and press.
Tqel_Button* GrowthButton(Tqel_Form* window, const char* picture, int32_t x, int32_t y, int32_t w,
                          int32_t h, TNotifyEvent press);
