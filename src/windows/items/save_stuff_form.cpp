#include "windows/items/save_stuff_form.h"

#include <algorithm>
#include <memory>

#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/morv_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/role/role.h"

bool qel_StoreSinglePiece = false;
Tdosk_SaveStuffForm* dosk_SaveStuffForm1 = nullptr;

namespace {

constexpr int32_t kLeft = 150, kTop = 30, kWidth = 625, kHeight = 414;
constexpr int32_t kSlotSize = 36, kSlotPitch = 40, kSlotLeft = 79, kSlotTop = 162;
constexpr uint32_t kHintDelayMs = 400;
constexpr uint16_t kFirstBoxItem = 37122;
constexpr uint16_t kWaistPouch = 40943;
// Item kinds (the record's drop class) that never go into a box: 10 always,
// 4, 5, 8 and 12 in the storage windows' mode 1 as well.
constexpr uint8_t kNeverStoredKind = 10;
constexpr uint8_t kBoxStoreSub = 0x79;

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Mode 1 is the storage windows' own; mode 0 refuses kind 9 as well.
bool ItemKindAllowed(uint16_t item, int mode) {
  if (mode != 0 && mode != 1) return true;
  uint16_t index = 0;
  const uint8_t kind = GetItemRecord(item, index).DropClass;
  if (kind == 4 || kind == 5 || kind == 8 || kind == 12) return false;
  return !(mode == 0 && kind == 9);
}

std::unique_ptr<Tdosk_SaveStuffForm>& Owned() {
  static std::unique_ptr<Tdosk_SaveStuffForm> form;
  return form;
}

void Build() {
  BuildStageForm(Owned(), dosk_SaveStuffForm1);
}

}  // namespace

// ------------------------------------------------------------------ slots

Tdosk_ItemImageForStrongBox::Tdosk_ItemImageForStrongBox(TSaveStuffGrid* form, int32_t column,
                                                         int32_t row)
    : Tqel_Image(form), FColumn(column), FRow(row), FForm(form) {
  SetBounds(kSlotLeft + kSlotPitch * column, kSlotTop + kSlotPitch * row, kSlotSize, kSlotSize);
  Visible = true;
  Enabled = true;
}

void Tdosk_ItemImageForStrongBox::Paint() {
  SetDragDisabled(true);
  Picture = 0;
  const int32_t i = FForm->EntryIndex(FColumn, FRow);
  if (i < 0 || !qel_Role1) return;
  const BagEntry& e = qel_Role1->Bag(FForm->FTab)[static_cast<size_t>(i)];
  if (e.ItemCode == 0 || !qel_Role1->IsBagEntryUsable(FForm->FTab, i)) return;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, e.ItemCode, true);
  SetDragDisabled(false);
  Picture = e.ItemCode;
  // The description once per hover, after the delay.
  if (FHovering && qel_NowTime - FHoverStart > kHintDelayMs) {
    FHovering = false;
    if (qel_ItemInfoForm1)
      qel_ItemInfoForm1->ShowItemInfo(e.ItemCode, e.Value, e.Grade, at.Left, at.Top, -1);
  }
}

void Tdosk_ItemImageForStrongBox::MouseEnter() {
  Tqel_Image::MouseEnter();
  if (FHovering) return;
  FHovering = true;
  FHoverStart = qel_NowTime;
}

void Tdosk_ItemImageForStrongBox::MouseLeave() {
  Tqel_Image::MouseLeave();
  FHovering = false;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void Tdosk_ItemImageForStrongBox::MouseDown(TShiftState, int32_t, int32_t) {
  FHovering = false;
  FForm->StoreOne(FColumn, FRow);
}

void Tdosk_ItemImageForStrongBox::RightMouseDown(TShiftState, int32_t, int32_t) {
  FHovering = false;
  FForm->StoreSome(FColumn, FRow);
}

// ----------------------------------------------------------------- window

TSaveStuffGrid::TSaveStuffGrid() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("frm004");
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= 4; ++k) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(26 + 50 * k, 139, 56, 20);
    tab->Picture = UiPicIndex("tab00" + std::to_string(k) + (simplified ? "s" : ""));
    tab->ClickTag = k;
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this, k] { SelectTab(k); };
    FTabs[static_cast<size_t>(k)] = tab;
  }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 280, 159, UiPicIndex("scr001"), UiPicIndex("scr002"), UiPicIndex("scr003"));
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { OnScroll(); };
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(440, 65, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;
  FCloseButton->Visible = true;
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
}

