#include "windows/dialogs/stage_form_life.h"
#include "windows/items/item_form.h"

#include <algorithm>
#include <memory>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/map_object.h"
#include "gui/widgets/morv_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/hud/info_form_parts.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_slots.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/lists/storage_lists.h"
#include "world/ground/ground_items.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_ItemForm* qel_ItemForm1 = nullptr;

namespace {

constexpr int32_t kFormLeft = 150, kFormTop = 30, kFormWidth = 523, kFormHeight = 458;
constexpr int32_t kFormSlotSize = 36;
constexpr uint16_t kFormItem62803 = 62803;
constexpr uint16_t kFormBagListItem = 58276;
// Maps where the hundred-patch bag may not be opened.
constexpr int32_t kFormBagRefusedMapA = 1744, kFormBagRefusedMapB = 1755;
// The maps whose inventory shows only the tabs of bags 1 and 2.
constexpr int32_t kFormTwoTabMapA = 1750, kFormTwoTabMapB = 1751;

// One row of the layout table: the value for layout 1, then for layout 2.
struct TFormLayoutPoint {
  int32_t X1, Y1, X2, Y2;
};
// Equipment slots 1, 2, 3, 4, 6, 7, 8, 9.
constexpr TFormLayoutPoint kFormEquipPoints[8] = {
    {322, 94, 322, 129},  {371, 97, 371, 132},  {379, 185, 379, 220}, {325, 214, 325, 249},
    {327, 153, 327, 188}, {399, 142, 399, 177}, {398, 225, 398, 260}, {392, 265, 392, 300}};

int32_t FormMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

std::unique_ptr<Tqel_ItemForm>& StageItemForm() {
  static std::unique_ptr<Tqel_ItemForm> form;
  return form;
}

}  // namespace

Tqel_ItemForm::Tqel_ItemForm() {
  SetBounds(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= 4; ++k) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(28 + 50 * k, 139, 56, 20);
    tab->Picture = UiPicIndex("tab00" + std::to_string(k) + (simplified ? "s" : ""));
    tab->ClickTag = k;
    tab->Enabled = true;
    tab->OnPress = [this] { TabClicked(); };
    FTabs[static_cast<size_t>(k)] = tab;
  }
  for (int32_t c = 0; c < kItemGridCells; ++c) {
    auto* cell = new Tqel_ItemImage(this);
    cell->SetBounds(81 + 40 * (c % kItemGridColumns), 163 + 40 * (c / kItemGridColumns),
                    kFormSlotSize, kFormSlotSize);
    cell->ClickTag = c;
    cell->Visible = true;
    cell->Enabled = true;
    cell->OnDrop = [this, cell](Tqel_Image*, Tqel_HoverTarget* target) {
      ItemDropped(cell, target);
    };
    cell->OnDblClick = [this, cell](int32_t) { FDblClickCode = cell->FLastItem; };
    FCells[static_cast<size_t>(c)] = cell;
  }
  for (size_t i = 0; i < kEquipSlotNumbers.size(); ++i) {
    auto* slot = new Tqel_EquipImage(this);
    slot->SetBounds(kFormEquipPoints[i].X2, kFormEquipPoints[i].Y2, kFormSlotSize, kFormSlotSize);
    slot->ClickTag = kEquipSlotNumbers[i];
    slot->Visible = true;
    slot->Enabled = true;
    slot->OnDrop = [this, slot](Tqel_Image*, Tqel_HoverTarget* target) {
      EquipDropped(slot, target);
    };
    FEquipSlots[i] = slot;
  }
  for (int32_t r = 0; r < kPouchSlots; ++r) {
    auto* slot = new TMorv_PocketImage(this);
    slot->SetBounds(0, 0, 0, 0);
    slot->ClickTag = r;
    slot->Visible = true;
    slot->Enabled = true;
    slot->OnDrop = [this, slot](Tqel_Image*, Tqel_HoverTarget* target) {
      PouchDropped(slot, target);
    };
    FPouchSlots[static_cast<size_t>(r)] = slot;
  }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 281, 159, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FSortButton = new Tqel_Button(this);
  FSortButton->SetBounds(288, 143, 12, 12);
  FSortButton->Picture = UiPicIndex("scr009");
  FSortButton->SetCaption("s");
  FSortButton->Enabled = true;
  FSortButton->Visible = true;
  FSortButton->OnPress = [this] { SortClicked(); };
  FBagButton = new Tqel_Button(this);
  FBagButton->SetBounds(260, 345, kFormSlotSize, kFormSlotSize);
  FBagButton->Picture = UiPicIndex("btn176");
  FBagButton->Enabled = true;
  FBagButton->OnMouseEnter = [this] { BagButtonEnter(); };
  FBagButton->OnMouseLeave = [this] { BagButtonLeave(); };
  FBagButton->OnPress = [this] { BagButtonClick(); };
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(432, 70, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this] { CloseClicked(); };
  FBackPic = UiPicIndex("frm004");
  Picture = FBackPic;
  ClickTag = 1;
  Tag = 1;
  ApplyLayout(2);
  TabClicked();
}

