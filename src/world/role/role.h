#pragma once
// The client's picture of the player's own character: vital values,
// attributes, money and ties, skills, the five item bags, worn equipment,
// waist pouch, shortcut slots, mercenaries and Q-pets, and the small state
// features keep about the own character between messages. The server owns
// every value; the record is filled by the role data messages and changed by
// attribute code and by the item messages. One instance exists while the game
// stage runs, reached through qel_Role1.
//
// What everybody sees of the own character (name, figure, sect, organisation
// and party) lives in the own man's player record, not here.
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "world/lists/player_list.h"
#include "world/role/role_records.h"
#include "foundation/util/short_string.h"

class KTime;
class TRoleGridSource;
class TRole_SyncInfo;
class Tqel_Mem8bit;  // an 8-bit picture of the race checkpoints

// The kill-score board of an event battle: the own score and five rows of
// players and of sects, rows 1..5 (row 0 unused).
constexpr int kKillBoardRows = 5;
struct TKillScoreBoard {
  struct PlayerRow {
    std::string Name;
    uint16_t Score = 0;
  };
  struct SectRow {
    uint8_t Sect = 0;
    uint16_t Score = 0;
  };
  uint16_t OwnScore = 0;
  std::array<PlayerRow, kKillBoardRows + 1> Players{};
  std::array<SectRow, kKillBoardRows + 1> Sects{};
};

// One player of the battle kill list: id 0 marks a free entry.
constexpr int kWarKillEntries = 8;
struct TWarKill {
  int32_t PlayerId = 0;
  uint16_t Kills = 0;
  std::string Name;  // up to 30 bytes
};

// A prize of the online and treasure-box wheels as the server sends it
// (kind, item number, count); a cell matches a result on all three.
struct WheelPrize {
  uint8_t Kind = 0;
  uint16_t Item = 0;
  uint8_t Count = 0;
  bool operator==(const WheelPrize&) const = default;
};

class Tqel_Role {
 public:
  Tqel_Role();   // Create
  ~Tqel_Role();  // Destroy
  Tqel_Role(const Tqel_Role&) = delete;
  Tqel_Role& operator=(const Tqel_Role&) = delete;

  void SetRoleId(int32_t id) { FRoleId = id; }
  std::string GetName() const;  // the own man's name
  // The sect, organisation and party ids live in the own man's player
  // record; the role keeps no copy. Without an own man the setters do
  // nothing and the getters give 0.
  void SetFactionId(uint16_t id);
  void SetOrgId(uint16_t id);
  void SetPartyId(uint16_t id);
  uint16_t GetFactionId() const;
  uint16_t GetOrgId() const;
  uint16_t GetPartyId() const;
  // Takes one of the five commands a second allows: false for the sixth
  // and later ones within 1000 ms of the window's first.
  bool TakeActionSlot();
  // Full vitals; every status counter but 17 back to 0.
  void RestoreVitals();
  // Empties the five bags, their counts, the shortcut and the worn slots;
  // the waist pouch and the medicine chest stay.
  void ClearInventory();

  static bool IsEquipBagKind(uint8_t kind) { return kind <= 9; }
  static bool IsBag2Kind(uint8_t kind) { return kind >= 10 && kind <= 17; }
  static bool IsBag3Kind(uint8_t kind) {
    return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 ||
           kind == 47;
  }
  static bool IsBag4Kind(uint8_t kind) { return kind == 34 || kind == 45; }
  static bool IsBag5Kind(uint8_t kind) { return (kind >= 40 && kind <= 43) || kind == 50; }
  // The bag 1..5 of an item kind, 0 for kinds that belong to no bag.
  static int BagOfKind(uint8_t kind);

  BagEntry* Bag(int bag) { return bag == 5 ? FBag5.data() : FBags[bag - 1].data(); }
  const BagEntry* Bag(int bag) const { return bag == 5 ? FBag5.data() : FBags[bag - 1].data(); }
  // The bag 1..5 an item code is stored in, 0 for none. A code whose table
  // index lies outside the item table raises ERangeError.
  static int BagOfItem(uint16_t code);

  // Inventory queries and bag housekeeping (role_inventory.cpp).
  int32_t CountAllItems() const;
  int32_t CountItemsBag1To4() const;
  int32_t CountItemEntries(uint16_t code) const;
  int32_t CountIdleItems(uint16_t code) const;
  uint16_t CountExactItems(uint16_t code, uint16_t value, uint8_t grade) const;
  uint16_t CountGradeItems(uint16_t code, uint8_t grade) const;
  enum class Bag5 { Include, Exclude };
  int32_t CountCarriedEntries(Bag5 bag5) const;
  uint8_t GetBag5ItemGrade(uint16_t code) const;
  bool HoldsTimedStateItem() const;
  int16_t GetWearBand(uint16_t code) const;
  // Raises ERangeError for a requirement code it cannot test.
  bool MeetsItemRequirements(uint16_t code) const;
  void CompactBags();
  void CompactKongfuSlots();
  // The known arts (role_kongfu.cpp). SetKongfu: every used slot holding
  // the art takes the level and value; an art not held is appended while
  // fewer than 50 are; level 0 with value 0 removes it. RemoveKongfu closes
  // the gap, clears the art from the equipped arts and takes off what the
  // role may no longer wear. AddKongfuValues adds to level and proficiency,
  // neither going below 0 (message 182).
  void SetKongfu(uint16_t id, uint16_t level, int32_t value);
  // A practice book's progress: a known art takes both values, even 0 and
  // 0, and stays known; an art not known is not added.
  void SetKongfuProgress(uint16_t id, uint16_t level, int32_t proficiency);
  void RemoveKongfu(uint16_t id);
  void AddKongfuValues(uint16_t id, int32_t dLevel, int32_t dProficiency);
  size_t UsedKongfuSlots() const;
  // Arts above 9999 (self-made) at level n or more, over all 50 slots.
  int32_t CountKongfuAtLevel(uint16_t n) const;
  bool KnowsKongfu(uint16_t id) const;
  // The role's level in a known art; 0 for an art it does not know.
  uint16_t GetKongfuLevel(uint16_t id) const;
  // On entering a battle: the equipped arts of other sects are emptied by
  // request (the entries themselves stay until the server answers).
  void DropForeignSectArts();
  bool CanUseArtInSect(uint16_t id) const;
  int32_t CountAdvancedSkills() const;
  // Message 189: shows "删除成功" when the skill was held; the entries in
  // use always move to the front.
  void DeleteAdvancedSkill(uint8_t group, uint8_t skill);
  void ClearPricedMarks();
  void SetItemValue(uint16_t code, uint16_t oldValue, uint16_t newValue, uint8_t grade);
  void DecrementShortcutGrade(uint16_t code, uint16_t value, uint8_t grade);
  void RefreshShortcutSlot(uint8_t slot);

