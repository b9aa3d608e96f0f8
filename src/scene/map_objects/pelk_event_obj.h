#pragma once
// The objects of the current map: NPC stands, doors, gathering spots and
// item sources, each a rectangle or a point on the map naming the events of
// the map's script it triggers. TPelk_objArray keeps the 3200 slots for the
// whole game stage, reads the map's object list and then its script at every
// map entry, and answers the hit tests of the scene tick and the runner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqel_MrgFile;
class TPelk_EventPack;

constexpr int32_t kMaxObjectSlots = 3200;

// Object types.
enum : uint8_t {
  kObjectEvent = 0,
  kObjectGather = 1,
  kObjectItemSource = 2,
  kObjectConditional = 3,
};

class TPelk_Object {
 public:
  // Empties the slot (FId -1); FWord2, the sizes and the values stay.
  void Clear();
  bool Used() const { return FId != -1; }
  // Whether a map pixel point touches the object.
  bool HitTest(int32_t x, int32_t y) const;
  // The requirement test of a conditional object.
  bool MeetsRequirements() const;

  int32_t FSlot = -1;
  int32_t FCellX = 0, FCellY = 0;
  uint8_t FShown = 1;
  int32_t FId = -1;  // the stored u16 id; -1 while the slot is free
  std::string FName;
  int32_t FWord2 = -1;
  uint8_t FObjType = 0;
  int32_t FWidth = 0, FHeight = 0;
  uint8_t FByte3 = 0;
  int32_t FValue1 = 0, FValue2 = 0;
  uint8_t FChance = 0;
  int32_t FValue3 = -1;
  std::array<uint8_t, 5> FFrom{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> FTo{255, 255, 255, 255, 255};
  bool FFlag = false;
  std::vector<int32_t> FEvents;
  uint8_t FReqCode1 = 0, FReqOp1 = 0;
  int32_t FReqValue1 = 0;
  uint8_t FReqCode2 = 0, FReqOp2 = 0;
  int32_t FReqValue2 = 0;
};

class TPelk_objArray {
 public:
  // Makes the event pack (global Pelk_Event) and the 3200 slots.
  TPelk_objArray();
  ~TPelk_objArray();
  TPelk_objArray(const TPelk_objArray&) = delete;
  TPelk_objArray& operator=(const TPelk_objArray&) = delete;

  // Clears the slots and the script, reads the map's object list and then
  // its script. False when the map has no object list.
  bool LoadMapObjects(uint16_t map);
  // Reads an unpacked MapObjectList entry (the map's object list) into the
  // slots; false, with every slot free, when it is refused.
  bool ReadObjectList(const std::string& data, std::string& error);
  void ClearSlots();
  int32_t FindFreeSlot() const;
  // Runs the object's events in list order until one runs.
  bool RunObjectEvents(TPelk_Object& object, TPelk_Object* trigger);
  // The entry name of a map: decimal, left-padded with "0" to four places.
  static std::string EntryName(uint16_t map);

  TPelk_Object& Slot(int32_t i) { return FSlots[static_cast<size_t>(i)]; }
  const TPelk_Object& Slot(int32_t i) const { return FSlots[static_cast<size_t>(i)]; }

  int32_t FCount = 0;
  std::vector<TPelk_Object> FSlots;
  TPelk_Object FSpare;  // stages an object sent by the server
  // Event and conditional objects that ran while the own man stood on them:
  // they wait until he has stepped off (the scene's walk-in step).
  std::vector<int32_t> FTouched;
  std::unique_ptr<TPelk_EventPack> FPack;

 private:
  std::unique_ptr<Tqel_MrgFile> FArchive3, FArchive2;
};

// The game stage's object list, nil outside it.
extern TPelk_objArray* Pelk_ObjArray;

// Reads the packed entry of a map from the first archive that has it (the
// object lists and the scripts share the lookup): false when neither has
// it; a length that differs from the block's header is logged under
// mismatchText and what was unpacked is used.
bool ReadPackedMapEntry(Tqel_MrgFile* first, Tqel_MrgFile* second, const std::string& name,
                        const char* mismatchText, std::string& out);
