// The furniture piece files read from bytes laid out by hand, field by
// field, and the sample writer's bytes against the same layout.
#include "features/housing/dosk_piece_files.h"

#include <gtest/gtest.h>

#include "sampledata/home_furniture_writer.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

// One 9-byte picture record: picture, anchor, frames, y offset, reserved.
std::string PicRecord(uint16_t picture, uint8_t anchor, uint8_t frames, uint8_t yOffset) {
  return Bytes().u16(picture).u8(anchor).u8(frames).u8(yOffset).u32(0xDEADBEEF).s;
}

// One piece record: type (masked), 20 reserved bytes, two masked integers,
// the two masked extents, a spare byte, the cell count and the cells.
std::string PieceRecordBytes(uint8_t type, uint8_t xe, uint8_t ye,
                        std::initializer_list<sampledata::PieceCellSpec> cells) {
  Bytes b;
  b.u8(type ^ kPieceMasks.Type);
  b.raw(std::string(20, '\x55'));
  b.u32(7 ^ kPieceMasks.Reserved1).u32(9 ^ kPieceMasks.Reserved2);
  b.u8(xe ^ kPieceMasks.XExtent).u8(ye ^ kPieceMasks.YExtent);
  b.u8(0xEE).u8(static_cast<uint32_t>(cells.size()));
  for (const auto& c : cells)
    b.u16(c.picture).u32(static_cast<uint32_t>(c.dx)).u32(static_cast<uint32_t>(c.dy)).u8(0);
  return b.s;
}

std::string PieceTable(const std::vector<std::string>& records) {
  Bytes b;
  b.u16(static_cast<uint32_t>(records.size()));
  for (const std::string& r : records) b.u32(static_cast<uint32_t>(r.size()));
  for (const std::string& r : records) b.raw(r);
  return b.s;
}

TEST(HomePieceFilesTest, PictureTableKeepsWholeRecordsAndTheHomeSortFix) {
  for (TPieceFlavour flavour : {TPieceFlavour::Home, TPieceFlavour::Headquarters}) {
    TPieceFiles files(flavour);
    // Three records and four trailing bytes, which are no record.
    files.LoadPictureTable(PicRecord(40, 1, 3, 5) + PicRecord(201, 0, 0, 10) +
                           PicRecord(40, 2, 0, 6) + "\x01\x02\x03\x04");
    ASSERT_EQ(files.Records().size(), 3u);
    // A number listed twice resolves to its later record.
    EXPECT_EQ(files.Record(40).Anchor, 2);
    EXPECT_EQ(files.Record(40).YOffset, 6);
    // Picture 201 sorts 16 pixels higher in the home data only.
    EXPECT_EQ(files.Record(201).YOffset, flavour == TPieceFlavour::Home ? 26 : 10);
    // A number the table does not list is drawn with record 0.
    EXPECT_EQ(files.Record(999).Picture, 40);
    EXPECT_EQ(files.Record(999).Frames, 3);
  }
  TPieceFiles empty(TPieceFlavour::Home);
  empty.LoadPictureTable("");
  EXPECT_EQ(empty.Record(5).Picture, 0);
  TPieceFiles saturated(TPieceFlavour::Home);
  saturated.LoadPictureTable(PicRecord(113, 0, 0, 250));
  EXPECT_EQ(saturated.Record(113).YOffset, 255);
}

TEST(HomePieceFilesTest, PiecesAreUnmaskedAndTheirCellsRead) {
  const std::string table = PieceTable(
      {PieceRecordBytes(4, 1, 1, {{12, 0, 0}}),
       PieceRecordBytes(7, 2, 1, {{443, -1, 0}, {444, 0, 0}, {50, 2, -3}}), PieceRecordBytes(3, 5, 6, {})});
  for (TPieceFlavour flavour : {TPieceFlavour::Home, TPieceFlavour::Headquarters}) {
    const bool home = flavour == TPieceFlavour::Home;
    TPieceFiles files(flavour);
    ASSERT_TRUE(files.LoadPieceTable(table));
    ASSERT_EQ(files.KindCount(), 3);
    PieceRecord def;
    // Kind 0 is the record right behind the size table.
    ASSERT_TRUE(files.ReadPiece(0, def));
    EXPECT_EQ(def.Type, 4);
    ASSERT_EQ(def.Cells.size(), 1u);
    EXPECT_EQ(def.Cells[0].Picture, 12);
    ASSERT_TRUE(files.ReadPiece(1, def));
    EXPECT_EQ(def.Type, 7);
    EXPECT_EQ(def.XExtent, 2);
    EXPECT_EQ(def.YExtent, 1);
    ASSERT_EQ(def.Cells.size(), 3u);
    // The home data hold pictures 443 and 444 the wrong way round.
    EXPECT_EQ(def.Cells[0].Picture, home ? 444 : 443);
    EXPECT_EQ(def.Cells[1].Picture, home ? 443 : 444);
    EXPECT_EQ(def.Cells[0].Dx, -1);
    EXPECT_EQ(def.Cells[2].Dx, 2);
    EXPECT_EQ(def.Cells[2].Dy, -3);
    // A piece without cells keeps its extents.
    ASSERT_TRUE(files.ReadPiece(2, def));
    EXPECT_TRUE(def.Cells.empty());
    EXPECT_EQ(def.XExtent, 5);
    EXPECT_EQ(def.YExtent, 6);
  }
}

