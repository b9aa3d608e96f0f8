#include "world/man/flash_pics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/flash_pic_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/data_folder.h"

namespace {

using testsupport::Bytes;

// One record laid out by hand at the offsets of the table's figure.
std::string HandRecord(int32_t id, uint8_t kind, const std::string& path, const std::string& entry,
                       uint16_t loopStart, const std::string& name) {
  std::string r = Bytes().u32(static_cast<uint32_t>(id)).u8(1).s;
  auto shortString = [&r](const std::string& text, size_t capacity) {
    r += static_cast<char>(text.size());
    r += text;
    r.append(capacity - text.size(), '\0');
  };
  shortString(path, 50);                                         // 5
  shortString(entry, 50);                                        // 56
  r += Bytes().u8(kind).u8(0xEE).u8(0xEE).u8(0xEE).s;            // 107: only the low byte counts
  r.append(3, '\0');                                             // 111
  r += Bytes().u16(loopStart).u16(250).u8(1).u32(48).u32(40).s;  // 114 .. 126
  r += Bytes().u8(2).u32(static_cast<uint32_t>(-5)).u32(7).s;    // 127 .. 135
  r += Bytes().u8(1).u32(11).u32(12).u8(2).u32(21).u32(22).s;    // 136 .. 153
  shortString(name, 128);                                        // 154
  return r;
}

TEST(FlashPicTable, RecordsAreReadAtTheirOffsets) {
  const std::string table = Bytes().u32(2).s + HandRecord(1, 1, "pic\\a.mrg", "e1", 2, "N1") +
                            HandRecord(2, 3, "pic\\b.mrg", "e2", 0, "N2");
  ASSERT_EQ(table.size(), 4u + 2 * 283u);
  const std::vector<FlashPicRecord> r = ParseFlashPicTable(table);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Id, 1);
  EXPECT_EQ(r[0].Enabled, 1);
  EXPECT_EQ(r[0].ArchivePath, "pic\\a.mrg");
  EXPECT_EQ(r[0].EntryName, "e1");
  EXPECT_EQ(r[0].Kind, 1);
  EXPECT_EQ(r[0].LoopStart, 2);
  EXPECT_EQ(r[0].Interval, 250);
  EXPECT_EQ(r[0].SizeFromRecord, 1);
  EXPECT_EQ(r[0].FrameWidth, 48);
  EXPECT_EQ(r[0].FrameHeight, 40);
  EXPECT_EQ(r[0].PositionMode, 2);
  EXPECT_EQ(r[0].OffsetX, -5);
  EXPECT_EQ(r[0].OffsetY, 7);
  EXPECT_EQ(r[0].BattleMode, 1);
  EXPECT_EQ(r[0].BattleX, 11);
  EXPECT_EQ(r[0].BattleY, 12);
  EXPECT_EQ(r[0].WorldMode, 2);
  EXPECT_EQ(r[0].WorldX, 21);
  EXPECT_EQ(r[0].WorldY, 22);
  EXPECT_EQ(r[0].DisplayName, "N1");
  EXPECT_EQ(r[1].Kind, 3);
  // The sample writer lays its records out the same way.
  // (The hand records fill the ignored bytes of the kind field.)
  const std::string written = sampledata::FlashPicTableBytes(r);
  ASSERT_EQ(written.size(), table.size());
  for (size_t b = 4; b < table.size(); b += 283) {
    EXPECT_EQ(written.substr(b, 108), table.substr(b, 108)) << b;
    EXPECT_EQ(written.substr(b + 111, 172), table.substr(b + 111, 172)) << b;
  }
}

TEST(FlashPicTable, DamagedTablesRaiseBeforeAnythingIsKept) {
  const std::string good = HandRecord(1, 1, "p", "e", 0, "n");
  std::string longName = good;
  longName[5] = 60;  // a path longer than its 50-byte field
  const std::string cases[] = {
      "",
      Bytes().u8(1).u8(0).s,
      Bytes().u32(static_cast<uint32_t>(-1)).s,
      Bytes().u32(2).s + good,
      Bytes().u32(0x7FFFFFFF).s + good,
      Bytes().u32(1).s + good.substr(0, 282),
      Bytes().u32(1).s + longName,
  };
  for (const std::string& c : cases) EXPECT_THROW(ParseFlashPicTable(c), EReadError) << c.size();
  EXPECT_TRUE(ParseFlashPicTable(Bytes().u32(0).s).empty());
}

