// The sample world map "3000" drawn as the map view draws it (ground,
// overlays, layer 0, the standing objects sorted by depth, layers 2 and 3),
// twelve 800 x 600 frames put together into one picture, saved as
// "world_map_gallery.bmp" in the working folder (the build folder under
// ctest) for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "platform/surface.h"
#include "sampledata/world_map_writer.h"
#include "scene/world_map/pelk_draw.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"

namespace {

// Half of the work spots are used up, so stumps and drop stones show too.
class HalfUsedSpots : public TWorldMapHost {
 public:
  bool FindWorkSpot(int32_t x, int32_t, int32_t, bool& present) const override {
    present = (x / 48) % 2 == 0;
    return true;
  }
  void MousePoint(int32_t& x, int32_t& y) const override { x = y = -1000; }
};

void DrawFrame(TPelk_Draw& d, int32_t vx, int32_t vy) {
  std::vector<int32_t> standing;
  d.DrawMap(vx, vy, standing);
  std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> list;
  for (int32_t i : standing) {
    int32_t sy = 0, sx = 0;
    d.StandingSortKey(i, sy, sx);
    list.push_back({{sy, sx}, i});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < list.size(); ++k)
    d.DrawStandingObject(vx, vy, list[k].second, static_cast<int32_t>(k));
  d.DrawUpperObjects(vx, vy);
  d.DrawTopObjects(vx, vy);
}

TEST(WorldMapGallery, SampleWorld) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  sampledata::WriteWorldMapFiles(dir.str());
  {
    TPelk_Draw d;
    d.FHost = std::make_unique<HalfUsedSpots>();
    ASSERT_TRUE(d.LoadMap("3000"));
    Tqel_PlainPic frame(800, 600);
    d.FTarget = &frame;
    constexpr int32_t kCols = 3, kRows = 4;
    plat::Surface out(800 * kCols, 600 * kRows);
    const int32_t x0 = 600, y0 = 96;
    int32_t water = 0, black = 0;
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kCols; ++c) {
        std::fill_n(frame.FPixels, 800 * 600, 0);
        DrawFrame(d, x0 + 800 * c, y0 + 600 * r);
        for (int32_t y = 0; y < 600; ++y)
          for (int32_t x = 0; x < 800; ++x) {
            const uint16_t p = frame.FPixels[y * 800 + x];
            out.FillRect(plat::Rect(800 * c + x, 600 * r + y, 800 * c + x + 1, 600 * r + y + 1), p);
            const int red = p >> 11, blue = p & 31;
            water += blue > red + 6;
            black += p == 0;
          }
      }
    // Every pixel is drawn, and the lake shows.
    EXPECT_EQ(black, 0);
    EXPECT_GT(water, 100000);
    EXPECT_TRUE(testsupport::WriteBmp565("world_map_gallery.bmp", out));
  }
  qel_SharePath = saved;
}

}  // namespace