Tqel_ItemForm::~Tqel_ItemForm() {
  if (qel_ItemForm1 == this) qel_ItemForm1 = nullptr;
}

int32_t Tqel_ItemForm::EntryIndexOfCell(int32_t cell) const {
  const int32_t tab = CurrentTab();
  if (tab < 1 || tab > 4) return -1;
  return FTopRow[static_cast<size_t>(tab)] * kItemGridColumns + cell;
}

// ---------------------------------------------------------------- layout

void Tqel_ItemForm::ApplyLayoutByWaistPack() {
  const bool pack = qel_Role1 && qel_Role1->TestItemCount(kWaistPackItem, 0, 1);
  FBackPic = UiPicIndex(pack ? "Nfrm004" : "frm004");
  ApplyLayout(pack ? 1 : 2);
  FLayout = pack ? 1 : 2;
}

void Tqel_ItemForm::UsePouchlessLayout() {
  FBackPic = UiPicIndex("frm004");
  ApplyLayout(2);
  FLayout = 2;
}

void Tqel_ItemForm::UseWaistPouchLayout() {
  FBackPic = UiPicIndex("Nfrm004");
  ApplyLayout(1);
  FLayout = 1;
}

bool Tqel_ItemForm::SelectedItem(uint16_t& code, uint16_t& value, uint8_t& grade) const {
  if (FSelCode == 0) return false;
  code = FSelCode;
  value = FSelValue;
  grade = FSelGrade;
  return true;
}

void Tqel_ItemForm::ApplyLayout(uint8_t layout) {
  if (layout != 1 && layout != 2) return;
  const bool one = layout == 1;
  FTabTop = one ? 126 : 139;
  for (int32_t k = 1; k <= 4; ++k)
    FTabs[static_cast<size_t>(k)]->SetBounds(28 + 50 * k, FTabTop, 56, 20);
  for (int32_t c = 0; c < kItemGridCells; ++c)
    FCells[static_cast<size_t>(c)]->SetBounds(81 + 40 * (c % kItemGridColumns),
                                              (one ? 150 : 163) + 40 * (c / kItemGridColumns),
                                              kFormSlotSize, kFormSlotSize);
  for (size_t i = 0; i < FEquipSlots.size(); ++i)
    FEquipSlots[i]->SetBounds(one ? kFormEquipPoints[i].X1 : kFormEquipPoints[i].X2,
                              one ? kFormEquipPoints[i].Y1 : kFormEquipPoints[i].Y2, kFormSlotSize,
                              kFormSlotSize);
  FScrollBar->SetBounds(281, one ? 146 : 159, 26, 166);
  FSortButton->SetBounds(288, one ? 130 : 143, 12, 12);
}

void Tqel_ItemForm::RefreshScroll() {
  const int32_t map = FormMap();
  if ((map == kFormTwoTabMapA || map == kFormTwoTabMapB) && (Tag == 3 || Tag == 4)) {
    Tag = 1;
    ClickTag = 1;
    for (int32_t k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k)]->SetDown(k == 1);
  }
  for (int32_t k = 1; k <= 4; ++k) {
    // The entries listed, holes included, so none is out of reach before
    // the bags are compacted again. The grid shows four rows: the last
    // first row is the one that brings the bag's last row to the bottom.
    const int32_t n = qel_Role1 ? qel_Role1->FBagLength[k] : 0;
    const int32_t rows = (n + kItemGridColumns - 1) / kItemGridColumns;
    FLastRow[static_cast<size_t>(k)] = std::max(0, rows - kItemGridRows);
    FTopRow[static_cast<size_t>(k)] =
        std::min(FTopRow[static_cast<size_t>(k)], FLastRow[static_cast<size_t>(k)]);
  }
  const int32_t tab = CurrentTab();
  if (tab >= 1 && tab <= 4)
    FScrollBar->SetRange(0, FLastRow[static_cast<size_t>(tab)], FTopRow[static_cast<size_t>(tab)]);
}

