#pragma once
// Using an item from a bag cell of the inventory window (a right click): a
// fixed chain of gates that may refuse the use, then a dispatch on the item
// code through stages of code tables, and a default chosen by the item's
// kind. Refusals are one notice line; an action is a request, a window, a
// question, a target cursor or a local change. Every check comes before the
// first request, so a refused use changes nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Tqel_ItemImage;
struct ItemRecord;

// One use: the bag shown (tab 1..4), the entry index and the entry.
struct TItemUse {
  int32_t Tab = 0;
  int32_t Index = 0;
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;  // the low 7 bits
  // The shortcut slot (0..7) whose item is used, -1 for a bag cell. From a
  // slot, Tab and Index name no entry until TakeSlotEntry has found it.
  int8_t Slot = -1;
  bool Taken = false;  // TakeSlotEntry found the entry and let the slot go
  bool FromSlot() const { return Slot >= 0; }
};

// What a stage row leaves to the procedure.
enum class TUseFlow : uint8_t {
  Stop,     // the use ends here
  Next,     // the next stage looks at the code
  Default,  // straight to the default by kind
};

using TUseAction = TUseFlow (*)(TItemUse&);

// A row of a stage table: a code range and its action.
struct TUseRow {
  uint16_t First = 0;
  uint16_t Last = 0;
  TUseAction Action = nullptr;
};

// The dispatch stages in the order the procedure asks them.
enum class TUseStage : uint8_t { Pre, A, B, C, D, E, Count };
const char* UseStageName(TUseStage stage);
// The rows of a stage. Codes a stage names whose action is not built yet
// have rows that log and stop, so they never fall through to the default
// (which could send the use request).
const std::vector<TUseRow>& UseStageRows(TUseStage stage);
// The row of a stage that takes the code, null when the stage does not name
// it.
const TUseRow* FindUseRow(TUseStage stage, uint16_t code);
// True when the row's action is one that waits for its feature.
bool IsUnbuiltUseRow(const TUseRow& row);

// What item use reads of a running battle and of the link. The battle
// installs its mode, ground, clay figure, gauge and item orders.
// The protocol leaves the battle's zone value and its four attribute-weapon
// effect flags open: no message or battle rule sets them, so neither holds
// back a use in any battle.
struct TItemUseWorld {
  std::function<uint8_t()> BattleMode;
  std::function<uint16_t()> BattleGround;
  std::function<uint16_t()> ClayFigureCode;
  std::function<void(uint16_t)> SetClayFigureCode;
  std::function<bool()> AttributeWeaponEffect;
  std::function<bool()> SpecialBattle;
  std::function<uint8_t()> ZoneValue;
  std::function<bool()> InSafeZone;
  std::function<bool()> GaugeFull;
  // The battle's item lock byte: no message or battle rule sets it, so it
  // is never 1 and never holds back the gauge items.
  std::function<uint8_t()> ItemLock;
  std::function<void(uint16_t, uint16_t, uint8_t)> UseItemOrder;
  std::function<void()> CancelCommand;
  std::function<void(uint16_t)> NoteSummonItem;
  // A martial art's name (GBK), from the martial-arts tables.
  std::function<std::string(uint16_t)> ArtName;
  // What only a use from a shortcut slot asks of the battle: the own
  // action state (not 0 while an own action is under way, which also
  // holds back the battle's art keys), installed by the battle, and
  // whether the HUD's item command is chosen. The battle's rules never say
  // which choice on the HUD sets that flag, so nothing installs it: no item
  // command is chosen and a slot gives no thrown-weapon or medicine order.
  std::function<uint8_t()> OwnActionState;
  std::function<bool()> ItemCommandArmed;
  // The control bar's pet-food mode count has no writer (no message or
  // window sets it), so the mode stays off. The own role's placed item
  // NPCs by kind (1 campfire, 2 pumpkin, 5 tree) are answered by the
  // life-skill area.
  std::function<uint8_t()> PetFoodMode;
  std::function<bool(uint8_t)> OwnItemNpc;
  // The life-skill object's timed effect slots 1..17, where the elixirs
  // (1..13), the armour scrolls 37339 and 37340 (14, 15) and the pills
  // 28322 and 28323 (16, 17) run: whether slot n runs, and its start when
  // an item is used. A slot frees itself when its effect ends, by its time
  // or by the server's end. Installed by the life-skill area.
  std::function<bool(int)> TimedSlotRuns;
  std::function<void(int)> StartTimedSlot;
  // The repair box window for a box item and its uses left; nothing while
  // one is open. Installed by the life-skill area.
  std::function<void(uint16_t box, uint8_t uses)> OpenRepairBox;
  // The martial-arts manager's checks of books (a refusal text, empty when
  // the book may be read), the level a secret book grants and the special
  // arts known are installed with the rules' answers. The pill flags are the
  // life-skill object's four timers (installed by the life-skill area); the
  // protocol leaves its pill counters open (no message sets them), so no
  // counted pill is refused.
  std::function<std::string(uint16_t)> ArtSlotsRefusal;
  std::function<int32_t(uint16_t)> SecretBookLevel;
  std::function<std::string(uint16_t)> ArtManualRefusal;
  std::function<std::string(uint16_t)> SpecialBookRefusal;
  std::function<int32_t()> SpecialArtCount;
  std::function<bool(int)> PillFlag;
  std::function<int(int)> PillCounter;
  // The sea's ship manager answers for the own ship (under way, sailing,
  // its captain's role id, and the kind of the ship the role controls, 7
  // a ghost ship). No message gives the stage controller the three
  // attribute-weapon codes it keeps, so none is kept.
  std::function<bool()> ShipMoving;
  std::function<bool()> ShipSailing;
  std::function<int32_t()> ShipCaptainId;
  std::function<uint8_t()> ControlledShipKind;
  std::function<bool(uint16_t)> KeptAttributeWeapon;
  // The game settings' list of items that may not be stored.
  std::function<bool(uint16_t)> ItemUnstorable;
};
TItemUseWorld& ItemUseWorld();
// The timed effect slot n through the hooks above: none runs and none
// starts without the life skills.
bool ItemTimedSlotRuns(int slot);
void StartItemTimedSlot(int slot);
// The server link's event flag (the server runs an event): some equipment
// and guardian items stay unused while it is set.
bool LinkEventOn();

