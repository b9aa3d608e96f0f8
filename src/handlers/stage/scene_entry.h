#pragma once
// The own character enters a map (message 8): what each kind of map needs
// of the windows, the per-map features reset, and the world managers told
// in their order.
class TClientRegistry;

void RegisterSceneEntry(TClientRegistry& registry);