void Tqel_ItemForm::NoteItem62803() {
  FHasItem62803 = qel_Role1 && qel_Role1->CountItemEntries(kFormItem62803) > 0 ? 1 : 0;
}

void Tqel_ItemForm::TabClicked() {
  if (ClickTag >= 1 && ClickTag <= 4) Tag = ClickTag;
  for (int32_t k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k)]->SetDown(k == Tag);
  RefreshScroll();
}

void Tqel_ItemForm::ScrollChanged() {
  const int32_t tab = CurrentTab();
  if (tab < 1 || tab > 4) return;
  FTopRow[static_cast<size_t>(tab)] =
      std::clamp(FScrollBar->Position, 0, FLastRow[static_cast<size_t>(tab)]);
}

void Tqel_ItemForm::CloseClicked() {
  CancelBattleCommandOfHud();
}

void Tqel_ItemForm::SortClicked() {
  if (qel_Role1) qel_Role1->SortBags();
  RefreshScroll();
}

void Tqel_ItemForm::RememberHoveredItem(int32_t tag) {
  if (tag < 0 || tag >= kItemGridCells) return;
  FHoveredItem = GetItemSlotEntry(*FCells[static_cast<size_t>(tag)]).ItemCode;
}

bool Tqel_ItemForm::CanHoveredItemGoOnShortcut() const {
  return CanPutOnShortcutBar(FHoveredItem);
}

void Tqel_ItemForm::BagButtonClick() {
  if (!qel_Role1 || !qel_Role1->TestItemCount(kFormBagListItem, 0, 1)) return;
  const int32_t map = FormMap();
  if (map == kFormBagRefusedMapA || map == kFormBagRefusedMapB) {
    TellPlayerUtf8("特殊场景不能使用此物品");
    return;
  }
  OpenHundredBagMenu();
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}

void Tqel_ItemForm::DrawBagHint() {
  if (!qel_BackSurface) return;
  // Drawn on every frame the mouse rests on the button: converted once.
  static const std::string label = plat::Utf8ToGbk("百纳袋");
  const int32_t left = Left + FBagButton->Left;
  const int32_t top = Top + FBagButton->Top + 38;
  const int32_t right = left + 8 * static_cast<int32_t>(label.size()) + 4;
  const int32_t bottom = Top + FBagButton->Top + 57;
  qel_BackSurface->FillRect(plat::Rect(left, top, right, bottom), 0xFFE0);
  if (qel_Chinese)
    qel_Chinese->DrawText(left, top, 0, 2113, 0, 52, 19, label, *qel_BackSurface, true);
}

void Tqel_ItemForm::SetVisible(bool value) {
  Tqel_Form::SetVisible(value);
  // The bag button shows while the hundred-patch bag is held; it is looked
  // at again each time the window is shown or hidden.
  FBagButton->Visible = value && qel_Role1 && qel_Role1->TestItemCount(kFormBagListItem, 0, 1);
}

void Tqel_ItemForm::Open() {
  if (qel_Role1) qel_Role1->CompactBags();
  RefreshScroll();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetWindowVisible(this, true);
    qel_MenuHandler->SetFocus(this);
  } else {
    SetVisible(true);
  }
  if (qel_CommandForm) qel_CommandForm->SetVisible(false);
  ApplyLayoutByWaistPack();
  NoteItem62803();
}

// ---------------------------------------------------------------- drawing

void Tqel_ItemForm::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  // The elemental totals of the worn equipment, placed by the layout and
  // out of the way of the bag button when it shows.
  if (qel_RoleSkillService)
    qel_RoleSkillService->DrawBonusTotals(Left, Top, FBagButton->Visible ? 1 : 0,
                                          FLayout == 1 ? 1 : 0);
  if (FBagHover) DrawBagHint();
  const bool one = FLayout == 1;
  for (int32_t r = 0; r < kPouchSlots; ++r)
    FPouchSlots[static_cast<size_t>(r)]->SetBounds(
        one ? 119 + 40 * r : 0, one ? 335 : 0, one ? kFormSlotSize : 0, one ? kFormSlotSize : 0);
  FBagButton->SetBounds(one ? 410 : 260, one ? 337 : 345, kFormSlotSize, kFormSlotSize);
}

