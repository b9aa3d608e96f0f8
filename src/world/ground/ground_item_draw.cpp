// One ground item under the mouse: the drag that picks it up, its picture on
// the map with the hover test, and its name labels.
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/ground/ground_items.h"
#include "world/ground/ground_shared.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kLabelRed = 0xF800;
constexpr uint16_t kLabelWhite = 0xFFFF;
constexpr uint16_t kLabelGreen = 0x07E0;

bool NameSwitchOn() {
  return qel_MapViewOptions && qel_MapViewOptions->CtrlHeld();
}

// Red text with a one-pixel white rim, into the frame buffer.
void DrawOutlinedName(int32_t x, int32_t y, const std::string& name) {
  if (!qel_Chinese || !qel_FrameBuffer.FPixels || name.empty()) return;
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    qel_Chinese->DrawTextToPic(x + dx, y + dy, 0, kLabelWhite, 0, 468, 15, name, qel_FrameBuffer,
                               true);
  qel_Chinese->DrawTextToPic(x, y, 0, kLabelRed, 0, 468, 15, name, qel_FrameBuffer, true);
}

}  // namespace

std::string Tqel_GroundItem::ItemName() const {
  return GroundItemName(FCode);
}

void Tqel_GroundItem::BeginCarry() {
  if (FItemState > kGroundStallBase) {
    if (qel_GdItemManager)
      qel_GdItemManager->AskStallItem(FOwnerID,
                                      static_cast<uint8_t>(FItemState - kGroundStallBase));
    return;
  }
  if (FItemState != kGroundLying || !qel_Cursor) return;
  FCarried = 1;
  qel_Cursor->SetCarrying(true);
  qel_Cursor->ShowCarriedIcon = true;
  qel_Cursor->CarriedObject = this;
  if (qel_ItemPicDB)
    qel_ItemPicDB->SetCursorIcon(GroundOwnMap() == kLanternMap ? kLanternItem : FCode);
}

void Tqel_GroundItem::Drop(int32_t, int32_t) {
  FCarried = 0;
  ForgetCarriedObject(this);
  PickUp(qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr);
}

void Tqel_GroundItem::PickUp(Tqel_MapObject* target) {
  if (!target || !target->IsOwnMan || !qel_Role1) return;
  // The waist pouch enlarges the inventory even when the load then refuses
  // it: the window shows the pouch slots from the moment it is taken.
  if (FCode == kBagEnlargerItem && qel_ItemWindowService)
    qel_ItemWindowService->UseWaistPouchLayout();
  const int32_t weight = GroundItemWeight(FCode);
  const int32_t load = qel_Role1->GetCarriedWeight();
  qel_Role1->FLoad = static_cast<uint16_t>(load);
  if (qel_Role1->GetMaxLoad() < load + weight) {
    PostNoticeUtf8("负重不足");
    return;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendPickUp(FCode, static_cast<uint16_t>(FValue), FGrade, FX, FY);
  if (qel_GdItemManager) qel_GdItemManager->MarkPickPending(this);
}

void Tqel_GroundItem::DrawOnMap(int32_t viewX, int32_t viewY) {
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  const bool tiled = kind == 1 || kind == 6 || kind == 8;
  if (kind != 0 && !tiled) return;
  const bool lanterns = tiled && GroundOwnMap() == kLanternMap;
  const uint16_t shown = lanterns ? kLanternItem : FCode;
  const int32_t mouseX = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t mouseY = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  if (qel_ItemPicDB) {
    if (FCarried) {
      qel_ItemPicDB->DrawMapItemCentred(mouseX, mouseY, shown);
    } else {
      const int32_t x = FX - viewX - 18, y = FY - viewY - 18;
      const bool missed = kind == 0 ? qel_ItemPicDB->DrawSmallMapItem(mouseX, mouseY, x, y, shown)
                                    : qel_ItemPicDB->DrawMapItem(mouseX, mouseY, x, y, shown);
      if (!missed) qel_HoverState.FHoveredControl = this;
    }
  }
  if (!NameSwitchOn() || lanterns) return;
  const std::string name = ItemName();
  const int32_t lx = FX - viewX - 12, ly = FY - viewY - 8;
  DrawOutlinedName(lx, ly, name);
  const int32_t width = 8 * static_cast<int32_t>(name.size());
  if (mouseX >= lx && mouseX < lx + width && mouseY >= ly && mouseY < ly + 15) {
    qel_HoverState.FHoveredControl = this;
    if (qel_MapCtrl) qel_MapCtrl->FHoverItem = this;
  }
}

void Tqel_GroundItem::DrawNameLabel(int32_t viewX, int32_t viewY) {
  if (NameSwitchOn() || !qel_Chinese || !qel_BackSurface) return;
  const std::string name = ItemName();
  if (name.empty()) return;
  const uint16_t colour = FItemState <= kGroundStallBase ? kLabelGreen : kLabelRed;
  qel_Chinese->DrawText(FX - viewX - 4 * static_cast<int32_t>(name.size()), FY - viewY - 8, 0,
                        colour, 0, 468, 15, name, *qel_BackSurface, true);
}
