#pragma once
// The headquarters layouts on the game stage: the drawer the scene makes,
// the layout messages (180/5..9), the markers' clicks and what the scene
// asks of the headquarters maps.
#include <cstdint>

class TClientRegistry;
class TMapDrawer;

void RegisterHeadquartersLayouts(TClientRegistry& registry);

// The scene's headquarters steps (scene kinds 6 and 7).
void LoadHeadquartersMap(uint16_t map);
TMapDrawer* HeadquartersDrawer();
void HeadquartersEditorTick();
void DrawHeadquartersEditor();
bool HeadquartersPaletteOpen();
