#pragma once
// Message 49, scene ready: the server has the new scene ready. Built so far:
// the end of a server switch (the link armed against a second switch, the
// input lock released); resuming the player's activity comes with the
// scene-entry work.
class Tqel_StageCtrl;
class TNetMsgReader;

// The body is empty and not read.
void HandleSceneReady(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
