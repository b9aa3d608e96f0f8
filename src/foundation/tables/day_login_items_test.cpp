#include "foundation/tables/day_login_items.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "platform/msgbox.h"
#include "sampledata/reward_travel_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::DayLoginSpec;
using sampledata::EncodeDayLoginItemFile;

class DayLoginTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageBoxLogger([this](const std::string& t) { boxes_.push_back(t); });
  }
  void TearDown() override { plat::SetMessageBoxLogger({}); }
  std::string Write(const std::string& bytes) {
    const std::string path = dir_.str() + "DayLoginItem.dat";
    plat::WriteWholeFile(path, bytes);
    return path;
  }
  testsupport::TempDir dir_;
  std::vector<std::string> boxes_;
};

TEST_F(DayLoginTableTest, ReadsTheRecordLayoutAndFindsDays) {
  // Count 2; day 1: item 0x0102 x 3, item 0x0304 x 0 (does not count), none;
  // day 0: item 9 x 1.
  const std::string bytes(
      "\x02\x00\x00\x00"
      "\x01\x00\x00\x00\x02\x01\x03\x00\x04\x03\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x09\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00",
      36);
  TDayLoginItemTBManager t;
  ASSERT_TRUE(t.LoadFromFile(Write(bytes)));
  ASSERT_EQ(t.Records().size(), 2u);
  const TDayLoginItem* d1 = t.FindDay(1);
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(d1->Item1, 0x0102);
  EXPECT_EQ(d1->Count1, 3);
  EXPECT_EQ(d1->Item2, 0x0304);
  EXPECT_EQ(d1->Count2, 0);
  // Item 2 is set with count 0: only the first pair counts.
  const auto rewards = DayLoginRewards(*d1);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0], std::make_pair(uint16_t{0x0102}, uint16_t{3}));
  // Day 0 is never looked up, even though a record has it.
  EXPECT_EQ(t.FindDay(0), nullptr);
  EXPECT_EQ(t.FindDay(5), nullptr);
  EXPECT_EQ(t.MaxDay(), 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DayLoginTableTest, MaxDayIsTheLargestDayNeverBelowZero) {
  TDayLoginItemTBManager t;
  EXPECT_EQ(t.MaxDay(), 0);
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeDayLoginItemFile(sampledata::SampleDayLoginItems()))));
  EXPECT_EQ(t.MaxDay(), 7);
  ASSERT_NE(t.FindDay(3), nullptr);
  EXPECT_EQ(DayLoginRewards(*t.FindDay(3)).size(), 1u);  // the sample's zero-count pair
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeDayLoginItemFile({{-3, {1}, {1}}, {-1, {2}, {2}}}))));
  EXPECT_EQ(t.Records().size(), 2u);
  EXPECT_EQ(t.MaxDay(), 0);
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeDayLoginItemFile({}))));
  EXPECT_EQ(t.MaxDay(), 0);
  EXPECT_TRUE(t.Records().empty());
}

TEST_F(DayLoginTableTest, SplitsTheLoginState) {
  EXPECT_EQ(TDayLoginItemTBManager::SplitLoginState(0x0103),
            std::make_pair(uint8_t{3}, uint8_t{1}));
  EXPECT_EQ(TDayLoginItemTBManager::SplitLoginState(0x0007),
            std::make_pair(uint8_t{7}, uint8_t{0}));
}

TEST_F(DayLoginTableTest, BadCountsLoadOnlyTheWholeRecordsPresent) {
  const std::vector<DayLoginSpec> two = {{1, {5}, {1}}, {2, {6}, {2}}};
  struct {
    int32_t declared;
    size_t extraBytes;
    size_t records;
  } cases[] = {{1000000000, 0, 2}, {3, 9, 2}, {-5, 0, 0}, {1, 0, 1}, {0x7FFFFFFF, 15, 2}};
  for (const auto& c : cases) {
    TDayLoginItemTBManager t;
    std::string bytes = EncodeDayLoginItemFile(two) + std::string(c.extraBytes, '\x01');
    for (int i = 0; i < 4; ++i)
      bytes[i] = static_cast<char>((static_cast<uint32_t>(c.declared) >> (8 * i)) & 0xFF);
    ASSERT_TRUE(t.LoadFromFile(Write(bytes))) << c.declared;
    EXPECT_EQ(t.Records().size(), c.records) << c.declared;
  }
  TDayLoginItemTBManager t;
  EXPECT_TRUE(t.LoadFromFile(Write(std::string("\x01\x00", 2))));  // not even a count
  EXPECT_TRUE(t.Records().empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DayLoginTableTest, AMissingFileShowsItsMessageAndKeepsTheTable) {
  TDayLoginItemTBManager t;
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeDayLoginItemFile({{4, {1}, {1}}}))));
  EXPECT_TRUE(t.LoadFromFile(dir_.str() + "nothing.dat"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("DayLoginItem.Dat Not Found"), std::string::npos);
  EXPECT_EQ(t.MaxDay(), 4);
  EXPECT_NE(t.FindDay(4), nullptr);
}

}  // namespace
