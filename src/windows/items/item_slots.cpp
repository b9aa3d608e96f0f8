#include "windows/items/item_slots.h"

#include <array>
#include <string>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/text/editor_text_ops.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/lists/group_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kSlotSummonA = 23045, kSlotSummonB = 23046;
constexpr uint16_t kSlotMazeMapItem = 41004;
constexpr int kSlotSummonCursor = 101;
// The names drawn on an empty equipment slot under the mouse (slots 1..9).
constexpr const char* kSlotEquipNames[10] = {"",     "头盔", "颈",   "衣服", "披风",
                                             "左手", "右手", "护腕", "戒子", "靴子"};

// The name of an empty equipment slot in the font's code page, converted
// once: it is drawn on every frame the mouse rests on the slot.
const std::string& SlotEquipName(int32_t slot) {
  static const auto names = [] {
    std::array<std::string, 10> gbk;
    for (size_t i = 0; i < gbk.size(); ++i) gbk[i] = plat::Utf8ToGbk(kSlotEquipNames[i]);
    return gbk;
  }();
  return names[static_cast<size_t>(slot)];
}

// The program's inventory window when it is the slot's parent. Every slot
// asks for its window and its place in every frame; comparing with the one
// window spares the type look-ups of a cast for each of them.
Tqel_ItemForm* SlotInventory(const Tqel_GrBasic& slot) {
  return slot.Parent && slot.Parent == qel_ItemForm1 ? qel_ItemForm1 : nullptr;
}

TPoint SlotScreenPoint(const Tqel_GrBasic& slot, Tqel_ItemForm* window) {
  const TPoint o = window ? window->GetClientOrigin() : slot.ParentOrigin();
  return TPoint{SatAdd(o.X, slot.Left), SatAdd(o.Y, slot.Top)};
}

TPoint SlotScreenPoint(const Tqel_GrBasic& slot) {
  return SlotScreenPoint(slot, SlotInventory(slot));
}

SlotEntry SlotEntryIn(const Tqel_ItemForm* w, int32_t cell) {
  if (!w || !qel_Role1) return SlotEntry{};
  const int32_t tab = w->CurrentTab();
  const int32_t index = w->EntryIndexOfCell(cell);
  if (tab < 1 || tab > 4 || index < 0 || index >= kBagSize) return SlotEntry{};
  const BagEntry& e = qel_Role1->Bag(tab)[index];
  return SlotEntry{e.ItemCode, e.Value, e.Grade, e.State};
}

void SlotDrawIcon(int32_t x, int32_t y, uint16_t code) {
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x, y, code, true);
}

void SlotHideInventory() {
  if (qel_MenuHandler && qel_ItemForm1) qel_MenuHandler->QueueHide(qel_ItemForm1);
}

// The own role's gate for the summon items: the maps where items may be
// used, the cart, the boat and the team (the role's own rule).
bool SlotSummonAllowed() {
  return qel_Role1 && qel_Role1->CanUseItemHere();
}

void SlotSendSummonAsk(uint16_t code, uint16_t value, uint8_t grade) {
  TNetCommon_Write w;
  w.WriteByte(155);
  w.WriteByte(53);
  w.WriteWord(code);
  w.WriteWord(value);
  w.WriteByte(grade);
  if (qel_Commute) qel_Commute->Send(w.Data());
}

}  // namespace

// ------------------------------------------------------------ shared steps

// Step 6 of a slot's paint: the pop-up once per hover, after the delay.
void SlotMaybeShowPopup(uint8_t& hovering, uint32_t hoverStart, bool draggable, uint16_t code,
                        uint16_t value, uint8_t grade, TPoint at) {
  if (!draggable || !hovering || qel_NowTime - hoverStart <= kSlotHintDelayMs) return;
  hovering = 0;
  if (qel_ItemInfoForm1) qel_ItemInfoForm1->ShowItemInfo(code, value, grade, at.X, at.Y, -1);
}

void SlotStartHover(uint8_t& hovering, uint32_t& hoverStart) {
  if (hovering) return;
  hoverStart = qel_NowTime;
  hovering = 1;
}

