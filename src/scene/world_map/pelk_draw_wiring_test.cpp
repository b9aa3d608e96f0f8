// The scene controller makes the world-map drawer with the game stage's
// managers, gives it the object picture budget, and frees it with them.
#include <gtest/gtest.h>

#include "foundation/files/resource_paths.h"
#include "scene/scene_ctrl.h"
#include "scene/world_map/pelk_draw.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(WorldMapWiring, TheSceneControllerMakesAndFreesTheDrawer) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  {
    Tqel_SceneCtrl scene;
    ASSERT_EQ(qel_PelkDraw, nullptr);
    scene.CreateManagers(77);
    ASSERT_NE(qel_PelkDraw, nullptr);
    EXPECT_EQ(qel_PelkDraw->FCacheBudget, kWorldObjectCacheBytes);
    scene.FreeManagers();
    EXPECT_EQ(qel_PelkDraw, nullptr);
  }
  qel_SharePath = saved;
}

}  // namespace