// The right click on a bag cell.
void UseItemFromCell(Tqel_ItemImage& cell);
// Steps 4 to 19 of the procedure for an entry (the shortcut slot runs it
// for the item bound to it).
void RunItemUse(TItemUse& use);
// Step G: the default by the item's kind, then the use-type step (from a
// slot: the slot's own default, item_use_slot.cpp).
void UseByKind(TItemUse& use);
void UseByKindFromSlot(TItemUse& use);
void UseTypeStep(TItemUse& use);
// Thrown weapons that give no battle order, and the book of kind 25 read
// (at most once in 5 s).
bool IsOrderlessThrownItem(uint16_t code);
void ReadBookByKind(const TItemUse& use);
// Effect items (the record's use-type 6), medicines by kind and kind 30
// (item_use_actions.cpp).
void UseEffectItem(TItemUse& use);
void UseMedicine(TItemUse& use, uint8_t kind);
// Kinds 18..24, 27, 32, 33 and 38: medicines and pills.
inline bool IsMedicineKind(uint8_t kind) {
  return (kind >= 18 && kind <= 24) || kind == 27 || kind == 32 || kind == 33 || kind == 38;
}
void UseKind30(TItemUse& use);
// The slot's own steps inside those (item_use_slot.cpp): a battle order
// from a slot waits for a battle type other than 6, a full gauge and the
// HUD's item command; a medicine's battle use; the kind-30 elixirs that
// ask again while an elixir of the life-skill object works.
bool SlotBattleOrderReady();
void UseMedicineInBattleFromSlot(TItemUse& use);
void UseElixirAgainFromSlot(TItemUse& use);

// The item's use requirements (food's satiety, martial-art level, skills,
// sex); the satiety refusal gives its own notice.
bool CheckUseRequirements(uint16_t code);
// The use requirements as a gate: true when they refuse (food over the
// satiety limit says so once; other unmet requirements share one
// refusal, "使用条件不符").
bool RefuseUnmetRequirements(uint16_t code);
// The gates between the dispatch stages: special battles, a moving own ship
// (inventory only) and the advanced-skill tools. False when the use stops.
bool PassesLateGates(const TItemUse& u);
// Kind-30 items: whether one may be used now; refusals add their notices.
bool CheckUseConditions(uint16_t code, uint16_t value, uint8_t grade);
// (sum of weight x count, sum of counts) over n + 1 (code, count) pairs,
// each sum raised to 0 when negative.
std::pair<int32_t, int32_t> SumLoadOfList(const std::pair<uint16_t, int32_t>* pairs, int32_t n);

