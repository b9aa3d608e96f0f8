#pragma once
// The small scrolling pick list of the sky-lantern window (its topics and
// its classic wishes), of the name input dialog (names, with a second
// column for the online mark) and of the organisation member list. Its
// picture names its layout; its owner fills the items, sets the page size
// and opens it with the kind of its use. A pick goes back to the owner.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class Tzuvy_AirLightList : public Tqel_PopForm {
 public:
  struct TLayout {
    int32_t Width, Height;
    int32_t UpX, UpY, DownX, DownY;
    int32_t ThumbX, ThumbLow, ThumbHigh;
    // The track picture's place and height; no track when its height is 0.
    int32_t TrackX, TrackY, TrackHeight;
    int32_t RowX, RowY, RowRight;
    // Where the mouse-over highlight starts (the topic list's starts
    // further in than its rows).
    int32_t HoverX;
  };
  static constexpr int32_t kRowPitch = 17;
  static constexpr int32_t kRowHeight = 16;

  explicit Tzuvy_AirLightList(const std::string& picture = "tnd005");
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The owner filled the items and set the page size.
  void Open(int kind);
  void Close();
  void ScrollUp();
  void ScrollDown();
  // The thumb was dragged: the first shown item follows it.
  void ThumbMoved();
  void SyncThumb();
  int32_t RowsShown() const;

  std::string FPictureName;
  TLayout FLayout{};
  std::vector<std::string> FItems;
  // Drawn beside the items only while FTwoColumns is set.
  std::vector<std::string> FSecond;
  bool FTwoColumns = false;
  int32_t FPageSize = 6;
  int32_t FFirst = 0;
  int32_t FChosen = 0;
  int FKind = 0;
  std::function<void(int32_t item)> FOnPick;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};
