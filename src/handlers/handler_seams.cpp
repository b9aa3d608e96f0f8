#include "handlers/handler_seams.h"

#include "app/stage_ctrl.h"
#include "net/net_common.h"
#include "world/role/role_data_messages.h"

void HandlerSeam(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void HandleMessage3(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void HandleMessage30(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  stage.LeaveStage();
  HandleEnterWorldMessage(body.ReadRest());
}
