#pragma once
// What the map view asks of the element scene drawer (towns, interiors,
// dungeons): the ground, the depth-sorted elements it merges with the men, the
// top layers, and the cell queries of walking and placing. The world layer
// cannot include the scene, so the drawer (TLorn_SceneHandle) derives from
// this interface and installs itself in qel_ElementSceneView while it lives.
// With nothing installed every answer is neutral: nothing is drawn, nothing
// is listed and every cell is blocked.
//
// A frame on an element scene, camera origin (camX, camY) = the scene pixel
// at the view's top-left corner:
//   1. DrawGround(camX, camY, count, list): the ground and layer 2 into
//      qel_FrameBuffer, then the layer-3 elements near the view listed as
//      (slot, depth key) in list[0 .. count-1].
//   2. Each listed element joins the view's draw list with sort y = Depth and
//      sort x = 65535 (after every man on the same row); when its turn comes
//      the view calls DrawElement(camX, camY, Index, selector, effect).
//   3. DrawTopLayers(camX, camY): layers 4 and 5 over everything.
#include <cstdint>
#include <string>
#include <vector>

// One listed layer-3 element: its slot and its draw-order key, the pixel y of
// the bottom edge of the cell row the element stands on.
struct TPTEntry {
  int32_t Index = 0;
  int32_t Depth = 0;
};
// The caller keeps the array between frames; DrawGround sets its length to
// the returned count when it lists anything and leaves it alone otherwise.
using TPTarray = std::vector<TPTEntry>;

class TElementSceneView {
 public:
  virtual ~TElementSceneView() = default;

  virtual void DrawGround(int32_t /*camX*/, int32_t /*camY*/, int32_t& count, TPTarray& /*list*/) {
    count = 0;
  }
  // Draws layer-3 slot index with a band selector (0 = whole picture, 1..4
  // one band, 6 the first band, 7 all below it) and a colour effect (0 none,
  // 1..9 a tint added per channel).
  virtual void DrawElement(int32_t /*camX*/, int32_t /*camY*/, int32_t /*index*/,
                           uint8_t /*selector*/, uint8_t /*effect*/) {}
  virtual void DrawTopLayers(int32_t /*camX*/, int32_t /*camY*/) {}
  // Screen offset (FX - camX, FY - camY), name ("0" when empty) of layer-3
  // slot index, and the number of layer-3 elements.
  virtual void GetElementInfo(int32_t /*camX*/, int32_t /*camY*/, int32_t /*index*/, int32_t& dx,
                              int32_t& dy, std::string& name, int32_t& count) {
    dx = dy = count = 0;
    name = "0";
  }

  // Cells are 20 x 20 pixels, addressed (row, column).
  virtual bool IsBlocked(int32_t /*row*/, int32_t /*col*/) const { return true; }
  // Moves a pixel point onto a free cell nearby.
  virtual void FindFreeSpot(int32_t& /*x*/, int32_t& /*y*/) {}
  // Blocks the footprint of a large map object of that kind at (x, y).
  virtual void MarkFootprint(uint16_t /*kind*/, uint16_t /*x*/, uint16_t /*y*/) {}
  // The scene's size in pixels; 0 before a scene was loaded.
  virtual uint16_t SceneWidth() const { return 0; }
  virtual uint16_t SceneHeight() const { return 0; }
};

// The installed drawer; null outside the game stage.
extern TElementSceneView* qel_ElementSceneView;
