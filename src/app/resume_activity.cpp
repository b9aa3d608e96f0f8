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
  role.FWorkSpotKind = w.WorkSpotKind;
  if (ResumeActivity.WorkItem != 0) role.FToolCode = ResumeActivity.WorkItem;
}

void Tqel_StageCtrl::KeepRoleWork(uint8_t mode, uint16_t x, uint16_t y, uint8_t spotKind,
                                  uint32_t value, uint8_t autoMode, uint16_t tool) {
  TResumeRoleWork& w = ResumeActivity.RoleWork;
  w.WorkMode = mode;
  w.WorkSpotX = x;
  w.WorkSpotY = y;
  w.WorkSpotKind = spotKind;
  w.WorkValue = value;
  w.AutoMode = autoMode;
  ResumeActivity.WorkItem = tool;
}

void Tqel_StageCtrl::KeepResumeTool(uint16_t tool) {
  ResumeActivity.RoleWork.WorkToolA = static_cast<int16_t>(tool);
}

void Tqel_StageCtrl::ClearResumeActivity() {
  // The porter's entries, the owl and the saved shortcut pages stay: they
  // do not belong to the activity.
  TResumeActivity& r = ResumeActivity;
  r.Kind = kResumeNothing;
  r.Flags = 0;
  r.WorkMode = 0;
  r.CursorByte = 0;
  r.WorkItem = 0;
  r.Value = 0;
  r.RoleWork = TResumeRoleWork{};
}
