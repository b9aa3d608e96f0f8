#pragma once
// The pet bank: the player's four bag tabs beside the Q-pet's 100 places.
// Items dragged across move at once as a preview (the bags change, the
// pet's places change); Confirm sends what was put on the pet and what
// was taken back, the server's answers then settle the bags, and Cancel
// undoes the preview. Money moves through a small dialog of its own that
// sends its request at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/pet_bag.h"
#include "features/pets/pet_item_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_Editor;
class Tqel_ScrollBar;
class Tqel_TabButton;

// A moved entry: the item, its value and grade.
struct TPetBankEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  bool operator==(const TPetBankEntry&) const = default;
};

// Put and taken entries of the same item code cancel out, one for one on
// (code, value, grade): the rest is what moved.
void CancelOutPetBankLists(std::vector<TPetBankEntry>& put, std::vector<TPetBankEntry>& taken);

class Tdosk_PetBankForm : public Tqel_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kPetColumns = 4;
  static constexpr int32_t kPetRows = 25;
  static constexpr int32_t kPetShownRows = 6;
  static constexpr int32_t kPetPlaces = kPetColumns * kPetRows;
  static constexpr int32_t kBagColumns = 5;
  static constexpr int32_t kBagShownRows = 4;
  static constexpr int32_t kMostPlayerItems = 300;

  Tdosk_PetBankForm();
  ~Tdosk_PetBankForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;

  // Copies the pet's places from the stage and shows the window modal.
  void Open();
  void SelectTab(int32_t tab);
  // A dragged slot released anywhere: a bag slot puts, a pet slot takes.
  void Drop(const Tzuvy_PetItemImage& from);
  // Puts bag entry `index` of bag `bag` on the pet; false when refused.
  bool PutOnPet(int32_t bag, int32_t index);
  // Takes the item at the pet place (column, row) back; false when refused.
  bool TakeBack(int32_t column, int32_t row);
  void Confirm();
  void Cancel();
  void OpenMoneyDialog();
  int32_t PetLoadLimit() const;

  int32_t FTab = 1;
  std::array<int32_t, 4> FTopRow{};
  std::array<int32_t, 4> FHighestRow{};
  int32_t FPetTop = 0;
  // The pet's places, column first as the stage keeps them.
  std::array<std::array<TPetBankEntry, kPetRows>, kPetColumns> FPlaces{};
  int32_t FPetCount = 0;
  int64_t FPetLoad = 0;
  int64_t FPlayerLoad = 0;
  std::vector<TPetBankEntry> FPut, FTaken;
  TPetPortrait FPortrait;

  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FConfirmButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  std::array<Tqel_TabButton*, 4> FTabs{};
  Tqel_ScrollBar* FBagBar = nullptr;
  Tqel_ScrollBar* FPetBar = nullptr;
  std::array<Tzuvy_PetItemImage*, kBagColumns * kBagShownRows> FBagSlots{};
  std::array<Tzuvy_PetItemImage*, kPetColumns * kPetShownRows> FPetSlots{};

 private:
  void UpdateBagRange();
  void CloseWindow();
};

// The money between the player and the pet: withdraw from the pet or
// deposit to it, sent at once.
class Tdosk_InputEditForm : public Tqel_Form {
 public:
  static constexpr int64_t kMostPetMoney = 1000000;
  Tdosk_InputEditForm();
  ~Tdosk_InputEditForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Ok();
  void CloseDialog();
  // The most money the player may carry.
  static int64_t PlayerMoneyLimit();

  bool FWithdraw = false;
  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  void Refuse(const char* utf8);
};

extern Tdosk_PetBankForm* dosk_PetBankForm1;
extern Tdosk_InputEditForm* dosk_InputEditForm1;

// The status window's pet bank button: the window, made anew.
void OpenPetBankForm();
// Both windows go with the game stage.
void FreePetBankForm();
