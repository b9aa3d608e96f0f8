#pragma once
// Message 11, the own items used up: the bags (the world's part), then the
// porter asked for more of what the own man's work used.
class TClientRegistry;

void RegisterOwnItemsUsed(TClientRegistry& registry);
