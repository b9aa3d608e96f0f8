#include "gui/widgets/morv_memo.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/text/memo_chars.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

using memochars::OnBoundary;
using memochars::SizeAfter;
using memochars::SizeBefore;

namespace {

constexpr uint16_t kLineBackspace = 8, kLineEnter = 13, kLineEnd = 35, kLineHome = 36,
                   kLineLeft = 37, kLineUp = 38, kLineRight = 39, kLineDown = 40, kLineInsert = 45,
                   kLineDelete = 46;

bool OnlySpaces(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' '; });
}

}  // namespace

TMorv_Memo::TMorv_Memo(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontType(0);
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 0x07E0;
  if (qel_CachePicDB) CaretPic = qel_CachePicDB->IndexOfPic("crt002");
  Lines.assign(1, std::string());
}

void TMorv_Memo::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  CellWidth = kCellWidth[type];
  LineHeight = kLineHeight[type];
}

void TMorv_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  Relayout();
  LineByteLimit = Width / CellWidth;
  // At least one row, however low the memo.
  LastRow = std::max(0, Height / (LineHeight + 2) - 1);
  LimitOn = true;
}

void TMorv_Memo::Relayout() {
  FirstLine = 0;
  const auto captionWidth = static_cast<int32_t>(Caption.size()) * CellWidth;
  CaptionX = Left + 2;
  CaptionY = Top + 2;
  VisibleColumns = std::max(0, (Width - captionWidth - 6) / CellWidth);
  TextLeft = Left + captionWidth + 4;
  TextTop = Top + 2;
  CaretColumn = DisplayColumn = 0;
}

void TMorv_Memo::SetMaxLength(int32_t n) {
  LineByteLimit = n;
  if (n > 0) LimitOn = true;
  if (n == 0) LimitOn = false;
}

int32_t TMorv_Memo::PieceBytes() const {
  // The line length less one; a line length under two still cuts a
  // character at a time.
  return std::max(1, static_cast<int32_t>(LineLength) - 1);
}

void TMorv_Memo::SetText(const std::string& text) {
  CaretLine = text;
  CaretLineLength = static_cast<int32_t>(text.size());
  uint16_t end = kLineEnd;
  KeyDown(end, 0);
}

void TMorv_Memo::LoadText(const std::string& text) {
  Relayout();
  Lines.clear();
  std::string rest = text;
  while (static_cast<int32_t>(rest.size()) > PieceBytes()) {
    const int32_t piece = memochars::PieceLength(rest, PieceBytes());
    if (piece >= static_cast<int32_t>(rest.size())) break;
    Lines.push_back(rest.substr(0, static_cast<size_t>(piece)));
    rest.erase(0, static_cast<size_t>(piece));
  }
  Lines.push_back(rest);
  CaretIndex = static_cast<int32_t>(Lines.size()) - 1;
  SetText(rest);
  CaretColumn = static_cast<int32_t>(rest.size());
}

int32_t TMorv_Memo::VisibleColumnsEnd() const {
  if (VisibleColumns <= 0) return 0;
  const int32_t boundary = OnBoundary(CaretLine, VisibleColumns);
  return boundary == VisibleColumns || VisibleColumns >= CaretLineLength ? VisibleColumns
                                                                         : VisibleColumns - 1;
}

void TMorv_Memo::Reflow(int32_t index) {
  const int32_t limit = LineLength;
  if (index < 0) {
    std::string all;
    for (const std::string& l : Lines) all += l;
    Lines.clear();
    while (static_cast<int32_t>(all.size()) > limit) {
      const int32_t piece = memochars::PieceLength(all, PieceBytes());
      Lines.push_back(all.substr(0, static_cast<size_t>(piece)));
      all.erase(0, static_cast<size_t>(piece));
    }
    if (!all.empty() || Lines.empty()) Lines.push_back(all);
    return;
  }
  const auto count = static_cast<int32_t>(Lines.size());
  if (index >= count) return;
  const bool hasNext = index + 1 < count;
  std::string joined = Lines[static_cast<size_t>(index)];
  if (hasNext) joined += Lines[static_cast<size_t>(index) + 1];
  // Every piece cut goes in at its own place: a text that needs two cuts
  // keeps both pieces.
  std::vector<std::string> pieces;
  while (static_cast<int32_t>(joined.size()) > limit) {
    const int32_t piece = memochars::PieceLength(joined, PieceBytes());
    pieces.push_back(joined.substr(0, static_cast<size_t>(piece)));
    joined.erase(0, static_cast<size_t>(piece));
  }
  const auto at = Lines.begin() + index;
  Lines.erase(at, at + (hasNext ? 2 : 1));
  std::vector<std::string> replacement = pieces;
  if (!OnlySpaces(joined)) replacement.push_back(joined);
  Lines.insert(Lines.begin() + index, replacement.begin(), replacement.end());
  // Two lines of spaces only leave nothing; the list is never left empty.
  if (Lines.empty()) Lines.assign(1, std::string());
}