void SlotEndHover(uint8_t& hovering) {
  hovering = 0;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

SlotEntry GetItemSlotEntry(const Tqel_ItemImage& cell) {
  return SlotEntryIn(cell.Window(), cell.ClickTag);
}

bool IsItemLinkRefused(uint16_t code) {
  int level = 0;
  return GetItemSpecialClass(code) == 3 || GetItemEnhancement(code, level) ||
         (code >= 15901 && code <= 15906) || (code >= 37186 && code <= 37191) ||
         (code >= 37309 && code <= 37313);
}

bool TryInsertItemLink(TShiftState shift, uint16_t code, uint16_t value, uint8_t grade) {
  if (code == 0 || !(shift & ssCtrl)) return false;
  Tqel_Editor* editor = qel_ControlForm ? qel_ControlForm->FChatEditor : nullptr;
  if (!editor || !qel_ControlForm->Visible || !editor->Visible) return false;
  if (IsItemLinkRefused(code)) {
    TellPlayerUtf8("此类物品无法使用此功能", 0);
    return true;
  }
  std::string link(1, '\0');
  link += static_cast<char>(code & 0xFF);
  link += static_cast<char>(code >> 8);
  link += static_cast<char>(value & 0xFF);
  link += static_cast<char>(value >> 8);
  link += static_cast<char>(grade);
  InsertEditorText(*editor, link);
  return true;
}

// ---------------------------------------------------------------- bag cell

Tqel_ItemForm* Tqel_ItemImage::Window() const {
  if (Tqel_ItemForm* w = SlotInventory(*this)) return w;
  return dynamic_cast<Tqel_ItemForm*>(Parent);
}

void Tqel_ItemImage::Paint() {
  Tqel_ItemForm* w = Window();
  const TPoint at = SlotScreenPoint(*this, w);
  const SlotEntry e = SlotEntryIn(w, ClickTag);
  if (Dragging) {
    if (qel_MenuHandler) qel_MenuHandler->DraggedIconPicture = e.ItemCode;
    return;
  }
  SetDragDisabled(true);
  Picture = 0;
  if (e.ItemCode != 0 && w && qel_Role1 &&
      qel_Role1->IsBagEntryUsable(w->CurrentTab(), w->EntryIndexOfCell(ClickTag))) {
    SlotDrawIcon(at.X, at.Y, e.ItemCode);
    SetDragDisabled(false);
    Picture = e.ItemCode;
  }
  FLastItem = e.ItemCode;
  SlotMaybeShowPopup(FHovering, FHoverStart, !DragDisabled, e.ItemCode, e.Value, e.Grade, at);
}

void Tqel_ItemImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  if (Tqel_ItemForm* w = Window()) w->RememberHoveredItem(ClickTag);
  SlotStartHover(FHovering, FHoverStart);
}

void Tqel_ItemImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  SlotEndHover(FHovering);
}

void Tqel_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
  if (!Window()) return;
  const SlotEntry e = GetItemSlotEntry(*this);
  if (qel_Cursor) qel_Cursor->ItemSlot = -1;
  if (TryInsertItemLink(shift, e.ItemCode, e.Value, e.Grade)) return;
  if (e.ItemCode == kSlotSummonA || e.ItemCode == kSlotSummonB) {
    if (SlotSummonAllowed()) {
      if (e.Value != 0 || e.Grade != 200) {
        SlotSendSummonAsk(e.ItemCode, e.Value, e.Grade);
        TellPlayerUtf8("要求召唤询问讯息已送出", 2);
      } else if (qel_Cursor) {
        // A plain pick without the map-action mode, which would take the
        // click before the pick sees it.
        qel_Cursor->LoadSlot(kSlotSummonCursor, "cursor\\cur24_02.ani");
        qel_Cursor->SetKind(kSlotSummonCursor);
        qel_Cursor->ActionItem = e.ItemCode;
        qel_Cursor->BeginPickTarget([] {
          if (qel_CommandForm) qel_CommandForm->PickSummonAskTarget();
        });
        TellPlayerUtf8("请选择要赠与的对象", 2);
      }
    }
    SlotHideInventory();
  } else if (e.ItemCode == kSlotMazeMapItem) {
    if (qel_MenuHandler) {
      qel_MenuHandler->MazeMapOpenedByKey = true;
      if (qel_MenuHandler->MazeMapWindow) qel_MenuHandler->SetFocus(qel_MenuHandler->MazeMapWindow);
    }
    SlotHideInventory();
  }
}

void Tqel_ItemImage::DblClick() {
  Tqel_Image::DblClick();
  Tqel_ItemForm* w = Window();
  if (DragDisabled || !w || !qel_Role1) return;
  const int32_t index = w->EntryIndexOfCell(ClickTag);
  const int32_t tab = w->CurrentTab();
  if (index < 0 || index >= kBagSize || tab < 1 || tab > 4) return;
  const BagEntry& e = qel_Role1->Bag(tab)[index];
  w->FSelCode = e.ItemCode;
  w->FSelValue = e.Value;
  w->FSelGrade = e.Grade;
  if (e.ItemCode == 0) return;
  if (!qel_ControlForm || !qel_ControlForm->Visible) return;
  if (qel_Role1->FGetOnCartID != 0 || qel_Role1->FBoatId != 0) return;
  const uint16_t c = e.ItemCode;
  int level = 0;
  const int special = GetItemSpecialClass(c);
  int32_t count = special == 1 || special == 2 || GetItemEnhancement(c, level)
                      ? qel_Role1->CountExactItems(c, e.Value, e.Grade)
                      : qel_Role1->CountIdleItems(c);
  const bool single = (c >= 11179 && c <= 11184) || (c >= 12180 && c <= 12185) ||
                      (c >= 13104 && c <= 13109) || (c >= 14094 && c <= 14099) ||
                      (c >= 15118 && c <= 15123) || (c >= 15901 && c <= 15906) ||
                      (c >= 18119 && c <= 18124);
  if (single) count = 1;
  w->FSelCount = count;
  w->FSelTab = static_cast<uint8_t>(tab);
  // The item action window (shortcut bar, discard, recycle, count) acts on
  // every item of the class; one open already is left as it is.
  uint16_t at = 0;
  const std::string text = GetItemRecord(c, at).Name.Text() + "#@#(1.." + std::to_string(count) + ")";
  Tqel_Form* actions = OpenFeatureWindow("TMorv_Bonus", {4}, TFeatureOpen::OnlyIfAbsent);
  if (auto* form = dynamic_cast<TFeatureWindow*>(actions)) form->TakeText(text);
}

