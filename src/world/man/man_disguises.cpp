#include "world/man/man_disguises.h"

#include <array>

#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "world/man/children.h"
#include "world/man/man_manager.h"
#include "world/man/man_overlays.h"

namespace {

constexpr uint16_t kSharedLookNpc = 41087;
constexpr std::array<uint16_t, 6> kSharedLookCodes = {40022, 41011, 41012, 41028, 41038, 41051};
constexpr std::array<int32_t, 13> kPlainFigures = {1,   2,   3,   4,   6,   7,  8,
                                                   128, 129, 130, 132, 133, 134};

}  // namespace

int32_t DisguiseFigure(uint16_t code) {
  for (uint16_t shared : kSharedLookCodes)
    if (code == shared) code = kSharedLookNpc;
  if (code >= 1 && code <= 13) return kPlainFigures[code - 1];
  if (code <= 10000) return code;
  const NpcRecord* npc = FindNpc(code);
  return npc ? npc->FigureCode : 0;
}

int32_t ApplyDisguises(TNetMsgReader& body, const TOwnDisguiseKeeper& keepOwn) {
  while (body.Remaining() > 0) {
    const int32_t roleId = body.ReadInt32();
    const uint16_t code = body.ReadWord();
    const uint8_t flag = body.Remaining() == 1 ? body.ReadByte() : 0;
    const bool own = qel_Mans && roleId == qel_Mans->FOwnRoleId;
    if (own && flag == 1) return DisguiseFigure(code);
    const int32_t figure = DisguiseFigure(code);
    if (own && keepOwn) keepOwn(figure);
    Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
    if (!man) continue;
    if (IsBlinkingFigure(figure)) man->FSpecialFigureArg = qel_NowTime;
    if (figure != 0) {
      man->FSpecialFigure = true;
      man->FSpecialFigureKind = static_cast<uint16_t>(figure);
    } else if (man->NowMap == kGuestMap) {
      // On the guest map a disguise taken off leaves the guest figure.
      man->FSpecialFigureKind = kGuestFigure;
    } else {
      man->FSpecialFigure = false;
    }
  }
  return -1;
}

void ApplyChildDisguises(TNetMsgReader& body, const TOwnDisguiseKeeper& keepOwn) {
  while (body.Remaining() > 0) {
    const int32_t parentId = body.ReadInt32();
    const int32_t figure = DisguiseFigure(body.ReadWord());
    if (keepOwn && qel_Mans && parentId == qel_Mans->FOwnRoleId) keepOwn(figure);
    if (!qel_Children) continue;
    TMorv_ChildMan* child =
        qel_Children->GetChild(qel_Children->IndexOfChild(ChildIdOfRole(parentId)));
    if (!child) continue;
    child->FAsNpc = figure != 0 ? 1 : 0;
    if (figure != 0) child->FNpcSprite = static_cast<uint16_t>(figure);
  }
}
