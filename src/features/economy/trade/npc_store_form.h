#pragma once
// The NPC shop window: the sellable items of the shop's bag on the left,
// the NPC's goods in the middle (both 5 x 4 scrolling grids), the picks of
// the current mode on the right, buy and sell tabs, the current mode's
// total and the role's money. A left click picks or un-picks one unit, a
// right click asks how many to buy or sell at once. The window is modal
// and can be left only while the server has answered the last trade.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

class TPelk_Store_Form;
class Tqel_Button;
class Tqel_FixedLabel;
class Tqel_ScrollButton;
class Tqel_TabButton;

// One slot of the window's four grids.
class TPelk_ItemImage : public Tqel_Image {
 public:
  enum Grid : uint8_t { kBagGrid = 0, kGoodsGrid = 1, kBuyPicks = 2, kSellPicks = 3 };
  TPelk_ItemImage(TPelk_Store_Form* form, Grid grid, int32_t column, int32_t row);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The 0-based bag entry, goods row or pick the slot shows.
  int32_t Index() const;

  Grid FGrid;
  int32_t FColumn = 0, FRow = 0;
  bool FHoverPending = false;
  uint32_t FEnterTime = 0;

 private:
  TPelk_Store_Form* FForm;
};

class TPelk_Store_Form : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 50, kTop = 60, kWidth = 737, kHeight = 408;
  static constexpr int32_t kVisibleRows = 4;
  // The thumbs' tops run between these two.
  static constexpr int32_t kThumbLow = 152, kThumbHigh = 244;
  static constexpr uint32_t kHintDelayMs = 400;

  TPelk_Store_Form();
  ~TPelk_Store_Form() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  void BuyTabClick();
  void SellTabClick();
  void ConfirmClick();
  void ClearClick();
  void CloseClick();
  void RecountBagRows();
  // The two grids' first rows, each within 0..total - 4.
  void SetBagFirstRow(int32_t row);
  void SetGoodsFirstRow(int32_t row);
  // The quantity prompts of a right click on the goods or the bag grid.
  void AskBuyQuantity(int32_t row);
  void AskSellQuantity(int32_t entry);
  // Shows the labels' texts from the record and the role.
  void UpdateLabels();

  int32_t FBagRows = kVisibleRows, FGoodsRows = kVisibleRows;
  int32_t FBagFirstRow = 0, FGoodsFirstRow = 0;
  std::array<TPelk_ItemImage*, 20> FBagSlots{}, FGoodsSlots{};
  std::array<TPelk_ItemImage*, 12> FBuyPickSlots{}, FSellPickSlots{};
  Tqel_Button* FBagUp = nullptr;
  Tqel_Button* FBagDown = nullptr;
  Tqel_Button* FGoodsUp = nullptr;
  Tqel_Button* FGoodsDown = nullptr;
  Tqel_ScrollButton* FBagThumb = nullptr;
  Tqel_ScrollButton* FGoodsThumb = nullptr;
  Tqel_TabButton* FBuyTab = nullptr;
  Tqel_TabButton* FSellTab = nullptr;
  Tqel_Button* FConfirmBtn = nullptr;
  Tqel_Button* FClearBtn = nullptr;
  Tqel_Button* FCloseBtn = nullptr;
  Tqel_FixedLabel* FTotalLabel = nullptr;
  Tqel_FixedLabel* FMoneyLabel = nullptr;

 private:
  void OnBuyCount(bool ok, int32_t n);
  void OnSellCount(bool ok, int32_t n);
  void BuyQuantity(int32_t n);
  void SellQuantity(int32_t n);
  // The prompts took the modality: the window takes it back.
  void RegainModality();
  void PlaceThumbs();
};

// The open shop window, null while none is open.
extern TPelk_Store_Form* qel_NpcStoreForm;
// Makes the window for the open shop record, adds it to the window
// manager, shows it, focuses it and makes it modal.
void OpenNpcStoreForm();
// Closes the shop at once, whatever the flags: record and window go and the
// waiting scene effect is dropped (a battle start, the end of the stage).
void CloseNpcStore();
