#pragma once
// The second message box: a small panel in the screen's bottom-right corner
// beside the control bar's chat line, with a one-row ticker above a history
// of the last 100 rows of announcements (kills, server announcements,
// lottery draws and the competitions' lines), each kind in its own colours.
// The player scrolls it, clears it and drags its top edge to make it taller
// (4 to 9 rows); the height is kept in the window layout stream.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class Tqel_NoteForm2 : public Tqel_Form {
 public:
  static constexpr int32_t kCapacity = 100;
  // Ticker entries kept waiting; more are dropped (21 already step every
  // frame, so a longer queue would only grow).
  static constexpr size_t kMaxTickerEntries = 64;
  static constexpr int32_t kMinHeight = 108;  // 4 rows
  static constexpr int32_t kMaxHeight = 198;  // 9 rows

  struct TTickerEntry {
    std::string Text;
    uint8_t Kind = 0;
    uint8_t LeadBlanks = 0;
  };
  struct TLineKind {
    uint8_t Kind = 0;
    int32_t Link = -1;
  };

  Tqel_NoteForm2();

  // --- overrides
  int32_t GetTag() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void LoadFromStream(Tqel_WidgetStream& stream) override;
  void SaveToStream(Tqel_WidgetStream& stream) override;
  TPoint GetClientOrigin() override;

  // --- texts
  // Appends a text wrapped into rows; the link goes with its first row
  // (kind 9 and continuation rows keep -1). An empty text adds no row.
  void AddLine(const std::string& text, uint8_t kind, int32_t link);
  void AddTicker(const std::string& text, uint8_t kind);
  void ClearHistory();
  void ClearClick();

  // --- scrolling and sizing
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void SyncThumb();
  void ThumbMoved();
  // The panel's top edge at y (402..492 only): height, rows, the lower
  // controls and the control bar's two edge buttons follow.
  void ResizeTo(int32_t y);
  // Row r's y offset from Top while it is in view, else -1.
  int32_t RowTop(int32_t row) const;
  int32_t RowUnderMouse() const;

  // --- wrapping (byte counts of the first row)
  int32_t WrapPoint(const std::string& text) const;
  int32_t WrapPointIndented(const std::string& text) const;
  // The longest prefix of at most n bytes that splits no double-byte
  // character.
  static std::string FitPrefix(const std::string& text, int32_t n);

  // Steps the ticker by the clock and draws it (every paint).
  void DrawTicker();
  void DrawHistory();

  int32_t FTrackPicture = -1;
  uint32_t FTickerStepTime = 0;
  std::vector<TTickerEntry> FTickerQueue;
  int32_t FTickerPos = 0;
  std::array<TLineKind, kCapacity> FLineKinds{};
  int32_t FFirstRow = 0;
  int32_t FRowCount = 0;
  int32_t FColumns = 27;
  int32_t FRows = 4;
  int32_t FCellWidth = 8;
  int32_t FLineHeight = 15;
  std::vector<std::string> FHistory;
  int32_t FTextX = 20;
  int32_t FTickerY = 10;
  uint8_t FResizing = 0;
  Tqel_Button* FClearButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  uint8_t FTickerSpeed = 100;

 private:
  void StoreLine(const std::string& row, uint8_t kind, int32_t link);
  int32_t WrapAt(const std::string& text, int32_t columns) const;
};

// The game stage's second message box, shown from the stage's start.
extern Tqel_NoteForm2* qel_NoteForm2;
void BuildNoteForm2();
void FreeNoteForm2();
