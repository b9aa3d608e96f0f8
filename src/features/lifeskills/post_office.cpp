#include "features/lifeskills/post_office.h"

#include <algorithm>

#include "features/growth/growth_widgets.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/talk_form.h"
#include "world/role/role.h"

TLorn_PostOfficeHandle* Lorn_PostOffice = nullptr;
TLorn_PostOfficeWorkForm* Lorn_PostOfficeWork = nullptr;

namespace {

// Takes the job window out of the manager and frees it at the next tick.
void ReleaseJobWindow() {
  TLorn_PostOfficeWorkForm* w = Lorn_PostOfficeWork;
  if (!w) return;
  Lorn_PostOfficeWork = nullptr;
  DropWindow(w, TCloseModal::IfHeld, TUnmanaged::Free);
}

}  // namespace

bool IsPostOfficeJobItem(uint16_t item) {
  return (item >= 47073 && item <= 47084) || (item >= 47139 && item <= 47146) || item == 47162;
}

// ---------------------------------------------------------------- list box

TLorn_PostOfficeListBox::TLorn_PostOfficeListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontType(0);
  SetVisible(true);
  SetEnabled(true);
}

void TLorn_PostOfficeListBox::AddItem(const std::string& text) {
  if (FRowCount >= kMarks) return;
  FRows.push_back(text);
  FMarks[static_cast<size_t>(FRowCount)] = 0;
  ++FRowCount;
}

void TLorn_PostOfficeListBox::Clear() {
  FRows.clear();
  FRowCount = 0;
  FSelected = -1;
  FMarks.fill(0);
}

void TLorn_PostOfficeListBox::SetFontType(uint8_t type) {
  static constexpr int32_t kWidths[3] = {8, 10, 12}, kHeights[3] = {15, 19, 24};
  if (type > 2) return;
  FFontType = type;
  FCellWidth = kWidths[type];
  FLineHeight = kHeights[type];
}

int32_t TLorn_PostOfficeListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint o = ParentOrigin();
  const int32_t left = o.X + Left + 20, top = o.Y + Top + 10;
  const int32_t rows = std::min<int32_t>(FRowCount - FTopRow, kShownRows);
  for (int32_t i = 0; i < rows; ++i) {
    const std::string& text = FRows[static_cast<size_t>(FTopRow + i)];
    const int32_t right = left + static_cast<int32_t>(text.size()) * FCellWidth;
    if (x >= left && x < right && y >= top + i * FLineHeight && y < top + (i + 1) * FLineHeight)
      return FTopRow + i;
  }
  return -1;
}

void TLorn_PostOfficeListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const int32_t left = o.X + Left, top = o.Y + Top;
  if (qel_BackSurface) qel_BackSurface->FillRect(plat::Rect(left, top, left + Width, top + Height), 0x31E0);
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  const int32_t rows = std::min<int32_t>(FRowCount - FTopRow, kShownRows);
  for (int32_t i = 0; i < rows && qel_Chinese && qel_BackSurface; ++i) {
    const int32_t row = FTopRow + i;
    const std::string& text = FRows[static_cast<size_t>(row)];
    const int32_t x = left + 20, y = top + 10 + i * FLineHeight;
    qel_Chinese->DrawSized(FFontType, x, y, 0, row == hovered ? 0x07E0 : 0xFFFF, 0, Width - 20, FLineHeight,
                           text, *qel_BackSurface, true);
    if (FMarks[static_cast<size_t>(row)])
      qel_Chinese->DrawSized(FFontType, x, y, 0, 0xFFE0, 0, Width - 20, FLineHeight, text, *qel_BackSurface,
                             true);
  }
  if (handler.MouseX >= left && handler.MouseX < left + Width && handler.MouseY >= top &&
      handler.MouseY < top + Height)
    handler.Hovered = this;
}

void TLorn_PostOfficeListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0) {
    FSelected = row;
    FMarks[static_cast<size_t>(row)] = 1;
  }
  if (FOnChoose) FOnChoose(FSelected);
}

void TLorn_PostOfficeListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0) FMarks[static_cast<size_t>(row)] = 0;
}

// -------------------------------------------------------------- job window

TLorn_PostOfficeWorkForm::TLorn_PostOfficeWorkForm() {
  SetBounds(250, 100, 411, 368);
  Picture = UiPicIndex("get003");
  FCloseButton = GrowthButton(this, "cls002", 378, 17, 16, 20, [this] { CloseWork(); });
  FListBox = new TLorn_PostOfficeListBox(this);
  FListBox->SetBounds(38, 44, 320, 280);
  FListBox->FOnChoose = [this](int32_t row) { JobChosen(row); };
  SetVisible(false);
}

