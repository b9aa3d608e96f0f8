#pragma once
// The one-line text input of every window. It edits a GBK byte string one
// character at a time (a double-byte character arrives as two key presses),
// shows a prompt before the text, scrolls inside its width and blinks a
// one-pixel caret. The text may hold up to five item links: a 0 byte and 5
// bytes naming an item, shown as the item's bracketed name in yellow and
// moved, deleted and measured as one unit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_grbasic.h"

// A link in an editor's text: the bracketed name shown, the 5 bytes after
// the 0 byte, and where the name starts in the displayed text.
struct TItemLinkRecord {
  std::string Name;
  std::string Bytes;
  uint16_t Position = 0;
};

using TKeyEvent = std::function<void(uint16_t key, TShiftState shift)>;

class Tqel_Editor : public Tqel_GrBasic {
 public:
  explicit Tqel_Editor(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  virtual void KeyPress(uint8_t b);

  void SetAlignment(uint8_t a) { Alignment = a; }
  void SetFontType(uint8_t type);
  void SetText(const std::string& text);
  void Clear();
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  void SetMaxLength(int32_t value);
  void SetNumericOnly(uint8_t value) { NumericOnly = value; }
  void Relayout();
  // Rebuilds the shown text and the links from Text, keeping the caret.
  void RefreshDisplay();

  // The part of the displayed text inside the text area; start is its
  // first byte's index.
  std::string VisiblePart(int32_t& start) const;

  uint8_t LinkCount = 0;
  uint32_t BlinkTick = 0;
  int32_t DisplayLength = 0;
  int32_t TextLength = 0;
  int32_t Caret = 0;
  int32_t TextCaret = 0;
  int32_t CaretColumn = 0;
  int32_t TextX = 0;
  int32_t TextY = 0;
  int32_t MaxLength = 0;
  int32_t VisibleChars = 0;
  int32_t CaretPic = -1;
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  bool CaretVisible = false;
  bool InsertMode = true;
  bool HasMaxLength = false;
  bool LeadPending = false;
  bool Editable = true;
  bool HasLinks = false;
  bool CaretOnLink = false;
  bool CanAddLink = true;
  std::string Text;
  std::string Pending;
  std::string DisplayText;
  uint8_t Alignment = 0;
  uint8_t FontType = 0;
  uint8_t NumericOnly = 0;
  TKeyEvent OnEnter, OnTab, OnPageUp, OnPageDown;
  std::array<TItemLinkRecord, 5> Links;
  int32_t CellWidth = 8;
  int32_t LineHeight = 15;

 protected:
  // The caret's x relative to the parent's client origin.
  int32_t CaretX() const;
  void DrawBackgroundPicture();
  void DrawCaretColumn(int32_t x);

 private:
  struct Step {
    int32_t display = 0;  // bytes in DisplayText
    int32_t text = 0;     // bytes in Text
  };
  Step StepBack();
  Step StepForward();
  void Rebuild();
  void Lengths();
  bool IsLead(int32_t position) const;
  int32_t LinkStartingAt(int32_t displayIndex) const;
  int32_t CharLen(int32_t displayIndex) const;
  int32_t UnitLen(int32_t displayIndex) const;
  void SyncTextCaret();
  void KeyDownEdit(uint16_t& key, TShiftState shift);
  void ScrollBack();
  void ScrollForward();
  void ToEnd();
  void ToHome();
  void ApplyNumericLimits();
};

class Tqel_PasswdEditor : public Tqel_Editor {
 public:
  using Tqel_Editor::Tqel_Editor;
  void Paint() override;
  std::string Mask;
};

// Lets window records create editors (record kind 2).
void RegisterEditorRecordKind();
