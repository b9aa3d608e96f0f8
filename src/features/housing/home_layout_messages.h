#pragma once
// The home layouts: the furnishing family's layout messages and the house
// floors the scene draws and walks (see home_layout_messages.cpp).
class TClientRegistry;

void RegisterHomeLayouts(TClientRegistry& registry);
