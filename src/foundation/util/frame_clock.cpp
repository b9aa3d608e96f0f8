#include "foundation/util/frame_clock.h"

uint32_t qel_NowTime = 0;