void Tqel_ItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::RightMouseDown(shift, x, y);
  UseItemFromCell(*this);
}

// ----------------------------------------------------------- equipment slot

void Tqel_EquipImage::Paint() {
  const TPoint at = SlotScreenPoint(*this);
  const int32_t slot = ClickTag;
  if (slot < 1 || slot > 9 || !qel_Role1) return;
  const WornEntry& w = qel_Role1->FWorn[static_cast<size_t>(slot)];
  SetDragDisabled(true);
  if (w.ItemCode != 0) {
    if (Dragging) {
      if (qel_MenuHandler) qel_MenuHandler->DraggedIconPicture = w.ItemCode;
    } else {
      SlotDrawIcon(at.X, at.Y, w.ItemCode);
    }
    SetDragDisabled(false);
  } else if (qel_MenuHandler && qel_Chinese && qel_BackSurface && qel_MenuHandler->MouseX >= at.X &&
             qel_MenuHandler->MouseX < at.X + 40 && qel_MenuHandler->MouseY >= at.Y &&
             qel_MenuHandler->MouseY < at.Y + 40) {
    qel_Chinese->DrawText(at.X + 2, at.Y + 8, 0, 0xFFFF, 0xF800, 100, 15, SlotEquipName(slot),
                          *qel_BackSurface, false);
  }
  Picture = w.ItemCode;
  SlotMaybeShowPopup(FHovering, FHoverStart, !DragDisabled, w.ItemCode, w.Value, w.Grade, at);
}

void Tqel_EquipImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  SlotStartHover(FHovering, FHoverStart);
}

void Tqel_EquipImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  SlotEndHover(FHovering);
}

void Tqel_EquipImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  const int32_t slot = ClickTag;
  if (slot < 1 || slot > 9 || !qel_Role1) return;
  const WornEntry w = qel_Role1->FWorn[static_cast<size_t>(slot)];
  if (w.ItemCode == 0) return;
  if (TryInsertItemLink(shift, w.ItemCode, w.Value, w.Grade)) return;
  if ((w.ItemCode == kSlotSummonA || w.ItemCode == kSlotSummonB) && SlotSummonAllowed()) {
    if (w.Value != 0 || w.Grade == 1) {
      SlotSendSummonAsk(w.ItemCode, w.Value, w.Grade);
      TellPlayerUtf8("要求召唤询问讯息已送出", 2);
      SlotHideInventory();
    } else {
      TellPlayerUtf8("尚未指定召唤对象", 0);
    }
  }
}

void Tqel_EquipImage::DblClick() {
  if (qel_Role1) qel_Role1->RequestUnequip(ClickTag);
}

void Tqel_EquipImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::RightMouseDown(shift, x, y);
  if (qel_Role1) qel_Role1->RequestUnequip(ClickTag);
}

// -------------------------------------------------------------- pouch slot

void TMorv_PocketImage::Paint() {
  if (Dragging) return;
  const int32_t slot = ClickTag;
  if (slot < 0 || slot > 6 || !qel_Role1) return;
  const WaistPouchSlot& p = qel_Role1->FWaistPouch[static_cast<size_t>(slot)];
  const TPoint at = SlotScreenPoint(*this);
  SetDragDisabled(p.ItemCode == 0);
  if (p.ItemCode != 0) SlotDrawIcon(at.X, at.Y, p.ItemCode);
  Picture = p.ItemCode;
  SlotMaybeShowPopup(FHovering, FHoverStart, !DragDisabled, p.ItemCode, p.Value, p.Grade, at);
}

void TMorv_PocketImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  SlotStartHover(FHovering, FHoverStart);
}

void TMorv_PocketImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  SlotEndHover(FHovering);
}

void TMorv_PocketImage::DblClick() {
  if (qel_Role1) qel_Role1->TakeFromPouch(ClickTag);
}
