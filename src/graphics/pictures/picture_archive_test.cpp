// The picture loaders reading their entries from a real archive.
#include <gtest/gtest.h>

#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/errors.h"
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

// A palette picture's head read from an archive leaves the entry's cursor
// where the field-by-field reads of the file layout leave it: behind the
// packed size once the head is whole (the packed rows follow from there),
// behind the last field read when the head is refused. Reads are not bound
// to the entry: a head that runs on past its entry reads the bytes after it.
TEST(PictureArchive, APictureHeadLeavesTheCursorBehindItsLastField) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  // 2 x 1 pixels, a palette of two colours (4 bytes), 2 packed bytes:
  // 20 + 4 + 4 bytes of head.
  const std::string picture =
      sampledata::Mem8bitEntryBytes(2, 1, 2, 1, {0, 0x07E0}, std::string("\x02\x01", 2));
  std::string wide = picture;
  wide[0] = '\x01';
  wide[1] = '\x40';  // 16385 pixels across: past the largest side
  // Entries lie in name order: "a-cut" holds the first 12 bytes of the
  // picture and "b-rest" the others, so "a-cut"'s head runs on into "b-rest".
  sampledata::WriteMrg(dir / "pics.mrg", {{"a-cut", picture.substr(0, 12)},
                                          {"b-rest", picture.substr(12)},
                                          {"c-whole", picture},
                                          {"d-wide", wide},
                                          {"e-end", picture.substr(0, 10)}});
  struct Case {
    const char* name;
    bool refused;
    int32_t cursor;  // the entry's cursor after the head
  };
  const Case cases[] = {
      {"c-whole", false, 28},
      {"a-cut", true, 28},  // the packed size lies past the entry's end
      {"d-wide", true, 8},  // refused at the width
      {"e-end", true, 8},   // the file ends inside the frame width
  };
  {
    Tqel_MrgFile mrg("pics.mrg");
    for (const Case& c : cases) {
      const int32_t i = mrg.IndexOf(c.name);
      ASSERT_GE(i, 0) << c.name;
      mrg.SeekEntry(i, 0);
      TMrgEntrySource entry(mrg, i);
      if (c.refused)
        EXPECT_THROW(Tqel_Mem8bit::CheckEntry(entry), EQelError) << c.name;
      else
        EXPECT_EQ(Tqel_Mem8bit::CheckEntry(entry).Width, 2) << c.name;
      EXPECT_EQ(mrg.EntryPos(i), c.cursor) << c.name;
    }
    Tqel_Mem8bit whole;
    mrg.SeekEntry(mrg.IndexOf("c-whole"), 0);
    whole.LoadFromMrg(mrg, mrg.IndexOf("c-whole"));
    EXPECT_EQ(whole.Pixel(1, 0), 0x07E0);
  }
  qel_SharePath = saved;
}

}  // namespace
