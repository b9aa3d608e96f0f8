#include "graphics/caches/ui_surface_setup.h"

#include <gtest/gtest.h>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/ui_pic_test_support.h"

namespace {

TEST(UiSurfaceSetup, PoolBudgetAndPolicyByClass) {
  uipictest::Archives a;
  a.Write("pic/menu.mrg", {sampledata::SolidPicture("a", 2, 2, 1)});
  const struct {
    int32_t memoryClass, videoClass, pool, budget;
    bool lockCopy;
  } cases[] = {{0, 0, 1000000, 430080, true},
               {1, 1, 2000000, 1572864, false},
               {2, 2, 4000000, 5242880, false},
               {3, 2, 4000000, 5242880, false}};
  for (const auto& c : cases) {
    InitUiPictureSurfaces(c.memoryClass, c.videoClass);
    ASSERT_NE(qel_CachePicDB, nullptr);
    EXPECT_EQ(qel_UiPicPoolPixels, c.pool);
    EXPECT_EQ(qel_CachePicDB->FPoolBytes, 2 * c.pool);
    EXPECT_EQ(qel_CachePicDB->FSurfaceBudget, c.budget);
    EXPECT_EQ(qel_CachePicDB->FLockCopy, c.lockCopy);
    EXPECT_EQ(qel_CachePicDB->IndexOfPic("a"), 0);
    ASSERT_NE(qel_CursorIcon, nullptr);
    EXPECT_EQ(qel_CursorIcon->Width(), 72);
    EXPECT_EQ(qel_CursorIcon->Height(), 36);
    EXPECT_TRUE(qel_CursorIcon->HasColorKey());
  }
  FinalizeUiPictureSurfaces();
  EXPECT_EQ(qel_CachePicDB, nullptr);
  EXPECT_EQ(qel_CursorIcon, nullptr);
}

}  // namespace
