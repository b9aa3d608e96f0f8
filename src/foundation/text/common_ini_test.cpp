#include "foundation/text/common_ini.h"

#include <gtest/gtest.h>

#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "tests/support/temp_dir.h"

namespace {

class CommonIni : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_VevivPath;
    savedLocale_ = SystemLocale();
    qel_VevivPath = dir_.str();
  }
  void TearDown() override {
    qel_VevivPath = saved_;
    ChineseType = 0;
    SetSystemLocaleForTest(savedLocale_);
  }
  std::string Path() const { return dir_ / "GameSetting.ini"; }
  testsupport::TempDir dir_;
  std::string saved_;
  uint32_t savedLocale_ = 0;
};

TEST_F(CommonIni, FirstStartCreatesAnEmptyFileAndSavesIntoIt) {
  ChineseType = 5;
  LaunchAccount = "someone";
  InitCommonIni();
  EXPECT_EQ(plat::FileSize(Path()), 0);
  EXPECT_EQ(ChineseType, 0);
  EXPECT_TRUE(LaunchAccount.empty());
  EXPECT_TRUE(IsSimplifiedChinese(false));
  ChineseType = 1;
  SaveChineseType();
  EXPECT_EQ(plat::IniFile(Path()).ReadInteger("ChineseTranslate", "ChineseType", -1), 1);
}

TEST_F(CommonIni, StoredValues) {
  struct Case {
    const char* value;
    int32_t type;
    bool simplified;
  };
  const Case cases[] = {{"1", 1, false}, {"2", 2, false}, {"0", 0, true}, {"text", 0, true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(plat::WriteWholeFile(
        Path(), std::string("[ChineseTranslate]\r\nChineseType=") + c.value + "\r\n"));
    ReadChineseType();
    EXPECT_EQ(ChineseType, c.type) << c.value;
    EXPECT_EQ(IsSimplifiedChinese(false), c.simplified) << c.value;
  }
}

TEST_F(CommonIni, WritesGoOnlyIntoAnExistingFile) {
  ChineseType = 1;
  SaveChineseType();
  WriteChineseType(1);
  EXPECT_FALSE(plat::FileExists(Path()));
  ASSERT_TRUE(plat::WriteWholeFile(Path(), "[Other]\r\nx=1\r\n"));
  WriteChineseType(0);
  EXPECT_EQ(ChineseType, 1);  // untouched
  plat::IniFile ini(Path());
  EXPECT_EQ(ini.ReadInteger("ChineseTranslate", "ChineseType", -1), 0);
  EXPECT_EQ(ini.ReadInteger("Other", "x", 0), 1);
}

TEST_F(CommonIni, SystemLocale) {
  struct Case {
    uint32_t lcid;
    bool prc;
  };
  const Case cases[] = {{0x0804, true},  {0x0404, false}, {0x0C04, false},
                        {0x1004, false}, {0x0409, false}, {0, false}};
  for (const Case& c : cases) {
    SetSystemLocaleForTest(c.lcid);
    EXPECT_EQ(IsSimplifiedChinese(true), c.prc) << std::hex << c.lcid;
  }
  SetSystemLocaleForTest(0);
  EXPECT_EQ(SystemLocale(), 1033u);
}

}  // namespace
