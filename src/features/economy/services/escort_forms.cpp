#include "features/economy/services/escort_forms.h"

#include <algorithm>
#include <utility>

#include "features/economy/services/escort_handle.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"
#include "world/role/role.h"

TLorn_BodyGaurdItemForm* qel_BodyGaurdItemForm = nullptr;
TLorn_BodyGaurdReciveObjForm* qel_BodyGaurdReciveObjForm = nullptr;
TLorn_BodyGaurdListCanSendForm* qel_BodyGaurdListCanSendForm = nullptr;

namespace {

constexpr int32_t kEscortColumns = 5, kEscortRows = 4, kEscortPitch = 40, kEscortSlot = 36;
constexpr uint16_t kEscortWaistPouch = 40943;

Tqel_Button* EscortPicButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                       const std::string& pic, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(onPress);
  return b;
}

Tqel_CloseButton* EscortCloseButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t h) {
  auto* c = new Tqel_CloseButton(parent);
  c->SetBounds(x, y, 16, h);
  c->Picture = UiPicIndex("cls002");
  c->Enabled = true;
  c->Visible = true;
  c->OnPress = [] { CloseEscortAll(); };
  return c;
}

std::string EscortSimplified(const std::string& name) {
  return IsSimplifiedChinese(false) ? name + "s" : name;
}

void EscortLine(int32_t x, int32_t y, uint16_t colour, const std::string& gbk, int32_t wrap = 320,
              int32_t lineHeight = 18) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, gbk, *qel_BackSurface, true);
}

}  // namespace

void ShowEscortWindow(Tqel_Form* w) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!w) return;
  w->SetVisible(true);
  if (!m) return;
  if (!m->IsRegistered(w)) m->AddWindow(w);
  m->UnqueueHide(w);
  m->SetModal(true, w);
}

// ------------------------------------------------------------- the list

TLorn_BodyGaurdListBox::TLorn_BodyGaurdListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontSize(0);
  Visible = true;
  Enabled = true;
}

void TLorn_BodyGaurdListBox::AddRow(const std::string& text) {
  if (FRowCount >= kEscortMaxRows) return;
  FRows.push_back(text);
  ++FRowCount;
}

void TLorn_BodyGaurdListBox::Clear() {
  FRows.clear();
  FAnchor = -1;
  FSelected.fill(0);
  FFirstRow = 0;
}

void TLorn_BodyGaurdListBox::SetFontSize(uint8_t size) {
  static constexpr int32_t kWidths[3] = {8, 10, 12}, kHeights[3] = {15, 19, 24};
  if (size > 2) return;
  FFontSize = size;
  FCharWidth = kWidths[size];
  FRowHeight = kHeights[size];
}

bool TLorn_BodyGaurdListBox::IsSelected(int32_t row) const {
  return row >= 0 && row < kEscortMaxRows && FSelected[static_cast<size_t>(row)] != 0;
}

int32_t TLorn_BodyGaurdListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint o = ParentOrigin();
  const int32_t left = o.X + Left + 20, top = o.Y + Top + 10;
  const int32_t shown = std::min(kPageRows, static_cast<int32_t>(FRows.size()) - FFirstRow);
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t row = FFirstRow + i;
    const int32_t width = static_cast<int32_t>(FRows[static_cast<size_t>(row)].size()) * FCharWidth;
    const int32_t y0 = top + i * FRowHeight;
    if (x >= left && x < left + width && y >= y0 && y < y0 + FRowHeight) return row;
  }
  return -1;
}

