#include "features/growth/high_level_skill.h"

Tquov_HighLevelSkill* qel_HighLevelSkill = nullptr;
