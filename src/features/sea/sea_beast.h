#pragma once
// The sea headquarters' sacred beast: the window that shows it, its level
// (0..5) and the feed points gathered towards the next level, opened from
// the headquarters NPC's list and filled by the server's beast data
// (194/4). One window at a time, reached through qel_FeedStBeast.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

constexpr std::array<int32_t, 6> kBeastThresholds = {500, 1500, 7500, 75000, 375000, 375000};

// The bar's fill in pixels (230 at the threshold): 0 at level 5, for a
// level outside 0..5, and for a fill of 256 or more, which the bar shows
// empty.
uint8_t BeastBarLength(uint8_t level, int32_t feedPoints);

class TVOLM_FeedStBeast : public Tqel_Form {
 public:
  TVOLM_FeedStBeast();
  ~TVOLM_FeedStBeast() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The server's beast data: level byte, feed points i32, the second value
  // i32. A level outside 0..5 or a short body changes nothing.
  bool Update(const std::string& body);
  void ApplyLevelLayout();
  void ShowBeast();
  void CloseBeast();
  // The feed button of the level on the screen; false at level 5.
  bool FeedButtonArea(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const;

  uint8_t FLevel = 0;
  int32_t FFeedPoints = 0;
  uint8_t FBarLength = 0;
  uint8_t FFrame = 0;
  uint32_t FLastFrameTime = 0;
  Tqel_Button* FCloseButton = nullptr;

 private:
  void DrawTexts(int32_t mouseX, int32_t mouseY);
  void DrawBeast();
  int32_t FBackground = -1;
  int32_t FButtonPic = -1, FBarFrame = -1, FBarFill = -1;
};

extern TVOLM_FeedStBeast* qel_FeedStBeast;

// The beast's level and second value as the server last told them, kept
// while no beast window is open (the second value -1 until known).
struct TSeaBeastState {
  uint8_t Level = 0;
  int32_t Second = -1;
};
TSeaBeastState& SeaBeastState();

// Message 194/4 and 194/5.
void TakeBeastData(const std::string& body);
void ShowFeedValue(const std::string& body);
// The NPC list's line 3: the window made when missing, the server asked.
TVOLM_FeedStBeast& OpenBeastWindow();

class Tqel_Editor;

// The leader's amount paid per feed unit: at most five digits, 1..10000.
class TVOLM_RewardFeedForm : public Tqel_Form {
 public:
  TVOLM_RewardFeedForm();
  ~TVOLM_RewardFeedForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowReward();
  void CloseReward();
  // The OK button and Return in the editor.
  void Submit();
  // Every character a digit (an empty text too).
  static bool IsDigits(const std::string& text);

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

extern TVOLM_RewardFeedForm* qel_RewardFeedForm;
// The keeper's list, line 4, for the organisation's leader: the window made
// and shown once; nothing while it is open.
void OpenRewardFeedForm();

class TMorv_Grid;

// The feeding window: the feedable items of bag 4 in a grid; a chosen one
// asks how many to feed (at most the bag entries of it) and sends them.
class TVOLM_FeedStBeastForm : public Tqel_Form {
 public:
  TVOLM_FeedStBeastForm();
  ~TVOLM_FeedStBeastForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The grid from bag 4: its feedable entries in bag order.
  void FillGrid();
  static bool IsFeedable(uint16_t code);
  void ChooseItem(uint16_t code);
  // The number dialog's answer; amount -1 when cancelled or not a number.
  void AmountEntered(bool ok, int32_t amount);
  void ShowFeeding();
  void CloseFeeding();

  TMorv_Grid* FGrid = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FDoneButton = nullptr;
  uint16_t FChosen = 0;
  int32_t FChosenCount = 0;

 private:
  int32_t FBackground = -1, FWell = -1;
};

extern TVOLM_FeedStBeastForm* qel_FeedStBeastForm;
// The beast window's feed button: the window made when missing and shown.
void OpenFeedingWindow();
