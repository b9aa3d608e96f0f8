#include "windows/dialogs/morv_form.h"

#include <algorithm>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "windows/items/item_info_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/dialogs/valent_note_pop.h"

TMorv_Form* qel_MorvForm = nullptr;

namespace {
constexpr int32_t kListWrap = 450, kListLineHeight = 18, kLineHitHeight = 16;
constexpr uint32_t kItemHoverDelayMs = 400;
constexpr uint16_t kListWhite = 0xFFFF, kZoneRed = 0xF800, kZoneBlue = 0x001F;
constexpr uint16_t kNoteBack = 0xAAA0, kTabIdleText = 0x001F, kTabIdleBack = 0x07E0;

void ListText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
              bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, back, kListWrap, kListLineHeight, text, *qel_BackSurface,
                        transparent);
}

bool ListInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

const std::string& TabLabel(int k) {
  return ItemCategoryNames.At(k);
}
}  // namespace

TMorv_Form::TMorv_Form() {
  FClickedLine = -1;
  Picture = UiPicIndex("cwugon2");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(100, 8, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  // The dialog closes itself: its close button only asks it to.
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { CloseButtonClick(); };
  FOKButton = new Tqel_Button(this);
  FOKButton->SetBounds(50, 170, 48, 20);
  FOKButton->Picture = UiPicIndex("yes001");
  FCancelButton = new Tqel_Button(this);
  FCancelButton->SetBounds(140, 170, 48, 20);
  FCancelButton->Picture = UiPicIndex("yes002");
  FScrollBar = new TMorv_ScrollBar(this);
  FNotePop = new TValentNotePop();
  FNotePop->BuildScrollControls();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FNotePop);
  SetVisible(false);
}

TMorv_Form::~TMorv_Form() {
  // The pop-up leaves the manager's list as it goes.
  delete FNotePop;
  if (qel_MorvForm == this) qel_MorvForm = nullptr;
}

void TMorv_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (FShown) {
    // A caller refilling the shown dialog without closing it would append
    // to the old lines; the dialog is closed and reset instead.
    WriteRepeatedErrorLogLine("list dialog reset while shown",
                              "list dialog: reset while shown; the open list is closed");
    CloseForm();
  }
  Tqel_Form::SetBounds(left, top, width, height);
  Reset();
}

void TMorv_Form::Reset() {
  FCloseButton->SetBounds(Width - 23, 8, 16, 16);
  FScrollBar->SetBounds(Width - 23, 70, 15, Height - 87);
  FScrollBar->SetUpButtonPic("cwugon22");
  FScrollBar->SetDownButtonPic("cwugon23");
  FScrollBar->SetThumbPic("cwugon24");
  FScrollBar->ScrollToTop();
  FTitleY = 30;
  FHeader1Y = 65;
  FHeader2Y = 65;
  FLineIndent = 0;
  FLineColor = 31;
  FTitleColor = 31;
  FTextTop = 0;
  FHoverIndex = -1;
  FClickedLine = -1;
  FLargeTitle = false;
  FHighlight = true;
  FCloseOnClick = true;
  FCloseOnRightClick = true;
  FTitle.clear();
  FHeader1.clear();
  FHeader2.clear();
  OnLineClick = nullptr;
  OnLineRightClick = nullptr;
  OnLineHover = nullptr;
  FContext = 0;
  ClearLines();
}

void TMorv_Form::AddLine(const std::string& text) {
  AddLineObject(text, nullptr);
}

void TMorv_Form::AddLineObject(const std::string& text, const void* object) {
  FLines.push_back(text);
  FLineObjects.push_back(object);
  FLineX.push_back(static_cast<int32_t>(text.size()));
}

void TMorv_Form::ClearLines() {
  FLines.clear();
  FLineObjects.clear();
  FLineX.clear();
  FLineTags.clear();
  FLineValues.clear();
  FLineValues2.clear();
  FLineData.clear();
}

void TMorv_Form::SetScrollUpButton(int32_t left, int32_t top, int32_t width, int32_t height,
                                   const std::string& picture) {
  Tqel_Button& b = FScrollBar->UpButton();
  FScrollBar->SetUpButtonBounds(static_cast<int16_t>(left ? left : b.Left),
                                static_cast<int16_t>(top ? top : b.Top),
                                static_cast<int16_t>(width ? width : b.Width),
                                static_cast<int16_t>(height ? height : b.Height));
  if (!picture.empty()) FScrollBar->SetUpButtonPic(picture);
}

