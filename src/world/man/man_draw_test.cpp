// The men's marks, aura and timed shows on the pixels of small frames and a
// stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "sampledata/man_pictures_writer.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/lists/player_list.h"
#include "foundation/util/ktime.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "world/man/man_manager.h"
#include "world/man/own_role_timers.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// Per channel min(max, a + b), as the additive blend does it.
uint16_t AddedDrawTest(uint16_t a, uint16_t b) {
  const int r = std::min(31, (a >> 11) + (b >> 11));
  const int g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63));
  const int bl = std::min(31, (a & 31) + (b & 31));
  return static_cast<uint16_t>(r << 11 | g << 5 | bl);
}

// Keeps a copy of a shared frame picture and puts it back afterwards.
class KeptPicture {
 public:
  explicit KeptPicture(Tqel_PlainPic& pic) : pic_(pic) {
    if (pic.FPixels)
      copy_.assign(pic.FPixels, pic.FPixels + static_cast<size_t>(pic.FWidth) * pic.FHeight);
  }
  ~KeptPicture() {
    if (pic_.FPixels) std::copy(copy_.begin(), copy_.end(), pic_.FPixels);
  }

 private:
  Tqel_PlainPic& pic_;
  std::vector<uint16_t> copy_;
};

class ManDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    testsupport::CopyWrittenSet("man_pictures", &sampledata::WriteManPictureArchives,
                                dir_.path());
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans_.get();
    man_ = mans_->GetMan(mans_->AddMan(20));
    man_->FX = 1000;
    man_->FY = 800;
  }
  void TearDown() override {
    qel_BackSurface = savedBack_;
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    qel_NowTime = savedNow_;
  }

  testsupport::TempDir dir_;
  uint32_t savedNow_ = 0;
  Tqel_PlayerManager players_;
  std::unique_ptr<Tqel_ManManager> mans_;
  Tqel_Man* man_ = nullptr;
  plat::Surface* savedBack_ = qel_BackSurface;
  KeptPicture keptFrame_{qel_FrameBuffer};
  KeptPicture keptLight_{qel_LightMap};
};

TEST_F(ManDraw, MarkCIsAddedIntoTheFrameAndRestarts) {
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0x0821});
  mans_->SetManMark(20);
  EXPECT_EQ(man_->FMarks, kMarkMan);
  EXPECT_EQ(man_->FMarkFrameDelay, 180);
  // The view puts the man at (400, 300); frame 0's centre dot sits 30 px
  // above him, the frame's corner at (-75, -105).
  man_->DrawMarkC(600, 500);
  EXPECT_EQ(man_->FMarkFrame, 0);
  EXPECT_EQ(qel_FrameBuffer.Pixel(400, 270), AddedDrawTest(0x0821, sampledata::kMarkCColour));
  EXPECT_EQ(qel_FrameBuffer.Pixel(324, 194), 0x0821);  // the key colour adds nothing
  EXPECT_EQ(qel_FrameBuffer.Pixel(400, 160), 0x0821);  // above the frame
  qel_NowTime += 181;
  man_->DrawMarkC(600, 500);
  EXPECT_EQ(man_->FMarkFrame, 1);
  // Marked again: the bit stays, frame and time start over; the picture is
  // read only once.
  qel_NowTime += 50;
  mans_->SetManMark(20);
  EXPECT_EQ(man_->FMarks, kMarkMan);
  EXPECT_EQ(man_->FMarkFrame, 0);
  EXPECT_EQ(man_->FMarkStart, qel_NowTime);
  EXPECT_EQ(mans_->FPictures->FLoadCount, 1);
  mans_->ClearManMark(mans_->IndexOfMan(20));
  EXPECT_EQ(man_->FMarks, 0);
}

TEST_F(ManDraw, TheAuraLightsTheLightMapAsAMaximum) {
  ASSERT_NE(qel_LightMap.FPixels, nullptr);
  std::fill_n(qel_LightMap.FPixels, 800 * 600, uint16_t{64});
  qel_LightMap.FPixels[300 * 800 + 500] = 500;  // brighter already: kept
  man_->FAura = 1;
  man_->FFrame = 0;
  man_->DrawAura(600, 500);
  const uint16_t centre = qel_LightMap.Pixel(400, 300);
  EXPECT_GT(centre, 64);
  EXPECT_GT(centre, qel_LightMap.Pixel(440, 300));
  EXPECT_EQ(qel_LightMap.Pixel(500, 300), 500);
  EXPECT_EQ(qel_LightMap.Pixel(0, 0), 64);
  // Kind 4 reaches further; kinds outside 1..4 draw nothing.
  std::fill_n(qel_LightMap.FPixels, 800 * 600, uint16_t{64});
  man_->FAura = 4;
  man_->DrawAura(600, 500);
  EXPECT_GT(qel_LightMap.Pixel(400, 300 + 100), 64);
  std::fill_n(qel_LightMap.FPixels, 800 * 600, uint16_t{64});
  man_->FAura = 5;
  man_->DrawAura(600, 500);
  EXPECT_EQ(qel_LightMap.Pixel(400, 300), 64);
  // At the frame's corner the halo is clipped, never written outside.
  man_->FAura = 4;
  man_->DrawAura(1000, 800);
  EXPECT_GT(qel_LightMap.Pixel(0, 0), 64);
}

