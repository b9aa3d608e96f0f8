#include "features/economy/storage/bank_forms.h"

#include <algorithm>
#include <utility>

#include "features/economy/amount_entry.h"
#include "features/economy/storage/bank.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kBankColumns = 5, kBankRows = 4, kBankPitch = 40, kBankSlot = 36;
constexpr uint16_t kWaistPouch = 40943;

void BankFormText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, 180, 18, gbk, *qel_BackSurface, true);
}

Tqel_Button* BankButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        const std::string& pic, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(onPress);
  return b;
}

}  // namespace

void CheckPortableBankLost() {
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own || !own->FPortableBank || HasPortableBankItem()) return;
  own->FPortableBank = 0;
  TellPlayerUtf8("方便袋随身钱庄已损坏");
  CloseBank();
}

void FreeVipBankMenu() {
  Tqel_Form* menu = OpenFeatureWindowOf("Tquov_VIBank");
  if (!menu || !qel_MenuHandler) return;
  if (qel_MenuHandler->ModalWindow == menu) qel_MenuHandler->SetModal(false, nullptr);
  qel_MenuHandler->RemoveWindow(menu);
  qel_MenuHandler->UnqueueHide(menu);
  delete menu;
}

void FreeBankForms() {
  for (Tqel_Form* form : {static_cast<Tqel_Form*>(std::exchange(qel_BankListForm, nullptr)),
                          static_cast<Tqel_Form*>(std::exchange(qel_BankItemForm, nullptr))}) {
    if (!form) continue;
    FreeWindowNow(form);
  }
}

// ------------------------------------------------------------- the list box

TLorn_BankListBox::TLorn_BankListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
}

void TLorn_BankListBox::SetFontType(uint8_t type) {
  FFontType = type;
  FCellWidth = type == 1 ? 10 : type == 2 ? 12 : 8;
  FLineHeight = type == 1 ? 19 : type == 2 ? 24 : 15;
}

void TLorn_BankListBox::AddLine(const std::string& text) {
  FLines.push_back(text);
  ++FLineCount;
}

void TLorn_BankListBox::Clear() {
  FLines.clear();
  FLineCount = 0;
  FSelectedLine = -1;
}

int32_t TLorn_BankListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint o = ParentOrigin();
  const int32_t last =
      std::min<int32_t>(FFirstLine + kPageLines, static_cast<int32_t>(FLines.size()));
  for (int32_t i = std::max(FFirstLine, 0); i < last; ++i) {
    const int32_t lx = o.X + Left + 20;
    const int32_t ly = o.Y + Top + (i - FFirstLine) * FLineHeight + 10;
    const int32_t w = static_cast<int32_t>(FLines[static_cast<size_t>(i)].size()) * FCellWidth;
    if (x >= lx && x < lx + w && y >= ly && y < ly + FLineHeight) return i;
  }
  return -1;
}

bool TLorn_BankListBox::LineItem(int32_t line, uint16_t& code, uint16_t& value,
                                 uint8_t& grade) const {
  const TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank || line < 0 || line >= bank->FEntryCount || line >= kBankMaxEntries) return false;
  const BankEntry& e = bank->FEntries[static_cast<size_t>(line)];
  code = static_cast<uint16_t>(e.Code), value = static_cast<uint16_t>(e.Value), grade = e.Grade;
  return code != 0;
}

void TLorn_BankListBox::StartHover(int32_t line) {
  if (FHoverTracking) return;
  FHoverStart = qel_NowTime;
  FHoverPending = 1;
  FHoverTracking = 1;
  FHoveredLine = line;
}

