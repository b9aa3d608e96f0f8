#include "windows/chat/note_form2.h"

#include <algorithm>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/widget_stream.h"
#include "platform/codepage.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/stage_form_life.h"

Tqel_NoteForm2* qel_NoteForm2 = nullptr;

namespace {

constexpr int32_t kPanelLeft = 548, kPanelTop = 492, kPanelWidth = 252;
constexpr int32_t kPanelScreenBottom = 600;
constexpr int32_t kPanelEdgeBand = 10;
constexpr int32_t kPanelResizeTag = -7;
constexpr int32_t kPanelRowPitch = 16;
constexpr int32_t kPanelHistoryTop = 32;
constexpr int32_t kPanelThumbTop = 36;
constexpr int32_t kPanelMinLeadBlanks = 6;
constexpr int32_t kPanelIndent = 4;
constexpr uint16_t kPanelDefaultColour = 0x001F;
constexpr uint16_t kPanelClearLetterColour = 0x528A;

constexpr uint16_t kPanelTickerColours[5] = {0xFFFF, 0xFFE0, 0x0841, 0, 0};

constexpr uint16_t kPanelNormalColours[17] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04,
                                              0xF01F, 0x07E0, 0xF816, 0xF800, 0xFFE0, 0x07E0,
                                              0x07FF, 0xFFE0, 0xFFE0, 0xFFFF, 0x07FE};
constexpr uint16_t kPanelHighlightColours[17] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04,
                                                 0xF01F, 0x07E0, 0xF816, 0xF800, 0xF800, 0x001F,
                                                 0xF800, 0xFFE0, 0x001F, 0x07FE, 0x001F};

// Announcement kinds 21..28: text and background, drawn opaque.
struct TPanelAnnouncementLook {
  uint16_t Text;
  uint16_t Back;
  bool Outlined;
};
constexpr TPanelAnnouncementLook kPanelAnnouncementLooks[8] = {
    {0x07E0, 0x001F, true}, {0xFFE0, 0, false}, {0xFFFF, 0, false}, {0xF800, 0, false},
    {0x0418, 0, false},     {0x07E0, 0, false}, {0xFC00, 0, false}, {0x87FF, 0, false},
};

struct TPanelRowLook {
  uint16_t Text;
  uint16_t Back;
  uint8_t Style;
  bool Transparent;
};

TPanelRowLook PanelRowLook(uint8_t kind, bool highlighted) {
  if (kind >= 21 && kind <= 28) {
    const TPanelAnnouncementLook& a = kPanelAnnouncementLooks[kind - 21];
    return {a.Text, a.Back, static_cast<uint8_t>(a.Outlined ? 1 : 0), false};
  }
  if (kind > 16) return {kPanelDefaultColour, 0, 0, true};
  if (highlighted)
    return kind == 14 ? TPanelRowLook{0x001F, 0xFFE0, 0, false}
                      : TPanelRowLook{kPanelHighlightColours[kind], 0, 0, false};
  if (kind == 14) return {kPanelNormalColours[kind], 0x001F, 1, false};
  return {kPanelNormalColours[kind], 0, 0, true};
}

bool PanelLeadByte(char c) {
  return static_cast<uint8_t>(c) >= 0x80;
}

Tqel_Button* PanelButton(Tqel_NoteForm2* form, const char* picture, int32_t y, TNotifyEvent press) {
  auto* b = new Tqel_Button(form);
  b->SetBounds(230, y, 12, 12);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  return b;
}

std::unique_ptr<Tqel_NoteForm2>& StageNoteForm2() {
  static std::unique_ptr<Tqel_NoteForm2> form;
  return form;
}

}  // namespace

