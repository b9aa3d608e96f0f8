#pragma once
// The game stage's answers to the scene's game modes.
class Tqel_StageCtrl;
class Tqel_SceneCtrl;

void InstallSceneGameHost(Tqel_StageCtrl& stage, Tqel_SceneCtrl& scene);
