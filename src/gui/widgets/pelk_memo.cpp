#include "gui/widgets/pelk_memo.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/text/memo_chars.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"

using memochars::OnBoundary;
using memochars::SizeAfter;
using memochars::SizeBefore;

namespace {

constexpr uint16_t kMemoBackspace = 8, kMemoEnter = 13, kMemoEnd = 35, kMemoHome = 36,
                   kMemoLeft = 37, kMemoUp = 38, kMemoRight = 39, kMemoDown = 40, kMemoInsert = 45,
                   kMemoDelete = 46;
constexpr int32_t kMemoLineHeight[3] = {18, 22, 27};
constexpr uint32_t kMemoBlinkMs = 250;

std::string WithoutMarker(const std::string& line) {
  return line.empty() ? line : line.substr(0, line.size() - 1);
}

}  // namespace

TPelk_Memo::TPelk_Memo(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontType(0);
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 0x07E0;
  if (qel_CachePicDB) CaretPic = qel_CachePicDB->IndexOfPic("crt002");
  Lines.assign(1, std::string(1, kHardEnd));
}

void TPelk_Memo::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  CellWidth = kCellWidth[type];
  LineHeight = kMemoLineHeight[type];
}

void TPelk_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  Reset();
  // A memo too small for a row or a character still holds one of each, so
  // that wrapping and scrolling always move on.
  LineWidth = std::max(2, (Width - 8) / CellWidth);
  VisibleRows = std::max(1, (Height - 8) / (LineHeight + 2));
  WrapOn = true;
}

void TPelk_Memo::Reset() {
  FirstLine = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  CaretColumn = CaretRow = 0;
  Lines.assign(1, std::string(1, kHardEnd));
  TotalBytes = 1;
  LineCount = 1;
  // The caret line goes with the lines: left behind, the next key would
  // store the old text again into the emptied memo.
  CaretLine.clear();
  CaretLineLength = 0;
}

void TPelk_Memo::Clear() {
  CaretLine.clear();
  CaretLineLength = 0;
  Reset();
}

int32_t TPelk_Memo::TotalLength() const {
  int64_t total = 0;
  for (const std::string& l : Lines) total += static_cast<int64_t>(l.size());
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void TPelk_Memo::Recount() {
  TotalBytes = TotalLength();
  LineCount = static_cast<int32_t>(Lines.size());
}

void TPelk_Memo::AfterLinesSet() {
  if (Lines.empty()) Lines.assign(1, std::string(1, kHardEnd));
  CaretLine = WithoutMarker(Lines[0]);
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  Recount();
  CaretColumn = CaretRow = 0;
  FirstLine = 0;
}

void TPelk_Memo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  // Pieces of 24 bytes (25 when a double-byte character starts at the 24th)
  // with a soft end; the tail keeps the caller's own end marker.
  std::string rest = text;
  for (;;) {
    const int32_t piece = memochars::PieceLength(rest, kPieceBytes);
    if (piece >= static_cast<int32_t>(rest.size())) break;
    Lines.push_back(rest.substr(0, static_cast<size_t>(piece)) + kSoftEnd);
    rest.erase(0, static_cast<size_t>(piece));
  }
  Lines.push_back(rest);
  AfterLinesSet();
}

void Tzuvy_GeneralMemo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  const int32_t width = std::max(LineWidth, 2);
  std::string rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find(kHardEnd);
    const size_t lineBytes = end == std::string::npos ? rest.size() : end;
    if (lineBytes <= static_cast<size_t>(width)) {
      // Up to and including its 0x0D, or the last line as it stands.
      const size_t take = end == std::string::npos ? rest.size() : end + 1;
      Lines.push_back(rest.substr(0, take));
      rest.erase(0, take);
      continue;
    }
    // Too long for a row: cut at the width between two characters, with a
    // soft end, so no byte is lost and no half character is shown.
    const int32_t piece = memochars::FitLength(rest, width);
    Lines.push_back(rest.substr(0, static_cast<size_t>(piece)) + kSoftEnd);
    rest.erase(0, static_cast<size_t>(piece));
  }
  AfterLinesSet();
}

void TPelk_Memo::Scrolled() {
  if (auto* window = dynamic_cast<Tqel_Form*>(Parent)) window->ChildScrolled();
}

