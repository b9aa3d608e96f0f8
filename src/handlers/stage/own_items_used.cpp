#include "handlers/stage/own_items_used.h"

#include <cstdint>

#include "gui/client_registry.h"
#include "handlers/stage/porter_supply.h"
#include "net/net_common.h"
#include "world/man/man_manager.h"
#include "world/role/role_item_messages.h"

namespace {

// The tools whose use has the porter bring the work's own tool.
bool IsPorterTool(uint16_t code) {
  switch (code) {
    case 45001:
    case 45007:
    case 45010:
    case 45401:
    case 45403:
    case 45421:
    case 45423:
      return true;
    default:
      return false;
  }
}

void HandleItemsUsedUp(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  TNetMsgReader fields = body;
  const uint16_t item = fields.ReadWord();
  HandleMessage11(stage, code, body);
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own) return;
  if (item == kPorterFood)
    AskPorterForMore(stage, own->FWorkState, TPorterAsk::Food);
  else if (IsPorterTool(item))
    AskPorterForMore(stage, own->FWorkState, TPorterAsk::Tools);
}

}  // namespace

void RegisterOwnItemsUsed(TClientRegistry& registry) {
  registry.AddRoute(11, &HandleItemsUsedUp, "HandleMessage11");
}
