#pragma once
// Message 49, scene ready: the server has the new scene ready. Built so far:
// the end of a server switch (the link armed against a second switch, the
// input lock released); resuming the player's activity comes with the
// scene-entry work.
#include <string>

class Tqel_StageCtrl;

void HandleSceneReady(Tqel_StageCtrl& stage);
// The dispatch-table entry of code 49 (the body is empty and not read).
void RouteHandleSceneReady(Tqel_StageCtrl& stage, int code, const std::string& body);
