#pragma once
// The game stage's control bar: built with the stage's windows, answered by
// the stage controller and the options store (the bar's host), freed when
// the stage ends.
class Tqel_StageCtrl;

void BuildStageControlBar(Tqel_StageCtrl& stage);
void FreeStageControlBar();
