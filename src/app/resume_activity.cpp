#include "app/resume_activity.h"

#include "app/stage_ctrl.h"
#include "world/role/role.h"

void Tqel_StageCtrl::RestoreRoleWork() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const TResumeRoleWork& w = ResumeActivity.RoleWork;
  role.FWorkMode = w.WorkMode;
  role.FWorkSpotX = w.WorkSpotX;
  role.FWorkSpotY = w.WorkSpotY;
  role.FWorkToolA = w.WorkToolA;
  role.FWorkToolB = w.WorkToolB;
  role.FWorkValue = w.WorkValue;
  role.FAutoMode = w.AutoMode;
  role.FToolKind = w.ToolKind;
}
