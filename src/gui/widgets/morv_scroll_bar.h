#pragma once
// The vertical track scroll bar most list windows use. It is four widgets:
// the bar (the track and its press areas) and three siblings it creates on
// the same window, an up button, a down button and a thumb. The owner
// window reads Position and draws its own rows; the bar draws the track, the
// highlight of the held part of it and, through its siblings, the buttons
// and the thumb. Holding the track repeats steps, faster for longer lists.
//
// Presses, the held highlight and the hover test use the window's client
// origin, as the drawing does, so the press areas stay where the track is
// drawn also in a window with a frame.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_ScrollButton;

class TMorv_ScrollBar : public Tqel_GrBasic {
 public:
  // Creates the parts on the window first and then attaches the bar, so the
  // bar is the later child: windows paint children last to first, so the
  // track is drawn under the buttons and the thumb. The window owns and
  // frees all four. Without a window the bar keeps the parts as its own
  // children.
  explicit TMorv_ScrollBar(Tqel_GrBasic* window);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void SetUpButtonBounds(int16_t left, int16_t top, int16_t width, int16_t height);
  void SetDownButtonBounds(int16_t left, int16_t top, int16_t width, int16_t height);
  void SetThumbBounds(int16_t left, int16_t top, int16_t width, int16_t height);
  void SetItemCount(int32_t count);
  void ScrollToTop();
  void ScrollToEnd();
  void StepUp();
  void StepDown();
  // The thumb was dragged: the position follows it.
  void ThumbMoved();
  // The thumb follows the position.
  void SyncThumb();
  void SetUpButtonPic(const std::string& name);
  void SetDownButtonPic(const std::string& name);
  void SetThumbPic(const std::string& name);
  void SetTrackPic(const std::string& name);
  void SetBackgroundPic(const std::string& name);
  void SetVisibleAll(bool visible);

  Tqel_Button& UpButton() { return *FUpButton; }
  Tqel_Button& DownButton() { return *FDownButton; }
  Tqel_ScrollButton& Thumb() { return *FThumb; }

  int32_t VisibleRows = 0;
  int32_t TrackPic = -1;
  int32_t BackgroundPic = -1;
  int32_t ItemCount = 0;
  int32_t ShownRows = 0;
  int32_t Position = 0;
  int32_t TrackX = 0;
  int32_t TrackY = 0;
  uint16_t TrackWidth = 15;
  uint16_t TrackPicHeight = 200;
  uint16_t BackgroundPicHeight = 300;
  uint16_t TopSliceHeight = 0;
  uint16_t BottomSliceStart = 0;
  uint8_t ItemHeight = 20;
  uint16_t TrackLength = 0;
  bool DownHeld = false;
  bool UpHeld = false;
  uint32_t LastRepeatTime = 0;
  uint16_t RepeatInterval = 60;

 private:
  // Places the thumb and the track between the buttons and recounts the
  // visible rows; run after every change of the button bounds.
  void Layout();
  // The track above and below the thumb in client coordinates; gap pixels
  // next to the thumb are left out.
  TRect AreaAbove(int32_t gap) const;
  TRect AreaBelow(int32_t gap) const;

  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};
