#pragma once
// Rules shared by the player-figure draws into frame pictures and onto
// window surfaces.
#include <cstdint>

#include "graphics/sprites/sprite_rules.h"

// The figure codes that are drawn at all.
bool IsDrawableFigure(int32_t figure);
// The special body forms, drawn as creature sprites.
bool IsSpecialForm(int32_t figure);
// The actions a figure's entries have: attacks and blocks fold onto the
// actions that the figure's archives hold.
void ApplyFigureActionRules(int32_t figure, int32_t& action);
// How far the anchor of a figure is raised less than the others' (its
// frames are shorter than the common anchor assumes).
int32_t FigureLift(int32_t figure, SpriteSize size);
// The figure's first part (the clothes): 0 shows the default look (item 65535), 65534 shows
// nothing.
void RewriteFirstPart(uint16_t& part);