  // Inventory changes (role_items.cpp). States are the low 7 bits of an
  // entry's state byte (kState* in role_records.h).
  bool AddItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t state);
  bool AddPickedUpItem(uint16_t code, uint16_t value, uint8_t grade);
  bool RemoveItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t state);
  bool RemovePickedUpItem(uint16_t code, uint16_t value, uint8_t grade);
  void RemoveItems(uint16_t code, uint16_t value, uint8_t state, uint8_t grade, int32_t n);
  void RemoveItemsInState(uint16_t code, uint8_t state, int32_t n);
  void ChangeItemCount(uint16_t code, int32_t count, uint16_t value);
  bool TestItemCount(uint16_t code, int op, int32_t n) const;
  // The count of a material among the 65 stored entries (the chest below),
  // which the pouch recipes may use while the material pouch is carried;
  // -1 when none is stored.
  int32_t GetStoredCount(uint16_t code) const { return GetChestCount(code); }
  // Tests of map-event conditions and object requirements (role_tests.cpp,
  // role_attributes.cpp): operators 0 at least, 1 below, 2 equal, 3 not
  // equal; any other operator is false. A code the comparison does not know
  // is false; every value compares exactly, unsigned ones too.
  bool CompareAttribute(uint16_t code, int op, int64_t value) const;
  bool TestKongfuLevel(uint16_t id, int op, int32_t value) const;
  uint16_t GetAdvancedSkillLevel(uint8_t group, uint8_t skill) const;
  enum class Graded { Any, StandardOnly };
  bool TestItemCountGraded(uint16_t code, int op, Graded graded, int32_t n) const;
  bool ReleaseState(uint16_t code, uint16_t value, uint8_t state, uint8_t grade);
  bool FindItem(uint16_t code, uint16_t value, uint8_t grade, int& bag, int& index) const;
  void DeleteBagEntry(int bag, int index);
  void SetBagEntry(int bag, int index, uint16_t code, uint16_t value, uint8_t grade);
  void SetEntryPrice(uint16_t code, uint16_t value, int32_t price, uint8_t grade);
  void RemoveItemsOfClass(uint8_t bagMask, uint8_t itemClass, uint8_t options);
  enum class Done { No, Yes };
  void FinishDropState3(uint16_t code, uint16_t value, Done done, uint8_t grade);
  void FinishDropState19(uint16_t code, uint16_t value, Done done, uint8_t grade);
  bool IsBagEntryUsable(int bag, int index) const;
  bool IsBagEntrySellable(int bag, int index) const;

  // Item actions that go straight to the server (role_item_actions.cpp).
  // Use types: 1 and 5 bag 1, 3 and 7 bag 3, 4 and 8 bag 4; 7 sends the
  // target, the others 0; other types send nothing.
  void UseBagItem(int type, int index, uint32_t target);
  // Drops an entry of bag 1..4 on the ground beside the own man, through a
  // local ground item the server's answer confirms; refusals show their
  // notice (a busy entry none).
  void DropBagItem(int bag, int index);
  bool IsWaistPouchUsed() const;
  // The own man's position, each coordinate moved by -10..+9 (never below
  // 0); (0, 0) without an own man.
  void GetRandomSpotNearMan(int16_t& x, int16_t& y) const;

  // The eight shortcut slots of the control bar and the saved pages they
  // belong to (role_shortcuts.cpp). Slot numbers outside 0..7 and entries
  // outside their bag do nothing.
  // The slot taken, -1 when no page has room.
  int PutIntoShortcut(int bag, int index);
  void SetShortcutSlot(int slot, int bag, int index);
  void ClearShortcutSlot(int slot);
  // Takes back up to n shortcut-held entries of an item: pages 1..50 and
  // their slots 0..7 in order, each slot holding the code (for items of
  // special class 1 also the value and grade) emptied and its entry
  // released. The pages are turned through as the walk goes, so the bar
  // ends on the page where it stopped (page 50 when fewer were found).
  void ReturnShortcutItems(uint16_t code, uint16_t value, uint8_t grade, int32_t n);
  // The shortcut-held entries of the item with this code, value and grade.
  int32_t CountShortcutHeldExact(uint16_t code, uint16_t value, uint8_t grade) const;

  // Remembered places and the third rebirth (role_places.cpp).
  bool CanRememberPlace(int32_t map) const;
  // The gate in front of the items that move the player (teleport scrolls,
  // the place-memory item); a refusal posts its notice (role_travel.cpp).
  bool CanUseTravelItemHere();
  // The first entry holding the code is used: bagChoice 1 looks in bag 3,
  // 2 in bag 4, 3 in bag 3 and then bag 4.
  void UseItemByCode(int bagChoice, uint16_t code);
  // The inventory window's sort: bags 1..4 by item code, empty entries and
  // entries in use moved towards the end; only the local copy changes.
  void SortBags();
  // Small procedures of the own role (role_small_procedures.cpp). The
  // combat experience counts whole units of 2,000,000,000 in the stage's
  // overflow byte.
  uint64_t GetCombatExp() const;
  // 0..15, or 255 when no entry matches; group 0 matches any group.
  uint8_t IndexOfAdvancedSkill(uint8_t group, uint8_t skill) const;
  uint16_t SumSpecialSkillPoints() const;
  void SetAttribute53(uint16_t value);
  // The automatic use of the training pills 28203 and 28204 from the
  // control bar's shortcut pages (own_role_pills.cpp).
  void AutoUsePill1();
  void AutoUsePill2();
  // The answer to "remember this place?": OK with tag 1 remembers the
  // current place (153/31 slot 0); Cancel forgets the chosen slot.
  void OnRememberPlaceConfirmed(bool ok, int32_t tag);
  bool CanTakeThirdRebirth() const;
  // The slot, live or saved, that holds an item which has just left the
  // bags (index: the entry it left).
  void ClearShortcutsOfItem(uint16_t code, uint16_t value, int index, uint8_t grade);
  // The saved-page half: the page of a match on the current page, else -1.
  int ClearSavedShortcut(uint16_t code, uint16_t value, int index, uint8_t grade);
  bool FindFreeSavedShortcut(int& page, int& slot) const;
  void RemoveSavedShortcuts(uint16_t code, int32_t n);
  void SwapShortcutSlots(int a, int b);
  bool AreShortcutsEmpty() const;
  // Empties saved slot (page 1..50, slot 0..7) and frees what it held.
  void ClearSavedShortcutAt(int page, int slot);
  void ResetShortcutSlot(int slot);

  // Carrying load, status look and horse (role_load_look.cpp).
  uint16_t GetMaxLoad() const;  // raises ERangeError above 65535
  int32_t GetCarriedWeight() const;
  void UpdateStatusLook();
  void ApplyHorse();
  bool CanRideInMap(int32_t map) const;

  // One recovery tick of the four bars (role_recovery.cpp).
  void RecoveryTick();

  // Mercenaries, Q-pets and apprentices (role_companions.cpp).
  int32_t GetMercenaryKind() const;
  std::string GetMercenaryName() const;
  uint16_t GetMercenaryLevel() const;
  int32_t GetMercenaryExp() const;
  int32_t GetMercenaryQi() const;
  int32_t GetMercenaryQiMax() const;
  uint8_t GetMercenaryMode() const;
  void SetMercenaryLevel(uint16_t v);
  void SetMercenaryExp(int32_t v);
  void SetMercenaryQi(int32_t v);
  void SetMercenaryQiMax(int32_t v);
  void SetMercenaryMode(uint8_t v);
  bool AreMercenarySlotsFull() const;
  void RemoveMercenary(int k);
  int32_t GetPetKind() const;
  std::string GetPetName() const;
  uint8_t GetPetTameness() const;
  int32_t GetPetGrowth() const;
  uint8_t GetPetSatiety() const;
  uint8_t GetPetFatigue() const;
  uint8_t GetPetLearning() const;
  uint8_t GetPetStrength() const;
  uint8_t GetPetStamina() const;
  uint8_t GetPetSpeed() const;
  uint8_t GetPetMoodValue() const;
  uint8_t GetPetMood() const;
  uint8_t GetPetSickness() const;
  uint8_t GetPetGrowthPoints() const;
  int32_t GetPetMoney() const;
  int32_t GetPetSkillValue(int n) const;  // 1..7; GetPetSkillValue1..7 of the pet window
  uint16_t GetPetSkillBook() const;
  static std::string GetPetSkillNameOfBook(uint16_t book);
  void SetPetName(const std::string& name);
  void SetPetKind(int32_t kind);
  void SetPetMoney(int32_t money);
  void SetPetTameness(uint8_t v);
  void SetPetGrowth(int32_t v);
  void SetPetSatiety(uint8_t v);
  void SetPetFatigue(uint8_t v);
  void SetPetLearning(uint8_t v);
  void SetPetStrength(uint8_t v);
  void SetPetStamina(uint8_t v);
  void SetPetSpeed(uint8_t v);
  void SetPetMoodValue(uint8_t v);
  void SetPetMood(uint8_t v);
  void SetPetGrowthPoints(uint8_t v);
  void SetPetSkillValue(int n, int32_t v);  // 1..7
  void SetPetMoodFromValue(int k, uint8_t moodValue);
  void SetPetSickness(int k, uint8_t value);
  void RemovePet(int k);
  bool AreAllPetSlotsUsed() const;
  bool HasBoardedPet() const;
  int32_t CountBoardedPets() const;
  int32_t CountBoardedPetsOfKind(int32_t kind) const;
  bool TestPetCondition(int field, int test, int32_t value) const;
  int32_t GetPetCapacity() const;
  static int32_t PetLevelFromValue(int32_t value);
  bool PetStoreHasItems() const;
  int32_t CountApprentices() const;

  // The server's value updates (role_updates.cpp). SetAttribute stores a
  // value by attribute code when it fits the field; SetStatusOrKongfuKind
  // raises ERangeError for an index or value outside its field.
  void SetAttribute(uint16_t code, int64_t value);
  // Stores by code after MapAttributeCode, without side effects (the work
  // results).
  void SetAttributeByCode(uint16_t code, int64_t value);
  // During a battle, learning points above a mark go into a points item the
  // role holds (option 89 of the options store).
  void OfferChildResources();
  void StoreLearnPointsIntoItem();
  // The entry index of the first bag-3 or bag-4 entry of the item (a bag-4
  // entry becomes busy, state 17), -1 when there is none.
  int FindToolInBags(uint16_t code, uint16_t& value, uint8_t& grade);
  // Over all 50 art slots: mode 1 the art is missing or some slot is below
  // n; 2 some slot is at least n; 3 some slot is n..200; others false.
  bool CheckKongfuRequirement(uint16_t id, uint16_t n, int mode) const;

  // The item-use gate, the automatic restoratives and equipment checks
  // (role_restoratives.cpp).
  bool CanUseItemHere();
  bool IsJingLow(uint16_t jing) const;
  // Use jing (shen) items saved on the shortcut pages; true when any was.
  bool AutoUseJingItems();
  bool AutoUseShenItems();
  void SetKongfuSlotValues(uint16_t id, uint16_t level, int32_t proficiency);
  bool HasKongfuIdAbove9999() const;
  bool WearsFullSet(int set) const;
  int32_t SumLifeSkillLevels() const;
  // Frees the timers the destructor frees first; each becomes null.
  void FreeTimers();

  // Books, study and small actions (role_study.cpp).
  void UseBook(uint16_t code, uint16_t value, uint8_t grade);
  // The five values of the study reply: art or skill id, level,
  // proficiency, learning points and jing.
  void ApplyStudyResult(uint16_t id, uint16_t level, int32_t proficiency, uint16_t learnPoints,
                        uint16_t jing, bool quiet);
  void StartMercyHealing();
  void SendWorkStep(uint8_t step);
  bool IsRightToolForNpc() const;
  static int32_t GetPetSpriteId(int32_t kind);
  void OnMarriageWarningAnswer(bool ok, int32_t tag);
  void SetStatusOrKongfuKind(uint8_t code, uint8_t index, int64_t value);
  void SetSkillField(uint8_t group, uint8_t index, int64_t value, uint8_t subField);
  void ApplyEquipmentWear(uint16_t code, uint16_t value, uint8_t oldGrade, uint8_t newGrade);
  // Removes up to n idle or shortcut entries of the item.
  void RemoveItemCount(uint16_t code, uint16_t value, int32_t n);
  // The skill loss of leaving a sect: levels scaled by num / den, arts that
  // scale to 0 or are lost on scaling removed, the martial-arts window's
  // lists rebuilt.
  void ScaleSkills(int32_t num, int32_t den);
  int32_t CountShortcutHeld(uint16_t code) const;
  // The worn slots as the server confirms them (messages 23 and 24): slot
  // numbers outside 1..9 change nothing.
  static bool IsSectItem(uint16_t code);
  static bool IsSectWeapon(uint16_t code);
  void WearSectItem(uint16_t code, uint16_t value, uint8_t grade, uint8_t slot);
  void ConfirmWornSlot(uint8_t slot, uint16_t code, uint8_t grade, uint16_t value);
  void ReturnRefusedEquip(uint16_t code, uint16_t value, uint8_t grade);
  void ConfirmUnequip(uint8_t slot);
  // The bag-1 or bag-2 entry that came back from worn slot `slot` settles.
  void ConfirmReturnedEquip(uint8_t slot);
  // Putting on from bag 1 or 2 (request 21) and taking off (request 22)
  // (role_worn.cpp); the waist pouch's put (152/14) and take-out (152/15)
  // (role_pouch.cpp). Each moves the item at once and marks it pending;
  // refusals by a game rule show their notice, a busy entry or slot none.
  void EquipFromBag(int slot, int bag, int index);
  void RequestUnequip(int slot);
  void PutIntoPouch(int slot, int bag, int index);
  void TakeFromPouch(int slot);
  // Message 107: the worn item goes without coming back to the bags; false
  // when the slot does not hold it or waits for the server.
  bool UnwearItem(uint16_t code, uint16_t value, uint8_t grade);
  // Every worn item whose requirements the role no longer meets is taken off.
  void TakeOffUnmetEquipment();
  // The 500 ms gap between equip and pouch actions: false (and nothing
  // stored) inside it.
  bool TakeEquipActionGap();
  // One more entry of the item fits its bag and the 515-item total.
  bool HasBagRoomFor(uint16_t code) const;
  // The item's worn slot byte, -1 for a code the item table does not hold.
  static int GetItemEquipSlot(uint16_t code);
  static bool IsAttributeWeapon(uint16_t code);
  // Barred in the martial-arts conference and the sect contest.
  static bool IsContestRestricted(uint16_t code);
  bool IsBarredInSectContest(uint16_t code) const;
  // Escort goods in bag 3 or bag 5, in any state.
  bool IsEscorting() const;
  // The server's word on the pouch (message 184): its contents (slot 0..6,
  // state 0), a put confirmed (the first pending slot holding the item goes
  // idle) and a take-out confirmed (the first entry of the item's bag that
  // came from the pouch goes idle). Each is false when nothing matched.
  void SetPouchSlot(uint16_t code, uint16_t value, int slot, uint8_t grade, uint8_t state);
  bool ReleasePouchSlot(uint16_t code, uint16_t value, uint8_t grade);
  bool ReleasePouchReturn(uint16_t code, uint16_t value, uint8_t grade);
  // The medicine chest: 65 pairs of item code and count, a pair free when
  // its code is 0. A count stops at 65535; a new code finds no pair when
  // all 65 are taken. GetChestCount is -1 for a code not in the chest.
  int IndexOfChestItem(uint16_t code) const;
  void AddChestItem(uint16_t code, uint16_t n);
  void TakeChestItem(uint16_t code, uint16_t n);
  int32_t GetChestCount(uint16_t code) const;
  bool IsChestEmpty() const;
  void ClearChest();
  // Bulk take-off codes 10 and above.
  void ClearWornSlots(uint8_t n);
  void RemoveSectItems();
  void RemoveSectWeaponsBag1();
  // The race (role_race.cpp): every scene entry loads the checkpoint
  // pictures once and starts the route over; the man drawing draws the next
  // checkpoint's marker and the computer runners at the start each frame.
  void ResetRaceMarkers();
  void DrawRaceCheckpoint(int32_t camX, int32_t camY);
  void DrawRaceRunners(int32_t camX, int32_t camY);
  // The answers of the ring offer (only with a ring of the pair on the
  // cursor) and of a summons: requests 155/52 and 155/54.
  void OnRingOfferAnswer(bool ok, int32_t askerId);
  void OnSummonAnswer(bool ok, int32_t callerId);
  // On scene entry: contest-barred equipment comes off on the contest
  // grounds, and a sect's members are lent its equipment at home and give
  // it back in the towns.
  void CheckSectEquipment();
  // Work tools on the cursor and automatic work (role_work_tools.cpp). The
  // work cursor (kind 20, 21 over a spot, 22 working) and the compose
  // cursor (23, 24 over an object) run their click callbacks when the
  // player clicks; cancelling either releases its tool's bag entry.
  void SetToolKind(int32_t code);
  void ArmToolCursor(int32_t code, uint16_t value, uint8_t grade);
  // Without loading pictures or a callback: the first arm's callback stays.
  void ArmToolCursorQuiet(int32_t code, uint16_t value, uint8_t grade);
  void ArmComposeCursor(int32_t code, uint16_t value, uint8_t grade);
  void OnToolCursorClick();
  void OnComposeCursorClick();
  bool CancelToolCursor();
  bool CancelComposeCursor();
  // The work tool's entry leaves its armed (or, for a busy item, its use
  // pending) state.
  bool ReleaseTool();
  // Automatic work: the next tool (type 1 or 2), the work started again at
  // the stored spot, or the end of the work.
  bool ReequipAutoTool(int type);
  void ContinueAutoWork();
  void CheckAutoWork(bool keepGoing);
  // A worn tool's new grade: its bag entry (armed first, then one held in
  // a shortcut slot, then any) and the shortcut slot of the cursor's tool.
  void SetToolGrade(uint16_t code, uint16_t value, uint8_t oldGrade, uint8_t newGrade);
  void SetCursorShortcutGrade(uint16_t code, uint16_t value, uint8_t oldGrade, uint8_t newGrade);

  // Role data messages 29, 159 and 30 (role_data_messages.cpp). Each takes
  // the part of the body the message's handler hands it and raises
  // ERangeError at the first field that is not all there.
  void ApplyRoleDataMessage(const std::string& itemList, const std::string& block);
  void ApplyRoleRefreshMessage(const std::string& body);
  void ApplyEnterWorldMessage(const std::string& itemList, const std::string& wornList,
                              const std::string& block, const std::string& tail);
  uint16_t GetEscortGoods() const;
  uint16_t GetMercenaryContract() const;
  uint16_t GetPetItem() const;
  uint8_t GetBadge() const;
  uint8_t GetLifeSkillTitle() const;
  // A day passed: bags 3, 4 and 5 age by one step, expired items leave
  // with their notices (role_ageing.cpp).
  void AgeItemsOneDay();
  // Food and timed goods spoil by some steps (the new-day notice).
  void SpoilItems(int32_t steps);
  uint8_t FGmFlag = 0;
  // While set, the battle start leaves FInBattle as the server held it.
  uint8_t FSpecialBattleOverride = 0;
  int32_t FCombatCounter = 0;
  // The tournament division (1..3) last picked in the past-champions
  // query, 0 when none; the martial hero-board request carries it.
  uint8_t FRaceDivision = 0;

  // Head of the record.
  uint8_t FRefillPage = 0;
  uint16_t FLoadBonus = 0;
  uint32_t FLastEquipTime = 0;
  uint32_t FLastPointsItemTime = 0;
  uint8_t FToolGrade = 0;
  uint8_t FComposeToolGrade = 0;
  uint8_t FSceneFlag = 0;
  uint8_t FAgility = 0;
  uint8_t FArmStrength = 0;
  uint8_t FCourage = 0;
  uint8_t FComprehension = 0;
  uint8_t FLuck = 0;
  uint8_t FComposure = 0;
  uint8_t FConstitution = 0;
  uint8_t FCastrated = 0;
  uint8_t FSatiety = 0;
  uint8_t FWater = 0;
  uint8_t FPKValue = 0;
  uint8_t FSex = 0;
  uint8_t FSectSkillLevel = 0;
  uint32_t FPlayCoins = 0;
  uint32_t FMallPoints = 0;
  uint8_t FPartner1Affinity = 0;
  uint8_t FPartner2Affinity = 0;
  uint8_t FInnerPowerRatio = 0;
  uint8_t FKongfuCount = 0;
  uint8_t FFigureKind = 0;
  uint8_t FBodyFigure = 0;
  uint8_t FRecommendValue = 0;
  uint8_t FRecommendDone = 0;
  uint8_t FAttr238 = 0, FAttr239 = 0, FAttr245 = 0;
  uint8_t FAutoMode = 0;
  uint8_t FWorkMode = 0;
  uint8_t FWorkSpotKind = 0;
  uint8_t FByte1 = 0;
  uint8_t FFoundingValue = 0;
  uint8_t FMemorySlot = 0;
  uint8_t FTeleportPlace = 0;  // the chosen teleport place 1..75, 0 none
  // The travel request of the running teleport animation went out.
  bool FTeleportSent = false;
  // The training pills are used again whenever their timers stop.
  bool FAutoPill1 = false, FAutoPill2 = false;
  // The points given to the five resistances (1..5 at 0..4) and the points
  // the role may still give, as the server's activity message sets them.
  std::array<uint8_t, 5> FResistPoints{};
  uint16_t FFreePoints = 0;
  // The event counters 1..7 (at 0..6) of the competition messages; the
  // true-martial list shows them as its seven values.
  std::array<uint16_t, 7> FEventCounters{};
  // Event values the competition messages set: one 16-bit value (169/59),
  // two 32-bit values and a byte (169/150) and another 16-bit value
  // (169/192).
  uint16_t FEventValue59 = 0;
  int32_t FEventValue150A = 0, FEventValue150B = 0;
  uint8_t FEventByte150 = 0;
  uint16_t FEventValue192 = 0;
  // The event text entries, numbered from 0: a text and a 16-bit value
  // each. The server numbers them with a byte, so the table holds every
  // number it can send.
  struct TEventText {
    std::string Text;
    uint16_t Value = 0;
  };
  std::array<TEventText, 256> FEventTexts{};
  // The games of chance: the ring machine's prize codes (cells 1..22 at
  // 0..21) as the prize-group choice laid them, the online wheel's and the
  // treasure wheel's prizes as the server sent them, the key in use on the
  // treasure boxes (0 none), and the slot event's played flag.
  std::array<uint16_t, 22> FRingPrizes{};
  std::array<WheelPrize, 22> FWheelPrizes{};
  std::array<WheelPrize, 18> FBoxPrizes{};
  uint16_t FKeyItem = 0;
  uint8_t FSlotEventPlayed = 0;
  uint8_t FRefillSkip = 0;
  uint8_t FToolKind = 0;
  uint8_t FPopupChoice = 0;
  uint8_t FRaceFrame1 = 0, FRaceFrame2 = 0;
  uint8_t FRaceStartOffset = 0;
  uint8_t FRaceSpeed = 0;
  uint8_t FRaceRoute = 0, FRaceCheckpoint = 0;
  uint8_t FEventBytes[8] = {};
  uint16_t FToolValue = 0;
  int16_t FComposeToolValue = 0;
  uint16_t FJing = 0;
  uint16_t FShenMax = 0;
  uint16_t FShen = 0;
  uint16_t FJingMax = 0;
  uint16_t FLearnPoints = 0;
  int32_t FWeaponStrength = 0;
  int32_t FArmourStrength = 0;
  uint16_t FLoad = 0;
  uint16_t FMedicineDose = 0;
  uint16_t FExchangePoints = 0;
  uint16_t FReadingLevel = 0;
  uint16_t FTradeLevel = 0;
  uint16_t FGetOnCartID = 0;
  // Set while the role takes part in a team hero battle (battle mode 19).
  uint8_t FMode19Flag = 0;
  uint16_t FWorkSpotX = 0, FWorkSpotY = 0;
  int16_t FWorkToolA = 0, FWorkToolB = 0;
  uint16_t FWorkToolCode = 0;
  uint16_t FResourceZoneId = 0;
  uint16_t FKillTally1 = 0, FKillTally2 = 0, FKillTally3 = 0;
  uint16_t FActivityWord = 0;
  // Set by the activity message: the value a battle starts from, and the
  // mark that opens the healing arts 1322, 1905 and 1906 to every sect
  // (the battle's action profile reads it). No battle rule says what the
  // battle does with the start value, so it is only kept.
  uint16_t FBattleStartValue = 0;
  // The kill list the battle view shows beside the war spoils; a battle's
  // start empties it.
  std::array<TWarKill, kWarKillEntries> FWarKills{};
  uint8_t FOpenMapFlag = 0;
  uint16_t FListValue = 0;
  int16_t FDialogWords[2] = {};
  int16_t FLabaKey = 0;
  uint16_t FKillValue = 0;
  uint8_t FFeatureWords[78] = {};
  uint32_t FCombatExp = 0;
  uint32_t FMoney = 0;
  // The own chips at the game tables, as the server last reported them
  // (message 184/43); no table shows them.
  int32_t FCasinoChips = 0;
  uint8_t FHundredBagHoldsItems = 0;  // the bag item's storage is not empty
  uint32_t FFame = 0;
  uint32_t FJianghuExp = 0;
  uint32_t FAttr252 = 0, FAttr253 = 0, FAttr254 = 0, FAttr255 = 0;
  uint32_t FAttr247 = 0, FAttr248 = 0, FAttr249 = 0;
  uint32_t FActionWindowStart = 0;
  int32_t FRaceMarkerTime = 0;
  uint32_t FEventValue = 0;
  int16_t FGoodEvil = 0;
  int16_t FMartialTendency = 0;
  int32_t FRoleId = 0;
  int32_t FToolCode = 0;
  int32_t FComposeToolCode = 0;
  int32_t FAttack = 0;
  int32_t FQiMax = 0;
  int32_t FQi = 0;
  int32_t FInnerPower = 0;
  int32_t FInnerPowerMax = 0;
  int32_t FDefense = 0;
  int32_t FMartialAttack = 0;
  int32_t FHiddenAttack = 0;
  int32_t FMedicinePower = 0;
  int32_t FKillingAura = 0;
  int32_t FEntryPoint = 0;
  int32_t FBounty = 0;
  int32_t FMasterId = 0;
  int32_t FSpouseId = 0;
  int32_t FSectSkillExp = 0;
  int32_t FPartner1Id = 0;
  int32_t FPartner2Id = 0;
  int32_t FReadingExp = 0;
  int32_t FTradeExp = 0;
  int32_t FMentorVotes = 0;
  uint32_t FLotteryValue = 0;
  int32_t FBoatId = 0;
  int32_t FActionWindowCount = 0;
  uint32_t FWorkValue = 0;
  int32_t FMessage184Value = 0;
  uint32_t FMasterRecordId = 0;
  int32_t FWarMoney = 0;
  int32_t FTitleReserved = 0;
  int32_t FTitleIndex = 0;
  int32_t FTitleValue = 0;
  int32_t FSceneValue = 0;
  double FSectDate = 0;
  double FPregnancyDate = 0;
  uint8_t FGuardianSmoke = 0;
  uint8_t FNoThirst = 0;
  uint8_t FNoHungerThirst = 0;
  uint8_t FWaitingReply = 0;
  uint8_t FChestLoaded = 0;
  uint8_t FFlagsA[2] = {};
  uint8_t FRaceJoined = 0, FRaceStarted = 0, FRaceSprint = 0;
  uint8_t FFlagsB[4] = {};  // the first belongs to FStopwatch2
  uint8_t FInBattle = 0;
  uint8_t FFlagsC[2] = {};
  // 1 while the quiz challenge runs in a city (the activity message sets and
  // clears it); the system buttons, commands and item use refuse meanwhile.
  uint8_t FQuizActive = 0;
  uint8_t FFlagsD[2] = {};
  uint8_t FOwlFlag = 0;
  uint8_t FBookBoyHired = 0;
  uint8_t FMeridianFlow = 0;
  uint8_t FThirdTurnDone = 0;
  // 1 hides some arts from the third-rebirth settings.
  uint8_t FSpecialFlag = 0;
  uint8_t FSectMergeOffer = 0;
  uint8_t FFlagsE[7] = {};  // two flags and five bytes
  uint32_t FBirthday[2] = {};
  // The horse record of the horse message (22 bytes).
  uint8_t FHorseByte = 0;
  uint8_t FHorseKind = 0;  // horse kind + 1, 0 = no horse
  ShortString<10> FHorseName;
  uint32_t FHorseStamina = 0;
  uint16_t FHorseValue1 = 0, FHorseValue2 = 0;
  uint8_t FHorseAttack = 0;  // the own horse's attack, shown on its hover label
  uint8_t FHorseSceneByte = 0;
  // The value the server's last leap of the own character carried (horse
  // message 11).
  int32_t FLeapValue = 0;
  uint8_t FDayFlag = 0;
  uint8_t FByte2 = 0;
  double FLastSyncTime = 0;
  float FWalkedDistance = 0;  // px the own man walked, kept as a float
  uint8_t FFeatureBytes[2] = {};
  int16_t FDayLogin = 0;
  uint16_t FDayLoginSecond = 0;
  int32_t FDayLoginDate = 0;
  // The daily-login window opened by itself once since entering the game.
  bool FDayLoginShown = false;
  // Filled by the kill notices; the control bar's scoreboard overlay draws it.
  TKillScoreBoard FKillScores;
  uint32_t FEffectValue = 0;
  uint8_t FWorkState = 0;
  // Tested by the map's hover cursor; cleared when a scene is ready.
  uint8_t FSceneReadyByte = 0;
  // 1 practising, 2 working (a resumed activity).
  uint8_t FActivityState = 0;
  // The own character's action state: 0 idle, 2 working or practising a
  // life skill.
  uint8_t FActionState = 0;
  // How a scene change treats the encounter meter (FWalkedDistance): 0
  // caps it below the encounter mark, 1 empties it, others keep it.
  uint8_t FEncounterMode = 0;
  std::array<std::array<BagEntry, kBagSize>, 4> FBags{};  // bags 1..4
  std::array<WornEntry, 10> FWorn{};                      // slots 1..9; 0 unused
  std::array<WaistPouchSlot, 7> FWaistPouch{};
  std::array<ShortcutSlot, 8> FShortcuts{};
  std::array<BagEntry, kBagSize> FBag5{};
  int32_t FItemTotal = 0;
  int32_t FBagItemCount[6] = {};  // index 1..5
  int32_t FBagLength[6] = {};     // index 1..5
  uint16_t FStallLimitWord = 0;
  uint32_t FStallValue = 0;
  // The alchemy branch, level and experience: no message of the protocol
  // writes them, so they stay 0 and the furnace refuses.
  uint8_t FStoveKind = 0, FStoveLevel = 0;
  uint32_t FStoveValue = 0;
  uint8_t FSiegeKind = 0;
  uint32_t FSiegeTime = 0;
  uint8_t FBytes3[3] = {};
  // FStopwatch1 is the own sect skill's timed state: message 50 sub-code 7
  // starts it for 300 s, sub-code 8 stops it, and its end is reported to the
  // server (49/7).
  std::unique_ptr<KTime> FStopwatch1, FStopwatch2, FStopwatch3;
  // While the own sect skill runs: the battle value and mode value it put
  // aside, to give back when it ends (1 once it has ended).
  uint8_t FSectSkillActive = 0;
  int32_t FSavedBattleValue = 0;
  double FSavedBattleModeValue = 0;
  // Set by message 50 sub-code 10. Nothing of the client reads them.
  uint8_t FActivityFlag1 = 0, FActivityFlag2 = 0;
  uint32_t FStallTradeId = 0;
  // The stall good last asked about (a press on goods shown on the ground).
  int32_t FStallAskOwner = 0;
  uint8_t FStallAskSlot = 0;
  uint8_t FBytes4[2] = {};
  int16_t FStatus[28] = {};
  int16_t FWords3[3] = {};
  uint16_t FEquippedKongfu[15] = {};
  uint8_t FCounterBlock[128] = {};
  ShortString<16> FMasterName;  // the counter block's last 17 bytes
  // Values the status windows show whose messages come with the features
  // that own them (partners, weddings, the sects' masters, official ranks,
  // knowledge, the third-tier and merchant skills); until then they stay 0.
  uint8_t FFace = 0;  // portrait face; above 127 for the second set
  ShortString<16> FSpouseName;
  ShortString<16> FPartnerName;  // the combination partner
  int32_t FMasterNpc = 0;        // the sect master's NPC number, 0 = none
  uint8_t FLifelongDisciple = 0;
  uint16_t FTrainingPoints = 0;
  uint8_t FOfficialRank = 0;  // 0..10
  uint32_t FKnowledgePoints = 0;
  std::array<LifeSkillRecord, 11> FThirdTierSkills{};
  uint16_t FBusinessLevel = 0;
  int32_t FBusinessExp = 0;
  uint8_t FAlchemyLevel = 0;
  int32_t FAlchemyExp = 0;
  double FPregnancyAllowedDate = 0;
  std::array<SkillRecord, 15> FSpecialSkills{};
  std::array<KongfuSlot, 50> FKongfu{};
  std::array<LifeSkillRecord, 11> FLifeSkills{};
  std::array<AdvancedSkillEntry, 16> FAdvancedSkills{};
  std::array<PracticeEntry, 11> FPermits{};
  std::array<StackItem, 65> FStackItems{};
  uint8_t FMercenaryIndex = 0;
  std::array<MercenaryRecord, 5> FMercenaries{};  // 1..4
  uint8_t FPetIndex = 0;
  std::array<PetRecord, 6> FPets{};  // 1..5
  uint8_t FBytes5[3] = {};
  std::unique_ptr<TRole_SyncInfo> FSyncInfo;
  // The three timed pills ("杀气不减丹", "练功丹", "内力不减丹"): when each
  // started (local time in ms since 1899-12-30), how long it lasts and
  // whether it works. Item use and the training pills' automatic use start
  // them; the own character's periodic check ends them with their
  // stopwatches.
  struct TTimedPill {
    int64_t StartMs = 0;
    int32_t Seconds = 0;
    uint8_t Active = 0;
  };
  std::array<std::optional<TTimedPill>, 3> FTimedPills{};
  std::array<std::array<uint8_t, 21>, 100> FApprentices{};
  uint8_t FFeatureBlock20[20] = {};
  std::unique_ptr<KTime> FStopwatch4;
  uint8_t FFeatureBlock296[296] = {};
  std::array<uint8_t, 151 * 151 * 2> FSiegeMap{};
  std::array<std::unique_ptr<Tqel_Mem8bit>, 13> FRacePictures;
  // The race's runners 1..7 (entry 0 unused): an id above 100,000,000 is a
  // computer-controlled runner whose sprite is the id less 100,000,000.
  struct RaceRunner {
    int32_t Id = 0;
    uint8_t Speed = 0;
    uint8_t Rank = 0;  // 0 for the leader
  };
  std::array<RaceRunner, 8> FRaceRunners{};
  uint8_t FFeatureBlock204[204] = {};
  // The portable stall's goods: a slot is made on first use and kept (code
  // 0 when free) as long as the role (role_stall.cpp).
  std::array<std::unique_ptr<StallEntry>, kStallSlots> FStallItems{};
  int IndexOfStallItem(int16_t code, int16_t value) const;
  int FirstFreeStallSlot() const;
  void AddStallItem(const StallEntry& entry);
  void RemoveStallItem(int16_t code, int16_t value, uint8_t refreshKind, uint16_t count);
  void SetStallPrice(const StallEntry& entry);
  // The confirmed price change of a kind: the stall kind's waiting price
  // becomes the slot's (0 the personal stall, 1 the portable one).
  void ApplyStallPrice(int16_t code, int16_t value, uint8_t stallKind = 0);
  uint8_t CountStallItems() const;
  uint8_t CountPricedStallItems() const;
  // The stall's hawking lines (each at most 20 bytes) and how many are in
  // use.
  std::array<std::string, 5> FStallLines{};
  uint8_t FStallLineCount = 0;
  // Answers the item grids from the bags while the role lives.
  std::unique_ptr<TRoleGridSource> FGridSource;
};

