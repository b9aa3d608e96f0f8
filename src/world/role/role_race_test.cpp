// The race's markers on a frame buffer wider than the view, so that the
// last column of the culling rule can be seen, and the two answers' bytes.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_commute.h"
#include "sampledata/race_lantern_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "world/role/race_checkpoints.h"
#include "world/role/role_test_support.h"

namespace {

using testsupport::Bytes;

class RoleRace : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    savedShare_ = qel_SharePath;
    qel_SharePath = dir_.str();
    sampledata::WriteRaceAndLanternFiles(qel_SharePath);
    qel_FrameBuffer.SetSize(1000, 700);
    qel_NowTime = 5000;
  }
  void TearDown() override {
    qel_SharePath = savedShare_;
    qel_FrameBuffer.SetSize(800, 600);
    RoleFixture::TearDown();
  }
  // Pixels of the frame buffer that are not black.
  int Drawn() {
    int n = 0;
    for (int32_t y = 0; y < qel_FrameBuffer.FHeight; ++y)
      for (int32_t x = 0; x < qel_FrameBuffer.FWidth; ++x) n += qel_FrameBuffer.Pixel(x, y) != 0;
    return n;
  }
  int DrawAt(int32_t camX, int32_t camY) {
    qel_FrameBuffer.SetSize(1000, 700);
    role->DrawRaceCheckpoint(camX, camY);
    return Drawn();
  }
  testsupport::TempDir dir_;
  std::string savedShare_;
};

TEST_F(RoleRace, TheNextCheckpointIsDrawnInsideTheViewOnly) {
  const RaceCheckpoint& first = RaceCheckpointAt(1, 1);
  EXPECT_EQ(first.X, 7392);
  EXPECT_EQ(first.Y, 2352);
  EXPECT_EQ(first.Picture, 3);
  EXPECT_EQ(RaceCheckpointAt(2, 3).Picture, 8);
  EXPECT_EQ(RaceCheckpointAt(2, 2).X, 5136);
  // Each route ends at its finish (picture 0); the rows after it are empty.
  EXPECT_EQ(RaceCheckpointAt(1, 75).Picture, 0);
  EXPECT_EQ(RaceCheckpointAt(2, RaceRouteLength(2)).Picture, 0);
  EXPECT_EQ(RaceCheckpointAt(2, RaceRouteLength(2) + 1).Picture, 255) << "past the route's end";
  for (int r = 1; r <= 4; ++r) {
    EXPECT_GE(RaceRouteLength(r), r == 1 ? 75 : 25);
    for (int k = 1; k < RaceRouteLength(r); ++k) {
      const uint8_t p = RaceCheckpointAt(r, k).Picture;
      EXPECT_TRUE(p >= 1 && p <= 12) << r << "/" << k;
    }
  }
  EXPECT_EQ(RaceCheckpointAt(5, 1).Picture, 255);

  role->FRaceCheckpoint = 9;
  role->ResetRaceMarkers();
  EXPECT_EQ(role->FRaceCheckpoint, 1) << "a scene entry starts the route over";
  for (const auto& p : role->FRacePictures) ASSERT_NE(p, nullptr);
  role->FRaceRoute = 1;
  EXPECT_GT(DrawAt(7392 - 100, 2352 - 100), 0);
  EXPECT_GT(DrawAt(7392 - 800, 2352 - 540), 0) << "800 right and 540 below are drawn";
  EXPECT_EQ(DrawAt(7392 - 801, 2352), 0);
  EXPECT_EQ(DrawAt(7392, 2352 - 541), 0);
  EXPECT_EQ(DrawAt(7393, 2352), 0) << "left of the camera";
  for (uint8_t k : {0, 76}) {
    role->FRaceCheckpoint = k;
    EXPECT_EQ(DrawAt(7392 - 100, 2352 - 100), 0) << int(k);
  }
  role->FRaceCheckpoint = 1;
  role->FRaceRoute = 5;
  EXPECT_EQ(DrawAt(7392 - 100, 2352 - 100), 0);
}

TEST_F(RoleRace, TheMarkerAnimatesEveryTenthOfASecond) {
  role->ResetRaceMarkers();
  qel_NowTime += 100;
  role->DrawRaceCheckpoint(0, 0);
  EXPECT_EQ(role->FRaceFrame1, 0) << "100 ms have not passed";
  const uint8_t a[] = {1, 2, 3, 0, 1};
  const uint8_t b[] = {1, 0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) {
    qel_NowTime += 101;
    role->DrawRaceCheckpoint(0, 0);
    EXPECT_EQ(role->FRaceFrame1, a[i]);
    EXPECT_EQ(role->FRaceFrame2, b[i]);
  }
}

TEST_F(RoleRace, TheRunnersLeaveTheLineInTwelveFrames) {
  role->FRaceCheckpoint = 1;
  role->FRaceStarted = 1;
  role->FRaceRunners[1].Id = 100020708;
  role->FRaceRunners[2].Id = 100000000;  // a player
  int frames = 0;
  while (role->FRaceStartOffset <= 230 && frames < 20) {
    role->DrawRaceRunners(0, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  role->DrawRaceRunners(0, 0);
  EXPECT_EQ(role->FRaceStartOffset, 240) << "no longer run";
}

TEST_F(RoleRace, TheAnswersGoBackAsRequests155) {
  auto link = std::make_unique<Tqel_Commute>();
  qel_Commute = link.get();
  role->OnRingOfferAnswer(true, 0x01020304);
  EXPECT_TRUE(link->FNormalQueue.empty()) << "no ring on the cursor";
  auto cursor = std::make_unique<Tqel_Cursor>();
  qel_Cursor = cursor.get();
  cursor->ActionItem = 23046;
  role->OnRingOfferAnswer(false, 0x01020304);
  role->OnSummonAnswer(true, 77);
  ASSERT_EQ(link->FNormalQueue.size(), 2u);
  EXPECT_EQ(link->FNormalQueue[0], Bytes().u8(0x9B).u8(0x34).u32(0x01020304).u8(2).u16(23046).s);
  EXPECT_EQ(link->FNormalQueue[1], Bytes().u8(0x9B).u8(0x36).u32(77).u8(1).s);
  qel_Cursor = nullptr;
  qel_Commute = nullptr;
}

}  // namespace
