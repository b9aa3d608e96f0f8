#include "handlers/handler_seams.h"

#include "app/stage_ctrl.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "windows/assistant_service.h"
#include "world/role/role_data_messages.h"
#include "world/role/role_records.h"

namespace {

// Message 30's fields in order: the game clock (4), the item count n (2)
// and its 5-byte items, the worn list (45), the own man's entry record
// (50), the attribute block and the tail. A body too short for them, or a
// count past the bags, raises before anything changes: leaving the stage
// on such a body would end the game (or the login) for nothing.
void CheckEnterWorldBody(const std::string& body) {
  TNetMsgReader r(body);
  r.Skip(4);
  const uint16_t n = r.ReadWord();
  if (n > kMaxItems) throw ERangeError();
  r.Skip(5u * n + 45 + kEnterRecordSize + kAttributeBlockSize + kEnterWorldTailSize);
}

}  // namespace

void HandleMessage3(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void HandleMessage30(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const std::string rest = body.ReadRest();
  CheckEnterWorldBody(rest);
  stage.LeaveStage();
  HandleEnterWorldMessage(rest);
  if (qel_AssistantService) qel_AssistantService->RefreshAvailability();
}
