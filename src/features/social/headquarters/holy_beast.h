#pragma once
// The headquarters' holy beasts. Every headquarters keeps one beast that an
// organisation leader upgrades onto one of three branches and its members
// then feed through five levels. The server sends each headquarters'
// branch and level (169/51) and, after a feeding, the beast's new total
// experience (169/53, 54); the stage's records keep them for the zone
// menu, the feeding-amount command, the headquarters' altars and the
// holy-beast window, which shows the beast of the headquarters the player
// stands in.
#include <array>
#include <cstdint>

#include "app/holy_beast_records.h"
#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_StageCtrl;
class TNetMsgReader;

constexpr int32_t kHolyBeastTopExperience = 375000;

// The headquarters slot of a map: 9601..9605 are slots 1..5 and
// 9606..9613 slots 1..8; 0 outside the headquarters maps.
int32_t HolyBeastSlotOfMap(int32_t map);
// The slot of the map the own character stands on (0 outside).
int32_t CurrentHolyBeastSlot();
bool InHeadquartersMap();
// Sets the slot's figure from its branch and level.
void UpdateHolyBeastFigure(int32_t slot);
// The bar's width in pixels for a level and experience (0..229).
int32_t HolyBeastBarWidth(int32_t level, int32_t experience);
// How long one animation frame of a figure lasts.
uint32_t HolyBeastFrameMs(int32_t figure);
// Where the figure stands on the screen while the window is at its place;
// false for a figure of no known pose.
bool HolyBeastFigurePlace(int32_t figure, int32_t& x, int32_t& y);

// The holy-beast window: the headquarters' city, the beast's name, level
// and experience bar, the animated beast, and the feed button.
class Tdosk_NewHoly : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 60, kWidth = 522, kHeight = 397;
  static constexpr uint32_t kFrameMs = 100, kSlowFrameMs = 200;

  Tdosk_NewHoly();
  ~Tdosk_NewHoly() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void CloseWindow();
  void DrawContent();
  // A feeding's new total, while the window is open.
  void SetExperience(int32_t experience) { FExperience = experience; }

  int32_t FSlot = 0;
  uint8_t FBranch = 0;
  uint8_t FLevel = 0;
  int32_t FExperience = 0;
  int32_t FFigure = 0;
  int32_t FFrame = 0;
  uint32_t FStepTime = 0;
  Tqel_Button* FCloseButton = nullptr;

 private:
  void StepAnimation();
  int32_t FFeedPic = -1, FFramePic = -1, FFillPic = -1;
};

extern Tdosk_NewHoly* qel_NewHoly;

// Opens the holy-beast window of the current headquarters (nothing when
// one is open).
void OpenHolyBeastWindow();
// 169/51: (slot, branch, level) records.
void HandleHolyBeastStates(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The records after the sub-code; a record cut short ends them.
void ApplyHolyBeastStates(TNetMsgReader& body);
// 169/53, 54: a feeding's new total experience for the current slot.
void StoreHolyBeastExperience(int32_t total);
void RegisterHolyBeast(TClientRegistry& registry);
void FreeHolyBeastWindow();