Tqel_NoteForm2::Tqel_NoteForm2() {
  SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kMinHeight);
  SetBorderWidth(8);
  UseFrameSet2();
  FontColor = kPanelDefaultColour;
  Picture = UiPicIndex("yu005");
  FTrackPicture = UiPicIndex("scr004");
  FColumns = (Width - 32) / FCellWidth;
  FRows = (Height - 44) / (FLineHeight + 1);
  FClearButton = PanelButton(this, "scr009", 6, [this] { ClearClick(); });
  FUpButton = PanelButton(this, "scr007", 20, [this] { ScrollUp(); });
  FDownButton = PanelButton(this, "scr008", Height - 32, [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(230, kPanelThumbTop, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kPanelThumbTop);
  FThumb->SetMaxPos(Height - 46);
  FThumb->OnMove = [this] { ThumbMoved(); };
}

TPoint Tqel_NoteForm2::GetClientOrigin() {
  return TPoint{Left, Top + 8};
}

int32_t Tqel_NoteForm2::GetTag() {
  const int32_t x = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t y = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  const bool across = x >= Left && x < Left + Width;
  if (across && ((y >= Top && y < Top + kPanelEdgeBand) ||
                 (y >= Top + Height - kPanelEdgeBand && y < Top + Height)))
    return kPanelResizeTag;
  return Tag;
}

// ------------------------------------------------------------------ texts

void Tqel_NoteForm2::AddLine(const std::string& text, uint8_t kind, int32_t link) {
  const int32_t before = FRowCount;
  if (kind == 9) link = -1;
  std::string rest = text;
  while (!rest.empty()) {
    const int32_t n = kind > 9 ? WrapPointIndented(rest) : WrapPoint(rest);
    if (n == 0) {
      StoreLine(rest, kind, link);
      break;
    }
    StoreLine(rest.substr(0, static_cast<size_t>(n)), kind, link);
    rest = std::string(kPanelIndent, ' ') + rest.substr(static_cast<size_t>(n));
    link = -1;
  }
  // A view at the end follows the new rows; one the player scrolled stays,
  // its thumb moved for the longer history.
  if (FFirstRow + FRows >= before)
    ScrollToEnd();
  else
    SyncThumb();
}

void Tqel_NoteForm2::StoreLine(const std::string& row, uint8_t kind, int32_t link) {
  if (FRowCount == kCapacity) {
    FHistory.erase(FHistory.begin());
    std::move(FLineKinds.begin() + 1, FLineKinds.end(), FLineKinds.begin());
  } else {
    ++FRowCount;
  }
  FHistory.push_back(row);
  FLineKinds[static_cast<size_t>(FRowCount - 1)] = TLineKind{kind, link};
}

int32_t Tqel_NoteForm2::WrapAt(const std::string& text, int32_t columns) const {
  if (static_cast<int32_t>(text.size()) <= columns) return 0;
  // Take characters while they start within the row; a double-byte one
  // that would end past it moves to the next row.
  int32_t end = 0;
  while (end < columns) end += PanelLeadByte(text[static_cast<size_t>(end)]) ? 2 : 1;
  return end > columns ? columns - 1 : columns;
}

int32_t Tqel_NoteForm2::WrapPoint(const std::string& text) const {
  return WrapAt(text, FColumns);
}

int32_t Tqel_NoteForm2::WrapPointIndented(const std::string& text) const {
  return WrapAt(text, FColumns - kPanelIndent);
}

std::string Tqel_NoteForm2::FitPrefix(const std::string& text, int32_t n) {
  return n <= 0 ? std::string() : CutGbk(text, static_cast<size_t>(n));
}

void Tqel_NoteForm2::AddTicker(const std::string& text, uint8_t kind) {
  if (FTickerQueue.size() >= kMaxTickerEntries) return;
  int32_t pending = 0;
  for (const TTickerEntry& e : FTickerQueue)
    pending += static_cast<int32_t>(e.Text.size()) + e.LeadBlanks;
  if (FTickerQueue.empty()) {
    FTickerPos = 0;
    FTickerStepTime = qel_NowTime;
  }
  // A new entry starts at the right edge behind what is still to come,
  // at least six columns after it.
  const int32_t left = pending - FTickerPos;
  const int32_t lead =
      left < FColumns ? std::max(FColumns - left, kPanelMinLeadBlanks) : kPanelMinLeadBlanks;
  FTickerQueue.push_back(TTickerEntry{text, kind, static_cast<uint8_t>(lead)});
}

void Tqel_NoteForm2::ClearHistory() {
  FRowCount = 0;
  FHistory.clear();
  FFirstRow = 0;
  if (FThumb) FThumb->Top = FThumb->MinPos;
}

void Tqel_NoteForm2::ClearClick() {
  ClearHistory();
  AddTicker(plat::Utf8ToGbk("荧幕对话清除"), 0);
}

// ------------------------------------------------------ scrolling and size

void Tqel_NoteForm2::ScrollUp() {
  if (FFirstRow < 1) return;
  --FFirstRow;
  SyncThumb();
}

void Tqel_NoteForm2::ScrollDown() {
  if (FFirstRow >= FRowCount - FRows) return;
  ++FFirstRow;
  SyncThumb();
}

void Tqel_NoteForm2::ScrollToEnd() {
  FFirstRow = std::max(FRowCount - FRows, 0);
  SyncThumb();
}

void Tqel_NoteForm2::SyncThumb() {
  const int32_t lo = FThumb->MinPos, hi = FThumb->MaxPos;
  int32_t pos = lo;
  if (FRows < FRowCount)
    pos = lo + (hi - lo) * FFirstRow / (FRowCount - FRows);
  else
    FFirstRow = 0;
  FThumb->Top = std::min(pos, hi);
}

void Tqel_NoteForm2::ThumbMoved() {
  const int32_t lo = FThumb->MinPos, hi = FThumb->MaxPos;
  if (FRows < FRowCount && hi > lo)
    FFirstRow = (FRowCount - FRows) * (FThumb->Top - lo) / (hi - lo);
  else
    FFirstRow = 0;
}

void Tqel_NoteForm2::ResizeTo(int32_t y) {
  if (y < kPanelScreenBottom - kMaxHeight || y > kPanelScreenBottom - kMinHeight) return;
  Top = y;
  if (qel_ControlForm) {
    // The control bar's two buttons ride on the panel's top edge.
    qel_ControlForm->FBoxTop = Top;
    qel_ControlForm->FBoxButton->SetBounds(761, Top - 657, 19, 19);
    qel_ControlForm->FBirdButton->SetBounds(743, Top - 652, 18, 19);
  }
  Height = kPanelScreenBottom - y;
  FRows = (Height - 44) / kPanelRowPitch;
  FDownButton->Top = Height - 32;
  FThumb->SetMaxPos(Height - 46);
  SyncThumb();
}

int32_t Tqel_NoteForm2::RowTop(int32_t row) const {
  return row >= 0 && row < FRows ? kPanelHistoryTop + kPanelRowPitch * row : -1;
}

int32_t Tqel_NoteForm2::RowUnderMouse() const {
  if (!qel_MenuHandler) return -1;
  const int32_t dx = qel_MenuHandler->MouseX - (Left + FTextX);
  const int32_t dy = qel_MenuHandler->MouseY - (Top + kPanelHistoryTop);
  if (dx < 0 || dy < 0 || dx >= FCellWidth * FColumns || dy >= kPanelRowPitch * FRows) return -1;
  return dy / kPanelRowPitch;
}

// ------------------------------------------------------------------ input

void Tqel_NoteForm2::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x >= Left && x < Left + Width && y >= Top && y < Top + kPanelEdgeBand) FResizing = 1;
}

