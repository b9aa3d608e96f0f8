// The event pack's NPC and monster entries: a monster record field by field
// at the offsets of its layout, and the stored lists with their limits and
// damaged tails.
#include "world/npcs/npc_entries.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string StoredMonsterRecord(uint16_t eventNo, uint16_t code) {
  return Bytes()
      .u16(eventNo)
      .u16(code)
      .u8(25)  // a length past the field: the 20 bytes are the name
      .raw("Grey wolf of the hil")
      .u32(77)
      .u32(0xFFFFFFFE)  // -2
      .u8(6)
      .u8(0xEE)  // not read
      .raw("\x01\x02\x03\x05\x04")
      .raw("\x06\x07\x08\xFF\x09")
      .s;
}

TEST(NpcEntries, AMonsterRecordIsReadAtItsOffsets) {
  const std::string bytes = StoredMonsterRecord(31, 301);
  ASSERT_EQ(bytes.size(), kMonsterEntrySize);
  const TMonsterEntry e = ParseMonsterEntry(bytes);
  EXPECT_EQ(e.EventNo, 31);
  EXPECT_EQ(e.Code, 301);
  EXPECT_EQ(e.Name, "Grey wolf of the hil");
  EXPECT_EQ(e.X, 77);
  EXPECT_EQ(e.Y, -2);
  EXPECT_EQ(e.Dir, 6);
  EXPECT_EQ(e.ShowFrom[3], 5);
  EXPECT_EQ(e.ShowTo[3], 255);
  EXPECT_EQ(e.ShowTo[4], 9);
  EXPECT_THROW(ParseMonsterEntry(bytes.substr(0, 44)), ERangeError);
}

TEST(NpcEntries, ListsKeepWholeRecordsUpToTheirLimit) {
  const std::string wolf = StoredMonsterRecord(30, 300);
  const auto list = [](uint32_t count, const std::string& records) {
    return Bytes().u32(count).raw(records).s;
  };
  std::string many;
  for (int i = 0; i < kMaxMonsterEntries + 2; ++i) many += wolf;
  const struct {
    const char* name;
    std::string data;
    size_t kept;
    bool noted;
  } cases[] = {
      {"no list", "", 0, false},
      {"an empty list", list(0, ""), 0, false},
      {"a cut count", "\x02\x00", 0, true},
      {"two records", list(2, wolf + wolf), 2, false},
      {"a short last record", list(3, wolf + wolf + wolf.substr(0, 44)), 2, true},
      {"a count past the data", list(0xFFFFFFFF, wolf), 1, true},
      {"more than a map holds", list(kMaxMonsterEntries + 2, many), kMaxMonsterEntries, true},
      {"bytes after the records", list(1, wolf + "tail"), 1, false},
  };
  for (const auto& c : cases) {
    std::string note;
    const auto got = ReadMonsterEntryList(c.data, note);
    EXPECT_EQ(got.size(), c.kept) << c.name;
    EXPECT_EQ(!note.empty(), c.noted) << c.name << ": " << note;
    for (const TMonsterEntry& e : got) EXPECT_EQ(e.Code, 300) << c.name;
  }
  // The NPC lists follow the same rules with their 94-byte records.
  std::string note;
  const std::string npc = Bytes().u16(7).u16(100).u8(0).raw(std::string(89, '\0')).s;
  const auto npcs = ReadNpcEntryList(list(2, npc + npc.substr(0, 93)), note);
  ASSERT_EQ(npcs.size(), 1u);
  EXPECT_EQ(npcs[0].NpcNo, 7);
  EXPECT_EQ(npcs[0].Code, 100);
  EXPECT_FALSE(note.empty());
}

}  // namespace
