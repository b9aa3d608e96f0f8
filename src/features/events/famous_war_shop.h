#pragma once
// What war money buys at the famous-sect war's NPC: one of twenty famous
// fighters to play in the battle, and goods from the war shop. Both windows
// are modal, open one at a time and close after a hire or a purchase.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

// The fighters are the table of the war's famous fighters (Famous_NpcMartial,
// roles 1..20 at 0..19).
constexpr int kFamousRoles = 20;

struct FamousShopGoods {
  uint16_t Item;
  int32_t Price;
};
constexpr int kFamousGoods = 8;
extern const std::array<FamousShopGoods, kFamousGoods> FamousShopTable;  // rows 1..8 at 0..7

class Tdosk_FamousSelNpc : public Tqel_Form {
 public:
  Tdosk_FamousSelNpc();
  ~Tdosk_FamousSelNpc() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  // Hires the selected role when the war money covers it.
  void ConfirmRole();
  void CloseWindow();
  // The role (1..20) whose row on the current page holds a screen point,
  // 0 for none.
  int RoleAt(int32_t x, int32_t y) const;
  static int RowsOnPage(int page) { return page == 3 ? 2 : 9; }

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

class Tdosk_Famous_BuyItem : public Tqel_Form {
 public:
  Tdosk_Famous_BuyItem();
  ~Tdosk_Famous_BuyItem() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  void Buy();
  void CloseWindow();
  // The goods row (1..8) whose name holds a screen point, 0 for none.
  int RowAt(int32_t x, int32_t y) const;

  int32_t FSelected = -1;
  std::array<std::string, kFamousGoods + 1> FItemNames{};  // 1..8, GBK
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  bool FClosed = false;
};

extern Tdosk_FamousSelNpc* dosk_FamousSelNpc1;
extern Tdosk_Famous_BuyItem* dosk_Famous_BuyItem1;

// The war NPC's two services: each opens its window modal unless one is
// open already.
void OpenFamousSelNpc();
void OpenFamousBuyItem();
bool FamousSelNpcOpen();
bool FamousBuyItemOpen();

void FreeFamousShopForms();