TEST(HomePieceFilesTest, KindsOutsideTheFileAndCutRecordsAreRefused) {
  TPieceFiles files(TPieceFlavour::Home);
  const std::string whole = PieceTable({PieceRecordBytes(1, 1, 1, {{5, 0, 0}, {6, 0, -1}})});
  ASSERT_TRUE(files.LoadPieceTable(whole));
  PieceRecord def;
  for (int kind : {-1, 1, 2, 999, 1000, 5000}) EXPECT_FALSE(files.ReadPiece(kind, def)) << kind;
  EXPECT_TRUE(def.Cells.empty());
  // A record cut inside its cells keeps the whole cells it has.
  ASSERT_TRUE(files.LoadPieceTable(whole.substr(0, whole.size() - 3)));
  ASSERT_TRUE(files.ReadPiece(0, def));
  EXPECT_EQ(def.Cells.size(), 1u);
  // Cut inside its head, or sizes that point past the file: no piece.
  ASSERT_TRUE(files.LoadPieceTable(whole.substr(0, 2 + 4 + 20)));
  EXPECT_FALSE(files.ReadPiece(0, def));
  ASSERT_TRUE(files.LoadPieceTable(Bytes().u16(2).u32(0x7FFFFFF0).u32(10).s + whole.substr(6)));
  EXPECT_FALSE(files.ReadPiece(1, def));
  // A size list shorter than its count makes the pieces unavailable.
  EXPECT_FALSE(files.LoadPieceTable(Bytes().u16(3).u32(10).s));
  EXPECT_FALSE(files.Available());
  EXPECT_FALSE(files.ReadPiece(0, def));
  EXPECT_FALSE(files.LoadPieceTable("\x01"));
}

TEST(HomePieceFilesTest, TheSampleWriterLaysRecordsOutAsTheFormatSays) {
  EXPECT_EQ(Hex(sampledata::PictureTableBytes({{0x0123, 1, 3, 20}})), "23 01 01 03 14 00 00 00 00");
  sampledata::PieceSpec p;
  p.type = 7;
  p.xExtent = 2;
  p.yExtent = 1;
  p.cells = {{0x0203, -1, 0}};
  const std::string bytes = sampledata::PieceTableBytes({p});
  const std::string record = Bytes()
                                 .u8(7 ^ kPieceMasks.Type)
                                 .raw(std::string(20, '\0'))
                                 .u32(kPieceMasks.Reserved1)
                                 .u32(kPieceMasks.Reserved2)
                                 .u8(2 ^ kPieceMasks.XExtent)
                                 .u8(1 ^ kPieceMasks.YExtent)
                                 .u8(0)
                                 .u8(1)
                                 .u16(0x0203)
                                 .u32(0xFFFFFFFF)
                                 .u32(0)
                                 .u8(0)
                                 .s;
  EXPECT_EQ(Hex(bytes), Hex(Bytes().u16(1).u32(44).raw(record).s));
  // The sample pieces read back through the reader.
  TPieceFiles files(TPieceFlavour::Home);
  ASSERT_TRUE(files.LoadPieceTable(sampledata::PieceTableBytes(sampledata::SampleHomePieces())));
  EXPECT_EQ(files.KindCount(), 78);
  PieceRecord bed;
  ASSERT_TRUE(files.ReadPiece(25, bed));
  EXPECT_EQ(bed.XExtent, 2);
  EXPECT_EQ(bed.Cells.size(), 2u);
}

}  // namespace
