#pragma once
// Gives the scene controller the game stage's answers to scene entry.
class Tqel_StageCtrl;
class Tqel_SceneCtrl;

void InstallSceneStageHost(Tqel_StageCtrl& stage, Tqel_SceneCtrl& scene);