Tdosk_SaveStuffForm::Tdosk_SaveStuffForm() {
  MakeSlots<Tdosk_ItemImageForStrongBox>();
  SelectTab(1);
}

Tdosk_SaveStuffForm::~Tdosk_SaveStuffForm() {
  if (dosk_SaveStuffForm1 == this) dosk_SaveStuffForm1 = nullptr;
}

void TSaveStuffGrid::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TSaveStuffGrid::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  // The current tab is drawn last, over its neighbours.
  for (int32_t k = 1; k <= 4; ++k)
    if (k != FTab) FTabs[static_cast<size_t>(k)]->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(FTab)]->PaintAndHitTest(handler);
  for (Tdosk_ItemImageForStrongBox* s : FSlots) s->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FCloseButton->PaintAndHitTest(handler);
}

void TSaveStuffGrid::Open(uint8_t mode) {
  FMode = mode;
  RefreshRows();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TSaveStuffGrid::SelectTab(int32_t tab) {
  if (tab < 1 || tab > 4) return;
  FTab = tab;
  for (int32_t k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k)]->SetDown(k == tab);
  RefreshRows();
}

void TSaveStuffGrid::OnScroll() {
  FFirstRow[static_cast<size_t>(FTab)] =
      std::clamp(FScrollBar->Position, 0, FLastFirstRow[static_cast<size_t>(FTab)]);
}

void TSaveStuffGrid::RefreshRows() {
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t n = qel_Role1 ? std::clamp(qel_Role1->FBagLength[k], 0, kBagSize) : 0;
    const auto t = static_cast<size_t>(k);
    FLastFirstRow[t] = std::max(0, (n + kColumns - 1) / kColumns - 1);
    FFirstRow[t] = std::min(FFirstRow[t], FLastFirstRow[t]);
  }
  const auto t = static_cast<size_t>(FTab);
  FScrollBar->SetRange(0, FLastFirstRow[t], FFirstRow[t]);
}

int32_t TSaveStuffGrid::EntryIndex(int32_t column, int32_t row) const {
  if (FTab < 1 || FTab > 4 || column < 0 || column >= kColumns || row < 0 || row >= kRows)
    return -1;
  const int32_t i = (FFirstRow[static_cast<size_t>(FTab)] + row) * kColumns + column;
  return i < kBagSize ? i : -1;
}

int32_t TSaveStuffGrid::GatherItem(uint16_t code, int32_t bag) {
  FGroups.clear();
  FTotal = 0;
  if (!qel_Role1 || bag < 1 || bag > 4 || code == 0) return 0;
  const int32_t n = std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize);
  for (int32_t i = 0; i < n; ++i) {
    const BagEntry& e = qel_Role1->Bag(bag)[static_cast<size_t>(i)];
    if (e.ItemCode != code) continue;
    FLowestGrade = std::min(FLowestGrade, e.Grade);
    auto g = std::find_if(FGroups.begin(), FGroups.end(),
                          [&e](const TStoreGroup& s) { return s.Grade == e.Grade; });
    if (g == FGroups.end()) g = FGroups.insert(FGroups.end(), TStoreGroup{code, e.Value, e.Grade, 0});
    ++g->Count;
    ++FTotal;
  }
  return FTotal;
}

