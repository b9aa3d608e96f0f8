#pragma once
// The one-line descriptions of the hero skills that the panel's skill hint
// shows, one table per map group: a skill's line is entry (skill id - the
// group's id base), counting from 1. Ids outside a table have no line.
#include <cstdint>
#include <string>

#include "features/herobattle/hero_battle_state.h"

// The line of a skill id in a group, GBK; empty when the table has none.
std::string DotaSkillLine(TDotaGroup group, int32_t skillId);