void Tqel_ItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t map = FormMap();
  if ((map == kFormTwoTabMapA || map == kFormTwoTabMapB) && (Tag == 3 || Tag == 4)) RefreshScroll();
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------------ drops

void Tqel_ItemForm::ItemDropped(Tqel_ItemImage* cell, Tqel_HoverTarget* target) {
  if (!cell || !qel_Role1) return;
  const int32_t t = CurrentTab();
  const int32_t i = EntryIndexOfCell(cell->ClickTag);
  if (t < 1 || t > 4 || i < 0 || i >= kBagSize) return;
  // A man under the mouse takes nothing; anything else on the map is the
  // ground.
  if (!target || (target->IsMapObject() &&
                  static_cast<Tqel_MapObject*>(target)->ObjectClass != TMapObjectClass::Man)) {
    DropOnGround(t, i);
    return;
  }
  if (!target->IsWidget()) return;
  if (auto* slot = dynamic_cast<Tqel_EquipImage*>(target)) {
    qel_Role1->EquipFromBag(slot->ClickTag, t, i);
    return;
  }
  if (auto* pouch = dynamic_cast<TMorv_PocketImage*>(target)) {
    if (qel_Role1->TestItemCount(kWaistPackItem, 0, 1))
      qel_Role1->PutIntoPouch(pouch->ClickTag, t, i);
    return;
  }
  if (qel_ControlForm) {
    const auto& slots = qel_ControlForm->FShortcutSlots;
    for (size_t r = 0; r < slots.size(); ++r)
      if (slots[r] && slots[r] == target) {
        if (CanPutOnShortcutBar(qel_Role1->Bag(t)[i].ItemCode))
          qel_Role1->SetShortcutSlot(static_cast<int>(r), t, i);
        return;
      }
  }
}

void Tqel_ItemForm::DropOnGround(int32_t t, int32_t i) {
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) return;
  const Tqel_Man* own = OwnMan();
  if (own && IsPrisonMap(own->NowMap)) {
    TellPlayerUtf8("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作");
    return;
  }
  if (qel_Role1->FGetOnCartID != 0) {
    TellPlayerUtf8("为维护公共卫生，请勿乱丢东西");
    return;
  }
  if (qel_Role1->FBoatId != 0) {
    TellPlayerUtf8("为维护公共卫生，请勿在船上乱丢东西");
    return;
  }
  if (!GroundHasRoom(1)) {
    TellPlayerUtf8("地上物太多，暂时无法丢弃");
    return;
  }
  // The map item NPCs' footprints (campfires, stalls, ...) keep the ground free.
  if (own && CommandWindows().ItemNpcSpotTaken &&
      CommandWindows().ItemNpcSpotTaken(own->GetX(), own->GetY())) {
    TellPlayerUtf8("请留口饭给别人吧");
    return;
  }
  const uint16_t code = qel_Role1->Bag(t)[i].ItemCode;
  if (t == 2 && (code == 23045 || code == 23046)) return;
  if (!qel_Role1->TakeActionSlot()) return;
  qel_Role1->DropBagItem(t, i);
}

void Tqel_ItemForm::EquipDropped(Tqel_EquipImage* slot, Tqel_HoverTarget* target) {
  auto* cell = dynamic_cast<Tqel_ItemImage*>(target);
  if (!slot || !cell || !cell->DragDisabled || !qel_Role1) return;
  qel_Role1->RequestUnequip(slot->ClickTag);
}

void Tqel_ItemForm::PouchDropped(TMorv_PocketImage* slot, Tqel_HoverTarget* target) {
  auto* cell = dynamic_cast<Tqel_ItemImage*>(target);
  if (!slot || !cell || !cell->DragDisabled || !qel_Role1) return;
  qel_Role1->TakeFromPouch(slot->ClickTag);
}

// ------------------------------------------------------------ stage life

void BuildItemForm() {
  BuildStageForm(StageItemForm(), qel_ItemForm1);
}

void FreeItemForm() {
  FreeStageForm(StageItemForm(), qel_ItemForm1);
}