TLorn_PostOfficeWorkForm::~TLorn_PostOfficeWorkForm() {
  if (Lorn_PostOfficeWork == this) Lorn_PostOfficeWork = nullptr;
}

void TLorn_PostOfficeWorkForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLorn_PostOfficeWorkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TLorn_PostOfficeWorkForm::JobChosen(int32_t row) {
  TLorn_PostOfficeHandle* office = Lorn_PostOffice;
  if (row < 0 || !office || static_cast<size_t>(row) >= office->FOffers.size()) return;
  const int32_t offer = office->FOffers[static_cast<size_t>(row)];
  if (offer == 0) return;
  if (qel_MsgSender) qel_MsgSender->SendTakeJob(1, static_cast<uint32_t>(offer));
  FreePostOffice();
}

void TLorn_PostOfficeWorkForm::CloseWork() {
  FreePostOffice();
}

// -------------------------------------------------------------- controller

TLorn_PostOfficeHandle::TLorn_PostOfficeHandle() {
  if (!Lorn_PostOfficeWork) Lorn_PostOfficeWork = new TLorn_PostOfficeWorkForm();
}

TLorn_PostOfficeHandle::~TLorn_PostOfficeHandle() {
  ReleaseJobWindow();
  if (Lorn_PostOffice == this) Lorn_PostOffice = nullptr;
}

bool TLorn_PostOfficeHandle::FindJobItem() {
  if (!qel_Role1) return false;
  const int32_t length = qel_Role1->FBagLength[3];
  for (int32_t i = 0; i < length; ++i) {
    const BagEntry& b = qel_Role1->Bag(3)[i];
    if (!IsPostOfficeJobItem(b.ItemCode)) continue;
    FJobItem = b.ItemCode;
    FJobValue = b.Value;
    FJobGrade = b.Grade;
    return true;
  }
  return false;
}

void TLorn_PostOfficeHandle::ShowJobOffers() {
  if (FindJobItem()) return TellPlayerUtf8("您的身上已经有打工物品");
  if (!Lorn_PostOfficeWork) Lorn_PostOfficeWork = new TLorn_PostOfficeWorkForm();
  TLorn_PostOfficeWorkForm& w = *Lorn_PostOfficeWork;
  w.FListBox->Clear();
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
  if (qel_MenuHandler && !qel_MenuHandler->IsRegistered(&w)) qel_MenuHandler->AddWindow(&w);
  w.SetVisible(true);
  for (int32_t v : FOffers)
    w.FListBox->AddItem(plat::Utf8ToGbk("报酬") + (v < 1001 ? " " : "") + std::to_string(v) + " " +
                        plat::Utf8ToGbk("元的工作"));
}

void TLorn_PostOfficeHandle::DeliverJobItem() {
  if (FindJobItem()) {
    if (qel_MsgSender) qel_MsgSender->SendCode60(FJobItem, FJobValue, FJobGrade);
    return;
  }
  TellPlayerUtf8("您的身上没有打工物品");
  FreePostOffice();
}

void FreePostOffice() {
  TLorn_PostOfficeHandle* office = Lorn_PostOffice;
  Lorn_PostOffice = nullptr;
  delete office;
  ReleaseJobWindow();
}

void RunPostOfficeEffect(int32_t parameter) {
  if (!Lorn_PostOffice) Lorn_PostOffice = new TLorn_PostOfficeHandle();
  if (parameter == 3) {
    if (qel_MsgSender) qel_MsgSender->SendCode59();
  } else if (parameter == 12) {
    Lorn_PostOffice->DeliverJobItem();
  }
}

void HandlePostOfficeOffers(const std::string& rest) {
  TLorn_PostOfficeHandle* office = Lorn_PostOffice;
  if (!office) return;
  // A trailing part shorter than a value is left out; so are offers past
  // the rows the job window can mark.
  const size_t n = std::min(rest.size() / 4, TLorn_PostOfficeHandle::kMaxOffers);
  if (n > 0) {
    office->FOffers.clear();
    for (size_t i = 0; i < n; ++i) {
      uint32_t v = 0;
      for (size_t k = 4; k-- > 0;) v = (v << 8) | static_cast<uint8_t>(rest[4 * i + k]);
      office->FOffers.push_back(static_cast<int32_t>(v));
    }
  }
  office->ShowJobOffers();
}