// The own role of the game stage, nil outside it.
extern Tqel_Role* qel_Role1;
// True while the own role's data carries the game-master byte: windows then
// show internal numbers (the item pop-up its code, value and grade).
bool PrivilegedView();
// The random source of the own role's actions: a number below n. Tests
// replace it (and put the old one back).
extern uint32_t (*qel_RoleRandom)(uint32_t n);
// The command panel's partner pick, run when the proposing player picks a
// man after the marriage warning; installed while the panel exists.
extern void (*qel_PartnerPick)();
// The codes that SetAttributeByCode and CompareAttribute read by another
// code (the skill experience codes of the work results).
uint16_t MapAttributeCode(uint16_t code);
// have against want by a comparison operator 0..3; false for others.
bool CompareRoleValue(int64_t have, int op, int64_t want);
// True (after its notice) when an item that has been activated may not be
// moved: the drop, the pouch and the windows that take items ask it.
bool RejectActivatedItem(uint16_t code, uint16_t value, uint8_t grade);

// Q-pet helpers beside the role.
uint8_t MoodStateOfValue(uint8_t moodValue);  // 0 above 100
bool IsPetSick(uint8_t sickness);
int32_t PetSkillLevel(int32_t value);  // level 0..100 of skill values 2..7
// With the pet's capacity flag, the global switch that adds 20 places.
extern bool qel_PetCapacitySwitch;
