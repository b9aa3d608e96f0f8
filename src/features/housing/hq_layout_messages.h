#pragma once
// The headquarters layouts on the game stage: the drawer the scene makes,
// the layout messages (180/5..9), the markers' clicks and what the scene
// asks of the headquarters maps.
#include <array>
#include <cstdint>
#include <vector>

class TClientRegistry;
class TMapDrawer;
class TPelk_NPCModule;

void RegisterHeadquartersLayouts(TClientRegistry& registry);

// The scene's headquarters steps (scene kinds 6 and 7).
void LoadHeadquartersMap(uint16_t map);
TMapDrawer* HeadquartersDrawer();
void HeadquartersEditorTick();
void DrawHeadquartersEditor();
bool HeadquartersPaletteOpen();
// The name of the holy beast whose altar marker is hovered, over its figure
// (the figure drawn last in the frame).
void DrawHolyBeastLabel(const TPelk_NPCModule& marker);
// A siege battle's preparation: the besieged ground set up with the pieces
// {kind, x, y} of its siege file (none for a battle without one), its
// built-in objects and its walk map.
void LoadSiegeLayout(int32_t map, const std::vector<std::array<uint8_t, 3>>& pieces);
