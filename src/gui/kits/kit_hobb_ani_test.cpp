// The sprite-sheet animation on a stepped clock: the cells of each mode,
// the end events, and the sheet's cells on pixels of the frame buffer.
#include "gui/kits/kit_hobb_ani.h"

#include <gtest/gtest.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

class KitSheet : public ::testing::Test {
 protected:
  void SetUp() override { qel_NowTime = 100000; }
  void TearDown() override { qel_NowTime = 0; }
  // The cell index shown now.
  static int Cell(const THobb_Ani& a) {
    if (a.FrameWidth == 0 || a.FrameHeight == 0) return -1;
    return a.FrameRect.Top / a.FrameHeight * a.Columns + a.FrameRect.Left / a.FrameWidth;
  }
  // Cells shown on `calls` Animate calls 20 ms apart.
  static std::vector<int> Play(THobb_Ani& a, int calls) {
    std::vector<int> cells;
    for (int i = 0; i < calls && a.Running; ++i) {
      a.Animate();
      cells.push_back(Cell(a));
      qel_NowTime += 20;
    }
    return cells;
  }
};

TEST_F(KitSheet, OnceAlongTheFirstRowEndsOnTheCellBeforeTheLast) {
  THobb_Ani a(-1, 10, 10, 20, 1);
  a.Mode = static_cast<uint8_t>(THobbAniMode::Once);
  int ends = 0;
  a.OnEnd = [&] { ++ends; };
  a.Start(0, 0, 50, 0);
  std::vector<int> shown;
  for (int i = 0; i < 200 && a.Running; ++i) {
    a.Animate();
    if (shown.empty() || shown.back() != Cell(a)) shown.push_back(Cell(a));
    qel_NowTime += 20;
  }
  std::vector<int> expected;
  for (int k = 0; k <= 18; ++k) expected.push_back(k);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(a.Running);
}

TEST_F(KitSheet, LoopModesRepeatTheCellsAndASingleColumnOnceNeverStops) {
  THobb_Ani loop(-1, 10, 10, 4, 2);
  loop.Mode = 1;
  loop.Start(0, 0, 0, 0);
  EXPECT_EQ(Play(loop, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));

  THobb_Ani timed(-1, 10, 10, 4, 2);
  timed.Mode = static_cast<uint8_t>(THobbAniMode::Timed);
  timed.Start(0, 0, 0, 0);
  EXPECT_EQ(Play(timed, 500).size(), 500u) << "duration 0 loops";
  timed.Start(0, 0, 0, 100);
  // Calls at 0, 20, ... 120 ms: the one at 120 ends it and still draws.
  EXPECT_EQ(Play(timed, 500).size(), 7u);

  THobb_Ani column(-1, 10, 10, 1, 4);
  column.Mode = static_cast<uint8_t>(THobbAniMode::Once);
  column.Start(0, 0, 0, 0);
  EXPECT_EQ(Play(column, 50).size(), 50u);
}

TEST_F(KitSheet, RisingStopsAfter34CallsAndNotifiesOnEachAndStoppedDoesNothing) {
  THobb_Ani a(-1, 10, 10, 4, 2);
  a.Mode = static_cast<uint8_t>(THobbAniMode::Rising);
  a.RiseEndY = 200;
  int calls = 0;
  a.OnEnd = [&] { ++calls; };
  a.Start(0, 300, 50, 0);
  int animates = 0;
  while (a.Running && animates < 100) {
    a.Animate();
    ++animates;
  }
  EXPECT_EQ(animates, 34);
  EXPECT_EQ(a.Y, 198);
  EXPECT_EQ(calls, 34);
  a.Animate();
  EXPECT_EQ(a.Y, 198);
  EXPECT_EQ(calls, 34);
}

TEST_F(KitSheet, ArchiveSheetDrawsItsCellsKeyedIntoTheFrameBufferAndNoCellsDivideNothing) {
  testsupport::TempDir dir;
  sampledata::WriteGameKitArchive(dir.str());
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  {
    Tqel_MrgFile archive(sampledata::kGameKitArchive);
    THobb_Ani a(archive, sampledata::kGameSheetEntry, 4, 2);
    EXPECT_EQ(a.FrameWidth, 24);
    EXPECT_EQ(a.FrameHeight, 24);
    EXPECT_EQ(a.Mode, 1);
    qel_FrameBuffer.FPixels[100 * kFrameWidth + 100] = 0x4321;
    a.Start(100, 100, 0, 0);
    for (int k = 0; k < 6; ++k) {
      a.Animate();
      EXPECT_EQ(qel_FrameBuffer.Pixel(112, 112), sampledata::GameSheetCellColour(k)) << k;
      qel_NowTime += 20;
    }
    EXPECT_EQ(qel_FrameBuffer.Pixel(100, 100), 0x4321) << "the key colour is not drawn";

    THobb_Ani none(archive, sampledata::kGameSheetEntry, 0, 0);
    none.Start(0, 0, 0, 0);
    none.Animate();
    EXPECT_EQ(none.FrameRect, (plat::TRect{0, 0, 0, 0}));
  }
  qel_SharePath = saved;
}

}  // namespace
