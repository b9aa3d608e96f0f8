#pragma once
// The server's messages of the dice tables and of the word-flower lottery:
// 154 opens a table (byte 1 alone, byte 3 the party's), 155 is the roll of
// the table against the house, 171 drives the party's table, 164 is a
// bought ticket, 165 the draw and 166 the draw's news line.
#include "app/stage_ctrl.h"
#include "net/net_common.h"

class TClientRegistry;

void HandleDiceOpen(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleDiceThrow(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleGroupDice(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleWordFlowerBought(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleWordFlowerDraw(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleWordFlowerNews(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterDiceAndWordFlower(TClientRegistry& registry);
