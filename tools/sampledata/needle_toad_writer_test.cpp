// The two boards as the sample writes them, checked against checksums of
// the course and field figures (computed from the figures, not from this
// writer) and against a few of their entries, and read back by the client's
// parsers; damaged files give empty boards.
#include "sampledata/needle_toad_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <set>

#include "foundation/tables/minigame_boards.h"
#include "sampledata/chess_mahjong_pictures.h"
#include "sampledata/minigame_arena_pictures.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/table_game_pictures.h"
#include "platform/le_bytes.h"

namespace {

using namespace sampledata;

uint32_t BoardCrc(const std::string& b) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(b.data()), static_cast<uInt>(b.size())));
}

TEST(NeedleToadBoards, TheFilesMatchTheFiguresChecksums) {
  const std::string course = CarveCourseBytes();
  ASSERT_EQ(course.size(), 1200u);
  EXPECT_EQ(BoardCrc(course), 0x31c9e61cu);
  const std::string field = FireToadFieldBytes();
  ASSERT_EQ(field.size(), 3072u);
  EXPECT_EQ(BoardCrc(field), 0xf77e7daau);
  const std::string spots = FindErrorSpotsBytes();
  ASSERT_EQ(spots.size(), 2400u);
  EXPECT_EQ(BoardCrc(spots), 0x9e3910f4u);
}

TEST(NeedleToadBoards, TheParsersReadTheEntriesWhereTheFiguresPutThem) {
  TCarveCourse course;
  ASSERT_TRUE(ParseCarveCourse(CarveCourseBytes(), course));
  ASSERT_EQ(course.Path.size(), 69u);
  EXPECT_EQ(course.Path[0], (TRect{-30, 244, 24, 255}));
  EXPECT_EQ(course.Path[36], (TRect{227, 114, 340, 123}));
  EXPECT_EQ(course.Path[68], (TRect{577, 201, 653, 210}));
  EXPECT_EQ(course.Checkpoints[0], (TRect{110, 193, 122, 200}));
  EXPECT_EQ(course.Checkpoints[5], (TRect{641, 200, 654, 210}));

  TFindErrorSpots spots;
  ASSERT_TRUE(ParseFindErrorSpots(FindErrorSpotsBytes(), spots));
  EXPECT_EQ(spots.Spots[0][0].X, 467);
  EXPECT_EQ(spots.Spots[0][0].Y, 70);
  EXPECT_EQ(spots.Spots[14][19].X, 552);
  EXPECT_EQ(spots.Spots[14][19].Y, 337);
  EXPECT_EQ(spots.Spots[6][5].X, 364);

  TFireToadField field;
  ASSERT_TRUE(ParseFireToadField(FireToadFieldBytes(), field));
  int hot = 0;
  for (uint8_t b : field.Hot) hot += b != 0;
  EXPECT_EQ(hot, 1901);
  // Column by column: row 6's one safe cell is column 56; row 10, column 1
  // is safe, row 13, column 1 hot; the start cell (9, 47) is safe.
  EXPECT_FALSE(field.IsHot(56, 6));
  EXPECT_TRUE(field.IsHot(55, 6));
  EXPECT_FALSE(field.IsHot(1, 10));
  EXPECT_TRUE(field.IsHot(1, 13));
  EXPECT_FALSE(field.IsHot(9, 47));
  EXPECT_FALSE(field.IsHot(0, 1));
  EXPECT_FALSE(field.IsHot(65, 1));
  EXPECT_FALSE(field.IsHot(1, 49));
}

TEST(NeedleToadBoards, AFileOfAnotherSizeGivesAnEmptyBoard) {
  for (size_t size : {size_t{0}, size_t{1199}, size_t{1201}, size_t{3072}}) {
    TCarveCourse course;
    course.Path.resize(3);
    EXPECT_FALSE(ParseCarveCourse(std::string(size, '\x01'), course));
    EXPECT_TRUE(course.Path.empty());
  }
  for (size_t size : {size_t{0}, size_t{3071}, size_t{3073}, size_t{1200}}) {
    TFireToadField field;
    EXPECT_FALSE(ParseFireToadField(std::string(size, '\x01'), field));
    EXPECT_FALSE(field.Loaded);
    EXPECT_FALSE(field.IsHot(1, 1));
  }
  TFindErrorSpots spots;
  EXPECT_FALSE(ParseFindErrorSpots(std::string(2399, '\x01'), spots));
  EXPECT_FALSE(spots.Loaded);
}

// "pic\MorvGame4.mrg" gathers the pictures of many games: a name given
// twice would hide one of them from the archive's sorted index.
TEST(NeedleToadBoards, TheSharedGameArchiveHasEachNameOnce) {
  std::vector<MrgEntryData> all = MorvGame4GameEntries();
  for (auto* more : {&BoardGameEntries, &ChessAndMahjongEntries, &MorvGame4ArenaEntries})
    for (MrgEntryData& e : (*more)()) all.push_back(std::move(e));
  std::set<std::string> names;
  for (const MrgEntryData& e : all) EXPECT_TRUE(names.insert(e.name).second) << e.name;
}

}  // namespace