void TPelk_Memo::NormaliseRow() {
  if (CaretRow < 0) {
    FirstLine = std::max(0, FirstLine + CaretRow);
    CaretRow = 0;
    Scrolled();
  } else if (CaretRow >= VisibleRows && VisibleRows > 0) {
    FirstLine += CaretRow - (VisibleRows - 1);
    CaretRow = VisibleRows - 1;
    Scrolled();
  }
  // The caret's line always exists.
  const auto last = static_cast<int32_t>(Lines.size()) - 1;
  if (CaretLineIndex() > last) {
    FirstLine = std::min(FirstLine, last);
    CaretRow = last - FirstLine;
  }
}

void TPelk_Memo::StoreCaretLine() {
  const int32_t i = CaretLineIndex();
  if (i >= 0 && i < static_cast<int32_t>(Lines.size()))
    Lines[static_cast<size_t>(i)] = CaretLine + kHardEnd;
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  Recount();
}

void TPelk_Memo::LoadCaretLine(int32_t index) {
  CaretLine = WithoutMarker(Lines[static_cast<size_t>(index)]);
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  ClampCaret();
}

void TPelk_Memo::ClampCaret() {
  // Found by scanning from the line start: a step back of one byte after a
  // high byte would land inside a character whenever that byte is a trail
  // byte, and the next typed key would split it.
  CaretColumn = OnBoundary(CaretLine, CaretColumn);
}

int32_t TPelk_Memo::SplitAtWidth() const { return memochars::FitLength(CaretLine, LineWidth); }

bool TPelk_Memo::TrimLastChar(int32_t index) {
  std::string text = WithoutMarker(Lines[static_cast<size_t>(index)]);
  text.resize(text.size() -
              static_cast<size_t>(SizeBefore(text, static_cast<int32_t>(text.size()))));
  if (text.empty()) {
    Lines.erase(Lines.begin() + index);
    return false;
  }
  Lines[static_cast<size_t>(index)] = text + kHardEnd;
  return true;
}

void TPelk_Memo::Backspace() {
  const int32_t i = CaretLineIndex();
  if (CaretColumn > 0) {
    if (CaretLine.empty()) return;
    const int32_t size = SizeBefore(CaretLine, CaretColumn);
    CaretLine.erase(static_cast<size_t>(CaretColumn - size), static_cast<size_t>(size));
    CaretColumn -= size;
    StoreCaretLine();
    return;
  }
  if (i == 0) return;
  // Lines are not joined: the line above loses its last character.
  const int32_t above = i - 1;
  const bool kept = TrimLastChar(above);
  if (CaretRow > 0) {
    --CaretRow;
  } else {
    --FirstLine;
    Scrolled();
  }
  if (kept) {
    LoadCaretLine(above);
    CaretColumn = CaretLineLength;
  }
  Recount();
}

void TPelk_Memo::Enter() {
  if (TotalBytes >= MaxLength) return;
  const int32_t i = CaretLineIndex();
  const std::string left = CaretLine.substr(0, static_cast<size_t>(CaretColumn));
  const std::string right = CaretLine.substr(static_cast<size_t>(CaretColumn));
  Lines[static_cast<size_t>(i)] = left + kHardEnd;
  Lines.insert(Lines.begin() + i + 1, right + kHardEnd);
  CaretColumn = 0;
  if (CaretRow + 1 >= VisibleRows) {
    ++FirstLine;
    Scrolled();
  } else {
    ++CaretRow;
  }
  CaretLine = right;
  CaretLineLength = static_cast<int32_t>(right.size());
  Recount();
}

void TPelk_Memo::KeyDown(uint16_t& key, TShiftState) {
  NormaliseRow();
  const int32_t i = CaretLineIndex();
  switch (key) {
    case kMemoBackspace:
      if (!ReadOnly) Backspace();
      break;
    case kMemoEnter:
      if (!ReadOnly) Enter();
      break;
    case kMemoEnd:
      CaretColumn = CaretLineLength;
      break;
    case kMemoHome:
      CaretColumn = 0;
      break;
    case kMemoLeft:
      CaretColumn -= SizeBefore(CaretLine, CaretColumn);
      break;
    case kMemoRight:
      CaretColumn += SizeAfter(CaretLine, CaretColumn);
      break;
    case kMemoUp:
      if (i <= 0) break;
      if (CaretRow > 0) {
        --CaretRow;
      } else {
        --FirstLine;
        Scrolled();
      }
      LoadCaretLine(i - 1);
      break;
    case kMemoDown:
      if (i >= static_cast<int32_t>(Lines.size()) - 1) break;
      if (CaretRow + 1 >= VisibleRows) {
        ++FirstLine;
        Scrolled();
      } else {
        ++CaretRow;
      }
      LoadCaretLine(i + 1);
      break;
    case kMemoInsert:
      InsertMode = !InsertMode;
      break;
    case kMemoDelete: {
      if (ReadOnly || CaretLine.empty() || CaretColumn >= CaretLineLength) break;
      const int32_t size = SizeAfter(CaretLine, CaretColumn);
      CaretLine.erase(static_cast<size_t>(CaretColumn), static_cast<size_t>(size));
      StoreCaretLine();
      break;
    }
    default:
      break;
  }
}

