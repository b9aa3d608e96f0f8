#include "foundation/files/effect_table.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "sampledata/effect_file_writer.h"
#include "tests/support/temp_dir.h"

namespace {

struct ParamCase {
  const char* text;
  std::vector<std::pair<int, int>> slots;
};

TEST(EffectParams, ParsesEntriesUpToEight) {
  const ParamCase cases[] = {
      {"AddMaxLife:100;AddNowLife:50", {{5, 100}, {6, 50}}},
      {"AddMaxLife:100;;AddNowLife:50", {{5, 100}}},
      {";AddMaxLife:100", {}},
      {"", {}},
      {"AddMaxLife:100;", {{5, 100}}},
      {"Unknown:7", {{0, 7}}},
      {"AddMaxLife:abc", {{5, 0}}},
      {"AddMaxLife", {{5, 0}}},
      {"CheckPlayTime:30:99", {{27, 30}}},
      {"checkplaytime:30", {{0, 30}}},  // names are case-sensitive
      {"CheckPlayTimeLowTo:-5", {{28, -5}}},
      {"nil:1;nil:2;nil:3;nil:4;nil:5;nil:6;nil:7;nil:8;nil:9;nil:10",
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}},
      {"AddMaxLife:99999999999", {{5, 0}}},  // out of range is not a number
  };
  for (const auto& c : cases) {
    TEffectRecord r;
    r.ParamText[2] = c.text;
    r.ParamCount[2] = 77;
    TEffectTBManager::ParseRecordParams(r);
    ASSERT_EQ(r.ParamCount[2], static_cast<int>(c.slots.size())) << c.text;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(r.Params[2][i].Kind, c.slots[i].first) << c.text;
      EXPECT_EQ(r.Params[2][i].Value, c.slots[i].second) << c.text;
    }
    EXPECT_EQ(r.ParamCount[0], 0);
  }
}

TEST(EffectParams, KindNumbers) {
  EXPECT_EQ(TEffectTBManager::ParamKindOf("nil"), 0);
  EXPECT_EQ(TEffectTBManager::ParamKindOf("NewKuangBaoDan"), 1);
  EXPECT_EQ(TEffectTBManager::ParamKindOf("ResistCondition"), 14);
  EXPECT_EQ(TEffectTBManager::ParamKindOf("Wugon_HuaneiRate"), 25);
  EXPECT_EQ(TEffectTBManager::ParamKindOf("CheckPlayTimeLowTo"), 28);
  EXPECT_EQ(TEffectTBManager::ParamKindOf(""), 0);
}

// The stored layout: id at 0, kind at 4, list name at 8, notice name at 74,
// message at 396, parameter texts at 652, 913, 1169 and 1425.
TEST(EffectFile, RecordLayout) {
  std::string rec(kEffectRecordSize, '\0');
  auto put = [&rec](int at, const std::string& s) {
    rec[at] = static_cast<char>(s.size());
    rec.replace(at + 1, s.size(), s);
  };
  rec[0] = 0x2A;
  rec[4] = 12;
  put(8, "list");
  put(74, "notice");
  put(396, "message");
  put(652, "AddMaxLife:1");
  put(913, "AddNowLife:2");
  put(1169, "ChangeBody:3");
  put(1425, "JinGeTieMa:4");
  rec[1697 + 8 * 7] = 55;  // a slot above the count keeps the file's bytes
  std::string file = std::string("\x01\0\0\0", 4) + rec;
  TEffectTBManager m;
  m.LoadFromBytes(file, "test");
  ASSERT_EQ(m.Count(), 1);
  const TEffectRecord* r = m.FindEffect(42);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Kind, 12);
  EXPECT_EQ(r->ListName, "list");
  EXPECT_EQ(r->NoticeName, "notice");
  EXPECT_EQ(r->Message, "message");
  const int kinds[4] = {5, 6, 7, 10};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r->ParamCount[k], 1);
    EXPECT_EQ(r->Params[k][0].Kind, kinds[k]);
    EXPECT_EQ(r->Params[k][0].Value, k + 1);
  }
  EXPECT_EQ(r->Params[0][7].Kind, 55);
  // The writer lays its records out the same way.
  sampledata::SampleEffect e{
      42,       12,        "list",
      "notice", "message", {"AddMaxLife:1", "AddNowLife:2", "ChangeBody:3", "JinGeTieMa:4"}};
  std::string written = sampledata::EncodeEffectRecord(e);
  rec[1697 + 8 * 7] = 0;
  EXPECT_EQ(written, rec);
}

TEST(EffectFile, LoadsTheSampleFileAndFindsFirstMatch) {
  testsupport::TempDir dir;
  sampledata::WriteEffectFile(dir.str());
  TEffectTBManager m;
  EXPECT_FALSE(m.LoadFromFile(dir.str() + "dat\\Missing.dat"));
  ASSERT_TRUE(m.LoadFromFile(dir.str() + "DAT\\effect.dat"));
  EXPECT_EQ(m.Count(), 4);
  ASSERT_NE(m.FindEffect(4), nullptr);
  EXPECT_EQ(m.FindEffect(4)->ParamCount[1], 2);
  EXPECT_EQ(m.FindEffect(4)->Params[1][1].Kind, 13);
  EXPECT_EQ(m.FindEffect(0), nullptr);

  std::vector<sampledata::SampleEffect> twins(2);
  twins[0].Id = 0;
  twins[0].Kind = 1;
  twins[1].Id = 0;
  twins[1].Kind = 2;
  m.LoadFromBytes(sampledata::EncodeEffectFile(twins), "twins");
  ASSERT_NE(m.FindEffect(0), nullptr);
  EXPECT_EQ(m.FindEffect(0)->Kind, 1);
}

TEST(EffectFile, CountsAreBoundedByTheFile) {
  TEffectTBManager m;
  std::vector<sampledata::SampleEffect> two(2);
  two[0].Id = 1;
  two[1].Id = 2;
  struct Case {
    std::string bytes;
    int count;
  } cases[] = {
      {sampledata::EncodeEffectFile({}), 0},
      {sampledata::EncodeEffectFile(two, 5), 2},                          // short file
      {sampledata::EncodeEffectFile(two, 2).substr(0, 4 + 1957 + 9), 1},  // partial record
      {sampledata::EncodeEffectFile(two, 1), 1},                          // count wins
      {std::string("\xFD\xFF\xFF\xFF", 4) + sampledata::EncodeEffectFile(two).substr(4), 0},
      {std::string("\x7F\xFF\xFF\x7F", 4), 0},
      {std::string("\x01\x00", 2), 0},
  };
  for (const auto& c : cases) {
    m.LoadFromBytes(c.bytes, "case");
    EXPECT_EQ(m.Count(), c.count);
  }
}

}  // namespace
