#include "handlers/activity/light_effects.h"

#include <string>

#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/man/flash_pics.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint8_t kLightActivityCode = 50;
constexpr uint8_t kSubLightEffects = 130;

enum : uint8_t {
  kLightsSetThree = 1,
  kLightGained = 2,
  kLightRemoved = 3,
  kLightSetQuietly = 4,
};

// The own man for the own character, else the man in view; nil when out
// of view.
Tqel_Man* LightTarget(Tqel_StageCtrl& stage, int32_t playerId) {
  if (!qel_Mans) return nullptr;
  if (playerId == stage.FOwnRoleId) return qel_Mans->MyRole;
  return qel_Mans->GetMan(qel_Mans->IndexOfMan(playerId));
}

void LightNotice(const char* utf8Before, uint16_t lightId) {
  const FlashPicRecord* record = qel_FlashPics ? qel_FlashPics->FindRecord(lightId) : nullptr;
  if (record) TellPlayer(plat::Utf8ToGbk(utf8Before) + record->DisplayName + "]");
}

// Read leniently: a body short of its fields reads zeros, and a light id
// of 0 is skipped. A negative lasting value ends the message at its light.
void LightEffects(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string rest = body.ReadRest();
  TNetCommon_Read r;
  r.SetData(rest, 1);
  const uint8_t kind = r.ReadByte();
  if (kind == 0) return;
  const int32_t playerId = r.ReadInt32();
  Tqel_Man* man = LightTarget(stage, playerId);
  if (!man) return;
  const bool own = man == qel_Mans->MyRole;
  if (kind == kLightsSetThree) {
    for (int i = 0; i < 3; ++i) {
      const uint16_t id = r.ReadWord();
      const int32_t lasting = r.ReadInt32();
      if (id == 0) continue;
      if (lasting < 0) return;
      man->StartFlash(id, lasting);
    }
    return;
  }
  if (kind == kLightGained || kind == kLightSetQuietly) {
    const uint16_t id = r.ReadWord();
    const int32_t lasting = r.ReadInt32();
    if (id == 0 || lasting < 0) return;
    if (man->StartFlash(id, lasting) && own && kind == kLightGained)
      LightNotice("恭喜你！获得光影[", id);
    return;
  }
  if (kind == kLightRemoved) {
    const uint16_t id = r.ReadWord();
    if (id == 0) return;
    if (man->StopFlash(id) && own) LightNotice("你已删除光影[", id);
  }
}

}  // namespace

void RegisterLightEffects(TClientRegistry& registry) {
  registry.AddSubRoute(kLightActivityCode, kSubLightEffects, kSubLightEffects, &LightEffects,
                       "LightEffects");
}
