#pragma once
// Message 209: a battle starts. What the player was doing on the map winds
// down, the battle's opening values are stored and the battle controller
// enters the battle; the scene becomes the battle scene.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMessage209(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterBattleStart(TClientRegistry& registry);
