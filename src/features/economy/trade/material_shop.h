#pragma once
// The headquarters material shop: stone, charcoal, steel and wood for an
// organisation's headquarters, bought in steps of 10000 units for the
// player's own money. The NPC's effect waits until the window closes; one
// purchase request goes out and the server applies it.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;

class TPelk_ZoneStoreResForm : public Tqel_Form {
 public:
  static constexpr int32_t kStep = 10000;
  // Stone, charcoal, steel and wood: one unit costs this much each.
  static constexpr std::array<uint8_t, 4> kUnitPrices{1, 1, 1, 1};
  // Their codes on the wire.
  static constexpr std::array<uint8_t, 4> kCodes{2, 4, 3, 1};

  TPelk_ZoneStoreResForm();
  ~TPelk_ZoneStoreResForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowModal();
  int64_t TotalPrice() const;
  void Plus(int32_t k);
  void Minus(int32_t k);
  void BuyClick();
  void CloseClick();
  // The purchase's payload: a code byte and an i32 per material bought.
  std::string Payload() const;

  std::array<int32_t, 4> FQuantities{};
  int64_t FTotal = 0;
  // The NPC effect that waits for the window (0: none).
  uint32_t FEffectToken = 0;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_Button* FBuy = nullptr;
  std::array<Tqel_Button*, 4> FPlus{};
  std::array<Tqel_Button*, 4> FMinus{};
};

extern TPelk_ZoneStoreResForm* qel_ZoneStoreResForm;
// NPC service 37: opens the shop for the effect that waits on it.
void OpenZoneStoreRes(uint32_t effectToken);
void FreeZoneStoreRes();

class TClientRegistry;
void RegisterZoneStoreRes(TClientRegistry& registry);
