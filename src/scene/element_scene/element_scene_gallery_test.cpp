// Pictures of the sample town and inn, written into the working folder for a
// person to look at ("element_scene_town.bmp", "element_scene_inn.bmp").
#include <algorithm>

#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "tests/support/frame_shot.h"
#include "world/map_view/map_ctrl.h"

namespace {

class ElementKindScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return 1; }
};

class ElementSceneGallery : public ElementSceneFixture {};

// A whole frame drawn by the map view, which finds the scene installed; returns
// how many elements the view sorted among its objects.
int32_t DrawFrame(TLorn_SceneHandle& scene, int32_t camX, int32_t camY) {
  ElementKindScene kind;
  ServiceSlot<TSceneService> slot(qel_SceneService, &kind);
  Tqel_MenuHandler handler;
  Tqel_MenuHandler* savedHandler = qel_MenuHandler;
  Tqel_ManManager* savedMans = qel_Mans;
  qel_MenuHandler = &handler;
  qel_Mans = nullptr;  // the scene alone
  EXPECT_EQ(qel_ElementSceneView, &scene);
  Tqel_MapCtrl view;
  view.SetMapSize(scene.SceneWidth(), scene.SceneHeight());
  view.FViewX = camX;
  view.FViewY = camY;
  view.DrawWorld();
  qel_Mans = savedMans;
  qel_MenuHandler = savedHandler;
  return view.FDrawCount;
}

void Save(const std::string& path) {
  EXPECT_TRUE(testsupport::WriteFrameBufferBmp(path, kFrameWidth, kFrameHeight));
}

TEST_F(ElementSceneGallery, TownAndInnFromTheSampleData) {
  WriteSample(true);
  // How long the load takes is the benchmark's to say: a wall-clock bound
  // here only measures how busy the machine is.
  Scene().LoadScene("3300");
  ASSERT_EQ(Scene().FSceneName, "3300");
  ClearFrame(0);
  const int32_t listed = DrawFrame(Scene(), 384, 320);
  EXPECT_GT(listed, 60);
  // The frame is covered: ground everywhere, no black left.
  int32_t black = 0;
  for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) black += qel_FrameBuffer.FPixels[i] == 0;
  EXPECT_EQ(black, 0);
  Save("element_scene_town.bmp");

  Scene().LoadScene("3309");
  ASSERT_EQ(Scene().FSceneName, "3309");
  ClearFrame(0);
  DrawFrame(Scene(), 0, 0);
  Save("element_scene_inn.bmp");
}

}  // namespace
