#pragma once
// The advanced repair deal between a repairer and a customer (the same
// player in a self-repair). Both see the same window: the customer puts
// the damaged piece into the repair slot, the crystals it needs go into
// the crystal list, the customer may add items to give and a sum of money.
// Every change is one request; the server mirrors it into the other
// party's window (message 189 sub-codes 12..16) and reports the end (17).
#include <cstdint>
#include <string>

#include "features/crafting/recipe_table.h"
#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_Editor;
class TMorv_Grid;

// The crystal a piece's repair takes, from its recipe's first skill
// (kind = id div 10000: 21 sun, 22 moon, 23 star, 25 ice) and grade; 0
// when any item does. For the ice kind the product picks the crystal.
uint16_t RepairCrystalOf(const RecipeRecord& recipe);
// The ice crystal's name by product (UTF-8), empty outside the table.
const char* IceCrystalName(uint16_t product);
// The advanced skill (8 sword casting, 4 tailoring, 2 craftsman) that
// repairs a product oneself; 0 for none.
uint8_t RepairSkillOf(uint16_t product);
// The recipe number the repair of an item goes by: the eight-item armour
// series share their first item's recipe.
uint16_t RepairRecipeNumber(const TPelk_ComPos& table, uint16_t item);

class Tquov_HighLevelSkillRepair : public Tqel_Form {
 public:
  static constexpr uint8_t kMaxCrystals = 13;

  Tquov_HighLevelSkillRepair();
  ~Tquov_HighLevelSkillRepair() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Laid out for the player's side (repairer or customer) and shown.
  void Show();
  void Close();

  bool CanPutItem() const;
  bool PutItem(uint16_t item, uint16_t value, uint8_t grade);
  bool CrystalFits(uint16_t item) const;
  bool AddCrystal(uint16_t item, uint16_t value, uint8_t grade);
  bool TakeBackCrystal(uint16_t item, uint16_t value, uint8_t grade);
  bool ReturnItem(uint16_t item, uint16_t value, const std::string& from, uint8_t grade);
  bool CanGive() const;
  bool GiveItem(uint16_t item, uint16_t value, uint8_t grade);
  bool RemoveGivenItem(uint16_t item, uint16_t value, uint8_t grade);
  void OfferMoney();
  bool HasSkillLevel() const;
  void Repair();
  void Cancel();
  // GBK; empty when no text applies.
  std::string HelpText() const;

  // The other party's changes, as the server mirrors them.
  void ShowRepairItem(uint16_t item, uint16_t value, uint8_t grade);
  void ShowCrystal(uint16_t item, uint16_t value, uint8_t grade);
  void RemoveCrystal(uint16_t item, uint16_t value, uint8_t grade);
  void ShowGivenItem(bool add, uint16_t item, uint16_t value, uint8_t grade);
  void ShowMoney(int32_t amount);

  bool RepairerSide() const;
  bool SelfRepair() const;

  int32_t PicIndex = -1, FScrollPic = -1, FBadgePic = -1;
  Tqel_Button* FRepair = nullptr;
  Tqel_Button* FCancel = nullptr;
  Tqel_Button* FPay = nullptr;
  Tqel_Button* FClose = nullptr;
  Tqel_Editor* FMoney = nullptr;
  TMorv_Grid* FBag = nullptr;
  TMorv_Grid* FSlot = nullptr;
  TMorv_Grid* FCrystals = nullptr;
  TMorv_Grid* FGiven = nullptr;
  RecipeRecord FRecipe;  // the repaired piece's recipe, empty for none

 private:
  void CopyRecipe(uint16_t item);
  std::shared_ptr<TPelk_ComPos> FTable;
};

extern Tquov_HighLevelSkillRepair* qel_HighLevelSkillRepair;

void RegisterAdvancedRepair(TClientRegistry& registry);