void TPelk_Memo::KeyPress(uint8_t c) {
  if (ReadOnly) return;
  if (!LeadPending && (c == 8 || c == 9 || c == 13 || c == 27)) return;
  NormaliseRow();
  if (NumericOnly == 1 && (c < '0' || c > '9')) return;
  if (!memochars::GatherTypedByte(LeadPending, Pending, c)) return;
  const auto n = static_cast<int32_t>(Pending.size());
  const int32_t columnBefore = CaretColumn;
  int32_t net = n;
  if (InsertMode || CaretColumn >= CaretLineLength) {
    const int32_t grows = WrapOn && CaretLineLength + n > LineWidth ? 1 : 0;
    if (TotalBytes + n + grows > MaxLength) return;
    CaretLine.insert(static_cast<size_t>(CaretColumn), Pending);
  } else {
    const int32_t g = SizeAfter(CaretLine, CaretColumn);
    net = n - g;
    const int32_t grows = WrapOn && CaretLineLength + net > LineWidth ? 1 : 0;
    if (TotalBytes + net + grows > MaxLength) return;
    CaretLine.replace(static_cast<size_t>(CaretColumn), static_cast<size_t>(g), Pending);
  }
  const auto length = static_cast<int32_t>(CaretLine.size());
  if (!WrapOn || length <= LineWidth) {
    CaretColumn += n;
    StoreCaretLine();
    return;
  }
  // Too long now: the head that fits stays, the rest becomes a new line
  // after it (a following line is not merged).
  const int32_t i = CaretLineIndex();
  const int32_t cut = SplitAtWidth();
  const std::string head = CaretLine.substr(0, static_cast<size_t>(cut));
  const std::string rest = CaretLine.substr(static_cast<size_t>(cut));
  Lines[static_cast<size_t>(i)] = head + kHardEnd;
  Lines.insert(Lines.begin() + i + 1, rest + kHardEnd);
  const int32_t caretAt = columnBefore + n;
  if (caretAt > cut) {
    CaretLine = rest;
    CaretColumn = caretAt - cut;
    if (CaretRow + 1 >= VisibleRows) {
      ++FirstLine;
      Scrolled();
    } else {
      ++CaretRow;
    }
  } else {
    CaretLine = head;
    CaretColumn = caretAt;
  }
  CaretLineLength = static_cast<int32_t>(CaretLine.size());
  Recount();
}

void TPelk_Memo::Paint() {
  const TPoint o = ParentOrigin();
  const int32_t pitch = LineHeight + 2;
  if (qel_Chinese && qel_BackSurface)
    for (int32_t r = 0; r < VisibleRows; ++r) {
      const int64_t i = static_cast<int64_t>(FirstLine) + r;
      if (i < 0 || i >= static_cast<int64_t>(Lines.size())) break;
      qel_Chinese->DrawText(SatAdd(o.X, TextLeft), SatAdd(o.Y, TextTop, r * pitch), 0, FontColor,
                            BackColor, Width, LineHeight,
                            WithoutMarker(Lines[static_cast<size_t>(i)]), *qel_BackSurface, true);
    }
  if (qel_NowTime - BlinkTick > kMemoBlinkMs) {
    CaretPhase = !CaretPhase;
    BlinkTick = qel_NowTime;
  }
  if (CaretRow < 0 || CaretRow >= VisibleRows) return;
  // Steady while the memo is not being typed into.
  if (Focused && !ReadOnly && !CaretPhase) return;
  DrawUiPicRect(CaretPic, SatAdd(o.X, TextLeft, static_cast<int64_t>(CaretColumn) * CellWidth),
                SatAdd(o.Y, TextTop, static_cast<int64_t>(CaretRow) * pitch - 1),
                plat::Rect(0, 0, 1, LineHeight), false);
}

void TPelk_Memo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}