void TLorn_BankListBox::MouseLeave() {
  FHoverPending = 0;
  FHoverTracking = 0;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void TLorn_BankListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const plat::TRect r{o.X + Left, o.Y + Top, o.X + Left + Width, o.Y + Top + Height};
  if (qel_BackSurface) qel_BackSurface->FillRect(r, 0x31E0);
  const int32_t under =
      r.Contains(handler.MouseX, handler.MouseY) ? LineAt(handler.MouseX, handler.MouseY) : -1;
  const int32_t last =
      std::min<int32_t>(FFirstLine + kPageLines, static_cast<int32_t>(FLines.size()));
  for (int32_t i = std::max(FFirstLine, 0); i < last; ++i) {
    const int32_t x = o.X + Left + 20, y = o.Y + Top + (i - FFirstLine) * FLineHeight + 10;
    const bool hot = i == under;
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(x, y, 0, hot ? 0x07E0 : 0xFFFF, hot ? 0xF800 : 0, Width, FLineHeight,
                            FLines[static_cast<size_t>(i)], *qel_BackSurface, !hot);
  }
  if (under >= 0) StartHover(under);
  if (under < 0 || under != FHoveredLine) {
    if (FHoverTracking) MouseLeave();
    if (under >= 0) StartHover(under);
  }
  if (FHoverAllowed && FHoverPending && qel_NowTime - FHoverStart > kHoverDelayMs) {
    FHoverPending = 0;
    uint16_t code = 0, value = 0;
    uint8_t grade = 0;
    if (LineItem(FHoveredLine, code, value, grade) && qel_ItemInfoForm1)
      qel_ItemInfoForm1->ShowItemInfo(code, value, grade, o.X + 440, o.Y + 170, -1);
  }
  if (r.Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

void TLorn_BankListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank || !BankTakeOutTimer().IsTimeUp(kBankTakeIntervalMs)) return;
  UsePortableBank();
  const int32_t line = LineAt(x, y);
  if (line >= 0) FSelectedLine = line;
  if (FOnClick) FOnClick(FSelectedLine);
  BankTakeOutTimer().Start();
}

void TLorn_BankListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank) return;
  bank->FSelectedEntry = LineAt(x, y);
  FHoverAllowed = 0;
  AskAmount(plat::Utf8ToGbk("请输入欲提领之数量"), [](bool ok, int32_t count) {
    if (qel_BankHandle) qel_BankHandle->TakeCountEntered(ok, count);
  });
}

// ----------------------------------------------------------- the list window

TLorn_BankCloseButton::TLorn_BankCloseButton(Tqel_GrBasic* parent) : Tqel_Button(parent) {
  SetTag(-13);
}

void TLorn_BankCloseButton::Paint() {
  Tqel_Button::Paint();
  // The notes are placed from the button's own Left and Top taken as screen
  // points, not from the window's origin: that puts them on the open part of
  // the window's picture above and below the list.
  const int32_t x = Left, y = Top;
  BankFormText(x, y + 80, 0xFE04, plat::Utf8ToGbk("按右键可输入数量"));
  const int32_t count = qel_BankHandle ? qel_BankHandle->FEntryCount : 0;
  BankFormText(x + 80, y + 387, 0x07E0, plat::Utf8ToGbk("目前已存放") + std::to_string(count));
  BankFormText(x + 190, y + 387, 0x07E0, plat::Utf8ToGbk("种物品"));
}

TLorn_BankReciveObjForm::TLorn_BankReciveObjForm() {
  SetBounds(230, 80, 232, 278);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("get003");
  FList = new TLorn_BankListBox(this);
  FList->SetBounds(38, 44, 320, 280);
  FList->FOnClick = [](int32_t line) {
    if (qel_BankHandle) qel_BankHandle->TakeOne(line);
  };
  FPageUp = BankButton(this, 357, 34, 18, 20, "Scr001", [this] { PageUp(); });
  FPageUp->SetFontColor(0xFFE0);
  FPageDown = BankButton(this, 357, 313, 18, 20, "Scr002", [this] { PageDown(); });
  FPageDown->SetFontColor(0xFFE0);
  FClose = BankButton(this, 175, 329, 48, 20, "bok002", [] { CloseBank(); });
  FCornerClose = new TLorn_BankCloseButton(this);
  FCornerClose->SetBounds(376, 25, 16, 16);
  FCornerClose->Picture = UiPicIndex("cls002");
  FCornerClose->Enabled = true;
  FCornerClose->Visible = true;
  FCornerClose->OnPress = [] { CloseBank(); };
}

void TLorn_BankReciveObjForm::PageUp() {
  if (FList->FFirstLine >= TLorn_BankListBox::kPageLines)
    FList->FFirstLine -= TLorn_BankListBox::kPageLines;
}

void TLorn_BankReciveObjForm::PageDown() {
  if (FList->FFirstLine < FList->FLineCount + TLorn_BankListBox::kPageLines)
    FList->FFirstLine += TLorn_BankListBox::kPageLines;
}

