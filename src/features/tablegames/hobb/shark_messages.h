#pragma once
// The pet-shark games' entry points: the race messages of family 172 and
// the makers of games 57 to 59 (the shark window that starts training and
// games is the economy's).
#include <cstdint>

#include "app/stage_ctrl.h"
#include "net/net_common.h"

class TClientRegistry;

// Message 172 sub-codes 28, 31..33, 36 and 37: the race.
void HandleSharkRace(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterSharkGames(TClientRegistry& registry);
