#pragma once
// What the map view and the scene's background draw ask of the scene
// objects a feature area keeps on the map (the wish lanterns, the flying
// arrows, the mechanism trap): the area installs its object here while a
// game stage runs; with none, the map shows none of them.
#include <cstdint>

class TMapSceneObjectService {
 public:
  virtual ~TMapSceneObjectService() = default;
  // While the map view collects its depth-sorted draw list (origin ox, oy).
  virtual void AddToDrawList(int32_t /*ox*/, int32_t /*oy*/) {}
  // After the list: the hovered object's text.
  virtual void DrawOverlays(int32_t /*ox*/, int32_t /*oy*/) {}
  // After the map is drawn: objects that fly or spring over it; the ones
  // that have ended are freed here.
  virtual void DrawBackground(int32_t /*ox*/, int32_t /*oy*/) {}
  // The server ends the objects' event (the lantern riddles end when the
  // wish lanterns' message says so).
  virtual void EndEvent() {}
};

extern TMapSceneObjectService* qel_MapSceneObjects;
// The event area's map objects (the lantern riddles), asked after the above.
extern TMapSceneObjectService* qel_EventSceneObjects;
