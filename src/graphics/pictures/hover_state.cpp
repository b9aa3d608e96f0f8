#include "graphics/pictures/hover_state.h"

Tqel_HoverState qel_HoverState;
