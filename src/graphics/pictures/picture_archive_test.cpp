// The picture loaders reading their entries from a real archive.
#include <gtest/gtest.h>

#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(PictureArchive, LoadsEachKindOfEntry) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  sampledata::WriteMrg(
      dir / "pics.mrg",
      {{"plain", sampledata::PlainPicEntryBytes(2, 1, {0x1111, 0x2222})},
       {"ring", sampledata::Mem8bitEntryBytes(3, 1, 3, 1, {0, 0xF800}, std::string("\x03\x01", 2))},
       {"photo", sampledata::EncodeJpeg(16, 8, sampledata::GradientRgb(16, 8))}});
  {
    Tqel_MrgFile mrg("pics.mrg");
    Tqel_PlainPic plain;
    plain.LoadFromMrg(mrg, mrg.IndexOf("plain"));
    EXPECT_EQ(plain.Pixel(1, 0), 0x2222);
    plain.LoadFromMrg(mrg, -1);  // nothing loaded, the picture stays
    EXPECT_EQ(plain.Pixel(1, 0), 0x2222);

    Tqel_Mem8bit ring;
    mrg.SeekEntry(mrg.IndexOf("ring"), 0);
    ring.LoadFromMrg(mrg, mrg.IndexOf("ring"));
    EXPECT_EQ(ring.Pixel(2, 0), 0xF800);

    TIJL_JpgToBmp jpg;
    jpg.LoadFromMrg(mrg.IndexOf("photo"), mrg);
    EXPECT_TRUE(jpg.FReady);
    EXPECT_EQ(jpg.FWidth, 16);
    jpg.LoadFromMrg(-1, mrg);
    EXPECT_FALSE(jpg.FReady);
  }
  qel_SharePath = saved;
}

}  // namespace
