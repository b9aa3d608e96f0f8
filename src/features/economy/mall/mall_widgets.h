#pragma once
// The picture button the mall's family of windows (the mall, the shark
// race, the zodiac windows) places on itself.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_Form;

// A visible, enabled picture button at (x, y) of its owner; an empty
// picture name leaves it without one.
Tqel_Button* PlaceKitButton(Tqel_Form* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                            const char* picture, TNotifyEvent onPress);
