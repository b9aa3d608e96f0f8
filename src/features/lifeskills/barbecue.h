#pragma once
// The roasting window at a campfire: the campfire's fire and food, the
// player's roastable bag items in a scrolling 5 x 4 grid, and up to ten
// roasting items on a ring of grill cells. Dropping an ingredient on the
// grill puts it on the fire; clicking a roasting item takes it back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

class Tqel_Button;
class TMorv_ScrollBar;
class TMorv_Barbecue;

// One ingredient cell of the grid.
class TMorv_BarbeImage : public Tqel_Image {
 public:
  TMorv_BarbeImage(TMorv_Barbecue* owner, int32_t column, int32_t row);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // The ingredient entry the cell shows now.
  int32_t Entry() const;
  // The cell shows an ingredient that may go on the grill.
  bool ShowsIngredient() const;

  TMorv_Barbecue& FOwner;
  int32_t FColumn = 0, FRow = 0;
  bool FHover = false;
  uint32_t FHoverStart = 0;
  bool FPopupShown = false;
};

struct TBarbeIngredient {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;
  uint8_t Availability = 0;  // 1 available, 2 on the grill, 3 locked
};

class TMorv_Barbecue : public Tqel_Form {
 public:
  static constexpr int kGrillCells = 10;
  static constexpr int kIngredients = 310;
  static constexpr std::array<std::array<int32_t, 2>, kGrillCells> kGrillAt = {{{132, 92},
                                                                               {192, 92},
                                                                               {237, 136},
                                                                               {253, 186},
                                                                               {237, 235},
                                                                               {192, 280},
                                                                               {132, 280},
                                                                               {87, 235},
                                                                               {70, 186},
                                                                               {87, 136}}};

  TMorv_Barbecue();
  ~TMorv_Barbecue() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open(const std::string& body);
  void Close();
  void SetRoastedList(const std::string& body);
  void AddRoasted(uint16_t item);
  void RemoveRoasted(uint16_t item);
  void FillIngredients();
  void UpdateScroll();
  void Roast(int32_t entry);
  // The grill cell 1..10 at a screen point, -1 when none.
  int32_t GrillCellAt(int32_t x, int32_t y) const;
  void DrawCampfire();
  int32_t ScrollPosition() const;

  std::vector<std::string> FRoastedNames;  // GBK
  std::vector<uint16_t> FRoasted;
  int32_t FHoverRoasted = -1;
  int32_t FCampfireId = 0;
  int32_t FSelected = -1;
  std::array<TMorv_BarbeImage*, 20> FCells{};
  std::array<TBarbeIngredient, kIngredients> FIngredients{};
  int32_t FIngredientCount = 0;
  TMorv_ScrollBar* FScrollBar = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int32_t FMaxRow = 0;
  int32_t FScrollPos = 0;
  int32_t FPanelPic = -1, FScrollPic = -1, FCellPic = -1;
  int32_t FCampfireSlot = -1;
};

extern TMorv_Barbecue* Morv_Barbecue1;

bool IsRoastable(uint16_t item);
// Message 184 subs 26..28 (the body after the sub-code).
void HandleRoasting184(uint8_t sub, const std::string& rest);
