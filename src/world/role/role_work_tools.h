#pragma once
// The tables of the work tools: the tool kind by code, the automatic-work
// mode a tool starts, the busy items (released from state 17 rather than 4),
// the tools a spell of modes 2..4 keeps for re-arming, and the recipe range
// a compose tool opens; and how near the own man must stand to work or
// compose at a map point.
#include <cstdint>

// The own role's FWorkState while it works at a spot.
constexpr uint8_t kWorkStateWorking = 5;
// Reach of work and compose clicks, in map pixels from the own man: about
// two cells of the world map.
constexpr int32_t kWorkReach = 96;
constexpr int32_t kComposeReach = 96;

bool IsBusyWorkItem(int32_t code);
uint8_t ToolKindOfCode(int32_t code);      // 0 for no tool
uint8_t AutoWorkModeOfTool(int32_t code);  // 0 leaves the mode as it is
bool IsKeptSecondTool(int32_t code);
int32_t ComposeRecipeRange(int32_t tool);  // 0: nothing opens
bool IsInWorkRange(int32_t mapX, int32_t mapY);
bool IsInComposeRange(int32_t mapX, int32_t mapY);
