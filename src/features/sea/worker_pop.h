#pragma once
// The crew pop-up of the sailing panels: who stands at the masts, the gun
// decks, the repair rooms and on standby, the captain with the ship and the
// sea area, and the position and game time. The owner panel sets the page
// before it shows the pop-up and frees it with itself; a click on a name
// makes that player the whisper partner.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_pop_form.h"

class TMorv_WorkerPop : public Tqel_PopForm {
 public:
  enum : uint8_t {
    kMasts = 1,
    kGunDecks = 2,
    kRepairRooms = 3,
    kStandby = 4,
    kCaptain = 5,
    kPosition = 7,  // the ferry passenger's panel
  };

  TMorv_WorkerPop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The role id of the name under a screen point on the current page, 0
  // when there is none (the captain when he is the own character).
  int32_t NameIdAt(int32_t x, int32_t y) const;

  uint8_t FMode = kMasts;

 private:
  struct TRow {
    int32_t Id = 0;
    std::string Text;  // GBK
    int32_t X = 0, Y = 0, HoverRight = 0;
  };
  // Row i (1..7) of the current list page; Id 0 for an empty or absent row.
  TRow ListRow(int32_t i) const;
  void DrawRow(const TRow& row, int32_t mouseX, int32_t mouseY) const;
  bool InHover(const TRow& row, int32_t x, int32_t y) const;
  void DrawCaptainPage(int32_t mouseX, int32_t mouseY) const;
  void DrawPositionPage() const;

  int32_t FBackground = -1, FMastFrame = -1, FSailIcons = -1;
};

// The game time as the crew pop-up shows it: "时辰：", the month and the day
// (one-digit numbers padded with a space), the double hour's earthly branch
// and the quarter. GBK.
std::string CrewPopTimeLine(uint8_t monthIndex, uint8_t dayIndex, uint8_t doubleHour,
                            uint8_t quarter);