void TLorn_BankReciveObjForm::Paint() {
  CheckPortableBankLost();
  if (Visible) DrawUiPic(Picture, Left, Top, true);
}

void TLorn_BankReciveObjForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  Paint();
  if (!Visible) return;
  Tqel_Form::PaintAndHitTest(handler);
}

// ----------------------------------------------------------- the store slots

TLorn_BankItemImage::TLorn_BankItemImage(TLorn_BankItemForm* form, int32_t column, int32_t row)
    : TItemSlotImage(form), FColumn(column), FRow(row), FForm(form) {
  SetBounds(column * kBankPitch + 79, row * kBankPitch + 162, kBankSlot, kBankSlot);
  Visible = true;
  Enabled = false;
  SetDragDisabled(true);
}

void TLorn_BankItemImage::Paint() {
  if (Dragging) return;
  const int32_t bag = FForm->CurrentTab();
  const int32_t i = FForm->BagIndex(FColumn, FRow);
  SetDragDisabled(true);
  Enabled = false;
  Picture = 0;
  const Tqel_Role* role = qel_Role1;
  if (!role || i < 0 || i >= kBagSize || !IsBagSlotShown(bag, i)) return;
  const BagEntry& e = role->Bag(bag)[i];
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, e.ItemCode, true);
  Enabled = true;
  Picture = e.ItemCode;
  ShowInfoAfterRest(e.ItemCode, e.Value, e.Grade, at.Left, at.Top);
}

void TLorn_BankItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (!Enabled) return;
  qel_BankLeftClickStore = 1;
  FForm->SlotClicked(*this);
  FHovering = 0;
  Tqel_Image::MouseDown(shift, x, y);
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
}

void TLorn_BankItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (!Enabled) return;
  qel_BankLeftClickStore = 0;
  FForm->SlotClicked(*this);
  FHovering = 0;
  Tqel_Image::RightMouseDown(shift, x, y);
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
}

// ---------------------------------------------------------- the store window

TLorn_BankItemForm::TLorn_BankItemForm() {
  SetBounds(150, 30, 523, 458);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("frm004");
  ClickTag = 1;
  for (int32_t n = 1; n <= 4; ++n) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(n * 50 + 26, 139, 56, 20);
    tab->Picture = UiPicIndex("tab00" + std::to_string(n));
    tab->ClickTag = n;
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this] { TabClicked(); };
    tab->SetDown(n == 1);
    FTabs[static_cast<size_t>(n - 1)] = tab;
  }
  for (int32_t r = 0; r < kBankRows; ++r)
    for (int32_t c = 0; c < kBankColumns; ++c)
      FSlots[static_cast<size_t>(r * kBankColumns + c)] = new TLorn_BankItemImage(this, c, r);
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 280, 159, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->TrackWidth = 10;
  FScrollBar->TrackLength = 110;
  FScrollBar->PageStep = kBankRows;
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { Scrolled(); };
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(440, 65, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->OnPress = [this] { CloseClicked(); };
}

int32_t TLorn_BankItemForm::BagIndex(int32_t column, int32_t row) const {
  return (FScroll[static_cast<size_t>(CurrentTab() - 1)] + row) * kBankColumns + column;
}

void TLorn_BankItemForm::SetScrollRanges() {
  for (int32_t b = 1; b <= 4; ++b) {
    const int32_t n = qel_Role1 ? qel_Role1->FBagLength[b] : 0;
    FScrollMax[static_cast<size_t>(b - 1)] = std::max(0, (n + kBankColumns - 1) / kBankColumns - 1);
  }
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetMax(FScrollMax[k]);
  FScrollBar->SetPosition(FScroll[k]);
}

void TLorn_BankItemForm::TabClicked() {
  for (int32_t n = 1; n <= 4; ++n) FTabs[static_cast<size_t>(n - 1)]->SetDown(n == CurrentTab());
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetRange(0, FScrollMax[k], FScroll[k]);
}

void TLorn_BankItemForm::Scrolled() {
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScroll[k] = std::clamp(FScrollBar->Position, 0, FScrollMax[k]);
}

void TLorn_BankItemForm::CloseClicked() {
  if (Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr) own->FPortableBank = 0;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->QueueHide(this);
  }
  FreeBankHandle();
}