TEST_F(ManDraw, AMarkFrameAtTheEdgeWritesNothingOutside) {
  plat::Surface back(160, 120);
  back.Fill(0x0821);
  qel_BackSurface = &back;
  mans_->SetYearMark(mans_->IndexOfMan(20));
  ASSERT_EQ(man_->FMarkStyle, 0);
  man_->FMarkStyle = 1;
  // The 100 x 110 frame at (120, 60) reaches past the right and the bottom.
  const Tqel_Mem8bit* pic = mans_->FPictures->MarkA(1);
  ASSERT_NE(pic, nullptr);
  ASSERT_NE(pic->FPixels, nullptr);
  man_->DrawMarkFrame(*pic, 110, 60, plat::TRect{0, 0, 100, 110});
  int changed = 0;
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 160; ++x) {
      if (back.PixelAt(x, y) == 0x0821) continue;
      ++changed;
      EXPECT_GE(x, 110);
      EXPECT_GE(y, 60);
    }
  EXPECT_GT(changed, 0);
  // A frame wholly off the surface or outside the picture draws nothing.
  back.Fill(0x0821);
  man_->DrawMarkFrame(*pic, 200, 10, plat::TRect{0, 0, 100, 110});
  man_->DrawMarkFrame(*pic, 0, 0, plat::TRect{0, 5000, 100, 5110});
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 160; ++x) ASSERT_EQ(back.PixelAt(x, y), 0x0821);
}

TEST_F(ManDraw, MarksEmotesAndFightMarksRunOutOnTheClock) {
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  mans_->FMarkKind = 1;
  mans_->SetYearMark(mans_->IndexOfMan(20));
  EXPECT_EQ(man_->FMarkArg, 125);
  EXPECT_EQ(man_->FMarkFrameDelay, 250);
  mans_->FMarkKind = 2;
  mans_->SetYearMark(mans_->IndexOfMan(20));
  EXPECT_EQ(man_->FMarkArg, 100);
  EXPECT_EQ(man_->FMarkFrameDelay, 180);
  man_->FMarks |= kMarkMan;
  man_->ShowEmote(0, 0);
  man_->ShowFightMark();
  const uint32_t start = qel_NowTime;
  qel_NowTime = start + 4000;
  man_->DrawMarks(600, 500);
  EXPECT_TRUE(man_->FEmoteOn);
  qel_NowTime = start + 4001;
  man_->DrawMarks(600, 500);
  EXPECT_FALSE(man_->FEmoteOn);
  EXPECT_EQ(man_->FMarks, kMarkYear | kMarkMan);
  qel_NowTime = start + 8000;
  man_->DrawFightMark(600, 500);
  EXPECT_TRUE(man_->FFightMarkOn);
  qel_NowTime = start + 8001;
  man_->DrawFightMark(600, 500);
  EXPECT_FALSE(man_->FFightMarkOn);
  // Mark A lasts 15000 ms and takes only its own bit with it.
  qel_NowTime = start + 14999;
  man_->DrawMarks(600, 500);
  EXPECT_EQ(man_->FMarks, kMarkYear | kMarkMan);
  qel_NowTime = start + 15000;
  man_->DrawMarks(600, 500);
  EXPECT_EQ(man_->FMarks, kMarkMan);
}

