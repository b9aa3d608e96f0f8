#pragma once
// The important-message ticker: one line near the bottom of the screen in
// which the server's important messages scroll from right to left through
// 29 character cells, a half-width character every 250 ms and a
// double-byte one every 500 ms. Queued texts follow each other with a gap
// of at least six cells; an empty queue takes the standing text (the last
// important message) again, so it repeats.
#include <cstdint>
#include <deque>
#include <string>

#include "gui/widgets/small_derived_widgets.h"

class Tquov_ImportantMes : public Tquov_FloatForm {
 public:
  static constexpr int32_t kCells = 29;  // (270 - 32) div 8
  static constexpr int32_t kCellWidth = 8;
  static constexpr uint32_t kStepMs = 250;
  static constexpr int32_t kMinGap = 6;
  // The server decides how many messages come; the queue and each text
  // are bounded so that a flood cannot grow either without end.
  static constexpr size_t kMaxQueued = 32;
  static constexpr size_t kMaxTextBytes = 512;

  struct TEntry {
    std::string Text;
    uint8_t Gap = kMinGap;  // lead gap in cells
    uint8_t Colour = 0;     // colour index 0..4
  };

  explicit Tquov_ImportantMes(int movable = 0);
  ~Tquov_ImportantMes() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Queues a text; a full queue drops it.
  void Add(const std::string& text, uint8_t colour);
  // One frame's step and drawing.
  void Scroll();

  std::deque<TEntry> FQueue;
  // Text and gap cells of every queued entry, kept as they come and go.
  int64_t FTotal = 0;
  int32_t FPosition = 0;  // bytes of the first entry's gap and text passed
  uint32_t FStepClock = 0;
  std::string FStandingText;
  bool FActive = true;
  int32_t FPostPicture = -1;

 private:
  void DrawEntries();
  void PopFirst();
};

extern Tquov_ImportantMes* qel_ImportantMes;

// The game stage's ticker: made, added and shown with the stage's windows;
// freed when the stage ends.
void BuildImportantMes();
void FreeImportantMes();
// Server message 188 sub-code 66: the whole rest of the body is the new
// standing text, queued at once in white.
void SetImportantMessage(const std::string& text);
