#include "app/font_order_loader.h"

#include <gtest/gtest.h>

#include "foundation/text/gb_big5.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "sampledata/scrambled_text_writer.h"
#include "tests/support/temp_dir.h"

namespace {

class FontOrderLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    plat::CreateDir(dir_ / "dat");
    // A test that ran the program's start-up leaves the tables patched.
    ResetGBBig5Tables();
  }
  void TearDown() override {
    qel_SharePath = saved_;
    ResetGBBig5Tables();
  }
  bool Load() {
    return LoadFontOrderTables([this](const std::string& line) { log_.push_back(line); });
  }
  testsupport::TempDir dir_;
  std::string saved_;
  std::vector<std::string> log_;
};

TEST_F(FontOrderLoader, MissingFileChangesNothing) {
  sampledata::WriteFontOrderFile(dir_ / "dat/FontAr.dat", {{13000, 0xC2C8}});
  EXPECT_FALSE(Load());
  EXPECT_EQ(log_, std::vector<std::string>{"Zarn_Read(dat\\FontAr.dat) -> Do Not Find File!"});
  EXPECT_EQ(GBToBig5Table[13000], 0x2020);
}

TEST_F(FontOrderLoader, PatchesBothTablesAndLogsRefusals) {
  sampledata::WriteScrambledLines(dir_ / "dat/FontAr.dat",
                                  {"13000,c2c8", "13001,1", "only", "5, 10000", "\"7\" \"B0DA\""});
  sampledata::WriteScrambledLines(dir_ / "dat/FontAr_BIG5.dat",
                                  {"14757,12345", "14758,1", "x,A440", "0,D2BB"});
  EXPECT_TRUE(Load());
  EXPECT_EQ(GBIndex("\xDE\xB9"), 13000);
  EXPECT_EQ(GBToBig5("\xDE\xB9", true), "\xC2\xC8");
  EXPECT_EQ(GBToBig5Table[7], 0xB0DA);
  EXPECT_EQ(Big5ToGBTable[14757], 0x2020);  // oversized: the fill
  EXPECT_EQ(Big5ToGBTable[0], 0xD2BB);
  const std::vector<std::string> expected = {
      "Zarn_Read(dat\\FontAr.dat) AddGBOrder is Error!(fileindex=2, GBOrder[13001]=1)",
      "Zarn_Read(dat\\FontAr.dat) SpitCount > 2",
      "Zarn_Read(dat\\FontAr.dat) AddGBOrder is Error!(fileindex=4, GBOrder[5]=65536)",
      "Zarn_Read(dat\\FontAr_BIG5.dat) AddBID5Order is Error!(fileindex=2, GBOrder[14758]=1)",
      "Zarn_Read(dat\\FontAr_BIG5.dat) AddBID5Order is Error!(fileindex=3, GBOrder[-1]=42048)",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(FontOrderLoader, SampleFiles) {
  sampledata::WriteFontOrderFiles(dir_.str());
  EXPECT_TRUE(Load());
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(GBToBig5Table[13000], 0xC2C8);
}

TEST(FontOrderFields, Splitting) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitFontOrderFields("1,A3A1"), (V{"1", "A3A1"}));
  EXPECT_EQ(SplitFontOrderFields("  1 , A3A1  "), (V{"1", "A3A1"}));
  EXPECT_EQ(SplitFontOrderFields("1 A3A1"), (V{"1", "A3A1"}));
  EXPECT_EQ(SplitFontOrderFields("1,,2"), (V{"1", "", "2"}));
  EXPECT_EQ(SplitFontOrderFields("\"a \"\"b\"\"\",c"), (V{"a \"b\"", "c"}));
  EXPECT_EQ(SplitFontOrderFields("\"open"), (V{"open"}));
  EXPECT_EQ(SplitFontOrderFields(""), V{});
}

}  // namespace
