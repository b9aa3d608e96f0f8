#pragma once
// The multi-line text field of the mail and flower windows (TPelk_Memo) and
// of the sky-lantern windows (Tzuvy_GeneralMemo, which loads a text by its
// own line ends). The text is kept as stored lines, each ending in one
// marker byte: 0x0D for a hard end, 0x20 for a soft end made where a text
// was cut. Typed text wraps at a byte width taken from the memo's size; the
// memo scrolls by lines and tells its window when the first shown line
// changes (ChildScrolled), so that the window can move its own thumb.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

class TPelk_Memo : public Tqel_GrBasic {
 public:
  static constexpr char kHardEnd = '\x0D', kSoftEnd = '\x20';
  static constexpr int32_t kPieceBytes = 24;

  explicit TPelk_Memo(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void Reset();
  void Clear();
  virtual void SetText(const std::string& text);
  void SetTextCopy(const std::string& text) { SetText(text); }
  void SetFontType(uint8_t type);
  void KeyPress(uint8_t c);
  int32_t TotalLength() const;
  // The stored line the caret is on.
  int32_t CaretLineIndex() const { return FirstLine + CaretRow; }

  uint32_t BlinkTick = 0;
  bool CaretPhase = false;
  bool InsertMode = true;
  uint8_t FontType = 0;
  std::string CaretLine;
  int32_t CaretLineLength = 0;
  int32_t TotalBytes = 1;
  int32_t LineCount = 1;
  int32_t CaretColumn = 0;
  int32_t CaretRow = 0;
  int32_t VisibleRows = 0;
  int32_t TextLeft = 4, TextTop = 8;
  int32_t LineWidth = 0;
  int32_t MaxLength = 225;
  bool WrapOn = false;
  bool LeadPending = false;
  std::string Pending;
  uint8_t NumericOnly = 0;
  int32_t CaretPic = -1;
  int32_t CellWidth = 8, LineHeight = 18;
  std::vector<std::string> Lines;
  bool ReadOnly = false;
  int32_t FirstLine = 0;

 protected:
  // The caret line and the counts taken again from the stored lines, the
  // caret at the start of line 0.
  void AfterLinesSet();

 private:
  void NormaliseRow();
  void Scrolled();
  void StoreCaretLine();
  void LoadCaretLine(int32_t index);
  // The caret column brought onto the caret line after a move to another
  // line: past the text it goes to the end, inside a double-byte character
  // to that character's start.
  void ClampCaret();
  // Bytes of the caret line that stay when it is cut at the line width (one
  // less where the cut would split a double-byte character).
  int32_t SplitAtWidth() const;
  void Recount();
  void Backspace();
  void Enter();
  // Removes the last character before the marker of line index; false when
  // only the marker was left (the line is then removed).
  bool TrimLastChar(int32_t index);
};

class Tzuvy_GeneralMemo : public TPelk_Memo {
 public:
  using TPelk_Memo::TPelk_Memo;
  // Lines run to each 0x0D; a longer one is cut at the line width on a
  // character boundary and stored with a soft end.
  void SetText(const std::string& text) override;
  void CaretToLineEnd() { CaretColumn = CaretLineLength; }
};
