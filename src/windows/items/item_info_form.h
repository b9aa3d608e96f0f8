#pragma once
// The item description pop-up shown when the mouse rests on an item: its
// picture, name and price, attribute lines, the special lines of its
// family (weapon attributes, gems, poisons, tickets, timers, ...), weight,
// condition, description and the requirements for using it. Slots, shop
// windows and list dialogs call ShowItemInfo with the item triple, a screen
// point and an optional price; every call rebuilds all lines.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_FixedLabel;

// An attribute weapon as the server describes it (message 50): the 40
// ordinary records and the 4 named ones share these fields. Record is its
// 1-based place in its table.
struct TAttributeWeapon {
  uint8_t Record = 0;
  uint16_t Id = 0;
  uint8_t NameIndex = 0;  // named records only: 1..6
  uint8_t Flags = 0;
  uint8_t Attr1Kind = 0, Attr1Level = 0, Attr2Kind = 0, Attr2Level = 0;
  uint16_t Durability = 0, MaxDurability = 0, BaseStrength = 0;
};

// What the pop-up reads of windows and records kept elsewhere. The windows
// answer neutrally by default (nothing open), so lines whose data is missing
// stay empty; the owners install their answers. The weapon tables, their
// attribute texts and the art names are read from the stage's records
// through the role's rules.
class TItemInfoHost {
 public:
  virtual ~TItemInfoHost() = default;
  // The online slot machine exists; the item mall window exists and is
  // visible (ItemInfoWindows below).
  virtual bool SlotMachineOpen() const;
  virtual bool MallVisible() const;
  struct TItemTimer {
    uint32_t Start = 0;
    int32_t Seconds = 0;
    bool Frozen = false;
  };
  // The control bar's two item timers (index 0 and 1).
  virtual TItemTimer ItemTimer(int /*index*/) const { return {}; }
  // The own holy beast's values that the control bar keeps: no server
  // message gives their bytes, so the lines show zeros and the first state.
  struct THolyBeast {
    int32_t Damage = 0, MaxDamage = 0, Attribute = 0, State = 0;
  };
  virtual THolyBeast HolyBeast() const { return {}; }
  // The first attribute weapon of the 40-record (named = false) or 4-record
  // table with this id; false when none.
  virtual bool FindAttributeWeapon(bool named, uint16_t id, TAttributeWeapon& out) const;
  // The two custody records: slot kind and end (days since 1899-12-30). No
  // server message gives their bytes, so none is found.
  virtual bool CustodyRecord(int /*index*/, uint8_t& /*kind*/, double& /*end*/) const {
    return false;
  }
  // A martial art's name (GBK), empty when unknown.
  virtual std::string ArtName(uint16_t art) const;
  // The text of attribute `which` (1 or 2) of record `weapon` of the
  // 40-record table, and of the 4-record table.
  virtual std::string WeaponAttributeText(uint8_t weapon, uint8_t which) const;
  virtual std::string WeaponAttributeText2(uint8_t weapon, uint8_t which) const;
};
extern TItemInfoHost* qel_ItemInfoHost;

// The windows of higher areas that the pop-up asks about; each answer is
// filled by the handlers' installer, and an empty one means the window is
// not there.
struct TItemInfoWindows {
  std::function<bool()> SlotMachineOpen;
  std::function<bool()> MallVisible;
};
TItemInfoWindows& ItemInfoWindows();
TItemInfoHost& ItemInfoHost();

class Tqel_ItemInfoForm : public Tqel_Form {
 public:
  static constexpr int32_t kWidth = 316, kHeight = 288;

  Tqel_ItemInfoForm();
  ~Tqel_ItemInfoForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // price -1 takes the record's price. (x, y) is the point the pop-up is
  // centred on, kept inside the screen with 20 pixels to spare.
  void ShowItemInfo(uint16_t code, uint16_t value, uint8_t grade, int32_t x, int32_t y,
                    int32_t price);

  uint16_t FCode = 0;
  uint16_t FValue = 0;
  uint8_t FGrade = 0;
  std::string FTip;
  int32_t FBackPic = -1;

  Tqel_FixedLabel* FNameLabel = nullptr;
  Tqel_FixedLabel* FPriceLabel = nullptr;
  Tqel_FixedLabel* FStatLabel1 = nullptr;
  Tqel_FixedLabel* FStatLabel2 = nullptr;
  Tqel_FixedLabel* FStatLabel3 = nullptr;
  Tqel_FixedLabel* FBonusLabel = nullptr;
  Tqel_FixedLabel* FWeightLabel = nullptr;
  Tqel_FixedLabel* FStateLabel = nullptr;
  Tqel_FixedLabel* FTrainLabel = nullptr;
  Tqel_FixedLabel* FReqLabel1 = nullptr;
  Tqel_FixedLabel* FReqLabel2 = nullptr;
  Tqel_FixedLabel* FWarnLabel1 = nullptr;
  Tqel_FixedLabel* FWarnLabel2 = nullptr;
  Tqel_FixedLabel* FPoisonLabel1 = nullptr;
  Tqel_FixedLabel* FPoisonLabel2 = nullptr;
  Tqel_FixedLabel* FPoisonLabel3 = nullptr;
  Tqel_FixedLabel* FGemLabel1 = nullptr;
  Tqel_FixedLabel* FGemLabel2 = nullptr;
  Tqel_FixedLabel* FGemLabel3 = nullptr;
  Tqel_FixedLabel* FWeaponLabel1 = nullptr;
  Tqel_FixedLabel* FWeaponLabel2 = nullptr;
  Tqel_FixedLabel* FWeaponLabel3 = nullptr;
  Tqel_FixedLabel* FWeaponLabel4 = nullptr;
  Tqel_FixedLabel* FWeaponLabel5 = nullptr;
  Tqel_FixedLabel* FWeaponLabel6 = nullptr;
  Tqel_FixedLabel* FWeaponLabel7 = nullptr;

 private:
  struct TCursors {
    int32_t Right = 140, Left = 166;
  };
  void GeneralPath(const struct ItemRecord& rec, int32_t price, TCursors& c, uint16_t& value,
                   uint8_t& grade);
  void WeaponPath(const struct ItemRecord& rec, bool named);
  void RequirementLines(const struct ItemRecord& rec);
  void Present();
};

extern Tqel_ItemInfoForm* qel_ItemInfoForm1;
// The game stage's pop-up, registered with the window manager.
void BuildItemInfoForm();
void FreeItemInfoForm();
