#include "handlers/handler_seams.h"

#include "app/stage_ctrl.h"
#include "world/role/role_data_messages.h"

namespace {
void BattleSeam(int, const std::string&) {}
}  // namespace

void HandlerSeam(Tqel_StageCtrl&, int, const std::string&) {}

void HandleMessage3(Tqel_StageCtrl&, int, const std::string&) {}

void HandleMessage29(Tqel_StageCtrl&, int, const std::string& body) {
  HandleRoleDataMessage(body);
}

void HandleMessage30(Tqel_StageCtrl& stage, int, const std::string& body) {
  stage.LeaveStage();
  HandleEnterWorldMessage(body);
}

void HandleMessage159(Tqel_StageCtrl&, int, const std::string& body) {
  HandleRoleRefreshMessage(body);
}

void ForwardBattleMessage(Tqel_StageCtrl&, int code, const std::string& body) {
  BattleSeam(code, body);
}
