#include "foundation/files/f_ini_unit.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "sampledata/setting_ini_writer.h"
#include "tests/support/temp_dir.h"

namespace {

class SettingIni : public ::testing::Test {
 protected:
  void SetUp() override { ClearSettingIniValues(); }
  void TearDown() override { ClearSettingIniValues(); }
  std::string Write(const std::string& text) {
    const std::string path = dir_ / "Setting.ini";
    EXPECT_TRUE(plat::WriteWholeFile(path, text));
    return path;
  }
  testsupport::TempDir dir_;
};

TEST_F(SettingIni, MissingFileKeepsEverythingAtZero) {
  LoadSettingIniFrom(dir_ / "none.ini");
  EXPECT_EQ(Sp_Wugon_Open, 0);
  EXPECT_EQ(Test_KongFuId, 0);
  EXPECT_EQ(Test_KongFuFSPLV, 0);
  EXPECT_EQ(FightTest_FightExpRate_AttPra, 0.0f);  // no defaults without a file
}

TEST_F(SettingIni, EmptyFileGivesTheDefaults) {
  LoadSettingIniFrom(Write(""));
  EXPECT_EQ(Defend1000_AttackRate, 10000);
  EXPECT_EQ(Defend1000_value, 4);
  EXPECT_FLOAT_EQ(FightTest_Prevent_InPowerRate, 0.0035f);
  EXPECT_FLOAT_EQ(FightTest_AttPra2_Rate, 8.0f);
  EXPECT_FLOAT_EQ(FightTest_FightExpRate_AttPra2, 500.0f);
  EXPECT_FLOAT_EQ(NewFightTest_AttackCalc_Rate, 1.0f);
  EXPECT_FLOAT_EQ(BeiMingWuGongState_HUANEI, 1.0f);
}

TEST_F(SettingIni, ValuesAndReplacementRules) {
  LoadSettingIniFrom(Write(
      "[KongFuId]\nTest_KongFuId=77\n[spwugon]\nsp_wugon_open=1\nSp_Wugon_ProcessTime=30\n"
      "[FightTest_FightExpRate]\nFightTest_FightExpRate_AttPra=0\nFightTest_FightExpRate_PrvPra=-"
      "5\n"
      "FightTest_FightExpRate_PrvPra2=7\n[TestNewFightSetting]\nNewFightTest_AttackCalc_Rate=5000\n"
      "NewFightTest_PreventCalc_Rate=0\n[KongFuFSPLV]\nTest_KongFuFSPLV=-1\n"
      "[AttackCalculate]\nDefend1000_value=abc\n"));
  EXPECT_EQ(Test_KongFuId, 77);
  EXPECT_EQ(Sp_Wugon_Open, 1);
  EXPECT_EQ(Sp_Wugon_ProcessTime, 30000);
  EXPECT_FLOAT_EQ(FightTest_FightExpRate_AttPra, 250.0f);
  EXPECT_FLOAT_EQ(FightTest_FightExpRate_PrvPra, 250.0f);
  EXPECT_FLOAT_EQ(FightTest_FightExpRate_PrvPra2, 7.0f);
  EXPECT_FLOAT_EQ(NewFightTest_AttackCalc_Rate, 0.5f);
  EXPECT_FLOAT_EQ(NewFightTest_PreventCalc_Rate, 1.0f);
  EXPECT_EQ(Test_KongFuFSPLV, -1);
  EXPECT_EQ(Defend1000_value, 4);  // not a number: the default
}

TEST_F(SettingIni, OversizedValueIsRefusedForThatKeyAlone) {
  Sp_Wugon_ProcessTime = 5000;
  LoadSettingIniFrom(
      Write("[SpWugon]\nSp_Wugon_ProcessTime=2147484\n[DebugServerNetData]\n"
            "debug=300\ncount=9\n[KongFuId]\nTest_KongFuId=3\n"));
  EXPECT_EQ(Sp_Wugon_ProcessTime, 5000);   // kept
  EXPECT_EQ(DebugServerNetData_debug, 0);  // a flag that does not fit a byte
  EXPECT_EQ(DebugServerNetData_count, 9);  // later keys still load
  EXPECT_EQ(Test_KongFuId, 3);
  LoadSettingIniFrom(Write("[SpWugon]\nSp_Wugon_ProcessTime=2147483\n"));
  EXPECT_EQ(Sp_Wugon_ProcessTime, 2147483000);
}

TEST_F(SettingIni, SampleFileLoads) {
  const std::string path = dir_ / "setting/Setting.ini";
  sampledata::WriteSettingIni(dir_.str());
  ASSERT_TRUE(plat::FileExists(path));
  LoadSettingIniFrom(path);
  EXPECT_EQ(Defend1000_AttackRate, 10000);
  EXPECT_FLOAT_EQ(FightTest_FightExpRate_AttPra, 250.0f);
  EXPECT_EQ(Test_KongFuFSPLV, -1);
}

TEST_F(SettingIni, WriteIniIntegerNeverCreatesAFile) {
  const std::string path = dir_ / "none.ini";
  WriteIniInteger(path, "S", "K", 1);
  EXPECT_FALSE(plat::FileExists(path));
  const std::string existing = Write("[S]\nK=0\n");
  WriteIniInteger(existing, "s", "k", 42);
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(existing, text));
  EXPECT_EQ(text, "[S]\r\nK=42\r\n");
}

}  // namespace
