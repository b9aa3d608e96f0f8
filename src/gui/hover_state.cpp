#include "gui/hover_state.h"

Tqel_HoverState qel_HoverState;