void TMorv_Form::SetScrollDownButton(int32_t left, int32_t top, int32_t width, int32_t height,
                                     const std::string& picture) {
  Tqel_Button& b = FScrollBar->DownButton();
  FScrollBar->SetDownButtonBounds(static_cast<int16_t>(left ? left : b.Left),
                                  static_cast<int16_t>(top ? top : b.Top),
                                  static_cast<int16_t>(width ? width : b.Width),
                                  static_cast<int16_t>(height ? height : b.Height));
  if (!picture.empty()) FScrollBar->SetDownButtonPic(picture);
}

void TMorv_Form::SetScrollThumb(int32_t left, int32_t top, int32_t width, int32_t height,
                                const std::string& picture) {
  const Tqel_GrBasic& t = FScrollBar->Thumb();
  FScrollBar->SetThumbBounds(static_cast<int16_t>(left ? left : t.Left),
                             static_cast<int16_t>(top ? top : t.Top),
                             static_cast<int16_t>(width ? width : t.Width),
                             static_cast<int16_t>(height ? height : t.Height));
  if (!picture.empty()) FScrollBar->SetThumbPic(picture);
}

void TMorv_Form::MoveScrollBar(int32_t dx, int32_t dy) {
  Tqel_Button& up = FScrollBar->UpButton();
  Tqel_Button& down = FScrollBar->DownButton();
  if (up.Left + dx <= 0) return;
  FScrollBar->SetUpButtonBounds(static_cast<int16_t>(up.Left + dx),
                                static_cast<int16_t>(up.Top + dy), static_cast<int16_t>(up.Width),
                                static_cast<int16_t>(up.Height));
  FScrollBar->SetDownButtonBounds(static_cast<int16_t>(down.Left + dx),
                                  static_cast<int16_t>(down.Top), static_cast<int16_t>(down.Width),
                                  static_cast<int16_t>(down.Height));
  FTextTop = static_cast<int16_t>(FTextTop + dy);
}

void TMorv_Form::LayoutLines() {
  for (size_t i = 0; i < FLineX.size(); ++i)
    FLineX[i] = (Width - 8 * static_cast<int32_t>(FLines[i].size())) / 2;
  const auto titleBytes = static_cast<int32_t>(FTitle.size());
  FTitleX = static_cast<uint8_t>((Width - (FLargeTitle ? 12 : 8) * titleBytes) / 2);
  if (FMode == 2) {
    FTextTop = static_cast<int16_t>(FTextTop + 90);
    SetPageLines(20);
  } else {
    FTextTop = 80;
    const auto count = static_cast<int32_t>(FLines.size());
    FLineHeight = static_cast<uint8_t>(count == 0 ? 0 : (Height - 110) / count);
  }
}

void TMorv_Form::ShowForm(uint8_t mode) {
  if (FShown) return;
  SetVisible(true);
  FShown = true;
  FMode = mode;
  FSpecialMode = 0;
  if (!FPicName.empty()) Picture = UiPicIndex(FPicName);
  LayoutLines();
  if (mode == 2) FScrollBar->SetItemCount(static_cast<int32_t>(FLines.size()));
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  // Showing the window showed its children: the confirm buttons wait for a
  // caller that places them, the plain list has no scroll bar.
  FOKButton->SetVisible(false);
  FCancelButton->SetVisible(false);
  if (mode == 1) FScrollBar->SetVisibleAll(false);
}

void TMorv_Form::SetPageLines(int32_t pixels) {
  FLineHeight = static_cast<uint8_t>(pixels);
  if (FMode != 2 || pixels <= 0) return;
  const Tqel_Button& up = FScrollBar->UpButton();
  const Tqel_Button& down = FScrollBar->DownButton();
  FScrollBar->VisibleRows = std::max(0, (down.Top - up.Top - up.Height - 4) / pixels);
  FScrollBar->SetItemCount(FScrollBar->ItemCount);
}

void TMorv_Form::SetTextTop(int32_t y) {
  if (FMode == 1) FTextTop = static_cast<int16_t>(y);
}

