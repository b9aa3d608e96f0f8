#pragma once
// The server's messages about the ground: items lying on the map (61, 13,
// 53, 17, 16, 168) and corpses (66, 131, 132; 13, 53 and 17 carry corpses
// too). Records are read while a whole one is left; a short tail is dropped.
#include <cstdint>
#include <string>

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleMessage61(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage13(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage53(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage16(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage17(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage168(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage66(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage131(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage132(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterGroundMessages(TClientRegistry& registry);
