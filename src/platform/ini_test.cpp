#include "platform/ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(IniFile, ReadsCaseInsensitivelyWithDefaults) {
  plat::IniFile ini("/nonexistent/none.ini");
  ini.SetText(
      "; comment\r\n[ChineseTranslate]\r\n ChineseType = 1 \r\nName=\"a "
      "b\"\n\n[Other]\nx=$10\ny=0x1F\nz=abc\n");
  EXPECT_EQ(ini.ReadInteger("chinesetranslate", "CHINESETYPE", 7), 1);
  EXPECT_EQ(ini.ReadString("ChineseTranslate", "name", ""), "a b");
  EXPECT_EQ(ini.ReadInteger("Other", "x", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Other", "y", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Other", "z", 5), 5);  // not a number
  EXPECT_EQ(ini.ReadInteger("Other", "missing", 5), 5);
  EXPECT_EQ(ini.ReadInteger("Missing", "x", -3), -3);
  EXPECT_TRUE(ini.SectionExists("OTHER"));
  EXPECT_TRUE(ini.ValueExists("other", "Z"));
  EXPECT_EQ(ini.ReadSection("Other"), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(IniFile, IntegersThatDoNotFitReadAsTheDefault) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {{"2147483647", true, INT32_MAX},
                        {"-2147483648", true, INT32_MIN},
                        {"2147483648", false, 0},
                        {"99999999999999999999", false, 0},
                        {"", false, 0},
                        {"-", false, 0},
                        {"12 34", false, 0},
                        {"$FFFFFFFF", true, -1}};
  for (const Case& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(plat::ParseIniInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(IniFile, WritesKeepEverythingElse) {
  testsupport::TempDir dir;
  const std::string path = dir / "GameSetting.ini";
  ASSERT_TRUE(plat::WriteWholeFile(path, "; keep me\r\n[A]\r\nk1=1\r\n\r\n[B]\r\nk=x\r\n"));
  {
    plat::IniFile ini(path);
    ini.WriteInteger("a", "K1", 5);  // existing key, other case
    ini.WriteString("A", "k2", "two");
    ini.WriteInteger("ChineseTranslate", "ChineseType", 1);
  }
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(path, text));
  EXPECT_EQ(text,
            "; keep me\r\n[A]\r\nk1=5\r\nk2=two\r\n\r\n[B]\r\nk=x\r\n[ChineseTranslate]\r\n"
            "ChineseType=1\r\n");
  plat::IniFile again(path);
  EXPECT_EQ(again.ReadInteger("ChineseTranslate", "ChineseType", 0), 1);
  EXPECT_EQ(again.ReadString("B", "k", ""), "x");
}

TEST(IniFile, FirstWriteCreatesTheFile) {
  testsupport::TempDir dir;
  const std::string path = dir / "new.ini";
  plat::IniFile ini(path);
  ini.WriteInteger("S", "K", 3);
  EXPECT_TRUE(plat::FileExists(path));
  EXPECT_EQ(plat::IniFile(path).ReadInteger("s", "k", 0), 3);
}

TEST(IniFile, OddLinesDoNotConfuseTheReader) {
  plat::IniFile ini("x");
  ini.SetText("[unclosed\nk=1\n=novalue\n[ ]\n[S]\nk=2\nk=3\n\x01\xFF=\xFE\n");
  EXPECT_EQ(ini.ReadInteger("unclosed", "k", 0), 1);
  EXPECT_EQ(ini.ReadInteger("S", "k", 0), 2);  // the first key of a name wins
}

// A hand-edited settings file is outside input: a header that lost its ']'
// still opens its section, as before, and is said once in the log with the
// file and the line, so that a setting that seems to be ignored can be traced.
TEST(IniFile, ReportsAHeaderWithoutItsBracketOnce) {
  testsupport::TempDir dir;
  const std::string path = dir / "GameSetting.ini";
  ASSERT_TRUE(plat::WriteWholeFile(path, "[Good]\r\na=1\r\n[Broken\r\nk=2\r\n[Fine]\r\nk=3\r\n"));
  std::vector<std::string> reports;
  plat::SetIniReportLogger([&](const std::string& line) { reports.push_back(line); });
  {
    plat::IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Broken", "k", 0), 2);
    EXPECT_EQ(ini.ReadInteger("Fine", "k", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Broken", "k", 0), 2);  // reading again says nothing more
  }
  plat::SetIniReportLogger({});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(path + " line 3"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("[Broken"), std::string::npos) << reports[0];
}

}  // namespace
