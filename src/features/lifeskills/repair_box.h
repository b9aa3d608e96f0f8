#pragma once
// The repair box: a consumable that restores the condition of worn items of
// one element. Using it opens a modal window listing the own items of that
// element with their yield and condition; the player ticks up to as many
// items as the box has uses left and presses repair.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

struct RepairEntry {
  int16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Condition = 0;
  std::string Name;   // GBK
  std::string Yield;  // GBK, as "70％"
  uint8_t Ticked = 0;
};

// What the window shows of an item's condition c against its maximum m.
struct TRepairQuality {
  const char* Word;  // UTF-8
  uint16_t Colour;
};
TRepairQuality RepairQuality(uint8_t c, uint8_t m);
// c x 100 div m; -1 for a maximum of 0, which is not repairable.
int32_t RepairYield(uint8_t c, uint8_t m);
// 1 page for 0..10 entries, 2 for 11..20, ...
int32_t RepairPageCount(int32_t entries);

class Tdosk_RepairBox : public Tqel_Form {
 public:
  static constexpr int kRows = 10;
  Tdosk_RepairBox();
  ~Tdosk_RepairBox() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Stores the box and its uses and decides the element code.
  void SetBox(uint16_t boxItem, uint8_t uses);
  void CollectItems();
  void FillPageRows();
  void PrevPage();
  void NextPage();
  void RepairClick();
  void CloseForm();
  // The box's title (GBK) and its colour in the frame's RGB565.
  std::string Title() const;
  int32_t TitleColour() const;

  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
  Tqel_Button* FRepairButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  uint16_t FBoxItem = 0;
  uint8_t FUses = 0;
  int32_t FElement = 0;
  int32_t FPanelPic = -1;
  int32_t FTickPic = -1;
  std::array<RepairEntry, kRows> FRowsShown{};
  std::array<int32_t, kRows> FRowEntry{};  // the entry each row shows, 0 none
  std::vector<RepairEntry> FEntries;       // entry 0 stays empty
  int32_t FEntryCount = 0;
  int32_t FTickedCount = 0;
  int32_t FPage = 1;
  int32_t FPageCount = 1;
};

extern Tdosk_RepairBox* dosk_RepairBox;

// The item use's opener: refused while a box is open.
void OpenRepairBox(uint16_t boxItem, uint8_t uses);
