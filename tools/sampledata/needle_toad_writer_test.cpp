// The toad field as the sample writes it, checked against a checksum of the
// field's figures (computed from the figures, not from this writer) and
// against a few of its entries, and read back by the client's parser; a
// damaged file gives an empty board.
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
  const std::string field = FireToadFieldBytes();
  ASSERT_EQ(field.size(), 3072u);
  EXPECT_EQ(BoardCrc(field), 0xf77e7daau);
}

TEST(NeedleToadBoards, TheParsersReadTheEntriesWhereTheFiguresPutThem) {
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
  for (size_t size : {size_t{0}, size_t{3071}, size_t{3073}, size_t{1200}}) {
    TFireToadField field;
    EXPECT_FALSE(ParseFireToadField(std::string(size, '\x01'), field));
    EXPECT_FALSE(field.Loaded);
    EXPECT_FALSE(field.IsHot(1, 1));
  }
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
