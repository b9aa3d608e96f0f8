#pragma once
// The scene's message handlers and their registration.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleManPlaced(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleGameClock(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSceneMessages(TClientRegistry& registry);