void TMorv_Form::CloseForm() {
  FLinesLocked = false;
  FLockedLines.fill(false);
  FShown = false;
  if (qel_MenuHandler && qel_MenuHandler->Modal && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
  FItemHover = false;
  SetVisible(false);
}

// ------------------------------------------------------------ caller tables

bool TMorv_Form::SetLineItemNo(size_t line, uint16_t itemNo) {
  if (line >= FLineItemNos.size()) return false;
  FLineItemNos[line] = itemNo;
  return true;
}
uint16_t TMorv_Form::LineItemNo(size_t line) const {
  return line < FLineItemNos.size() ? FLineItemNos[line] : 0;
}
bool TMorv_Form::SetLineItem(size_t line, const ItemLineRec& item) {
  if (line >= FLineItems.size()) return false;
  FLineItems[line] = item;
  return true;
}
ItemLineRec TMorv_Form::LineItem(size_t line) const {
  return line < FLineItems.size() ? FLineItems[line] : ItemLineRec{};
}
bool TMorv_Form::SetLineItem2(size_t line, const ItemLineRec& item) {
  if (line >= FLineItems2.size()) return false;
  FLineItems2[line] = item;
  return true;
}
ItemLineRec TMorv_Form::LineItem2(size_t line) const {
  return line < FLineItems2.size() ? FLineItems2[line] : ItemLineRec{};
}
bool TMorv_Form::SetHoverItem(size_t line, const ItemLineRec& item) {
  if (line >= FHoverItems.size()) return false;
  FHoverItems[line] = item;
  return true;
}
ItemLineRec TMorv_Form::HoverItem(size_t line) const {
  return line < FHoverItems.size() ? FHoverItems[line] : ItemLineRec{};
}
size_t TMorv_Form::WriteScratch(size_t offset, const std::string& bytes) {
  if (offset >= FScratch.size()) return 0;
  const size_t n = std::min(bytes.size(), FScratch.size() - offset);
  std::memcpy(FScratch.data() + offset, bytes.data(), n);
  return n;
}
bool TMorv_Form::SetLineLocked(size_t line, bool locked) {
  if (line >= FLockedLines.size()) return false;
  FLockedLines[line] = locked;
  return true;
}

// ------------------------------------------------------------------ drawing

int32_t TMorv_Form::ShownLineCount() const {
  const auto count = static_cast<int32_t>(FLines.size());
  if (FMode != 2) return count;
  const int32_t rows = std::min(FScrollBar->ShownRows, count - FScrollBar->Position);
  return std::max(0, rows);
}

int32_t TMorv_Form::LineAt(int32_t x, int32_t y, bool honourLocks) const {
  const int32_t position = FMode == 2 ? FScrollBar->Position : 0;
  const int32_t rows = ShownLineCount();
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t n = i + position;
    const int32_t lx = Left + (FLineIndent != 0 ? FLineIndent : FLineX[static_cast<size_t>(n)]);
    const int32_t ly = Top + FTextTop + i * FLineHeight;
    const auto width = static_cast<int32_t>(8 * FLines[static_cast<size_t>(n)].size());
    if (!ListInside(x, y, lx, ly, lx + width, ly + kLineHitHeight)) continue;
    if (honourLocks && FMode == 1 && FLinesLocked && n < static_cast<int32_t>(kLockableLines) &&
        FLockedLines[static_cast<size_t>(n)])
      return -1;
    return n;
  }
  return -1;
}

void TMorv_Form::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (FMode == 2) FScrollBar->Paint();
  if (!FTitle.empty() && qel_Chinese && qel_BackSurface) {
    if (FLargeTitle)
      qel_Chinese->DrawLargeText(Left + FTitleX, Top + FTitleY, 0, FTitleColor, 0, kListWrap,
                                 kListLineHeight, FTitle, *qel_BackSurface, true);
    else
      ListText(Left + FTitleX, Top + FTitleY, FTitleColor, 0, FTitle);
  }
  ListText(Left + FHeader1X, Top + FHeader1Y, FHeader1Color, 0, FHeader1);
  ListText(Left + FHeader2X, Top + FHeader2Y, FHeader2Color, 0, FHeader2);
}

