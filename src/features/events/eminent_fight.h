#pragma once
// The scripted duel event's role choice: in team mode one of twenty-one
// famous fighters for one of two teams, in duel mode one of the two roles
// of the marriage-tournament duel. The choice goes to the server and the
// window closes.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TEminentFight_SelectNpc : public Tqel_Form {
 public:
  static constexpr int kTeamRoles = 21;
  static constexpr int kDuelFirst = 22;

  TEminentFight_SelectNpc();
  ~TEminentFight_SelectNpc() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void OpenMode(uint8_t group, uint8_t mode);
  void ConfirmRole();
  void CloseWindow();
  // The role (1..23) of the shown row under a screen point, 0 for none.
  int RoleAt(int32_t x, int32_t y) const;
  // The roles the rows show: the page's in team mode, 22 and 23 in duel
  // mode.
  int FirstRole() const { return FMode == 1 ? kDuelFirst : 9 * (FPage - 1) + 1; }
  int RowCount() const { return FMode == 1 ? 2 : FPage == 3 ? 3 : 9; }

  uint8_t FMode = 0;
  uint8_t FGroup = 1;
  uint8_t FPage = 1;
  uint8_t FSelected = 1;
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  int32_t FPrevPic = -1;
  int32_t FNextPic = -1;
  bool FClosed = false;
};

extern TEminentFight_SelectNpc* EminentFight_SelectNpc1;

// The event NPC's openers: recruiting for a team (group 1 or 2, mode 0),
// or the duel (mode 1) with its first role chosen. A window already open
// is kept.
void OpenEminentFight(uint8_t group, uint8_t mode, uint8_t selected);
void FreeEminentFight();
