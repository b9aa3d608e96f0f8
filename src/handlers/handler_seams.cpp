#include "handlers/handler_seams.h"

#include "app/stage_ctrl.h"

namespace {
// The own-role handlers of the role data messages take the body alone; each
// is wired below by replacing its seam call.
void RoleDataSeam(const std::string&) {}
void EnterWorldSeam(const std::string&) {}
void RoleRefreshSeam(const std::string&) {}
void BattleSeam(int, const std::string&) {}
}  // namespace

void HandlerSeam(Tqel_StageCtrl&, int, const std::string&) {}

void HandleMessage3(Tqel_StageCtrl&, int, const std::string&) {}

void HandleMessage29(Tqel_StageCtrl&, int, const std::string& body) {
  RoleDataSeam(body);
}

void HandleMessage30(Tqel_StageCtrl& stage, int, const std::string& body) {
  stage.LeaveStage();
  EnterWorldSeam(body);
}

void HandleMessage159(Tqel_StageCtrl&, int, const std::string& body) {
  RoleRefreshSeam(body);
}

void ForwardBattleMessage(Tqel_StageCtrl&, int code, const std::string& body) {
  BattleSeam(code, body);
}