// The plain use (request 11 for bag-3 entry index) and the inventory's
// hide, as the action tables name them.
void UseEntry(int32_t index);
// The plain use of the use's entry. From a slot the entry is found first
// (TakeSlotEntry) and nothing is sent when the item has left the bags.
// True when the request went out.
bool UseEntry(TItemUse& u);
// From a slot: finds the bag entry of the slot's item by code, value and
// grade. Found, the slot lets the entry go and u names it (Tab = its bag);
// not found, the slot's item is cleared (the whole record with Forget) and
// false comes back. A use from a bag cell has its entry: true.
enum class TSlotMiss : uint8_t { ClearItem, Forget };
bool TakeSlotEntry(TItemUse& u, TSlotMiss miss = TSlotMiss::ClearItem);
// The slot's item cleared (code, value, grade and flag) or the whole record
// forgotten, without releasing any entry.
void ClearSlotItem(int slot);
void ForgetSlot(int slot);
// The use from a shortcut slot in progress: the inventory window is never
// hidden by it. The slot's use sets it for its run.
bool UsingFromSlot();
void SetUsingFromSlot(bool on);
// The command panel's pending item, which the answers of the dialogs item
// use opens read.
void SetPendingItem(uint16_t code, uint16_t value, uint8_t grade, int32_t index);
void HideInventoryWindow();
// The map's screen effect of a few items (the map controller's effect
// counter 70 and its flag) and their fireworks at the mouse point.
void StartMapScreenEffect();
void LaunchFireworksAtMouse();
// The weapon worn in slot 6 matches one of the 20 own ancient-weapon
// records the stage keeps.
bool WornAncientWeapon();

// The answers of the questions item use asks (item_use_prompts.cpp).
// The pet-food prompt: the item's name cut to 72 bytes, the whole to 88,
// both between characters.
std::string PetFoodPrompt(const std::string& name, int32_t count);
// The number of the pending pet food fed: at most the matching entries
// carried and 250, else "请输入正确数字"; request 155, 64, code, number.
void SendPetFood(bool ok, int32_t number);
// The doll cart: request 158, 82 with the pending item.
// The restore doll asked from slot `slot`: item 37114 (value 0, grade 200)
// found, the slot emptied and the entry used.
void ConfirmRestoreDollFromSlot(int32_t slot);
// The answer to the violet-oil question a martial-art manual asks while
// the oil is held: the manual (found again by its item) is read with the
// oil on OK, without it on Cancel, once its art passes the learning check.
void ConfirmVioletOil(bool ok, uint16_t code, uint16_t value, uint8_t grade);

// The client's timed pills and one-off states that item use sets.
struct TItemUseState {
  uint32_t LastInvitation = 0;  // 40386: the clock of its last request
  bool QuickResetActive = false;
  uint32_t QuickResetStart = 0;
  uint16_t QuickResetPill = 0;
  int32_t QuickResetRate = 0;
  uint8_t DoubleKind = 0;  // proficiency double: 0 none, 1..4
  uint32_t DoubleStart = 0;
  uint8_t Hammer1 = 0, Hammer2 = 0;  // 37299, 37306
  uint8_t InUseFlag = 0;             // 58641, 58593, 63065
  // The last special item used whose list the server's answer reads
  // (37509, the slot machine's coupon).
  uint16_t LastSpecialItem = 0;
  bool OneDayFood = false;
  bool BreadFlag = false, WaterFlag = false;
  // The jade effect flag: no message sets it, so the jade items are never
  // refused for an effect still running.
  uint8_t JadeEffect = 0;
  // The practice and inner-power pills' battle marks and the automatic
  // use a start from a shortcut slot switches on.
  uint8_t PracticeMark = 0, InnerPillMark = 0;
};
TItemUseState& ItemUseState();
