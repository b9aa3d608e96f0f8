#pragma once
// Two players trade a Q-pet: the owner gives the active pet, the buyer pays
// with money and items. The server runs the trade and reports every change
// (message 183 subs 27..31); the trade window shows the pet's figure and
// values, both names, the buyer's money and items, and carries the buttons
// both sides use. The buyer picks the items to offer in the offer window.
#include <array>
#include <cstdint>
#include <string>

#include "features/pets/pet_item_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_FixedLabel;
class Tqel_ScrollBar;
class Tqel_ScrollButton;
class Tqel_TabButton;
class TClientRegistry;

struct TPetTradeEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

// The buyer's picks from the bags: 4 columns x 6 rows, reserved in the bag
// until offered or released.
class Tzuvy_ItemSelectForm : public Tqel_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kColumns = 4, kRows = 6, kBagColumns = 5, kBagRows = 4;
  Tzuvy_ItemSelectForm();
  ~Tzuvy_ItemSelectForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;

  void Open();
  void SelectTab(int32_t tab);
  // Picks entry `index` of bag `tab`; false when refused or full.
  bool Pick(int32_t tab, int32_t index);
  void ItemDropped(const Tzuvy_PetItemImage& slot);
  void ReleasePicks();
  void RecountRows();
  void OfferClick();
  void CloseWindow();

  int32_t FTab = 1;
  std::array<int32_t, 4> FTopRow{}, FHighestRow{};
  std::array<std::array<TPetTradeEntry, kColumns>, kRows> FPicked{};
  int32_t FPickedCount = 0;
  std::array<Tqel_TabButton*, 4> FTabs{};
  Tqel_ScrollBar* FBar = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  std::array<Tzuvy_PetItemImage*, kBagColumns * kBagRows> FBagSlots{};
  std::array<Tzuvy_PetItemImage*, kColumns * kRows> FPickedSlots{};
};

class Tzuvy_PetTradeForm : public Tqel_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kRoom = 350;
  static constexpr int32_t kOfferColumns = 2, kOfferShownRows = 6;
  Tzuvy_PetTradeForm();
  ~Tzuvy_PetTradeForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const override;
  bool PetSlotRightPressed(const Tzuvy_PetItemImage& slot) override;

  void Start(uint8_t side);
  void SetPetInfo(int32_t kind, uint8_t tameness, int32_t growth, uint8_t satiety, uint8_t fatigue,
                  uint8_t learning, uint8_t stamina, uint8_t strength, uint8_t speed,
                  uint8_t moodValue, uint8_t sickness, uint8_t growthPoints,
                  const std::string& partnerName, const std::string& ownerName);
  void OfferOwnPet();
  void AddEntry(uint16_t code, uint16_t value, uint8_t grade);
  void RemoveEntry(uint16_t code, uint16_t value, uint8_t grade);
  void SetMoney(uint32_t amount);
  void Complete();
  void Cancelled();
  void CloseWindow();
  void MoneyClick();
  void OfferClick();
  void WithdrawOffer(int32_t index);

  uint8_t FSide = 0;  // 1 owns the pet, 2 buys it
  uint8_t FChangesAllowed = 0;
  uint8_t FTradePending = 0;
  uint32_t FMoney = 0;
  std::array<TPetTradeEntry, kRoom> FItems{};
  int32_t FItemCount = 0;
  std::array<TPetTradeEntry, kRoom> FPets{};
  int32_t FPetCount = 0;
  TPetGridScroll FOfferScroll;
  uint8_t FPage = 1;
  static constexpr uint8_t kPageCount = 3;
  int32_t FKind = 0;
  uint8_t FTameness = 0, FSatiety = 0, FFatigue = 0, FLearning = 0, FStamina = 0, FStrength = 0,
          FSpeed = 0, FMoodValue = 0, FMood = 0, FSick = 0, FGrowthPoints = 0;
  int32_t FGrowth = 0;
  TPetPortrait FPortrait;
  std::string FOwnerName, FPartnerName;
  Tzuvy_ItemSelectForm* FOfferForm = nullptr;
  Tqel_FixedLabel* FMoneyLabel = nullptr;
  Tqel_Button* FConfirmButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FMoneyButton = nullptr;
  Tqel_Button* FOfferButton = nullptr;
  Tqel_Button* FOffersUpButton = nullptr;
  Tqel_Button* FOffersDownButton = nullptr;
  Tqel_ScrollButton* FPageThumb = nullptr;
  Tqel_ScrollButton* FOfferThumb = nullptr;
  std::array<Tzuvy_PetItemImage*, kOfferColumns * kOfferShownRows> FSlots{};

 private:
  void UpdateRows();
  void PlacePageThumb();
  void PlaceOfferThumb();
  bool RefusedToOwner();
};

extern Tzuvy_PetTradeForm* zuvy_PetTradeForm1;

// The pet trade's messages (183 subs 27..31).
void RegisterPetTradeMessages(TClientRegistry& registry);
// Ends a running trade; false when none runs. The pet bought and abandoned
// results report a trade's end instead of their own texts.
bool EndPetTrade();
// The windows go with the game stage.
void FreePetTradeForms();