TEST_F(ManDraw, TheSharedPicturesWaitForTheirFirstUse) {
  TManPictures& p = *mans_->FPictures;
  EXPECT_EQ(p.FLoadCount, 0) << "making the list reads no picture";
  EXPECT_EQ(p.FHighlight.Pixel(15, 15), 520);
  // Each overlay and guardian picture is read alone, once; an index past
  // its group answers null and reads nothing.
  struct Use {
    TOverlaySource source;
    int index;
    bool keyed;
  };
  const Use uses[] = {{TOverlaySource::King, 1, false},
                      {TOverlaySource::Tenth, 5, false},
                      {TOverlaySource::Flash, 0, true},
                      {TOverlaySource::Flash, 13, true}};  // "623"
  for (const Use& u : uses) {
    const TOverlayPictureChoice choice{u.source, u.index, 1, 1, 1};
    const int32_t before = p.FLoadCount;
    const Tqel_Mem8bit* pic = p.OverlayPicture(choice);
    ASSERT_NE(pic, nullptr) << u.index;
    EXPECT_NE(pic->FPixels, nullptr) << u.index;
    EXPECT_EQ(pic->FTransparent, u.keyed) << u.index;
    EXPECT_EQ(p.OverlayPicture(choice), pic);
    EXPECT_EQ(p.FLoadCount, before + 1) << "read once: " << u.index;
  }
  EXPECT_EQ(p.OverlayPicture({TOverlaySource::King, 2, 1, 1, 1}), nullptr);
  EXPECT_EQ(p.OverlayPicture({TOverlaySource::Flash, -1, 1, 1, 1}), nullptr);
  ASSERT_NE(p.Guardian(0), nullptr);
  EXPECT_TRUE(p.Guardian(0)->FTransparent);
  EXPECT_EQ(p.Guardian(6), nullptr);
  // The large strips wait for their first use, each group read once.
  const int32_t reads = p.FLoadCount;
  EXPECT_NE(p.MartialArt(0).FPixels, nullptr);
  EXPECT_EQ(p.SectTitle(2).FPixels, nullptr);  // the three empty places
  EXPECT_NE(p.SectTitle(3).FPixels, nullptr);
  EXPECT_EQ(p.FLoadCount, reads + 1);
  EXPECT_EQ(p.Flash(1).FrameCount, 24);
  EXPECT_EQ(p.Flash(1).FrameWidth, 320);
  EXPECT_EQ(p.Flash(4).FrameCount, 8);
  EXPECT_EQ(p.Flash(7).FrameCount, 13);
  EXPECT_EQ(p.Flash(7).Kind, 2);
  EXPECT_EQ(p.Flash(7).FrameHeight, 150);
  EXPECT_EQ(p.Flash(7).FrameDelay, 100);
  EXPECT_EQ(p.Flash(8).FrameCount, 0) << "past the seven: the empty record";
  EXPECT_EQ(p.FLoadCount, reads + 2);
  // Without the archives every picture stays empty and nothing fails.
  testsupport::TempDir empty;
  testsupport::UseDataFolder(empty);
  TManPictures none;
  EXPECT_EQ(none.OverlayPicture({TOverlaySource::King, 0, 1, 1, 1})->FPixels, nullptr);
  EXPECT_EQ(none.Guardian(5)->FPixels, nullptr);
  EXPECT_EQ(none.Flash(1).FrameCount, 0);
  none.LoadMarkC();
  EXPECT_EQ(none.MarkC().FPixels, nullptr);
}

TEST_F(ManDraw, AnEscortsManShowsTwoSecondsAfterHeCame) {
  man_->FHideNew = 1;
  man_->FHideTime = qel_NowTime;
  qel_NowTime += 1999;
  man_->DrawFigure(600, 500);
  EXPECT_EQ(man_->FHideNew, 1);
  qel_NowTime += 1;
  man_->DrawFigure(600, 500);
  EXPECT_EQ(man_->FHideNew, 0);
}

struct PillNotices : TNoticeLogService {
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

TEST(OwnRoleTimers, PillsRunOutOrEndWhenLeavingTheCave) {
  plat::LocalTimeRec now{2026, 12, 14, 10, 0, 0, 0, 1};
  plat::SetLocalTimeSource([&] { return now; });
  Tqel_Role role;
  qel_Role1 = &role;
  PillNotices log;
  ServiceSlot<TNoticeLogService> slot{qel_NoticeLogService, &log};
  role.FStopwatch3->BeginInterval(60);
  role.FStopwatch4->BeginInterval(600);
  role.FStopwatch2->BeginInterval(30);
  now.second = 30;
  RunOwnRoleTimers(13050);
  EXPECT_TRUE(log.lines.empty());  // 30 s is not more than 30 s
  now.second = 31;
  RunOwnRoleTimers(13050);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], plat::Utf8ToGbk("「杀气不减丹」药效已过"));
  EXPECT_FALSE(role.FStopwatch2->FRunning);
  // Leaving the cave ends the running pills with the leaving notice.
  RunOwnRoleTimers(3300);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[1], plat::Utf8ToGbk("离开练功山洞，「练功丹」药效结束"));
  EXPECT_EQ(log.lines[2], plat::Utf8ToGbk("离开练功山洞，「内力练功丹」药效结束"));
  EXPECT_FALSE(role.FStopwatch3->FRunning);
  // Run out inside the cave, across midnight: the expiry notice.
  now = plat::LocalTimeRec{2026, 12, 14, 23, 59, 50, 0, 1};
  role.FStopwatch3->BeginInterval(60);
  now = plat::LocalTimeRec{2026, 12, 15, 0, 0, 51, 0, 2};
  RunOwnRoleTimers(13000);
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[3], plat::Utf8ToGbk("「练功丹」药效已过"));
  qel_Role1 = nullptr;
  plat::SetLocalTimeSource(nullptr);
}

}  // namespace