bool TSaveStuffGrid::ChooseEntry(int32_t column, int32_t row, bool checkActivated) {
  const int32_t i = EntryIndex(column, row);
  if (i < 0 || !qel_Role1) return false;
  const BagEntry& e = qel_Role1->Bag(FTab)[static_cast<size_t>(i)];
  if (e.ItemCode == 0 || (e.State & 0x7F) == kStateInShortcut) return false;
  if (checkActivated && RejectActivatedItem(e.ItemCode, e.Value, e.Grade)) return false;
  FChosenCode = e.ItemCode;
  FChosenValue = e.Value;
  FChosenGrade = e.Grade;
  const auto& unstorable = ItemUseWorld().ItemUnstorable;
  if (unstorable && unstorable(e.ItemCode)) {
    TellPlayer(Gbk("此物品不可储存"));
    return false;
  }
  if (e.ItemCode == kWaistPouch && qel_Role1->IsWaistPouchUsed()) {
    TellPlayer(Gbk("请先卸下霹雳腰包上的东西"));
    return false;
  }
  uint16_t index = 0;
  const ItemRecord& record = GetItemRecord(e.ItemCode, index);
  if (record.DropClass == kNeverStoredKind || !ItemKindAllowed(e.ItemCode, 1)) {
    TellPlayer(Gbk("此物品不可储存"));
    return false;
  }
  FItemName = record.Name.Text();
  return true;
}

void Tdosk_SaveStuffForm::StoreOne(int32_t column, int32_t row) {
  if (!ChooseEntry(column, row, true) || !qel_OKCancelForm) return;
  qel_StoreSinglePiece = true;
  const int32_t total = GatherItem(FChosenCode, FTab);
  qel_OKCancelForm->Ask(total, FItemName + Gbk("请问您愿意储存吗"),
                        [this](bool ok, int32_t n) { Store(ok, n); });
}

void Tdosk_SaveStuffForm::StoreSome(int32_t column, int32_t row) {
  if (!ChooseEntry(column, row, false) || !qel_TextInputForm) return;
  qel_StoreSinglePiece = false;
  const int32_t total = GatherItem(FChosenCode, FTab);
  qel_TextInputForm->AskNumber(
      Gbk("您将存入") + FItemName + Gbk("  请输入数量 1..") + std::to_string(total), total,
      [this](bool ok, int32_t n) { OnStoreCount(ok, n); });
}

void Tdosk_SaveStuffForm::OnStoreCount(bool ok, int32_t n) {
  // The number prompt took the modality: the window gets it back.
  if (qel_MenuHandler && Visible) qel_MenuHandler->SetModal(true, this);
  if (!ok || n <= 0) return;
  if (n > FTotal) {
    TellPlayer(Gbk("您没有那么多 ") + FItemName + Gbk(" 请重新输入"));
    return;
  }
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(n, FItemName + " " + Gbk("请问您愿意储存吗"),
                        [this](bool yes, int32_t count) { Store(yes, count); });
}

void Tdosk_SaveStuffForm::Store(bool ok, int32_t n) {
  if (!ok || !qel_Commute) return;
  std::string body{static_cast<char>(0x31), static_cast<char>(kBoxStoreSub),
                   static_cast<char>(FBoxKind)};
  const auto put = [&body](uint16_t code, uint16_t value, uint8_t grade, int32_t count) {
    body += PackInt16(code);
    body += PackInt16(value);
    body += static_cast<char>(grade);
    body += PackInt16(count);
  };
  if (qel_StoreSinglePiece) {
    put(FChosenCode, FChosenValue, FChosenGrade, 1);
  } else {
    // The number asked for is taken from the grade groups in order, so the
    // pieces sent add up to it.
    int32_t rest = n;
    for (const TStoreGroup& g : FGroups) {
      if (rest <= 0) break;
      const int32_t take = std::min(rest, g.Count);
      put(g.Code, g.Value, g.Grade, take);
      rest -= take;
    }
    if (rest == n) return;
  }
  qel_Commute->Send(body);
}

void Tdosk_SaveStuffForm::Close() {
  qel_StoreSinglePiece = false;
  if (!qel_MenuHandler) {
    SetVisible(false);
    return;
  }
  qel_MenuHandler->SetModal(false, this);
  qel_MenuHandler->QueueHide(this);
}

void OpenStorageBoxDeposit(uint16_t boxItem) {
  if (!dosk_SaveStuffForm1) Build();
  dosk_SaveStuffForm1->FBoxKind = static_cast<uint8_t>(boxItem - kFirstBoxItem);
  dosk_SaveStuffForm1->Open(0);
}

void FreeSaveStuffForm() {
  FreeStageForm(Owned(), dosk_SaveStuffForm1);
}
