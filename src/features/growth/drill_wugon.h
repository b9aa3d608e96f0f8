#pragma once
// The martial-arts training window: the arts the own role knows with their
// level and proficiency; a click on a row checks the art's requirements
// here and asks the server to train it (request 99), which then reports
// progress with message 112 until something stops it. The window also
// switches the automatic jing refill from the shortcut bar and keeps what a
// re-login needs to take the training up again. One window at a time,
// reached through Morv_DrillWugon1.
#include <cstdint>
#include <string>
#include <vector>

#include "features/growth/art_rows_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

// What the training keeps across a re-login (the stage controller's saved
// drill values): the top index and the point of the last row click, and
// the automatic-refill flags of the window and the role.
struct TDrillResume {
  int32_t TopIndex = 0;
  int32_t ClickX = 0, ClickY = 0;
  uint8_t AutoRefill = 0;
  uint8_t RoleAutoRefill = 0;
};
TDrillResume& DrillResume();

class TMorv_DrillWugon : public TArtRowsForm {
 public:
  static constexpr uint32_t kRequestGapMs = 5000;

  TMorv_DrillWugon();
  ~TMorv_DrillWugon() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FillSkillList(uint8_t unused);
  void CloseForm() override;
  void ResumeAutoTraining(uint8_t on);
  // Training stops (a press while its cursor runs): idle and paused, the
  // cursor back to the arrow; the next drill goes on.
  void Stop();
  // The server's progress for an art: its row's level and proficiency.
  void UpdateRow(uint16_t art, uint16_t level, int32_t proficiency);

  uint32_t FLastRequest = 0;
  bool FRequestMade = false;  // no request yet: the first click is never throttled
  std::string FToggleCaption;
  uint16_t FLastVerified = 0;
  uint8_t FIdle = 1;
  uint8_t FPaused = 0;
  uint8_t FAutoRefill = 0;
  uint16_t FTrainingItem = 0;
  Tqel_Button* FClose = nullptr;

 private:
  void ToggleAutoRefill();
  void TrainRow(int32_t row);
  // Each returns true when the art may be sent; a refusal adds its notice.
  bool CheckDrillRequirements(uint8_t kind, uint16_t art);
  bool CheckKind1(uint16_t art);
  void TrainByWeaponKind(uint16_t art, uint16_t level);
  void StartPairTraining(uint16_t level);
  void Send(uint16_t art, uint8_t basicSkill);
  bool Throttled() const;
};

extern TMorv_DrillWugon* Morv_DrillWugon1;

// The training checks' tables, as the click reads them.
bool IsCastrationRefusedArt(uint16_t art);
// The level above which a special art cannot be trained further; 0 for
// arts without a cap.
int32_t DrillLevelCap(uint16_t art);
// The weapon kind of a worn weapon: by its item record's kind byte, with
// the fixed items overriding it.
int32_t DrillWeaponKind(uint16_t item, uint8_t recordKind);

// The window of an item-opened drill goes once its request is out: out of
// the window manager at once, freed by its queue after the frame's input.
void FreeDrillWindowAfterSend();

// Makes the window when absent, registers it, sets the item and fills it.
TMorv_DrillWugon* OpenDrillWindow(uint16_t item);
