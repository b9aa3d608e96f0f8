#pragma once
// The prison list: the prisoners of one city's prison with their release
// time, for rescue (a click asks to pay for a prisoner's release) or for
// viewing (the own entry marked). Created by the prison NPC or by the first
// list message, then kept; its close button only hides it.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;

struct TPrisonerRecord {
  int32_t RoleId = 0;
  std::string Name;  // GBK, empty for a player not online
  int32_t ReleaseTime = 0;
};

class Tzuvy_PureListForm : public Tqel_Form {
 public:
  enum : uint8_t { kRescue = 0, kView = 2 };
  static constexpr int32_t kRows = 10;
  Tzuvy_PureListForm();
  ~Tzuvy_PureListForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowList(uint8_t mode);
  static std::string FormatReleaseTime(uint32_t ticks);
  static int32_t PrisonMapOfCity(int32_t city);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  // The row 0..9 holding a screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t FMode = kRescue;
  int32_t FFirstDrawn = 0;
  int32_t FDrawnRows = 0;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  int32_t FTrackPic = -1;
  int32_t FEntryCount = 0;
  int32_t FVisibleRows = kRows;
  int32_t FSelected = -1;
  int32_t FTop = 0;
  std::vector<TPrisonerRecord> FRecords;
  std::vector<std::string> FNames;
  std::vector<std::string> FTimes;
  std::string FTitle;
  std::string FRescuedName;
  uint16_t FPrisonMap = 0;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  void PlaceThumb();
};

extern Tzuvy_PureListForm* zuvy_PureListForm;

// The prison NPC: rescue (mode 0) or view (mode 2) of the city's prison.
void OpenPrisonList(uint8_t mode, int32_t city);
// Message 175 sub 1: the body after the sub-code.
void HandlePrisonList(const std::string& rest);