void TLorn_BankItemForm::RegainModality() {
  if (qel_MenuHandler && qel_BankItemForm == this && Visible) qel_MenuHandler->SetModal(true, this);
}

void TLorn_BankItemForm::SlotClicked(TLorn_BankItemImage& slot) {
  TLorn_BankHandle* bank = qel_BankHandle;
  Tqel_Role* role = qel_Role1;
  if (!bank || !role) return;
  const int32_t bag = CurrentTab();
  const int32_t index = BagIndex(slot.FColumn, slot.FRow);
  if (index < 0 || index >= role->FBagLength[bag] || index >= kBagSize) return;
  const BagEntry clicked = role->Bag(bag)[index];
  if (bag == 3 && clicked.ItemCode == kWaistPouch && role->IsWaistPouchUsed()) {
    TellPlayerUtf8("请先卸下霹雳腰包上的东西");
    return;
  }
  int32_t candidate = 0;
  const BagEntry* entries = role->Bag(bag);
  for (int32_t i = 0; i < role->FBagLength[bag] && i < kBagSize; ++i) {
    const BagEntry& e = entries[i];
    if (e.ItemCode != clicked.ItemCode || e.Value != clicked.Value) continue;
    bank->AddToBatch(e.ItemCode, e.Value, e.Grade);
    ++candidate;
  }
  candidate = std::min(candidate, 255);
  if (qel_BankLeftClickStore == 1) {
    bank->RequestStore(clicked.ItemCode, clicked.Value, clicked.Grade);
  } else {
    int32_t lowest = -1;
    for (int32_t i = 0; i < role->FBagLength[bag] && i < kBagSize; ++i) {
      const BagEntry& e = entries[i];
      if (e.ItemCode != clicked.ItemCode || e.Grade == 255) continue;
      if (lowest < 0 || e.Grade < entries[lowest].Grade) lowest = i;
    }
    if (lowest < 0) return;
    bank->RequestStore(clicked.ItemCode, entries[lowest].Value, entries[lowest].Grade);
  }
  qel_BankMatchingCount = candidate;
}

void TLorn_BankItemForm::ConfirmStore(bool ok, int32_t n) {
  RegainModality();
  TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank) return;
  if (ok) {
    const int64_t total = int64_t{n} * qel_BankStorageFee;
    if (qel_Role1 && total > int64_t{qel_Role1->FMoney}) {
      TellPlayerUtf8("您的钱不够喔");
    } else {
      const int32_t count = std::min<int32_t>(n, static_cast<int32_t>(bank->FStoreGrades.size()));
      // Runs of equal grade in batch order; the portable item is used once,
      // just before the last request.
      std::vector<std::pair<size_t, int32_t>> runs;
      for (int32_t i = 0; i < count;) {
        int32_t j = i;
        while (j < count && bank->FStoreGrades[static_cast<size_t>(j)] ==
                                bank->FStoreGrades[static_cast<size_t>(i)])
          ++j;
        runs.emplace_back(static_cast<size_t>(i), j - i);
        i = j;
      }
      for (size_t r = 0; r < runs.size(); ++r) {
        const auto [at, len] = runs[r];
        if (r + 1 == runs.size()) UsePortableBank();
        if (qel_MsgSender)
          qel_MsgSender->SendStorageTransfer(0, bank->FStoreCodes[at], bank->FStoreValues[at],
                                             bank->FStoreGrades[at], static_cast<uint16_t>(len));
      }
    }
  }
  bank->ClearStoreBatch();
}

void TLorn_BankItemForm::Paint() {
  CheckPortableBankLost();
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  BankFormText(Left + 78, Top + 335, 0xFFE0, plat::Utf8ToGbk("按右键可输入数量"));
}

void TLorn_BankItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!Visible) return;
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  // The other tabs from the last to the first, then the current one, so that
  // it lies on top of both its neighbours.
  for (int32_t n = 4; n >= 1; --n)
    if (n != CurrentTab()) FTabs[static_cast<size_t>(n - 1)]->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(CurrentTab() - 1)]->PaintAndHitTest(handler);
  for (TLorn_BankItemImage* slot : FSlots) slot->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FClose->PaintAndHitTest(handler);
}
