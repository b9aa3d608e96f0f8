// Pictures of the sample town and inn, written into the working folder for a
// person to look at ("element_scene_town.bmp", "element_scene_inn.bmp").
#include <algorithm>
#include <chrono>

#include "platform/surface.h"
#include "scene/element_scene/element_scene_fixture.h"
#include "tests/support/bmp_writer.h"

namespace {

class ElementSceneGallery : public ElementSceneFixture {};

// A whole frame the way the map view draws it: ground and layer 2, layer 3
// in depth order, the top layers.
int32_t DrawFrame(TLorn_SceneHandle& scene, int32_t camX, int32_t camY) {
  TPTarray list;
  int32_t count = 0;
  scene.DrawGround(camX, camY, count, list);
  std::stable_sort(list.begin(), list.begin() + count,
                   [](const TPTEntry& a, const TPTEntry& b) { return a.Depth < b.Depth; });
  for (int32_t i = 0; i < count; ++i) scene.DrawElement(camX, camY, list[i].Index, 0, 0);
  scene.DrawTopLayers(camX, camY);
  return count;
}

void Save(const std::string& path) {
  plat::Surface shot(kFrameWidth, kFrameHeight);
  plat::SurfaceLock lock = shot.Lock();
  for (int32_t y = 0; y < kFrameHeight; ++y)
    for (int32_t x = 0; x < kFrameWidth; ++x)
      lock.Bits[y * (lock.Pitch / 2) + x] = qel_FrameBuffer.Pixel(x, y);
  shot.Unlock();
  EXPECT_TRUE(testsupport::WriteBmp565(path, shot));
}

TEST_F(ElementSceneGallery, TownAndInnFromTheSampleData) {
  WriteSample(true);
  const auto start = std::chrono::steady_clock::now();
  Scene().LoadScene("3300");
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  EXPECT_LT(ms, 2000);  // generous: the benchmark holds the real figure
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
