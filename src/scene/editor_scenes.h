#pragma once
// Scene kinds that a feature draws itself: the light builder (kind 11) and
// the light preview (kind 10) belong to the growth area, which installs
// them here while they exist; the scene controller ticks and draws them
// and the scene's input routing hands them their mouse.
#include <cstdint>

class TEditorScene {
 public:
  virtual ~TEditorScene() = default;
  virtual void Tick() {}
  virtual void Draw() {}
  // A left or right press (button as the window manager numbers them), a
  // release and a move, in screen coordinates.
  virtual void Press(int /*button*/, int32_t, int32_t) {}
  virtual void Release(int /*button*/, int32_t, int32_t) {}
  virtual void Move(int32_t, int32_t) {}
};

// Null while no such scene exists.
extern TEditorScene* qel_LightBuilderScene;
extern TEditorScene* qel_LightPreviewScene;
// The shipyard (scene kind 5): its editor installs itself while it lives.
extern TEditorScene* qel_ShipYardScene;