void Tqel_NoteForm2::MouseDrag(TShiftState, int32_t, int32_t y) {
  if (FResizing) ResizeTo(y);
}

void Tqel_NoteForm2::MouseUp(TShiftState, int32_t, int32_t) {
  if (!FResizing) return;
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
  FResizing = 0;
}

void Tqel_NoteForm2::LoadFromStream(Tqel_WidgetStream& stream) {
  // A stored height outside the panel's range (a damaged layout file)
  // would leave no room for a row or cover the screen: it is brought back
  // within 4..9 rows, laid out as a drag of the edge would.
  const int32_t height = std::clamp(stream.ReadI32(), kMinHeight, kMaxHeight);
  ResizeTo(kPanelScreenBottom - height);
}

void Tqel_NoteForm2::SaveToStream(Tqel_WidgetStream& stream) {
  stream.WriteI32(Height);
}

// ---------------------------------------------------------------- drawing

void Tqel_NoteForm2::DrawTicker() {
  if (FTickerQueue.empty()) return;
  {
    const TTickerEntry& head = FTickerQueue.front();
    const std::string line = std::string(head.LeadBlanks, ' ') + head.Text;
    const uint32_t since = qel_NowTime - FTickerStepTime;
    if (FTickerPos < static_cast<int32_t>(line.size())) {
      const bool wide = PanelLeadByte(line[static_cast<size_t>(FTickerPos)]);
      if (!wide && since > FTickerSpeed) {
        FTickerPos += 1;
        FTickerStepTime = qel_NowTime;
      } else if (wide && since > 2u * FTickerSpeed) {
        FTickerPos += 2;
        FTickerStepTime = qel_NowTime;
      }
    }
    if (FTickerPos >= static_cast<int32_t>(line.size())) {
      FTickerQueue.erase(FTickerQueue.begin());
      FTickerPos = 0;
      const size_t n = FTickerQueue.size();
      FTickerSpeed = n < 5 ? 100 : n < 10 ? 50 : n < 15 ? 20 : n <= 20 ? 10 : 0;
    }
  }
  if (!qel_Chinese || !qel_BackSurface) return;
  int32_t column = 0;
  for (size_t i = 0; i < FTickerQueue.size() && column < FColumns; ++i) {
    const TTickerEntry& e = FTickerQueue[i];
    std::string shown = std::string(e.LeadBlanks, ' ') + e.Text;
    if (i == 0)
      shown = shown.substr(std::min<size_t>(static_cast<size_t>(FTickerPos), shown.size()));
    const std::string piece = FitPrefix(shown, FColumns - column);
    const uint16_t colour = e.Kind <= 4 ? kPanelTickerColours[e.Kind] : kPanelDefaultColour;
    qel_Chinese->DrawText(Left + FTextX + column * FCellWidth, Top + FTickerY, 0, colour, 0, Width,
                          FLineHeight, piece, *qel_BackSurface, true);
    column += static_cast<int32_t>(piece.size());
    if (piece.size() < shown.size()) break;  // the row is full
  }
}

