#pragma once
// The vertical scroll control of the second widget kit: a plain object
// owning an up button, a down button and a thumb on its owner window, a
// position between 0 and Max, and the track picture it draws itself. The
// owner reads the visible rows First..Last. THobb_Scroll counts positions
// in pages, THobb_Scroll2 in rows.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_Form;
class Tqel_ScrollButton;

class THobb_Scroll {
 public:
  // thumbDirection 1 is vertical (every owner passes it).
  THobb_Scroll(Tqel_Form* owner, uint8_t thumbDirection);
  virtual ~THobb_Scroll() = default;
  THobb_Scroll(const THobb_Scroll&) = delete;
  THobb_Scroll& operator=(const THobb_Scroll&) = delete;

  // On every drag step of the thumb.
  virtual void ThumbMoved();
  // When a drag ends, after a button step and from SetMax.
  virtual void SyncThumb();

  void SetPosition(int32_t p);
  void ScrollUp();
  void ScrollDown();
  void SetPageSize(int32_t n);
  void SetMax(int32_t value);
  // (x, y, width, height) relative to the owner, turned into screen pixels
  // once, from where the owner is now.
  void SetTrackArea(int32_t x, int32_t y, int32_t width, int32_t height);
  // The standard look at (x, y) of the owner, total height h.
  void Layout(int32_t x, int32_t y, int32_t trackWidth, int32_t h);
  // From the owner's Paint.
  void Draw();

  int32_t PageSize = 0;
  int32_t Position = 0;
  Tqel_Form* Owner = nullptr;
  int32_t Max = 0;
  TNotifyEvent OnChange;
  // Children of the owner, freed with it.
  Tqel_Button* UpButton = nullptr;
  Tqel_Button* DownButton = nullptr;
  Tqel_ScrollButton* Thumb = nullptr;
  int32_t TrackPicture = -1;
  uint16_t TrackX = 0, TrackY = 0;
  uint16_t TrackWidth = 0, TrackHeight = 0;
  int32_t First = 0, Last = 0;
  bool TrackEndDrawn = false;
};

class THobb_Scroll2 : public THobb_Scroll {
 public:
  using THobb_Scroll::THobb_Scroll;
  void ThumbMoved() override;
  void SyncThumb() override;

 private:
  void RowRange();
};
