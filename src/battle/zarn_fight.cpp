#include "battle/zarn_fight.h"

TZarn_Fight* ZarnFight = nullptr;