void Tqel_NoteForm2::DrawHistory() {
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t shown = std::min(FRows, FRowCount - FFirstRow);
  const int32_t hovered = RowUnderMouse();
  for (int32_t r = 0; r < shown; ++r) {
    const size_t row = static_cast<size_t>(FFirstRow + r);
    const TPanelRowLook look = PanelRowLook(FLineKinds[row].Kind, r == hovered);
    qel_Chinese->DrawText(Left + FTextX, Top + kPanelHistoryTop + kPanelRowPitch * r, look.Style,
                          look.Text, look.Back, Width, kPanelRowPitch, FHistory[row],
                          *qel_BackSurface, look.Transparent);
  }
}

void Tqel_NoteForm2::Paint() {
  DrawUiPic(Picture, Left, kPanelTop, true);
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width, 98), true);
  DrawUiPicRect(FTrackPicture, 779, Top + 44, plat::Rect(0, 0, 10, Height - 80), true);
  DrawUiPicRect(FTrackPicture, 779, Top + Height - 36, plat::Rect(0, 288, 10, 296), true);
  DrawTicker();
  DrawHistory();
}

void Tqel_NoteForm2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(779, Top + 11, 0, kPanelClearLetterColour, 0, 16, 16, "c",
                          *qel_BackSurface, true);
}

// ------------------------------------------------------------ stage life

void BuildNoteForm2() {
  BuildStageForm(StageNoteForm2(), qel_NoteForm2);
  if (qel_MenuHandler)
    qel_MenuHandler->SetWindowVisible(qel_NoteForm2, true);
  else
    qel_NoteForm2->SetVisible(true);
}

void FreeNoteForm2() {
  FreeStageForm(StageNoteForm2(), qel_NoteForm2);
}
