#pragma once
// What the map view asks of the current scene's map drawer: the world map's
// sorted object layer and the floor plans' cells (element scenes have their
// own view, element_scene_view.h). The scene installs the drawer of the map it loaded; with none
// installed the world is drawn on black and only the objects show.
#include <cstdint>
#include <vector>

// One entry the drawer wants sorted among the objects: its index in the
// drawer and the map point it sorts by (y the foot line, x along it).
struct TMapElement {
  int32_t Index = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

class TMapDrawer {
 public:
  virtual ~TMapDrawer() = default;
  // The current map's size in pixels; false when the drawer has no map.
  virtual bool MapSize(int32_t& /*width*/, int32_t& /*height*/) const { return false; }

  // World map (scene kind 0): draws the ground and the lowest object layer,
  // and lists the standing objects in view with their sort points (x the
  // tile column x 48, y the tile row's bottom edge); one standing object
  // (listPos its place in the draw list); the layers above.
  virtual void CollectVisibleObjects(int32_t /*viewX*/, int32_t /*viewY*/,
                                     std::vector<TMapElement>& /*out*/) {}
  virtual void DrawObject(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/,
                          int32_t /*listPos*/) {}
  virtual void DrawOverLayers(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // Forgets the work spot picked under the mouse this frame, as listing the
  // objects does.
  virtual void ResetFrameMark() {}
  // Whether a 16-px walk cell of the world map is blocked (outside the map
  // or in its walk bitmap); with no map every cell is free.
  virtual bool IsBlockedCell(int32_t /*col*/, int32_t /*row*/) const { return false; }
  // Whether the 48-px tile under a map pixel is water (or off the map).
  virtual bool IsWaterAt(int32_t /*x*/, int32_t /*y*/) const { return false; }
  // The sea headquarters' sluice gates open and close their blocks of the
  // 48-px tiles boats may not sail on (tile column, tile row); only the
  // world map has them.
  virtual void SetBoatBlockedTile(int32_t /*tx*/, int32_t /*ty*/, bool /*blocked*/) {}

  // Floor plans (scene kinds 6 and 8): the cells in view (at most 2500) at
  // their map points; one cell.
  virtual void CollectCells(int32_t /*viewX*/, int32_t /*viewY*/,
                            std::vector<TMapElement>& /*out*/) {}
  virtual void DrawCell(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/) {}
  // Floor plans: the floor cell (u, v) of a map point, the map point of a
  // floor cell, and whether a floor cell is blocked (outside the floor
  // included). With no floor loaded every cell is blocked.
  virtual void MapToFloorCell(int32_t /*x*/, int32_t /*y*/, int32_t& u, int32_t& v) const {
    u = v = -1;
  }
  virtual void FloorCellToMap(int32_t /*u*/, int32_t /*v*/, int32_t& x, int32_t& y) const {
    x = y = 0;
  }
  virtual bool IsFloorCellBlocked(int32_t /*u*/, int32_t /*v*/) const { return true; }
};

// The drawer of the scene shown now; null when none is loaded.
extern TMapDrawer* qel_MapDrawer;
