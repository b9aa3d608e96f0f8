#pragma once
// What the map view and the men ask of the map item NPCs (campfires, sand
// castles, resource areas, ...): the manager of the life-skill area installs
// itself here while it exists; with none, the map has no item NPCs.
#include <array>
#include <cstdint>
#include <string>

class TItemNpcService {
 public:
  virtual ~TItemNpcService() = default;
  // Every frame of the scene: animations, finishing objects, hover cursor.
  virtual void Tick() {}
  // While the map view collects its depth-sorted draw list (origin ox, oy).
  virtual void AddToDrawList(int32_t /*ox*/, int32_t /*oy*/) {}
  // After the list: floating numbers, effects, labels and the hovered
  // object's text.
  virtual void DrawOverlays(int32_t /*ox*/, int32_t /*oy*/) {}
  // Path finding: the 16-pixel cell lies in a resource area's cell block.
  virtual bool IsResourceCell(int32_t /*cellX*/, int32_t /*cellY*/) const { return false; }
  // The server's list of the players allowed to work in one of the own
  // resource areas fills that area's four permit slots.
  virtual void SetAreaWorkers(uint16_t /*area*/, const std::array<int32_t, 4>& /*ids*/) {}
};

extern TItemNpcService* qel_ItemNpcService;

// A stall of the stall messages placed among the item NPCs: the owner, his
// map point, the colour index 1..10 (the stall's picture and its lines'
// colour), the look byte and the goods (3-byte records: picture variant,
// item code), which the item NPCs lay out on the ground before the stall; a
// portable stall also brings its hawking lines, their count as the message
// gave it, its title and the owner's name.
struct TItemNpcStall {
  int32_t Owner = 0;
  int32_t X = 0, Y = 0;
  uint8_t Colour = 0;
  uint8_t Look = 0;
  std::string Goods;
  bool WithLines = false;
  std::array<std::string, 5> Lines;  // GBK
  uint8_t LineCount = 0;
  std::string Title;      // GBK
  std::string OwnerName;  // GBK
};
// Installed by the life-skill area, which makes its item NPCs on the first
// stall; null before. The removal answers whether the map has item NPCs.
extern void (*qel_PlaceItemNpcStall)(const TItemNpcStall& stall);
extern bool (*qel_RemoveItemNpcStall)(int32_t owner);

// The path finding of the own man's clicks and of the children: a 16-pixel
// cell in a placed resource area's cell block is not walked through.
inline bool IsItemNpcCell(int32_t cellX, int32_t cellY) {
  return qel_ItemNpcService && qel_ItemNpcService->IsResourceCell(cellX, cellY);
}
