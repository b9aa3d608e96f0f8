#pragma once
// The light-and-shadow effects of characters (message 50 sub-code 130):
// the server sets, grants, renews and removes the flash pictures a man
// carries, and the player hears when his own character gains or loses one.
class TClientRegistry;

void RegisterLightEffects(TClientRegistry& registry);
