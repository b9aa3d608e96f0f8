#include "foundation/tables/npc_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/file_keys.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/npc_file_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::SampleNpc;

// A stored record built by offsets, independently of the writer: id at 0,
// the name's length at 2 and its 20 text bytes back to front from 3.
std::string HandMadeRecord(uint16_t id, const std::string& name, uint8_t sect) {
  std::string b(kNpcRecordSize, '\0');
  uint16_t sid = id ^ filekeys::kNpcId;
  b[0] = static_cast<char>(sid & 0xFF);
  b[1] = static_cast<char>(sid >> 8);
  b[2] = static_cast<char>(name.size());
  for (std::size_t k = 0; k < name.size(); ++k) b[22 - k] = name[k];
  b[23] = 7;  // portrait, stored plain
  b[82] = static_cast<char>(sect ^ filekeys::kNpcSectCode);
  // The 16th art pair (offset 183) is stored plain.
  b[183] = 0x34;
  b[184] = 0x12;
  return b;
}

TEST(NpcRecord, UnscramblesAStoredRecord) {
  std::string header(kNpcRecordSize, '\x5A');
  std::string bytes = header + HandMadeRecord(4660, "abc", 10);
  auto table = std::make_unique<TNpcTable>();
  uint16_t count = 0;
  int dropped = 0;
  ASSERT_TRUE(ReadNpcRecords(bytes, *table, count, dropped));
  EXPECT_EQ(count, 1);
  const NpcRecord& r = (*table)[1];
  EXPECT_EQ(r.Id, 4660);
  EXPECT_EQ(r.Name(), "abc");
  EXPECT_EQ(r.PortraitNo, 7);
  EXPECT_EQ(r.SectCode, 10);
  EXPECT_EQ(r.Arts[15].ArtId, 0x1234);
  EXPECT_EQ(r.Arts[0].ArtId, filekeys::kNpcArtId);  // stored 0, so the key comes out
  // The header record stays as stored.
  EXPECT_EQ((*table)[0].Id, 0x5A5A);
}

TEST(NpcRecord, WriterMatchesTheStoredLayout) {
  SampleNpc npc;
  npc.Id = 513;
  npc.Name = "xyz";
  npc.SectCode = 25;
  npc.Value54 = 45;
  npc.PortraitNo = 0x0102;
  std::string b = sampledata::EncodeNpcRecord(npc);
  ASSERT_EQ(b.size(), 237u);
  std::string hand = HandMadeRecord(513, "xyz", 25);
  EXPECT_EQ(b.substr(0, 23), hand.substr(0, 23));  // id, length, reversed text
  EXPECT_EQ(b[82], hand[82]);                      // sect code
  EXPECT_EQ(b[54], 45);                            // stored plain
  EXPECT_EQ(b[23], 0x02);                          // portrait, plain little-endian
  EXPECT_EQ(b[24], 0x01);
}

TEST(NpcRecord, ShortNameIsTakenFromTheEndOfTheField) {
  NpcRecord r;
  r.NameLength = 2;
  r.NameBytes.fill('.');
  r.NameBytes[19] = 'A';
  r.NameBytes[18] = 'B';
  UnscrambleNpcRecord(r);
  EXPECT_EQ(r.Name(), "AB");
}

TEST(NpcRecord, PrefixStrip) {
  NpcRecord r;
  r.SetName("#abcd");
  StripNpcNamePrefix(r);
  EXPECT_EQ(r.Name(), "abcd");
  r.SetName("#");
  StripNpcNamePrefix(r);
  EXPECT_EQ(r.Name(), "");
  StripNpcNamePrefix(r);  // nothing left to drop
  EXPECT_EQ(r.NameLength, 0);
  r.NameLength = 200;  // a damaged length is held to the field
  StripNpcNamePrefix(r);
  EXPECT_EQ(r.NameLength, 19);
}

class NpcMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<TNpcTable>();
    from = std::make_unique<TNpcTable>();
  }
  void Base(std::initializer_list<uint16_t> ids) {
    count = 0;
    for (uint16_t id : ids) (*table)[++count].Id = id;
  }
  std::vector<uint16_t> Ids() const {
    std::vector<uint16_t> ids;
    for (int i = 1; i <= count; ++i) ids.push_back((*table)[i].Id);
    return ids;
  }
  std::unique_ptr<TNpcTable> table, from;
  uint16_t count = 0;
};

TEST_F(NpcMerge, InsertsAppendsAndReplaces) {
  Base({10, 20, 30});
  (*from)[1].Id = 5;
  (*from)[2].Id = 20;
  (*from)[2].SetName("new");
  (*from)[3].Id = 40;
  (*from)[4].Id = 25;
  EXPECT_EQ(MergeNpcTable(*table, count, *from, 4), 0);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{5, 10, 20, 25, 30, 40}));
  EXPECT_EQ((*table)[3].Name(), "new");
}

TEST_F(NpcMerge, ReplacementKeepsTheCount) {
  Base({10, 20});
  (*from)[1].Id = 10;
  (*from)[1].FigureCode = 99;
  MergeNpcTable(*table, count, *from, 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ((*table)[1].FigureCode, 99);
}

TEST_F(NpcMerge, StaleRecordsPastTheCountAreNotMatched) {
  Base({10});
  (*table)[2].Id = 50;  // left over beyond the count
  (*from)[1].Id = 50;
  MergeNpcTable(*table, count, *from, 1);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{10, 50}));
}