void TLorn_BodyGaurdListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const plat::TRect r{o.X + Left, o.Y + Top, o.X + Left + Width, o.Y + Top + Height};
  if (qel_BackSurface) qel_BackSurface->FillRect(r, 0x31E0);
  FPlainRows = 0;
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  const int32_t shown = std::min(kPageRows, static_cast<int32_t>(FRows.size()) - FFirstRow);
  TLorn_BodyGaurdReciveObjForm* goods = qel_BodyGaurdReciveObjForm;
  const bool helped = goods && goods->FMultiSelectHelp && goods->FList == this;
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t row = FFirstRow + i;
    const std::string& text = FRows[static_cast<size_t>(row)];
    const int32_t x = r.Left + 20, y = r.Top + 10 + i * FRowHeight;
    const auto draw = [&](uint16_t colour, uint16_t back) {
      if (qel_Chinese && qel_BackSurface)
        qel_Chinese->DrawSized(FFontSize, x, y, 0, colour, back, Width, FRowHeight, text,
                               *qel_BackSurface, back == 0);
    };
    if (row == hovered) {
      draw(0x07E0, 0xF800);
      if (helped) {
        EscortLine(goods->Left + 40, goods->Top + 25, 0xFFE0,
                 plat::Utf8ToGbk("多选->加按Shift或Ctrl，按右键取消"), 400);
        // The description of the hovered goods, once a row is entered.
        const TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
        if (row != FLastHovered && h && static_cast<size_t>(row) < h->FWaiting.size() && qel_ItemInfoForm1) {
          const TLorn_BodyGaurdSelfBoj& g = h->FWaiting[static_cast<size_t>(row)];
          qel_ItemInfoForm1->ShowItemInfo(g.ItemCode, g.ItemValue, g.Grade, 150, 150, -1);
          FDescriptionShown = 1;
        }
      }
      FLastHovered = row;
    } else {
      draw(0xFFFF, 0);
      ++FPlainRows;
    }
    if (goods && goods->FList == this)
      EscortLine(goods->Left + 238, goods->Top + 330, 0xFE04,
               plat::Utf8ToGbk("镖局内已有") + std::to_string(FRowCount) + plat::Utf8ToGbk("种物品"));
    if (IsSelected(row)) draw(0xFFE0, 0x001F);
  }
  if (FPlainRows == shown) {
    if (FDescriptionShown && qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
    FDescriptionShown = 0;
    FLastHovered = -1;
  }
  if (r.Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

void TLorn_BodyGaurdListBox::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && row < kEscortMaxRows) {
    if (FAnchor >= 0 && (shift & ssShift) && row != FAnchor) {
      for (int32_t i = std::min(row, FAnchor); i <= std::max(row, FAnchor); ++i)
        FSelected[static_cast<size_t>(i)] = 1;
    } else if (FAnchor >= 0 && (shift & ssCtrl)) {
      FSelected[static_cast<size_t>(row)] = 1;
    } else {
      FSelected.fill(0);
      FSelected[static_cast<size_t>(row)] = 1;
    }
    FAnchor = row;
  }
  if (FOnSelect) FOnSelect(FAnchor);
}

void TLorn_BodyGaurdListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0 || row >= kEscortMaxRows) return;
  FSelected[static_cast<size_t>(row)] = 0;
  if (row != FAnchor) return;
  FAnchor = -1;
  for (int32_t i = kEscortMaxRows - 1; i >= 0; --i)
    if (FSelected[static_cast<size_t>(i)]) {
      FAnchor = i;
      break;
    }
}

// --------------------------------------------------- the consignment slots

TLorn_BodyGaurdItemImage::TLorn_BodyGaurdItemImage(TLorn_BodyGaurdItemForm* form, int32_t column,
                                                   int32_t row)
    : TItemSlotImage(form), FColumn(column), FRow(row), FForm(form) {
  SetBounds(79 + column * kEscortPitch, 162 + row * kEscortPitch, kEscortSlot, kEscortSlot);
  Visible = true;
  Enabled = false;
  SetDragDisabled(true);
}

void TLorn_BodyGaurdItemImage::Paint() {
  if (Dragging) return;
  const int32_t bag = FForm->CurrentTab();
  const int32_t i = FForm->EntryAt(FColumn, FRow);
  Enabled = false;
  Picture = 0;
  const Tqel_Role* role = qel_Role1;
  if (!role || i < 0 || i >= kBagSize || i >= role->FBagLength[bag]) return;
  const BagEntry& e = role->Bag(bag)[i];
  if (e.ItemCode == 0 || !role->IsBagEntryUsable(bag, i)) return;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, e.ItemCode, true);
  Enabled = true;
  Picture = e.ItemCode;
  ShowInfoAfterRest(e.ItemCode, e.Value, e.Grade, at.Left, at.Top);
}

