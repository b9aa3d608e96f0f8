#pragma once
// The pet keeper's two windows: the pet shop, where the player picks one of
// fourteen Q-pet kinds by its picture, sees its figure and price and asks
// the server to sell it; and the boarded-pet list, which pages through the
// role's pets in care with their values as they will be after the stay,
// the boarding date and the fee, and asks for one back. The server decides
// sales and hand-outs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/pet_item_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_FixedLabel;
class Tqel_ScrollButton;

// The shop's goods: at most 100 rows.
class Tzuvy_PetStore {
 public:
  struct TRow {
    uint16_t Code = 0;
    uint16_t Value = 0;
    uint8_t Grade = 0;
    int32_t Price = 0;
  };
  static constexpr size_t kMostRows = 100;
  void Clear() { Rows.clear(); }
  void AddRow(uint16_t code, uint16_t value, int32_t price, uint8_t grade);
  std::vector<TRow> Rows;
};

extern Tzuvy_PetStore* zuvy_PetStore1;

class Tzuvy_PetStoreForm : public Tqel_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kShownRows = 4;
  Tzuvy_PetStoreForm();
  ~Tzuvy_PetStoreForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;
  void PetSlotSelected(const Tzuvy_PetItemImage& slot) override;

  void Open();
  void ResetView();
  void FillList();
  void SelectEntry(int32_t index);
  void BuyClick();
  void ClearClick();
  void CloseWindow();

  TPetGridScroll FScroll;
  int32_t FSelection = 0;  // 0 none, else list index + 1
  int32_t FPrice = 0;
  TPetPortrait FPortrait;
  Tqel_FixedLabel* FMoneyLabel = nullptr;
  Tqel_FixedLabel* FPriceLabel = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FBuyButton = nullptr;
  Tqel_Button* FClearButton = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
  std::array<Tzuvy_PetItemImage*, kColumns * kShownRows> FSlots{};

 private:
  void PlaceThumb();
};

extern Tzuvy_PetStoreForm* zuvy_PetStoreForm1;

// Days between a boarding date and a later game calendar value (12 months
// of 30 days of 96 ticks); -1 when the date lies after it.
int32_t PetBoardedDays(int32_t boardedAt, int32_t now);

class Tzuvy_PetListForm : public Tqel_Form {
 public:
  Tzuvy_PetListForm();
  ~Tzuvy_PetListForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open();
  void ClaimClick();
  void PreviousClick();
  void NextClick();
  void CloseWindow();
  // The fee, tameness and mood bonuses of a stay from a boarding date to
  // the current calendar value.
  static int32_t ClaimFee(int32_t boardedAt);
  static int32_t TamenessBonus(int32_t boardedAt);
  static int32_t MoodBonus(int32_t boardedAt);
  // The values the shown record will have after its stay.
  static int32_t ShownTameness(int32_t tameness, int32_t boardedAt);
  static uint8_t ShownMood(int32_t moodValue, int32_t boardedAt);

  int32_t FIndex = 1;
  int32_t FCount = 0;
  TPetPortrait FPortrait;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FClaimButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FPreviousButton = nullptr;
  Tqel_Button* FNextButton = nullptr;

 private:
  void ShowRecord();
};

extern Tzuvy_PetListForm* zuvy_PetListForm1;

// The pet keeper's buy choice: the shop, made once.
void OpenPetStoreForm();
// Message 183 sub 12 after filling the records: the list, made once.
void OpenPetListForm();
// The windows go with the game stage.
void FreePetShopForms();
