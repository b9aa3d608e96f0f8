#pragma once
// Message 182's sub-codes 3, 16 and 21..27: the self-created art list.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleArtListPage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleArtRecord(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterArtListRoutes(TClientRegistry& registry);
