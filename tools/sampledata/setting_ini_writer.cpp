#include "sampledata/setting_ini_writer.h"

#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

void WriteGameSettingIni(const std::string& rootIn, int chineseType) {
  const std::string root = WithSlash(rootIn);
  const std::string path = root + "GameSetting.ini";
  if (!plat::WriteWholeFile(
          path, "[ChineseTranslate]\r\nChineseType=" + std::to_string(chineseType) + "\r\n"))
    throw EFCreateError(path);
}

void WriteSettingIni(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "setting");
  const std::string path = root + "setting\\Setting.ini";
  const char* text =
      "[AttackCalculate]\r\nDefend1000_Open=0\r\nDefend1000_AttackRate=10000\r\n"
      "Defend1000_DefendRate=10000\r\nDefend1000_value=4\r\n"
      "[AllFight_Test]\r\nFirstForceFight_Test=0\r\nFirstForceFight_TestKill=0\r\n"
      "UnionFight_Test=0\r\nUnionFight_TestKill=0\r\nThirdChange_Test=0\r\nThirdChange_TestKill="
      "0\r\n"
      "[Fame_Fight]\r\nFameFight_Test=0\r\nFameFight_TestKill=0\r\n"
      "[SpWugon]\r\nSp_Wugon_Open=0\r\nSp_Wugon_ProcessTime=0\r\n"
      "[DebugServerNetData]\r\ndebug=0\r\ncount=0\r\n"
      "[ShowLog]\r\nShowClientLog=0\r\n[TestLog]\r\nShowTestServerLog=0\r\n"
      "[TestFightSetting]\r\nFightTest_Prevent_InPowerRate=35\r\nFightTest_AttPra2_Rate=80000\r\n"
      "FightTest_MaxLifeOpen=0\r\n"
      "[FightTest_FightExpRate]\r\nFightTest_FightExpRate_AttPra=250\r\n"
      "FightTest_FightExpRate_AttPra2=500\r\nFightTest_FightExpRate_PrvPra=250\r\n"
      "FightTest_FightExpRate_PrvPra2=500\r\n"
      "[KongFuId]\r\nTest_KongFuId=0\r\n[KongFuFSPLV]\r\nTest_KongFuFSPLV=-1\r\n"
      "[ItemPreserveSetting]\r\nTest_Item_Preserve=0\r\nTest_Basic_Wugon_Random=0\r\n"
      "[TestNewFightSetting]\r\nNewFightTest_AttackCalc_Rate=10000\r\n"
      "NewFightTest_PreventCalc_Rate=10000\r\n"
      "[BeiMingWuGongState]\r\nBeiMingWuGongState_HUAXUE=10000\r\nBeiMingWuGongState_HUANEI="
      "10000\r\n";
  if (!plat::WriteWholeFile(path, text)) throw EFCreateError(path);
}

}  // namespace sampledata