void TMorv_Memo::StoreCaretLine() {
  if (CaretIndex >= 0 && CaretIndex < static_cast<int32_t>(Lines.size()))
    Lines[static_cast<size_t>(CaretIndex)] = CaretLine;
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
}

void TMorv_Memo::ReloadCaretLine() {
  CaretIndex = std::clamp(CaretIndex, 0, static_cast<int32_t>(Lines.size()) - 1);
  CaretLine = Lines[static_cast<size_t>(CaretIndex)];
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  CaretColumn = OnBoundary(CaretLine, CaretColumn);
}

void TMorv_Memo::RemoveCaretLineForBackspace() {
  if (Lines.size() <= 1)
    Lines[0].clear();
  else
    Lines.erase(Lines.begin() + CaretIndex);
  CaretIndex = std::max(0, CaretIndex - 1);
  FirstLine = std::max(0, FirstLine - 1);
  ReloadCaretLine();
  CaretColumn = CaretLineLength;
}

void TMorv_Memo::Enter(uint16_t key, TShiftState shift) {
  if (OnEnter) OnEnter(key, shift);
  if (CaretIndex >= LastRow - 1) return;
  const auto at = Lines.begin() + CaretIndex + 1;
  if (CaretColumn > 0) {
    const std::string after = CaretLine.substr(static_cast<size_t>(CaretColumn));
    CaretLine.resize(static_cast<size_t>(CaretColumn));
    Lines[static_cast<size_t>(CaretIndex)] = CaretLine;
    Lines.insert(at, after);
  } else {
    Lines.insert(at, std::string());
  }
  ++CaretIndex;
  CaretColumn = DisplayColumn = 0;
  CaretLine = Lines[static_cast<size_t>(CaretIndex)];
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  if (CaretIndex - FirstLine > LastRow) ++FirstLine;
}

void TMorv_Memo::KeyDown(uint16_t& key, TShiftState shift) {
  CaretIndex = std::clamp(CaretIndex, 0, static_cast<int32_t>(Lines.size()) - 1);
  switch (key) {
    case kLineBackspace: {
      if (CaretLine.empty()) {
        RemoveCaretLineForBackspace();
        DisplayColumn = std::min(CaretColumn, std::max(VisibleColumns, 0));
        break;
      }
      if (CaretColumn > 0) {
        const int32_t size = SizeBefore(CaretLine, CaretColumn);
        CaretLine.erase(static_cast<size_t>(CaretColumn - size), static_cast<size_t>(size));
        CaretColumn -= size;
        if (DisplayColumn > 0) DisplayColumn = std::max(0, DisplayColumn - size);
        StoreCaretLine();
        break;
      }
      if (CaretIndex == 0) break;
      const std::string& previous = Lines[static_cast<size_t>(CaretIndex) - 1];
      if (static_cast<int32_t>(previous.size()) >= LineLength) break;
      CaretColumn = static_cast<int32_t>(previous.size());
      Reflow(CaretIndex - 1);
      --CaretIndex;
      ReloadCaretLine();
      DisplayColumn = CaretLineLength < VisibleColumns ? CaretLineLength : VisibleColumnsEnd();
      break;
    }
    case kLineEnter:
      Enter(key, shift);
      break;
    case kLineEnd:
      CaretColumn = CaretLineLength;
      DisplayColumn = CaretLineLength < VisibleColumns ? CaretLineLength : VisibleColumnsEnd();
      break;
    case kLineHome:
      CaretColumn = DisplayColumn = 0;
      break;
    case kLineLeft: {
      const int32_t size = SizeBefore(CaretLine, CaretColumn);
      CaretColumn -= size;
      if (DisplayColumn >= 1) DisplayColumn = std::max(0, DisplayColumn - size);
      break;
    }
    case kLineRight: {
      const int32_t size = SizeAfter(CaretLine, CaretColumn);
      CaretColumn += size;
      if (DisplayColumn + size <= VisibleColumns) DisplayColumn += size;
      break;
    }
    case kLineUp:
      CaretIndex = std::max(0, CaretIndex - 1);
      FirstLine = std::max(0, FirstLine - 1);
      ReloadCaretLine();
      break;
    case kLineDown:
      if (CaretIndex < LastRow)
        CaretIndex = std::min(CaretIndex + 1, static_cast<int32_t>(Lines.size()) - 1);
      ReloadCaretLine();
      break;
    case kLineInsert:
      InsertMode = !InsertMode;
      break;
    case kLineDelete: {
      ReloadCaretLine();
      if (CaretLine.empty()) {
        if (Lines.size() <= 1) {
          Lines[0].clear();
        } else {
          Lines.erase(Lines.begin() + CaretIndex);
          if (CaretIndex == static_cast<int32_t>(Lines.size())) --CaretIndex;
        }
        FirstLine = std::max(0, FirstLine - 1);
        ReloadCaretLine();
        if (CaretIndex != 0) CaretColumn = CaretLineLength;
        break;
      }
      const int32_t size = SizeAfter(CaretLine, CaretColumn);
      CaretLine.erase(static_cast<size_t>(CaretColumn), static_cast<size_t>(size));
      StoreCaretLine();
      break;
    }
    default:
      break;
  }
  CaretColumn = OnBoundary(CaretLine, CaretColumn);
}

