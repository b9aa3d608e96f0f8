#include "app/stage_frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint16_t kStageFrameMarker = 0xBEEF;

// Puts a marker in the first, a middle and the last pixel of the frame buffer.
void MarkFrameBuffer() {
  uint16_t* px = qel_FrameBuffer.FPixels;
  px[0] = px[400 * 300] = px[800 * 600 - 1] = kStageFrameMarker;
}
bool FrameBufferMarked() {
  const uint16_t* px = qel_FrameBuffer.FPixels;
  return px[0] == kStageFrameMarker && px[400 * 300] == kStageFrameMarker &&
         px[800 * 600 - 1] == kStageFrameMarker;
}

TEST(StageFrameClear, OnlyAComposedFrameBufferIsCleared) {
  MarkFrameBuffer();
  StageBeginFrame(FrameBufferUse::Unread);
  EXPECT_TRUE(FrameBufferMarked());
  StageBeginFrame(FrameBufferUse::Composed);
  for (int32_t i = 0; i < 800 * 600; ++i) ASSERT_EQ(qel_FrameBuffer.FPixels[i], 0) << i;
}

// The news and login stages draw their backgrounds straight onto the back
// surface, so their frames leave the frame buffer as it is.
TEST(StageFrameClear, NewsAndLoginFramesLeaveTheFrameBufferAlone) {
  testsupport::TempDir dir;
  qel_SharePath = dir.str();
  qel_VevivPath = dir.str();
  Tqel_MenuHandler menu;
  qel_MenuHandler = &menu;
  {
    Tqel_StageCtrl stage;
    plat::Surface back(800, 600);
    MarkFrameBuffer();
    stage.Draw(back);
    EXPECT_TRUE(FrameBufferMarked());
    stage.LeaveNewsStage();
    stage.Draw(back);
    EXPECT_TRUE(FrameBufferMarked());
  }
  qel_MenuHandler = nullptr;
  StageBeginFrame(FrameBufferUse::Composed);
}

}  // namespace
