#pragma once
// The point-allocation window: using one of eleven books or pills grants a
// pool of points (proficiency, or martial-skill value for the first book)
// that the player spreads over the arts the role knows, typing an amount
// for one art after another; one request carries every (art, amount) pair.
// The server sends a table of per-art limits that caps what an art near
// its level limit may still take. One window at a time, in
// dosk_DrillWugon1; it keeps itself modal.
#include <array>
#include <cstdint>
#include <string>

#include "features/growth/art_rows_form.h"

class Tqel_Button;

// One of the eleven items: the pool it grants, the title and the notice
// shown when the allocation is sent, and its sub-code of request 49.
struct TDrillPointKind {
  uint16_t Item;
  int32_t Pool;
  const char* Title;
  const char* Notice;
  uint8_t Sub;
};
constexpr size_t kDrillPointKinds = 11;
const std::array<TDrillPointKind, kDrillPointKinds>& DrillPointKinds();
// The kind (0..10) of an item code, -1 for any other item.
int32_t DrillPointKindOfItem(uint16_t item);

class Tdosk_DrillWugon : public TArtRowsForm {
 public:
  static constexpr size_t kTableSize = 50;

  // A row of the server's limits: below the level limit the art may take
  // proficiency up to the proficiency limit.
  struct TLimit {
    uint16_t Art = 0;
    uint16_t LevelLimit = 0;
    int32_t ProficiencyLimit = 0;
  };
  // What the player gave one row.
  struct TAllotment {
    uint16_t Art = 0;
    int32_t Points = 0;
  };

  Tdosk_DrillWugon();
  ~Tdosk_DrillWugon() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Kinds above 10 are ignored; else the pool of the kind, and the limits
  // asked of the server (request 49 sub-code 16).
  void Open(uint8_t kind);
  void FillArtList();
  void CloseForm() override;
  // The number dialog's answer for the selected row.
  void AllotPoints(bool ok, int32_t number);
  // The confirm button: asks when points are left, else sends at once.
  void Confirm();
  void SendAllotment(bool ok);
  // The limits row of the art: false when none lets the art grow past
  // level; else its proficiency limit, and whether level is the art's last
  // one below the limit.
  bool GetLimit(uint16_t art, uint16_t level, bool& lastLevel, int32_t& proficiencyLimit) const;
  // The request body after the sub-code: (art u16, points u16) pairs for
  // kind 0, (art u16, points u32) for the others, in row order.
  std::string AllotmentBody() const;

  int32_t FMaxInput = 0;
  int32_t FPool = 0;
  uint8_t FKind = 0;
  Tqel_Button* FClose = nullptr;
  Tqel_Button* FConfirm = nullptr;
  // Filled from entry 0 upward by the server's limits (message 50
  // sub-code 23) while the window is open.
  std::array<TLimit, kTableSize> FLimits{};
  std::array<TAllotment, kTableSize> FAllotted{};

 private:
  void AskAmount(int32_t row);
};

extern Tdosk_DrillWugon* dosk_DrillWugon1;

// Makes the window when absent, registers it, opens it with the kind and
// fills it.
Tdosk_DrillWugon* OpenDrillPointWindow(uint8_t kind);
