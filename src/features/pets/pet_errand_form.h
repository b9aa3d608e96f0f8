#pragma once
// The Q-pet's errand window: one page per life skill (buy goods in town,
// sell, deposit or repair items at the bank, deliver items to a friend,
// find a friend). The player drags entries between the two grids while the
// money and load figures follow, then sends the errand; the server runs it
// and reports back as notices. The pet's errand mark of the page outlives
// the window after a send; cancelling clears them all.
#include <array>
#include <cstdint>
#include <string>

#include "features/pets/pet_item_image.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_Editor;
class Tqel_ScrollBar;
class Tdosk_PetLifeSkillForm;

// A list entry: the item, its price and name from the item table.
struct TPetErrandEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Price = 0;
  std::string Name;
};

// The friend list that fills the name on the deliver and find pages.
class Tquov_SearchFriPop : public TMorv_PopForm {
 public:
  explicit Tquov_SearchFriPop(Tdosk_PetLifeSkillForm* owner);
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  Tdosk_PetLifeSkillForm* FOwner;
};

class Tdosk_PetLifeSkillForm : public Tqel_Form, public TPetSlotOwner {
 public:
  enum TPage : int32_t { kBuy = 0, kSell, kDeposit, kRepair, kDeliver, kFind, kPages };
  static constexpr int32_t kColumns = 3;
  static constexpr int32_t kGoodsRows = 80;
  static constexpr int32_t kRows = 34;
  static constexpr int32_t kShownRows = 6;
  // Entries the errand may carry, and that the pet's list may hold.
  static constexpr int32_t kMostChosen = 100;
  static constexpr int64_t kMostPetMoney = 1000000;

  Tdosk_PetLifeSkillForm();
  ~Tdosk_PetLifeSkillForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;

  // Empties the lists, reads the learnt skills, takes the page from the
  // pet's errand marks, fills it; modal.
  void Open();
  void ChangePage(int32_t step);
  // A dragged entry released anywhere: moved by the page's rules.
  void Drop(const Tzuvy_PetItemImage& from);
  void Send();
  void Cancel();
  void ShowFriends();
  void SetFriendName(int32_t index);

  int32_t FPage = kBuy;
  std::array<bool, kPages> FLearnt{};
  std::array<std::array<TPetErrandEntry, kColumns>, kGoodsRows> FGoods{};
  std::array<std::array<TPetErrandEntry, kColumns>, kRows> FPetItems{};
  std::array<std::array<TPetErrandEntry, kColumns>, kRows> FChosen{};
  int32_t FPetItemCount = 0;
  int32_t FChosenCount = 0;
  int64_t FLoad = 0;
  int64_t FPetMoney = 0;
  // Page 0: the cost of the goods chosen; page 1: what the chosen items
  // bring.
  int64_t FMoney = 0;
  int32_t FTop = 0, FChosenTop = 0;

  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FSendButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FFriendButton = nullptr;
  Tqel_Editor* FEditor = nullptr;
  Tqel_ScrollBar* FBar = nullptr;
  Tqel_ScrollBar* FChosenBar = nullptr;
  Tquov_SearchFriPop* FPop = nullptr;
  std::array<Tzuvy_PetItemImage*, kColumns * kShownRows> FFirstSlots{};
  std::array<Tzuvy_PetItemImage*, kColumns * kShownRows> FSecondSlots{};

 private:
  void ClearLists();
  void FillPage();
  void LoadPetItems();
  void ShowEditor(bool on);
  void ApplyMarkRule();
  void SendEntries(uint8_t kind, const char* notice);
  bool FriendOnline(int32_t& roleId);
  void StartErrand();
  void DropFromFirst(int32_t column, int32_t row);
  void DropFromSecond(int32_t column, int32_t row);
  std::string ChosenPayload() const;
  void CloseWindow();
  void FreePop();
};

extern Tdosk_PetLifeSkillForm* dosk_PetLifeSkillForm1;

// The pet skill window's errand door: a new window on the pet's marks.
void OpenPetErrandForm();
// The window goes with the game stage.
void FreePetErrandForm();
// The page an errand mark stands for, and back: the marks follow the life
// skills' order (sell first), the pages put buying first.
int32_t PetErrandMarkOfPage(int32_t page);