void TLorn_BodyGaurdItemImage::Clicked(uint8_t mode, TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  qel_EscortClickMode = mode;
  FHovering = 0;
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
  FForm->SlotClicked(*this);
}

void TLorn_BodyGaurdItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Clicked(1, shift, x, y);
}

void TLorn_BodyGaurdItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Clicked(2, shift, x, y);
}

// -------------------------------------------------- the consignment window

TLorn_BodyGaurdItemForm::TLorn_BodyGaurdItemForm() {
  SetBounds(150, 30, 523, 458);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex(EscortSimplified("frm004"));
  ClickTag = 1;
  for (int32_t n = 1; n <= 4; ++n) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(50 * n + 26, 139, 56, 20);
    tab->Picture = UiPicIndex(EscortSimplified("tab00" + std::to_string(n)));
    tab->ClickTag = n;
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this] { SelectTab(); };
    tab->SetDown(n == 1);
    FTabs[static_cast<size_t>(n - 1)] = tab;
  }
  for (int32_t r = 0; r < kEscortRows; ++r)
    for (int32_t c = 0; c < kEscortColumns; ++c)
      FSlots[static_cast<size_t>(r * kEscortColumns + c)] = new TLorn_BodyGaurdItemImage(this, c, r);
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 280, 159, UiPicIndex("scr001"), UiPicIndex("scr002"), UiPicIndex("scr003"));
  FScrollBar->TrackWidth = 10;
  FScrollBar->TrackLength = 110;
  FScrollBar->PageStep = kEscortRows;
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FClose = EscortCloseButton(this, 432, 70, 16);
}

TLorn_BodyGaurdItemForm::~TLorn_BodyGaurdItemForm() {
  if (qel_BodyGaurdItemForm == this) qel_BodyGaurdItemForm = nullptr;
}

int32_t TLorn_BodyGaurdItemForm::EntryAt(int32_t column, int32_t row) const {
  return (FFirstRows[static_cast<size_t>(CurrentTab() - 1)] + row) * kEscortColumns + column;
}

void TLorn_BodyGaurdItemForm::UpdateScrollRanges() {
  for (int32_t b = 1; b <= 4; ++b) {
    const int32_t n = qel_Role1 ? std::clamp(qel_Role1->FBagLength[b], 0, kBagSize) : 0;
    FLastFirstRows[static_cast<size_t>(b - 1)] = std::max(0, (n + 4) / kEscortColumns - 1);
  }
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetMax(FLastFirstRows[k]);
  FScrollBar->SetPosition(FFirstRows[k]);
}

void TLorn_BodyGaurdItemForm::SelectTab() {
  for (int32_t n = 1; n <= 4; ++n) FTabs[static_cast<size_t>(n - 1)]->SetDown(n == CurrentTab());
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetRange(0, FLastFirstRows[k], FFirstRows[k]);
}

void TLorn_BodyGaurdItemForm::ScrollChanged() {
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FFirstRows[k] = std::clamp(FScrollBar->Position, 0, FLastFirstRows[k]);
}

void TLorn_BodyGaurdItemForm::SlotClicked(TLorn_BodyGaurdItemImage& slot) {
  const Tqel_Role* role = qel_Role1;
  TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
  if (!role || !h) return;
  const int32_t bag = CurrentTab();
  const int32_t i = EntryAt(slot.FColumn, slot.FRow);
  if (i < 0 || i >= kBagSize || i >= role->FBagLength[bag]) return;
  const BagEntry e = role->Bag(bag)[i];
  if (bag == 3 && e.ItemCode == kEscortWaistPouch && role->IsWaistPouchUsed()) {
    TellPlayerUtf8("请先卸下霹雳腰包上的东西");
    return;
  }
  h->SelectItem(bag, e.ItemCode, e.Grade, e.Value);
}

