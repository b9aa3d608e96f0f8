#pragma once
// The map event script of the current map: a table of events, each a list of
// condition ids and a list of effect ids, the condition and effect tables
// they point into, and the two packed dialogue-text tables every NPC talk
// reads from. One TPelk_EventPack lives for the game stage (global
// Pelk_Event); the map-object list creates it and reloads its script at
// every map entry. The event runner's state lives here too (pelk_event_run.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Tqel_MrgFile;
class TPelk_Check;
class TPelk_Object;
class TPelk_objArray;

// Table limits of one script.
constexpr int32_t kMaxEvents = 2048;
constexpr int32_t kMaxConditions = 2048;
constexpr int32_t kMaxEffects = 3200;

// The records of one script table. A map's script fills only its first few
// dozen records, so the records come in blocks made when one of their
// records is first read or written; a record reads as a new one until the
// script writes it. Records never move, so references to them stay valid
// while later blocks are made.
template <class T, int32_t N>
class TPelk_TableRecords {
 public:
  static constexpr size_t kBlock = 64;
  T& operator[](size_t i) { return Record(i); }
  const T& operator[](size_t i) const { return Record(i); }

 private:
  T& Record(size_t i) const {
    std::unique_ptr<std::array<T, kBlock>>& block = FBlocks[i / kBlock];
    if (!block) block = std::make_unique<std::array<T, kBlock>>();
    return (*block)[i % kBlock];
  }
  mutable std::array<std::unique_ptr<std::array<T, kBlock>>, (N + kBlock - 1) / kBlock> FBlocks;
};

struct TPelk_CodeValue {  // 6 stored bytes: u16, i32
  uint16_t Code = 0;
  int32_t Value = 0;
  bool operator==(const TPelk_CodeValue&) const = default;
};
struct TPelk_KongfuTest {  // 10 stored bytes: u16, i32, i32
  uint16_t Code = 0;
  int32_t Value = 0;
  int32_t Value2 = 0;
  bool operator==(const TPelk_KongfuTest&) const = default;
};

class TPelk_Condition {
 public:
  TPelk_Condition() { Reset(); }
  // The reset values; FArg1, FArg3 and FArg5 keep what they held.
  void Reset();

  uint8_t FType = 0;
  uint8_t FMode = 0;
  std::array<uint8_t, 5> FFrom{};
  std::array<uint8_t, 5> FTo{};
  std::array<int16_t, 9> FWorn{};
  int32_t FArg0 = -1, FArg1 = 0, FArg2 = -1, FArg3 = 0, FArg4 = -1, FArg5 = 0;
  std::vector<TPelk_CodeValue> FItemTests;
  std::vector<TPelk_KongfuTest> FKongfuTests;
  std::vector<TPelk_CodeValue> FAttrTests;
};

// One participant of a fight description (26 stored bytes).
struct TPelk_Side {
  int16_t A = 0;
  std::string Name;  // at most 20 bytes
  uint8_t B = 0, C = 0, D = 0;
};
// One entry of the two further lists of a fight (15 stored bytes).
struct TPelk_WarEntry {
  uint8_t A = 0;
  int16_t B = 0;
  int32_t C = 0, D = 0, E = 0;
};

class TPelk_War {
 public:
  TPelk_War();
  void Reset();

  int32_t FWarA = 0;
  int32_t FWarNext1 = -1, FWarNext2 = -1;
  uint8_t FWarByte1 = 0, FWarByte2 = 0, FWarByte3 = 0;
  int32_t FWarB = 0;
  std::vector<TPelk_Side> FSides;
  std::vector<TPelk_WarEntry> FList15a, FList15b;
};

class TPelk_Effect {
 public:
  // FByte2 keeps its value here; a new effect starts with 0.
  void Reset();
  void AddPair(int32_t first, int32_t second) { FPairs.push_back({first, second}); }