void TMorv_Form::ArmItemHover(int32_t line) {
  if (line == FItemHoverIndex || FItemHoverArmed) return;
  FItemHoverIndex = line;
  FItemHoverTime = qel_NowTime;
  FItemHoverArmed = true;
}

void TMorv_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FItemLineHovered = false;
  const int32_t position = FMode == 2 ? FScrollBar->Position : 0;
  const int32_t rows = ShownLineCount();
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t n = i + position;
    const std::string& text = FLines[static_cast<size_t>(n)];
    const int32_t x = Left + (FLineIndent != 0 ? FLineIndent : FLineX[static_cast<size_t>(n)]);
    const int32_t y = Top + FTextTop + i * FLineHeight;
    const auto width = static_cast<int32_t>(8 * text.size());
    const bool hovered = FHighlight && ListInside(handler.MouseX, handler.MouseY, x, y, x + width,
                                                  y + kLineHitHeight);
    if (hovered) {
      ListText(x, y, kHoverText, kHoverBack, text, false);
      if (FMode == 2 && FLineIndent == 0) FItemLineHovered = true;
      // The hovered line is kept only for a caller that listens to hovers.
      if (OnLineHover) {
        OnLineHover(n);
        FHoverIndex = static_cast<int16_t>(n);
      }
    } else if (FSpecialMode == 1 && FMode == 1 && FLineIndent != 0 && FHighlight &&
               (n == 2 || n == 3)) {
      ListText(x, y, kListWhite, kZoneRed, text, false);
    } else if (FSpecialMode == 1 && FMode == 1 && FLineIndent != 0 && FHighlight && n >= 5 &&
               n <= 7) {
      ListText(x, y, kListWhite, kZoneBlue, text, false);
    } else {
      ListText(x, y, FLineColor, 0, text);
    }
  }
  if (FSpecialMode == 1 && FMode == 1 && FLineIndent != 0 && FHighlight)
    ListText(Left, Top + FTextTop + 11 * FLineHeight + 5, kListWhite, kNoteBack,
             plat::Utf8ToGbk("※(红,蓝)两区效用互斥,同区域只能择一"), false);
  if (FSpecialMode == 2)
    for (int k = 1; k <= 4; ++k) {
      const bool selected = k == FSelectedTab;
      ListText(418 + 60 * (k - 1), 147, selected ? kListWhite : kTabIdleText,
               selected ? kZoneRed : kTabIdleBack, TabLabel(k), false);
    }
  if (FItemHover) {
    if (!FItemLineHovered) {
      FItemHoverIndex = -1;
      FItemHoverArmed = false;
      handler.SetPopup(nullptr);
    }
    if (FItemHoverArmed && qel_NowTime - FItemHoverTime > kItemHoverDelayMs) {
      FItemHoverArmed = false;
      if (FItemHoverIndex != -1 && qel_ItemInfoForm1) {
        const ItemLineRec item = HoverItem(static_cast<size_t>(FItemHoverIndex));
        qel_ItemInfoForm1->ShowItemInfo(item.ItemNo, item.Value, item.Grade, handler.MouseX,
                                        handler.MouseY, -1);
      }
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// -------------------------------------------------------------------- input

void TMorv_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  FClickedLine = -1;
  if (FSpecialMode == 2)
    for (int k = 1; k <= 4; ++k) {
      const int32_t left = 358 + 60 * k;
      const auto width = static_cast<int32_t>(8 * TabLabel(k).size());
      if (!ListInside(x, y, left, 147, left + width, 163)) continue;
      FSelectedTab = static_cast<uint8_t>(k);
      if (ItemTabFilter) ItemTabFilter(*this, k);
      break;
    }
  const int32_t n = LineAt(x, y, true);
  if (n < 0) return;
  FClickedLine = n + 1;
  if (!OnLineClick) return;
  auto handler = OnLineClick;
  if (FCloseOnClick) CloseForm();
  handler(FClickedLine);
}

void TMorv_Form::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  FClickedLine = -1;
  const int32_t n = LineAt(x, y, false);
  if (n < 0) return;
  FClickedLine = n + 1;
  if (!OnLineRightClick) return;
  auto handler = OnLineRightClick;
  if (FCloseOnRightClick) CloseForm();
  handler(FClickedLine);
}