TEST_F(NpcMerge, AFullTableTakesNoNewIdButStillReplaces) {
  count = kNpcMaxIndex;
  for (int i = 1; i <= count; ++i) (*table)[i].Id = static_cast<uint16_t>(i * 2);
  (*from)[1].Id = 1;      // would insert at the front
  (*from)[2].Id = 30000;  // would append
  (*from)[3].Id = 4;      // replaces
  (*from)[3].Value54 = 9;
  EXPECT_EQ(MergeNpcTable(*table, count, *from, 3), 2);
  EXPECT_EQ(count, kNpcMaxIndex);
  EXPECT_EQ((*table)[1].Id, 2);
  EXPECT_EQ((*table)[2].Value54, 9);
  EXPECT_EQ((*table)[kNpcMaxIndex].Id, 2 * kNpcMaxIndex);
}

TEST(NpcFind, LinearAndHalvingSearch) {
  for (int n : {0, 1, 14, 15, 200, kNpcMaxIndex}) {
    NpcCount = static_cast<uint16_t>(n);
    for (int i = 1; i <= n; ++i) NpcTable[i].Id = static_cast<uint16_t>(100 + 3 * i);
    NpcTable[0].Id = 7;  // the header's id is never an answer
    for (int i = 1; i <= n; ++i) ASSERT_EQ(FindNpcIndex(static_cast<uint16_t>(100 + 3 * i)), i);
    EXPECT_EQ(FindNpcIndex(7), 0) << n;
    EXPECT_EQ(FindNpcIndex(101), 0) << n;
    EXPECT_EQ(FindNpcIndex(65535), 0) << n;
    EXPECT_EQ(FindNpc(101), nullptr);
  }
  BuildNpcIndexById();
  EXPECT_EQ(NpcIndexById[103], 1);
  EXPECT_EQ(NpcIndexById[104], 0);
  NpcCount = 0;
}

TEST(NpcLoad, MergesTheSampleFiles) {
  testsupport::TempDir dir;
  sampledata::WriteNpcFiles(dir.str());
  std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  LoadNpcTables(0);
  BuildNpcIndexById();
  qel_SharePath = saved;
  ASSERT_EQ(NpcCount, 18);
  const uint16_t ids[] = {50,    100,   101,   200,   300,   301,   400,   12001, 13009,
                          41246, 41247, 41262, 42001, 50021, 50022, 50023, 50024, 58066};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(NpcTable[i + 1].Id, ids[i]);
  // A table this long is searched by halving: every id is found.
  for (uint16_t id : ids) EXPECT_NE(FindNpc(id), nullptr) << id;
  // The additions file's names lose their prefix byte; 200 was replaced.
  EXPECT_EQ(NpcTable[1].Name(), plat::Utf8ToGbk("说书人"));
  ASSERT_NE(FindNpc(200), nullptr);
  EXPECT_EQ(FindNpc(200)->Name(), plat::Utf8ToGbk("少林罗汉"));
  EXPECT_EQ(FindNpc(200)->SectCode, 10);
  EXPECT_EQ(FindNpc(200)->Value73, 30000u);
  EXPECT_EQ(FindNpc(200)->Arts[0].ArtId, 1050);
  // What the battle AI reads of a row: the basic skills, arts 1 and 2 with
  // their levels, the weapon kind.
  EXPECT_EQ(FindNpc(200)->Values93[14], 30);
  EXPECT_EQ(FindNpc(200)->Arts[2].ArtId, 1052);
  EXPECT_EQ(FindNpc(200)->Arts[2].Level, 175);
  EXPECT_EQ(FindNpc(200)->Values79[2], 3);
  EXPECT_EQ(FindNpc(100)->FigureCode, 10001);
  EXPECT_EQ(NpcIndexById[400], 7);
  EXPECT_EQ(FindNpc(999), nullptr);
}

TEST(NpcLoad, MissingAndDamagedFiles) {
  testsupport::TempDir dir;
  std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  LoadNpcTables(0);  // neither file: both reported, the load returns
  EXPECT_EQ(NpcCount, 0);
  std::filesystem::create_directories(dir.path() / "Dat");
  plat::WriteWholeFile(dir / "Dat/Npc3.Dat", std::string(100, 'x'));  // no whole record
  plat::WriteWholeFile(dir / "Dat/Npc4.Dat",
                       sampledata::EncodeNpcFile({{77, "#ab", 0, 0, 0, 0, 0, 0, 0, 0, 0}}) + "xx");
  LoadNpcTables(0);
  qel_SharePath = saved;
  ASSERT_EQ(NpcCount, 1);
  EXPECT_EQ(NpcTable[1].Id, 77);
  EXPECT_EQ(NpcTable[1].Name(), "ab");
  NpcCount = 0;
}

TEST(NpcLoad, RecordsPastTheCapacityAreIgnored) {
  std::string bytes(static_cast<std::size_t>(kNpcTableSize + 2) * kNpcRecordSize, '\0');
  auto table = std::make_unique<TNpcTable>();
  uint16_t count = 0;
  int dropped = 0;
  ASSERT_TRUE(ReadNpcRecords(bytes, *table, count, dropped));
  EXPECT_EQ(count, kNpcMaxIndex);
  EXPECT_EQ(dropped, 2);
}

}  // namespace
