#include "graphics/caches/overlay_pictures.h"

#include <gtest/gtest.h>

#include "graphics/caches/ui_pic_test_support.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

namespace {

TEST(OverlayPictures, MasksByPositionAndTheShrunkBones) {
  uipictest::Archives a;
  std::filesystem::create_directories(a.dir().path() / "FightPic");
  // Names sort as given here; pair 3 is entries 4 and 5 whatever they are called.
  std::vector<sampledata::MrgEntryData> masks;
  for (int i = 0; i < 8; ++i)
    masks.push_back({std::string(1, static_cast<char>('a' + i)) + "zz",
                     sampledata::PlainPicEntryBytes(i + 1, 1, std::vector<uint16_t>(i + 1, 64))});
  a.WriteRaw("pic/mask.mrg", masks);
  // Strip pixel (x, y) = x + 1000 y through a palette is too many colours, so
  // build the strip from columns: index = x mod 200 + 1, colour = index.
  std::vector<uint16_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(i);
  std::vector<uint8_t> idx(640 * 72);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 640; ++x) idx[y * 640 + x] = static_cast<uint8_t>((x + 7 * y) % 250 + 1);
  a.WriteRaw("FightPic/FightPic.mrg",
             {{"bone", sampledata::Mem8bitEntryBytes(640, 72, 160, 72, palette,
                                                     sampledata::PackIndexRows(idx, 640, 72))}});
  LoadOverlayPictures();
  EXPECT_EQ(qel_LightMasks[2][0]->FWidth, 5);
  EXPECT_EQ(qel_LightMasks[2][1]->FWidth, 6);
  EXPECT_EQ(qel_LightMasks[0][0]->FWidth, 1);
  EXPECT_EQ(qel_LightMasks[3][1]->FWidth, 8);
  ASSERT_EQ(qel_BonePic->FWidth, 640);
  EXPECT_TRUE(qel_BonePic->FTransparent);
  const Tqel_PlainPic& small = *qel_BonePicSmall;
  ASSERT_EQ(small.FWidth, 480);
  ASSERT_EQ(small.FHeight, 54);
  EXPECT_TRUE(small.FTransparent);
  auto src = [](int x, int y) { return static_cast<uint16_t>((x + 7 * y) % 250 + 1); };
  // Frame 2 starts at column 240 and shows source columns 320, 321, 322, 324...
  EXPECT_EQ(small.Pixel(240, 0), src(320, 0));
  EXPECT_EQ(small.Pixel(242, 0), src(322, 0));
  EXPECT_EQ(small.Pixel(243, 0), src(324, 0));
  EXPECT_EQ(small.Pixel(359, 0), src(478, 0));
  // Source row 3 is dropped; row 4 becomes row 3.
  EXPECT_EQ(small.Pixel(0, 2), src(0, 2));
  EXPECT_EQ(small.Pixel(0, 3), src(0, 4));
  EXPECT_EQ(small.Pixel(1, 53), src(1, 70));
  FreeOverlayPictures();
  EXPECT_EQ(qel_BonePic, nullptr);
}

TEST(OverlayPictures, MissingArchivesLeaveEmptyPictures) {
  uipictest::Archives a;
  a.WriteRaw("pic/mask.mrg", {{"m1", sampledata::PlainPicEntryBytes(2, 2, {1, 2, 3, 4})},
                              {"m2", std::string("\x05\x00\x00\x00", 4)}});
  testing::internal::CaptureStderr();
  LoadOverlayPictures();  // no FightPic folder, two of eight masks, one damaged
  const std::string log = testing::internal::GetCapturedStderr();
  // The damaged mask is named by the archive as it lies on disk.
  EXPECT_NE(log.find(a.dir().str() + "pic/mask.mrg entry 1: Stream read error"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find('\\'), std::string::npos) << log;
  EXPECT_EQ(qel_LightMasks[0][0]->FWidth, 2);
  EXPECT_EQ(qel_LightMasks[0][1]->FWidth, 0);
  EXPECT_EQ(qel_LightMasks[3][1]->FWidth, 0);
  EXPECT_EQ(qel_BonePic->FWidth, 0);
  EXPECT_EQ(qel_BonePicSmall->FWidth, 480);
  EXPECT_EQ(qel_BonePicSmall->Pixel(100, 10), 0);
  FreeOverlayPictures();

  // A strip of the wrong size gives only what it has.
  Tqel_PlainPic strip(5, 5), small;
  for (int i = 0; i < 25; ++i) strip.FPixels[i] = 9;
  ShrinkBoneStrip(strip, small);
  EXPECT_EQ(small.Pixel(2, 2), 9);
  EXPECT_EQ(small.Pixel(4, 0), 0);  // source column 5 does not exist
  EXPECT_EQ(small.Pixel(0, 4), 0);
}

}  // namespace
