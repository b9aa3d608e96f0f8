#pragma once
// What the world asks of the element scene (towns, interiors, dungeons)
// beside drawing: the cell queries of walking, placing and large map
// objects, and the scene's size. Cells are 20 x 20 pixels addressed
// (row, column). The world layer cannot include the scene, so the element
// scene (TLorn_SceneHandle) derives from this interface and installs itself
// in qel_ElementSceneView while it lives. With nothing installed every cell
// is blocked and nothing moves.
//
// Drawing goes through the map view's drawer interface
// (world/map_view/map_drawer.h), which the element scene also implements.
#include <cstdint>

class TElementSceneView {
 public:
  virtual ~TElementSceneView() = default;

  virtual bool IsBlocked(int32_t /*row*/, int32_t /*col*/) const { return true; }
  // Moves a pixel point onto a free cell nearby.
  virtual void FindFreeSpot(int32_t& /*x*/, int32_t& /*y*/) {}
  // Blocks the footprint of a large map object of that kind at (x, y).
  virtual void MarkFootprint(uint16_t /*kind*/, uint16_t /*x*/, uint16_t /*y*/) {}
  // The scene's size in pixels; 0 before a scene was loaded.
  virtual uint16_t SceneWidth() const { return 0; }
  virtual uint16_t SceneHeight() const { return 0; }
};

// The installed element scene; null outside the game stage.
extern TElementSceneView* qel_ElementSceneView;