  uint8_t FType = 0;
  int32_t FIndex = 0;
  uint8_t FByte1 = 0, FByte2 = 0;
  std::vector<TPelk_CodeValue> FItemList;
  std::vector<TPelk_KongfuTest> FKongfuList;
  std::vector<TPelk_CodeValue> FAttrList;
  int32_t FValueA = 0;
  int32_t FValueB = 0;
  int32_t FShow1 = -1, FShow2 = 0, FShow3 = 0;
  uint8_t FShowFlag = 0;
  int32_t FPair1 = -1, FPair2 = -1;
  bool FPairFlag = true;
  std::vector<int32_t> FList1;
  std::vector<int32_t> FList2;
  std::vector<std::pair<int32_t, int32_t>> FPairs;
  TPelk_War FWar;
  // Set when the effect is queued: the event whose list it came from (or the
  // server's verdict value); reported back with FIndex.
  int32_t FFromEvent = 0;
};

class TPelk_Event {
 public:
  void Reset();
  bool Status = true;
  std::vector<int32_t> FConditions;
  std::vector<int32_t> FEffects;
};

class TPelk_EventTable {
 public:
  // FShow1 of the event's first effect when that effect is a scene change
  // (type 3), else 0.
  int32_t GetShowValue(int32_t event) const;
  int32_t Count = 0;
  TPelk_TableRecords<TPelk_Event, kMaxEvents> Items;
  // The effect table the events point into (set by the pack).
  const TPelk_TableRecords<TPelk_Effect, kMaxEffects>* FEffects = nullptr;
  const int32_t* FEffectCount = nullptr;
};

struct TPelk_ConditionTable {
  int32_t Count = 0;
  TPelk_TableRecords<TPelk_Condition, kMaxConditions> Items;
};

struct TPelk_EffectTable {
  int32_t Count = 0;
  TPelk_TableRecords<TPelk_Effect, kMaxEffects> Items;
};

// One packed dialogue-text table ("Text" or "Text2").
class TPelk_TextTable {
 public:
  struct TextIndexEntry {
    uint32_t Id = 0;
    uint16_t Length = 0;
    uint32_t Offset = 0;
  };
  // Reads a stored table; false (and the table left empty) when it is
  // damaged: an index past the data, an entry outside the unpacked text, a
  // stream that does not inflate to the stated size.
  bool Load(const std::string& stored, std::string& error);
  void Clear();
  // The stored (still scrambled) bytes of an id; false when the id is absent.
  bool Find(int32_t id, std::string& out) const;
  size_t Size() const { return FIndex.size(); }

  std::vector<TextIndexEntry> FIndex;
  std::string FData;

 private:
  // The first index entry of each id: a lookup answers what a search from
  // the first entry would find.
  std::unordered_map<uint32_t, uint32_t> FFirst;
};

// The unscrambled texts of both tables by id, made once when a table loads,
// so that the talk windows' lookups neither unscramble nor allocate. The ids
// sit in an open-addressed table (a power of two, at most half full) that
// points into the texts: a lookup is one multiply and, mostly, one probe.
class TPelk_TextLookup {
 public:
  // The tables in the order they are asked: an id answers with the first
  // table's text and there with its first entry.
  void Build(const TPelk_TextTable& first, const TPelk_TextTable& second);
  // The text of an id, an empty one when absent; valid until the next Build.
  const std::string& Find(int32_t id) const;

 private:
  static constexpr uint32_t kEmptySlot = UINT32_MAX;
  struct Slot {
    uint32_t Id = 0;
    uint32_t Text = kEmptySlot;
  };
  std::vector<Slot> FSlots;
  std::vector<std::string> FTexts;
  uint32_t FShift = 0;  // 32 less the table's bits
};

