#pragma once
// The team tournament's role pick: before a match each team member picks
// one of 36 NPC roles (nine a page, four pages) within 45 seconds; the
// roles other members took show their names. Every click sends the current
// choice; the window closes by either button or when the time is up, and
// then tells the server the pick is over.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/fighter_tables.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;

// The roles to pick are the heroes of DOSK_NpcMartial, role n its entry n.
constexpr int32_t kNpcRoleCount = 36;
extern const std::array<uint16_t, kNpcRoleCount> NpcRoleFigures;

class Tdosk_SelectNpcRole : public Tqel_Form {
 public:
  static constexpr int32_t kPickSeconds = 45;
  static constexpr uint32_t kFrameStepMs = 150;

  Tdosk_SelectNpcRole();
  ~Tdosk_SelectNpcRole() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open(uint8_t individual);
  void Close();
  // The seconds left on the countdown, never below 0.
  int32_t Remaining() const;
  // The role under the screen point on the current page, 0 for none.
  int32_t RoleAt(int32_t x, int32_t y) const;

  uint32_t FOpenTime = 0;
  bool FIndividual = false;
  int32_t FPage = 1;
  int32_t FChosen = 0;
  std::vector<std::string> FTakenByOthers;
  int32_t FStep = 0;
  uint32_t FStepTime = 0;
  int32_t FPrevArrowPic = -1, FNextArrowPic = -1;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  bool FClosed = false;
};

extern Tdosk_SelectNpcRole* Dosk_SelectNpcRole1;

void FreeNpcRolePick();
