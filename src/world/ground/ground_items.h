#pragma once
// The items lying on the ground of the current map: one record per item and
// the manager that keeps them in 10000 fixed slots. Server messages add and
// remove them, the own role's drops and pick-ups change their states, and
// every frame the manager puts the items near the view on the draw list.
// An item is known by five values: code, value, grade, x and y.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/util/flat_table.h"
#include "gui/cursor/map_object.h"

// Item states.
constexpr uint8_t kGroundLying = 0;
constexpr uint8_t kGroundPickPending = 1;
constexpr uint8_t kGroundOwnDrop = 16;
// Stall goods: state kGroundStallBase + good number (1..).
constexpr uint8_t kGroundStallBase = 20;

constexpr int32_t kMaxGroundItems = 10000;
// The own map where every ground item shows as one lantern picture and no
// name, and the item it shows.
constexpr uint16_t kLanternMap = 6461;
constexpr uint16_t kLanternItem = 40941;
// The item that enlarges the inventory window when it is picked up.
constexpr uint16_t kBagEnlargerItem = 40943;

class Tqel_GroundItem : public Tqel_MapObject {
 public:
  Tqel_GroundItem() : Tqel_MapObject(TMapObjectClass::GroundItem) {}
  // Items come and go by the thousand with every new ground list: the
  // memory of the freed ones is kept for the next.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  // A press: the item goes onto the cursor (stall goods ask the stall).
  void Click() override { BeginCarry(); }
  void Draw(int32_t viewX, int32_t viewY) override { DrawOnMap(viewX, viewY); }
  void EndCarry(int32_t x, int32_t y) override { Drop(x, y); }

  void BeginCarry();
  // The carry ends; a drop on the own man asks for the item.
  void Drop(int32_t mouseX, int32_t mouseY);
  void PickUp(Tqel_MapObject* target);
  void DrawOnMap(int32_t viewX, int32_t viewY);
  // The green (red for stall goods) name over the hovered item.
  void DrawNameLabel(int32_t viewX, int32_t viewY);
  // The item's name from the item table; empty for an unknown code.
  std::string ItemName() const;

  uint16_t FX = 0;
  uint16_t FY = 0;
  uint8_t FGrade = 0;
  uint8_t FItemState = 0;
  uint8_t FCarried = 0;
  int32_t FOwnerID = 0;
  uint16_t FCode = 0;
  int16_t FValue = 0;
};

class Tqel_GdItemManager {
 public:
  Tqel_GdItemManager();
  ~Tqel_GdItemManager();
  Tqel_GdItemManager(const Tqel_GdItemManager&) = delete;
  Tqel_GdItemManager& operator=(const Tqel_GdItemManager&) = delete;

  // Each returns the slot taken, -1 when all slots are in use.
  int32_t AddGroundItem(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
  int32_t AddOwnedGroundItem(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade,
                             int32_t owner, uint8_t state);
  void AddDroppedItem(int32_t dropper, uint16_t code, int16_t value, uint16_t x, uint16_t y,
                      uint8_t grade);

  void RemoveAt(int32_t index);
  void ClearGroundItems();
  void RemoveListed(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
  void RemoveGone(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
  void RemovePickedUp(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
  void RemoveOwnDropPending(uint16_t code, int16_t value, uint8_t grade);
  void RemoveOwnerItems(int32_t owner, int32_t slot);

  void RestorePickedUp(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
  void MarkPickPending(Tqel_GroundItem* item);
  void AskStallItem(int32_t owner, uint8_t slot);

  int32_t FindItem(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade,
                   uint8_t state) const;
  int32_t FindStallItem(int32_t owner, int32_t n) const;
  int32_t IndexOfItem(const Tqel_GroundItem* item) const;
  Tqel_GroundItem* ItemAt(int32_t index) const {
    return index >= 0 && index < kMaxGroundItems ? FItems[static_cast<size_t>(index)].get()
                                                 : nullptr;
  }

  void AddToDrawList(int32_t viewX, int32_t viewY);

  // Written only through Add and Free, which keep the place index in step.
  std::array<std::unique_ptr<Tqel_GroundItem>, kMaxGroundItems> FItems;
  int32_t FItemCount = 0;
  int32_t FHighWater = 0;

 private:
  // The slots of the items lying at each place (code, value, x, y), each
  // list in slot order: a search by place visits only the items there and
  // still finds the first match, as a walk over every slot would.
  // Nearly every place holds one item: two slots live in the entry itself,
  // and only a crowded place takes a list of its own.
  class TPlaceSlots {
   public:
    const int32_t* begin() const { return FMore.empty() ? FFew.data() : FMore.data(); }
    const int32_t* end() const { return begin() + FCount; }
    bool empty() const { return FCount == 0; }
    void Insert(int32_t slot);
    void Erase(int32_t slot);

   private:
    std::array<int32_t, 2> FFew{};
    std::vector<int32_t> FMore;  // used instead of FFew once a third slot came
    size_t FCount = 0;
  };
  TFlatTable<TPlaceSlots> FPlaceIndex;
  const TPlaceSlots* SlotsAt(uint16_t code, int16_t value, uint16_t x, uint16_t y) const;
  int32_t Add(std::unique_ptr<Tqel_GroundItem> item);
  // Frees a slot's item (the cursor forgets it first) without trimming;
  // unindexed when the whole place index was dropped before.
  void Free(int32_t index, bool indexed = true);
  void Trim();
  // State 0 first, then state 1 (that pending pick-up ends in the bag);
  // -1 when neither holds the item.
  int32_t FindLyingOrPending(uint16_t code, int16_t value, uint16_t x, uint16_t y, uint8_t grade);
};

// The ground items of the game stage, nil outside it.
extern Tqel_GdItemManager* qel_GdItemManager;

// Whether a stall's goods stay through a new ground list: the map item NPC
// manager installs the answer while it lives; without it no goods stay.
extern bool (*qel_StallGoodsKept)();

// The cursor carried this map object: it forgets it without a word. Used by
// every owner that frees an object the player may be dragging.
void ForgetCarriedObject(const Tqel_MapObject* object);
// The same, telling the player that someone else took it.
void LoseCarriedObject(const Tqel_MapObject* object);
