#include "handlers/families/mercenary_messages.h"

#include <cstdint>

#include "battle/zarn.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

namespace {
constexpr uint8_t kSubModeChanged = 6;
constexpr uint8_t kResultDone = 1, kResultRefused = 2;
}  // namespace

void HandleMercenaryMode(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (body.ReadByte() != kSubModeChanged) return;
  const uint8_t mode = body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == kResultDone) {
    SharedMessageForm().ShowText(plat::Utf8ToGbk("更改佣兵属性成功"));
    if (qel_Role1) qel_Role1->SetMercenaryMode(mode);
    // The mercenary fighting beside the player follows the new mode at once.
    if (Zarn().InBattle()) Zarn().SetMercenaryPreset(mode);
  } else if (result == kResultRefused) {
    SharedMessageForm().ShowText(plat::Utf8ToGbk("更改佣兵属性失败"));
  }
}

void RegisterMercenaryMessages(TClientRegistry& registry) {
  registry.AddSubRoute(183, kSubModeChanged, kSubModeChanged, &HandleMercenaryMode,
                       "HandleMercenaryMessage");
}