TEST(FlashPicTable, ArchivePathsStayInsideTheClientFolder) {
  const std::pair<const char*, bool> rows[] = {
      {"pic\\FlashGlow.mrg", true},  {"pic/a..b.mrg", true},    {"\\pic\\a.mrg", false},
      {"/etc/passwd", false},        {"C:\\pic\\a.mrg", false}, {"..\\a.mrg", false},
      {"pic\\..\\..\\a.mrg", false}, {"pic/../a.mrg", false},   {"", false},
  };
  for (const auto& [path, ok] : rows) EXPECT_EQ(IsClientRelativePath(path), ok) << path;
}

class FlashPicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    savedShare_ = qel_SharePath;
    savedVeviv_ = qel_VevivPath;
    qel_NowTime = 700000;
    testsupport::UseDataFolder(dir_);
    qel_FlashPics = &manager_;
    qel_MsgSender = &sender_;
  }
  void TearDown() override {
    qel_MsgSender = nullptr;
    qel_FlashPics = nullptr;
    qel_NowTime = savedNow_;
    qel_SharePath = savedShare_;
    qel_VevivPath = savedVeviv_;
  }
  // Strips of 64 x 64 frames in "pic\fl.mrg" and a table naming them.
  void Fixture(std::vector<FlashPicRecord> records) {
    std::filesystem::create_directories(dir_.path() / "pic");
    std::vector<sampledata::MrgEntryData> entries;
    for (const auto& [name, w, h] :
         {std::tuple{"wide", 256, 64}, std::tuple{"tall", 64, 256}, std::tuple{"one", 64, 64}}) {
      const sampledata::UiPicture p =
          sampledata::SolidPicture(name, w, h, sampledata::Rgb565(40, 40, 40));
      entries.push_back({name, sampledata::PaletteEntryFrom(p, 64, 64)});
    }
    sampledata::WriteMrg(dir_ / "pic/fl.mrg", entries);
    manager_.SetRecords(std::move(records));
  }
  static FlashPicRecord Kind1(int32_t id, const char* entry) {
    FlashPicRecord r;
    r.Id = id;
    r.Enabled = 1;
    r.ArchivePath = "pic\\fl.mrg";
    r.EntryName = entry;
    r.Kind = 1;
    r.Interval = 100;
    r.PositionMode = 1;
    return r;
  }

  testsupport::TempDir dir_;
  uint32_t savedNow_ = 0;
  std::string savedShare_, savedVeviv_;
  TFlashPicManager manager_;
  Tqel_Commute link_;
  Tqel_MsgSender sender_{link_};
};

TEST_F(FlashPicsTest, StripLayoutsFromThePictureAndTheFrameSize) {
  Fixture({Kind1(1, "wide"), Kind1(2, "tall"), Kind1(3, "one")});
  const std::tuple<int32_t, int32_t, uint8_t> expected[] = {{1, 4, 1}, {2, 4, 2}, {3, 1, 2}};
  for (const auto& [id, frames, layout] : expected) {
    TSingleFlashPicMem* set = manager_.Acquire(id);
    ASSERT_NE(set, nullptr) << id;
    EXPECT_EQ(set->FrameCount, frames) << id;
    EXPECT_EQ(set->Layout, layout) << id;
    EXPECT_EQ(manager_.Acquire(id), set);  // loaded once
  }
}

TEST_F(FlashPicsTest, StartRefusals) {
  FlashPicRecord zeroSize = Kind1(2, "wide");
  zeroSize.SizeFromRecord = 1;  // frame 0 x 0 from the record
  FlashPicRecord reserved = Kind1(3, "wide");
  reserved.Kind = 2;
  FlashPicRecord missing = Kind1(4, "nothere");
  FlashPicRecord outside = Kind1(5, "wide");
  outside.ArchivePath = "..\\fl.mrg";
  Fixture({Kind1(1, "wide"), zeroSize, reserved, missing, outside});
  for (int32_t id : {0, -1, 2, 3, 4, 5, 6, 1000}) {
    TSingleFlashPicDraw d;
    EXPECT_FALSE(d.Start(id, 0)) << id;
    EXPECT_TRUE(d.IsEmpty()) << id;
    d.Draw(0, 0, 0, 0);  // nothing to draw, nothing happens
  }
  TSingleFlashPicDraw busy;
  ASSERT_TRUE(busy.Start(1, 0));
  EXPECT_FALSE(busy.Start(2, 0));
  EXPECT_TRUE(busy.Start(1, 5));
}

