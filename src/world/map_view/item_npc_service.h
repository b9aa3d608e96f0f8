#pragma once
// What the map view and the men ask of the map item NPCs (campfires, sand
// castles, resource areas, ...): the manager of the life-skill area installs
// itself here while it exists; with none, the map has no item NPCs.
#include <array>
#include <cstdint>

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

// The path finding of the own man's clicks and of the children: a 16-pixel
// cell in a placed resource area's cell block is not walked through.
inline bool IsItemNpcCell(int32_t cellX, int32_t cellY) {
  return qel_ItemNpcService && qel_ItemNpcService->IsResourceCell(cellX, cellY);
}