void TLorn_BodyGaurdItemForm::Paint() {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  EscortLine(Left + 78, Top + 335, 0xFFE0, plat::Utf8ToGbk("按右键可输入数量"), 180);
}

void TLorn_BodyGaurdItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  // The tabs behind the current one first, so that it lies on top.
  for (Tqel_TabButton* tab : FTabs)
    if (tab->ClickTag != CurrentTab()) tab->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(CurrentTab() - 1)]->PaintAndHitTest(handler);
  for (TLorn_BodyGaurdItemImage* s : FSlots) s->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FClose->PaintAndHitTest(handler);
}

// ------------------------------------------------ the received-goods window

TLorn_BodyGaurdReciveObjForm::TLorn_BodyGaurdReciveObjForm() {
  SetBounds(250, 100, 411, 368);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("get001");
  FList = new TLorn_BodyGaurdListBox(this);
  FList->SetBounds(40, 70, 318, 232);
  FPageUp = EscortPicButton(this, 357, 67, 18, 20, "Scr001", [this] { PageUp(); });
  FPageUp->SetFontColor(0xFFE0);
  FPageDown = EscortPicButton(this, 357, 284, 18, 20, "Scr002", [this] { PageDown(); });
  FPageDown->SetFontColor(0xFFE0);
  FClose = EscortCloseButton(this, 378, 17, 20);
  FCollect = EscortPicButton(this, 180, 315, 50, 20, "get002", [this] { Collect(); });
}

TLorn_BodyGaurdReciveObjForm::~TLorn_BodyGaurdReciveObjForm() {
  if (qel_BodyGaurdReciveObjForm == this) qel_BodyGaurdReciveObjForm = nullptr;
}

void TLorn_BodyGaurdReciveObjForm::PageUp() {
  if (FList->FFirstRow - TLorn_BodyGaurdListBox::kPageRows >= 0)
    FList->FFirstRow -= TLorn_BodyGaurdListBox::kPageRows;
}

void TLorn_BodyGaurdReciveObjForm::PageDown() {
  if (FList->FFirstRow + TLorn_BodyGaurdListBox::kPageRows < FList->FRowCount)
    FList->FFirstRow += TLorn_BodyGaurdListBox::kPageRows;
}

void TLorn_BodyGaurdReciveObjForm::Collect() {
  std::string rows;
  const int32_t n = std::min(FList->FRowCount, kEscortMaxRows);
  for (int32_t i = 0; i < n; ++i)
    if (FList->IsSelected(i)) rows.push_back(static_cast<char>(i + 1));
  if (rows.empty()) return;
  if (qel_MsgSender) qel_MsgSender->SendCode63(rows);
  SetVisible(false);
  CloseEscortAll();
}

void TLorn_BodyGaurdReciveObjForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLorn_BodyGaurdReciveObjForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// -------------------------------------------------------- the job list

TLorn_BodyGaurdListCanSendForm::TLorn_BodyGaurdListCanSendForm() {
  SetBounds(250, 100, 411, 368);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("get003");
  FList = new TLorn_BodyGaurdListBox(this);
  FList->SetBounds(38, 44, 320, 280);
  FList->FOnSelect = [this](int32_t anchor) { TakeJob(anchor); };
  FClose = EscortCloseButton(this, 378, 17, 20);
}

TLorn_BodyGaurdListCanSendForm::~TLorn_BodyGaurdListCanSendForm() {
  if (qel_BodyGaurdListCanSendForm == this) qel_BodyGaurdListCanSendForm = nullptr;
}

void TLorn_BodyGaurdListCanSendForm::TakeJob(int32_t anchor) {
  TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
  if (!h || anchor < 0 || static_cast<size_t>(anchor) >= h->FJobValues.size()) return;
  const int32_t value = h->FJobValues[static_cast<size_t>(anchor)];
  if (value == 0) return;
  if (qel_MsgSender) qel_MsgSender->SendTakeJob(h->FJobKind, static_cast<uint32_t>(value));
  CloseEscortAll();
}

void TLorn_BodyGaurdListCanSendForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLorn_BodyGaurdListCanSendForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