// The gathering-object entries derived from the objects (item sources) and
// the conditional-object entries.
struct TItemSourceEntry {
  int16_t Slot = 0;
  int16_t Id = 0;
  std::string Name;
  int32_t CellX = 0, CellY = 0;
  uint8_t Shown = 0, Flag = 0, Byte3 = 0;
  int32_t Value1 = 0, Value2 = 0;
  std::array<uint8_t, 5> From{}, To{};
  std::array<int32_t, 9> Values{};
};
struct TConditionalEntry {
  uint16_t Slot = 0;
  uint16_t Id = 0;
  std::string Name;
  int32_t CellX = 0, CellY = 0;
  uint8_t Shown = 0, Flag = 0;
  std::array<uint8_t, 5> From{}, To{};
  // The nine values of the first event, as item sources carry them.
  std::array<int32_t, 9> Values{};
};
constexpr size_t kMaxItemSources = 800;
constexpr size_t kMaxConditionals = 500;

// Role ids with rules of their own. Staff characters are refused most
// effects; reserved ids may not gather; the test range may run events by
// number. Read from "setting\Setting.ini" [EventRoleIds]; the test range is
// empty unless configured (the server decides, whatever the client sends).
struct TEventRoleIds {
  int32_t StaffFirst = 1, StaffLast = 500;
  int32_t FightStaffId = 888;
  int32_t ReservedFirst = 1, ReservedLast = 500;
  int32_t TestFirst = 1, TestLast = 0;
  bool IsStaff(int32_t id) const { return id >= StaffFirst && id <= StaffLast; }
  bool IsReserved(int32_t id) const { return id >= ReservedFirst && id <= ReservedLast; }
  bool IsTest(int32_t id) const { return id >= TestFirst && id <= TestLast; }
  void Load(const std::string& settingFile);
};
extern TEventRoleIds qel_EventRoleIds;
// The test switch: while it is off no event runs by number from the "EvtNO:"
// prompt. Read with the id ranges ("TestMode", 0 unless configured).
extern bool qel_TestMode;

class TPelk_EventPack {
 public:
  // Opens the four archives, reads "Text2" and "Text", makes the evaluator.
  TPelk_EventPack();
  ~TPelk_EventPack();
  TPelk_EventPack(const TPelk_EventPack&) = delete;
  TPelk_EventPack& operator=(const TPelk_EventPack&) = delete;

  // --- the script (pelk_event_class.cpp)
  // Replaces the current script with the entry's; a script that does not
  // fit the tables is refused whole (the map has no events) and logged.
  void LoadEvents(const std::string& entryName);
  // Reads a script from its unpacked bytes (LoadEvents after the archive);
  // false, with the tables left empty, when it is refused.
  bool ReadScript(const std::string& data, std::string& error);
  void ClearTables();
  // The unscrambled dialogue text of an id; empty when no table holds it.
  // Valid until a text table loads again.
  const std::string& GetText(int32_t id) const { return FTextLookup.Find(id); }
  static std::string UnscrambleText(const std::string& stored);
  // Loads a text table from its stored entry (the constructor's reads).
  void LoadTextTable(int which, const std::string& stored);

  // --- conditions (pelk_event_check.cpp)
  bool CheckConditions(int32_t event);

  // --- the NPCs and monsters of the map (pelk_event_npcs.cpp)
  // Replaces the map's NPC and monster entries with the entry's: the
  // archive entries "<name>.npc" and "<name>.mon"; a map without them has
  // none.
  void LoadNpcLists(const std::string& entryName);
  // Whether the events of a map object may run now: one of them is on and
  // its conditions hold (a monster's catch and engagement ask this).
  bool CanTrigger(int32_t slot);

  // --- the runner (pelk_event_run.cpp)
  bool Happen(int32_t slot, TPelk_Object* trigger);
  bool Happen1(int32_t event, TPelk_Object* trigger);
  bool RunEventQuiet(int32_t event, TPelk_Object* trigger);
  // The answer of the "EvtNO:" prompt: runs that event for the first NPC of
  // the map without its status and condition tests, for a test character
  // while the test switch is on; anything but a whole number >= 0 is ignored.
  void RunEventCommand(const std::string& text);
  void RunWarFollowUp(int32_t result, const TPelk_Effect& effect);
  void SetTrigger(TPelk_Object* trigger);
  void SetResultEffects(int32_t count, const std::string& body);
  void ClearWaits();
  // Tries the touched object's events after the one the server refused;
  // true when one of them ran (the rest then waits for its verdict).
  bool TryLaterEvents();
  static bool IsRestrictedGatherMap(uint16_t map);
  // The check value request 107 carries for an event.
  uint32_t CheckValueOf(int32_t event) const;

