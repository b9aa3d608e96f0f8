#include "foundation/tables/travel_points.h"

#include <gtest/gtest.h>

#include "foundation/text/common_ini.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "sampledata/reward_travel_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::EncodeMoveMapFile;
using sampledata::MovePointSpec;

class TravelPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLocale_ = SystemLocale();
    plat::SetMessageBoxLogger([this](const std::string& t) { boxes_.push_back(t); });
  }
  void TearDown() override {
    plat::SetMessageBoxLogger({});
    SetSystemLocaleForTest(savedLocale_);
  }
  std::string Write(const std::string& bytes) {
    const std::string path = dir_.str() + "PlugIn_MoveMap.dat";
    plat::WriteWholeFile(path, bytes);
    return path;
  }
  testsupport::TempDir dir_;
  std::vector<std::string> boxes_;
  uint32_t savedLocale_ = 0;
};

TEST_F(TravelPointsTest, RecordLayoutAndGrouping) {
  SetSystemLocaleForTest(0x0804);
  // One record spelled out: a destination, index 9, name "ab", scene 12,
  // x 100, y 200, the rest of the 414 bytes unread.
  std::string rec(
      "\x00\x09\x00\x00\x00\x02"
      "ab",
      8);
  rec.resize(261, '\0');
  rec += std::string("\x0C\x00\x00\x00\x64\x00\x00\x00\xC8\x00\x00\x00", 12);
  rec.resize(414, '\x7F');
  TPlugIn_Common t;
  ASSERT_TRUE(t.LoadFromFile(Write(std::string("\x01\x00\x00\x00", 4) + rec)));
  ASSERT_EQ(t.Points().size(), 1u);
  EXPECT_EQ(t.Points()[0].IsHeading, 0);
  EXPECT_EQ(t.Points()[0].Index, 9);
  EXPECT_EQ(t.Points()[0].Name, "ab");
  EXPECT_EQ(t.Points()[0].DestScene, 12);
  EXPECT_EQ(t.Points()[0].DestX, 100);
  EXPECT_EQ(t.Points()[0].DestY, 200);

  // Heading, two destinations, heading, one destination.
  const std::vector<MovePointSpec> five = {{true, 0, "H1", 0, 0, 0},
                                           {false, 0, "a", 1, 2, 3},
                                           {false, 0, "b", 1, 4, 5},
                                           {true, 0, "H2", 0, 0, 0},
                                           {false, 0, "c", 2, 6, 7}};
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeMoveMapFile(five))));
  const auto groups = GroupMoveMapPoints(t.Points());
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Heading, 0);
  EXPECT_EQ(groups[0].Destinations, (std::vector<int>{1, 2}));
  EXPECT_EQ(groups[1].Heading, 3);
  EXPECT_EQ(groups[1].Destinations, (std::vector<int>{4}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(TravelPointsTest, NamesFollowTheSystemLocale) {
  const std::string name = plat::Utf8ToGbk("城镇广场");
  const std::string file = Write(EncodeMoveMapFile({{false, 0, name, 3300, 1, 1}}));
  TPlugIn_Common t;
  SetSystemLocaleForTest(0x0804);
  ASSERT_TRUE(t.LoadFromFile(file));
  EXPECT_EQ(t.Points()[0].Name, name);
  SetSystemLocaleForTest(0x0404);  // Chinese (Taiwan): Big5
  ASSERT_TRUE(t.LoadFromFile(file));
  EXPECT_EQ(t.Points()[0].Name, plat::ConvertEncoding("城鎮廣場", "UTF-8", "BIG5"));
}

TEST_F(TravelPointsTest, MissingAndShortFiles) {
  TPlugIn_Common t;
  ASSERT_TRUE(t.LoadFromFile(Write(EncodeMoveMapFile({{true, 0, "H", 0, 0, 0}}))));
  EXPECT_TRUE(t.LoadFromFile(dir_.str() + "none.dat"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("PlugIn_MoveMap.dat Not Found"), std::string::npos);
  EXPECT_EQ(t.Points().size(), 1u);  // kept
  // A count of a million over two records and a half: the two whole ones load.
  std::string bytes = EncodeMoveMapFile({{true, 0, "H", 0, 0, 0}, {false, 0, "d", 1, 1, 1}});
  bytes[0] = '\x40';
  bytes[1] = '\x42';
  bytes[2] = '\x0F';
  bytes += std::string(200, '\0');
  ASSERT_TRUE(t.LoadFromFile(Write(bytes)));
  EXPECT_EQ(t.Points().size(), 2u);
  bytes[0] = bytes[1] = bytes[2] = bytes[3] = '\xFF';  // -1
  ASSERT_TRUE(t.LoadFromFile(Write(bytes)));
  EXPECT_TRUE(t.Points().empty());
}

TEST_F(TravelPointsTest, DonationMaterialsInBoxOrder) {
  const auto& names = DonationMaterialNames();
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], plat::Utf8ToGbk("木材"));
  EXPECT_EQ(names[3], plat::Utf8ToGbk("炭火"));
}

}  // namespace