void TMorv_Memo::KeyPress(uint8_t c) {
  if (!LeadPending && (c == 8 || c == 9 || c == 13 || c == 27)) return;
  if (ReadOnly) return;
  if (NumericOnly == 1 && (c < '0' || c > '9')) return;
  if (!memochars::GatherTypedByte(LeadPending, Pending, c)) return;
  CaretIndex = std::clamp(CaretIndex, 0, static_cast<int32_t>(Lines.size()) - 1);
  CaretColumn = OnBoundary(CaretLine, CaretColumn);
  const auto n = static_cast<int32_t>(Pending.size());
  if (InsertMode || CaretColumn >= CaretLineLength) {
    if (LimitOn && CaretLineLength + n > LineByteLimit) return;
    if (CaretIndex >= LastRow - 1 && CaretColumn + n > LineLength - 2) return;
    CaretLine.insert(static_cast<size_t>(CaretColumn), Pending);
    CaretColumn += n;
    StoreCaretLine();
    if (CaretColumn > LineLength - 2) {
      uint16_t enter = kLineEnter;
      KeyDown(enter, 0);
      return;
    }
    if (CaretLineLength > LineLength) {
      Reflow(-1);
      ReloadCaretLine();
    }
  } else {
    const int32_t g = SizeAfter(CaretLine, CaretColumn);
    if (g == 1 && LimitOn && CaretLineLength + n - 1 > LineByteLimit) return;
    CaretLine.replace(static_cast<size_t>(CaretColumn), static_cast<size_t>(g), Pending);
    CaretColumn += n;
    StoreCaretLine();
  }
  if (Alignment == 0 && DisplayColumn + n <= VisibleColumns) DisplayColumn += n;
}

void TMorv_Memo::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t pitch = LineHeight + 2;
  if (qel_Chinese && qel_BackSurface) {
    if (!Caption.empty())
      qel_Chinese->DrawText(SatAdd(o.X, CaptionX), SatAdd(o.Y, CaptionY), 0, CaptionColor, 0, Width,
                            LineHeight, Caption, *qel_BackSurface, true);
    for (int32_t r = 0; r <= LastRow; ++r) {
      const int64_t i = static_cast<int64_t>(FirstLine) + r;
      if (i < 0 || i >= static_cast<int64_t>(Lines.size())) break;
      qel_Chinese->DrawText(SatAdd(o.X, TextLeft), SatAdd(o.Y, TextTop, r * pitch), 0, FontColor,
                            BackColor, Width, LineHeight, Lines[static_cast<size_t>(i)],
                            *qel_BackSurface, true);
    }
  }
  if (!Focused) return;
  // The caret changes every third frame.
  if (++BlinkCount > 2) {
    BlinkCount = 0;
    CaretPhase = !CaretPhase;
  }
  if (!CaretPhase) return;
  DrawUiPicRect(CaretPic, SatAdd(o.X, TextLeft, static_cast<int64_t>(CaretColumn) * CellWidth),
                SatAdd(o.Y, TextTop, (static_cast<int64_t>(CaretIndex) - FirstLine) * pitch),
                plat::Rect(0, 0, 1, LineHeight), false);
}

void TMorv_Memo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}
