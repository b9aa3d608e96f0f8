#pragma once
// A multi-line text input with a caption left of its text column. Unlike
// the wrapping memo it keeps plain lines without end markers, cut by a fixed
// line length (30 bytes unless set): typing past a line's end starts a new
// line by itself, and a line that grows too long makes the whole text be
// cut again. The window fills the lines when it loads a text and reads them
// back when it sends it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

class TMorv_Memo : public Tqel_GrBasic {
 public:
  explicit TMorv_Memo(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void Relayout();
  // The caret line only; the stored lines stay as the window left them.
  void SetText(const std::string& text);
  void SetMaxLength(int32_t n);
  void SetFontType(uint8_t type);
  void KeyPress(uint8_t c);
  // -1 cuts the whole text again; n joins lines n and n + 1 and cuts them.
  void Reflow(int32_t index);
  // What a window does to load a text: the lines cut from it, the caret at
  // the end of the last.
  void LoadText(const std::string& text);
  int32_t VisibleColumnsEnd() const;

  uint32_t BlinkCount = 0;
  bool CaretPhase = false;
  bool InsertMode = true;
  uint8_t Alignment = 0;
  uint8_t FontType = 0;
  std::string CaretLine;
  int32_t CaretLineLength = 0;
  int32_t CaretColumn = 0;
  int32_t CaretIndex = 0;
  int32_t DisplayColumn = 0;
  int32_t TextLeft = 0, TextTop = 0;
  int32_t LineByteLimit = 0;
  int32_t LastRow = 0;
  bool LimitOn = false;
  int32_t VisibleColumns = 0;
  bool LeadPending = false;
  std::string Pending;
  uint8_t NumericOnly = 0;
  int32_t CaretPic = -1;
  std::function<void(uint16_t key, TShiftState shift)> OnEnter;
  uint8_t LineLength = 30;
  int32_t CellWidth = 8, LineHeight = 15;
  std::vector<std::string> Lines;
  bool ReadOnly = false;
  int32_t FirstLine = 0;

 private:
  void StoreCaretLine();
  void ReloadCaretLine();
  void RemoveCaretLineForBackspace();
  void Enter(uint16_t key, TShiftState shift);
  int32_t PieceBytes() const;
};