TEST_F(FlashPicsTest, FramesLoopFromTheLoopStart) {
  FlashPicRecord r = Kind1(1, "wide");
  r.LoopStart = 2;
  Fixture({r});
  TSingleFlashPicDraw d;
  ASSERT_TRUE(d.Start(1, 0));
  std::vector<int32_t> seen{d.FFrame};
  for (int i = 0; i < 5; ++i) {
    qel_NowTime += 101;
    d.Draw(100, 100, 0, 0);
    seen.push_back(d.FFrame);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 2, 3, 2, 3}));
  // Within the interval the frame stays.
  qel_NowTime += 100;
  d.Draw(100, 100, 0, 0);
  EXPECT_EQ(d.FFrame, 3);
}

TEST_F(FlashPicsTest, LifetimeRunsOutWithTheExpiryRequest) {
  Fixture({Kind1(1, "wide"), Kind1(2, "wide")});
  TSingleFlashPicDraw d;
  ASSERT_TRUE(d.Start(2, 3));
  int steps = 0;
  while (d.IsReady() && steps < 100) {
    qel_NowTime += 101;
    d.Draw(0, 0, 0, 0);
    ++steps;
  }
  EXPECT_EQ(steps, 20);  // about 2 s: the count reached 1
  ASSERT_EQ(link_.FNormalQueue.size(), 1u);
  EXPECT_EQ(link_.FNormalQueue[0], Bytes().u8(159).u8(58).u8(3).u16(2).s);
  // The spent drawer keeps its set, so the same id starts again.
  EXPECT_EQ(d.GetId(), 2);
  EXPECT_TRUE(d.Start(2, 0));
  EXPECT_EQ(d.FormatRemaining(), "(" + plat::Utf8ToGbk("永久") + ")");
}

TEST_F(FlashPicsTest, RemainingTimeTexts) {
  Fixture({Kind1(1, "wide")});
  TSingleFlashPicDraw d;
  EXPECT_EQ(d.FormatRemaining(), plat::Utf8ToGbk("失效"));
  ASSERT_TRUE(d.Start(1, 0));
  const std::pair<int32_t, const char*> rows[] = {
      {90061, "(1天1时)"}, {61, "(1分1秒)"}, {60, "(1分)"},
      {7200, "(2时)"},     {86400, "(1天)"}, {5, "(5秒)"},
  };
  for (const auto& [seconds, text] : rows) {
    d.FLifetime = seconds;
    EXPECT_EQ(d.FormatRemaining(), plat::Utf8ToGbk(text)) << seconds;
  }
}

TEST_F(FlashPicsTest, ThreeSlotsPerCharacter) {
  Fixture({Kind1(1, "wide"), Kind1(2, "tall"), Kind1(3, "one"), Kind1(4, "wide")});
  TFlashPicSlots slots;
  EXPECT_TRUE(StartFlashPic(slots, 1, 0));
  EXPECT_TRUE(StartFlashPic(slots, 2, 0));
  EXPECT_TRUE(StartFlashPic(slots, 1, 9));  // the same id restarts in its slot
  EXPECT_EQ(slots[0].FLifetime, 9);
  EXPECT_TRUE(StartFlashPic(slots, 3, 0));
  EXPECT_FALSE(StartFlashPic(slots, 4, 0));  // all three show other ids
  StopFlashPic(slots, 2);
  EXPECT_TRUE(slots[1].IsEmpty());
  EXPECT_TRUE(StartFlashPic(slots, 4, 0));
  EXPECT_EQ(slots[1].GetId(), 4);
  // A spent slot of another kind makes room.
  slots[2].FActive = false;
  EXPECT_TRUE(StartFlashPic(slots, 2, 0));
  EXPECT_EQ(slots[2].GetId(), 2);
}

TEST_F(FlashPicsTest, DisabledKindStartsButNeverDraws) {
  FlashPicRecord r = Kind1(1, "wide");
  r.Enabled = 0;
  Fixture({r});
  TSingleFlashPicDraw d;
  EXPECT_TRUE(d.Start(1, 0));
  EXPECT_FALSE(d.IsReady());
}

TEST_F(FlashPicsTest, TheTableLoadsFromTheDataFolderAndADamagedOneIsEmpty) {
  std::filesystem::create_directories(dir_.path() / "dat");
  const auto write = [&](const std::string& bytes) {
    std::ofstream f(dir_ / "dat/SingleFlashPic.dat", std::ios::binary);
    f << bytes;
  };
  manager_.LoadTable();
  EXPECT_EQ(manager_.Count(), 0u);  // no file
  write(sampledata::FlashPicTableBytes(sampledata::SampleFlashPicRecords()));
  manager_.LoadTable();
  EXPECT_EQ(manager_.Count(), 3u);
  write(Bytes().u32(5).s);
  manager_.LoadTable();
  EXPECT_EQ(manager_.Count(), 0u);
}

}  // namespace
