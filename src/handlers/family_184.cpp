#include "handlers/family_184.h"

#include "features/economy/bag_storage.h"
#include "features/growth/self_made_messages.h"
#include "features/lifeskills/barbecue.h"
#include "features/lifeskills/lifeskills_registration.h"
#include "features/tablegames/boardgames/chess_messages.h"
#include "features/tablegames/hobb/hobb_messages.h"
#include "features/tablegames/mahjong/mj_table.h"
#include "features/tablegames/table_messages.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "scene/events/event_messages.h"
#include "scene/weather/b_weather.h"
#include "world/man/man_disguises.h"
#include "world/role/air_lights.h"
#include "world/role/role_item_messages.h"

namespace {
constexpr uint8_t kDisguises = 150;
}  // namespace

void HandleFamily184(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  // The wait ends before the sub-code is read, so that even a body too short
  // for one never leaves the events waiting.
  HandleRandomWaitEnd(stage, code, body);
  const uint8_t sub = body.ReadByte();
  if (sub == kPouchContents || sub == kPouchPutDone || sub == kPouchTakeDone)
    ApplyPouchRecords(sub, body);
  else if (sub >= kChestContents && sub <= kChestRemoved)
    ApplyChestRecords(sub, body);
  else if (sub == kDisguises)
    ApplyDisguises(body);
  else if (sub == wire::kLanternSubCode)
    HandleLanternMessage(body);
  else if (sub == wire::kWeatherSwitchSubCode)
    SetWeatherSwitch();
  else if (IsTableGameSubCode(sub))
    HandleTableGameMessage(sub, body);
  // Chinese chess and mahjong at a table.
  else if (IsChessSubCode(sub))
    HandleChessMessage(sub, body);
  else if (IsMahjongSubCode(sub))
    HandleMahjongMessage(sub, body);
  // The bag item's storage: opened, stored, taken, still holding items.
  else if (IsHundredBagSubCode(sub))
    HandleHundredBag184(sub, body);
  // The tile and card games at a table.
  else if (IsHobbSubCode(sub))
    HandleHobbMessage(sub, body);
  else if (sub >= 26 && sub <= 28)
    HandleRoasting184(sub, body.ReadRest());
  else if (IsArtRecordSubCode(sub))
    HandleArtRecord184(sub, body);
  else
    HandleItemNpc184(sub, body.ReadRest());
}

void RegisterFamily184(TClientRegistry& registry) {
  registry.AddRoute(184, &HandleFamily184, "HandleMessage184");
}