  // --- objects (map_objects/)
  int32_t ObjectsAt(int32_t ownX, int32_t ownY, int32_t mouseX, int32_t mouseY,
                    std::vector<int32_t>& slots) const;
  void AddServerObject(uint8_t code, const std::string& body);
  bool CheckObjectRequirements(int32_t slot) const;
  void BuildObjectLists();

  TPelk_EventTable EventTable;
  TPelk_ConditionTable ConditionTable;
  TPelk_EffectTable EffectTable;
  TPelk_Condition FCheckCondition;  // the working copy under test
  TPelk_Effect FSpareEffect;        // the menu collected by types 32 and 34
  TPelk_Effect FSpareEffect2;
  std::array<TPelk_TextTable, 2> FTexts;  // 0 "Text", 1 "Text2"
  TPelk_TextLookup FTextLookup;           // both, "Text2" first
  std::unique_ptr<TPelk_Check> FCheck;
  // The objects of the current map lie on an element scene (20-pixel cells).
  bool FElementScene = false;

  // --- run state
  bool FWaitVerdict = false;
  bool FNeedVerdict = false;
  bool FEventRan = false;
  bool FWaitResult = false;
  // A random-result wait is open. Message 184 clears it; no step of the
  // protocol opens one, so it stays clear.
  bool FWaitRandom = false;
  bool CloseFight = false;
  bool FBusy = false;
  uint32_t FBusySince = 0;
  bool FGatherDone = false;
  TPelk_Object* FTrigger = nullptr;
  int32_t FTriggerId = 0;
  std::vector<int32_t> FObjectEvents;
  int32_t FObjectEventPos = 0;
  std::vector<int32_t> FConditions;
  int64_t FConditionSum = 0;
  std::vector<int32_t> FRunEffects;
  // The gathering pace: the last try and whether it failed (the role's
  // gather clock and failed flag; the protocol gives the boat none).
  uint32_t FLastGatherTime = 0;
  bool FGatherFailed = false;
  // The follow-up events of a prepared event fight (win, otherwise).
  int32_t FWinEvent = -1, FLoseEvent = -1;

  // The item-source and conditional entries of the objects.
  std::vector<TItemSourceEntry> FItemSources;
  std::vector<TConditionalEntry> FConditionals;

  // A number in 0..n-1 (gathering draws, random jumps); replaceable in tests.
  std::function<int32_t(int32_t)> Random;
  // Whether a fight would not fit in memory (the battle controller answers;
  // without one there is always room).
  std::function<bool()> MemoryNotEnough;

 private:
  bool RunEffects(int32_t event, TPelk_Object* trigger, bool quiet);
  void Log(const std::string& line) const;
  bool RunGathering(TPelk_Object& object, TPelk_Object* trigger);
  bool RunObject(TPelk_Object& object, TPelk_Object* trigger);

  std::unique_ptr<Tqel_MrgFile> FEvtArchive3, FEvtArchive2;
};

// Merchant figures (body figures 11-18 and 138-145) are refused some
// objects, menus and services.
inline bool IsMerchantFigure(uint8_t figure) {
  return (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145);
}

// The game stage's event pack, nil outside it.
extern TPelk_EventPack* Pelk_Event;

// The pack's NPC side for its lifetime: on installs the NPCs' ambient-line
// lookup (through Pelk_Event); off removes it and empties the map's NPC and
// monster entries.
void AttachNpcLists(bool on);

// The one-byte key of the stored dialogue texts lives with the other file
// keys (foundation/file_keys.h).
