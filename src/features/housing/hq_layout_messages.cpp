#include "features/housing/hq_layout_messages.h"

#include <memory>

#include "features/housing/pelk_kdraw.h"
#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr uint8_t kHeadquartersFamily = 180;

bool IsHQLayoutMap(int32_t map) {
  return map / 100 == 96 || map / 100 == 97;
}

// 180/8: the layout of the own headquarters map, records {kind, x, y} to
// the end; the map's built-in objects follow and the walk bitmap is rebuilt.
void HandleHQLayout(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TPelk_KDraw* d = qel_KDraw;
  if (!d) return;
  TPelk_KBuildingNPC& store = d->Store();
  store.ClearLayout();
  int dropped = 0;
  while (body.Remaining() >= 3) {
    const uint8_t kind = body.ReadByte();
    const uint8_t x = body.ReadByte();
    const uint8_t y = body.ReadByte();
    // A kind the store has no place for is no object.
    if (kind < 1 || kind >= kHQKinds) {
      ++dropped;
      continue;
    }
    if (kind != d->FKind) d->SelectPiece(kind);
    d->AddStoredPiece(x, y);
  }
  if (dropped > 0)
    WriteErrorLogLine("headquarters layout: " + std::to_string(dropped) +
                      " records of kinds outside 1..162 dropped");
  store.PlaceFixedObjects();
  d->RebuildWalkMap();
}

void AskHQRest() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("是否要休息？"), [](bool ok, int32_t) {
    if (ok && qel_MsgSender) qel_MsgSender->SendCode148(6);
  });
}

}  // namespace

void TPelk_NPCModule::Click() {
  TPelk_KDraw* d = qel_KDraw;
  switch (FKind) {
    case 3:
    case 33:
    case 34:
    case 35:
      AskHQRest();
      break;
    case 72:
    case 80:
    case 73:
    case 74: {
      const bool locked = FKind == 72 || FKind == 80;
      if (qel_MsgSender) qel_MsgSender->SendCode147(9, 0, std::string(1, locked ? '\0' : '\1'));
      if (d) d->FLockedCabinet = locked ? 1 : 0;
      break;
    }
    default:
      // SEAM: the holy beasts' zone menu (Tdosk_ZoneCompound_Pop) comes with
      // the headquarters keeper's windows; an altar click opens nothing yet.
      break;
  }
}

void LoadHeadquartersMap(uint16_t map) {
  if (qel_KDraw && IsHQLayoutMap(map)) qel_KDraw->SetUpMap(map);
}

TMapDrawer* HeadquartersDrawer() {
  return qel_KDraw;
}

void HeadquartersEditorTick() {
  if (qel_KDraw) qel_KDraw->EditStep();
}

void DrawHeadquartersEditor() {
  if (qel_KDraw) qel_KDraw->DrawForEdit(qel_KDraw->FViewX, qel_KDraw->FViewY);
}

void RegisterHeadquartersLayouts(TClientRegistry& registry) {
  SetSceneObjectMaker("TPelk_KDraw", [] { return std::make_shared<TPelk_KDraw>(); });
  registry.AddSubRoute(kHeadquartersFamily, 8, &HandleHQLayout, "HandleHQLayout");
}
