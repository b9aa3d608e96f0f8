#pragma once
// The bag item's storage of 100 places kept by the server: a modal window
// that moves items between the player's bags and the storage, storing
// (mode 1) or taking out (mode 2). The server's message 184 with sub-code
// 177 opens it with the storage's contents; 178 and 179 report what was
// stored and taken, 180 whether the storage still holds anything.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class TMorv_Grid;
class TNetMsgReader;

constexpr uint16_t kHundredBagItem = 58276;
constexpr int32_t kHundredBagPlaces = 100;
constexpr int32_t kHundredBagMaxCarried = 300;  // carried entries the player may hold

class TMorv_SuperPiLi : public Tqel_Form {
 public:
  explicit TMorv_SuperPiLi(uint8_t mode);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Fill(TNetMsgReader& body);
  void Confirm();
  void ReturnAll();
  void CloseWindow();
  // The right-click moves and the drop checks of the two grids.
  void ChooseToStore(uint16_t code, uint16_t value, uint8_t grade, int32_t index);
  bool StoreCheck(uint16_t code);
  void ChooseToTake(uint16_t code, uint16_t value, uint8_t grade, int32_t index);
  bool TakeCheck(uint16_t code);
  void PutBack(uint16_t code, uint16_t value, uint8_t grade, int32_t index);
  int32_t ChosenCount() const;
  int32_t ChosenWeight() const;
  void RecountFreePlaces();

  uint8_t FMode = 1;
  Tqel_Button* FClose = nullptr;
  Tqel_Button* FConfirm = nullptr;
  Tqel_Button* FReturn = nullptr;
  Tqel_Button* FSort = nullptr;
  TMorv_Grid* FLeft = nullptr;
  TMorv_Grid* FRight = nullptr;
  std::vector<std::string> FStorage;
  int32_t FFreePlaces = kHundredBagPlaces;
};

extern TMorv_SuperPiLi* qel_SuperPiLi;

// Whether the storage takes the item at all (a refusal says why).
bool IsHundredBagStorable(uint16_t code);
// Message 184, sub-codes 177..180; the reader stands after the sub-code.
void HandleHundredBag184(uint8_t sub, TNetMsgReader& body);
bool IsHundredBagSubCode(uint8_t sub);
void FreeBagStorage();
