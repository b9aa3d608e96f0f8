#include "foundation/files/f_ini_unit.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/ini.h"

int32_t Defend1000_Open, Defend1000_AttackRate, Defend1000_DefendRate, Defend1000_value;
uint8_t FirstForceFight_Test, UnionFight_Test, ThirdChange_Test;
int32_t FirstForceFight_TestKill, UnionFight_TestKill, ThirdChange_TestKill;
uint8_t FameFight_Test;
int32_t FameFight_TestKill;
uint8_t Sp_Wugon_Open;
int32_t Sp_Wugon_ProcessTime;
uint8_t DebugServerNetData_debug;
int32_t DebugServerNetData_count;
uint8_t ShowClientLog, ShowTestServerLog;
float FightTest_Prevent_InPowerRate, FightTest_AttPra2_Rate;
uint8_t FightTest_MaxLifeOpen;
float FightTest_FightExpRate_AttPra, FightTest_FightExpRate_AttPra2;
float FightTest_FightExpRate_PrvPra, FightTest_FightExpRate_PrvPra2;
int32_t Test_KongFuId;
int32_t Test_KongFuFSPLV;
int32_t Test_Item_Preserve;
uint8_t Test_Basic_Wugon_Random;
float NewFightTest_AttackCalc_Rate, NewFightTest_PreventCalc_Rate;
float BeiMingWuGongState_HUAXUE, BeiMingWuGongState_HUANEI;

namespace {

// A value that does not fit its setting is refused for that key alone: the
// setting keeps its value, the file's other keys still load.
void Refuse(const std::string& section, const std::string& key, int32_t value) {
  char line[256];
  std::snprintf(line, sizeof line, "Setting.ini [%s] %s=%d is out of range", section.c_str(),
                key.c_str(), value);
  WriteErrorLogLine(line);
}

class Loader {
 public:
  explicit Loader(const plat::IniFile& ini) : ini_(ini) {}

  void Int(const char* section, const char* key, int32_t def, int32_t& out) {
    out = ini_.ReadInteger(section, key, def);
  }
  void Flag(const char* section, const char* key, uint8_t def, uint8_t& out) {
    const int32_t v = ini_.ReadInteger(section, key, def);
    if (v < 0 || v > 255) return Refuse(section, key, v);
    out = static_cast<uint8_t>(v);
  }
  void Seconds(const char* section, const char* key, int32_t& outMs) {
    const int32_t v = ini_.ReadInteger(section, key, 0);
    if (v > INT32_MAX / 1000 || v < INT32_MIN / 1000) return Refuse(section, key, v);
    outMs = v * 1000;
  }
  // The value / 10000.
  void Rate(const char* section, const char* key, int32_t def, float& out) {
    out = static_cast<float>(ini_.ReadInteger(section, key, def)) / 10000.0f;
  }
  // Not above 0 gives the default.
  void Positive(const char* section, const char* key, int32_t def, float& out) {
    const int32_t v = ini_.ReadInteger(section, key, def);
    out = static_cast<float>(v > 0 ? v : def);
  }
  // Not above 0 gives 10000; then / 10000.
  void PositiveRate(const char* section, const char* key, float& out) {
    const int32_t v = ini_.ReadInteger(section, key, 10000);
    out = static_cast<float>(v > 0 ? v : 10000) / 10000.0f;
  }

 private:
  const plat::IniFile& ini_;
};

}  // namespace

void LoadSettingIni() {
  LoadSettingIniFrom("setting\\Setting.ini");
}

void LoadSettingIniFrom(const std::string& fileName) {
  if (!plat::FileExists(fileName)) return;
  const plat::IniFile ini(fileName);
  Loader l(ini);
  l.Int("AttackCalculate", "Defend1000_Open", 0, Defend1000_Open);
  l.Int("AttackCalculate", "Defend1000_AttackRate", 10000, Defend1000_AttackRate);
  l.Int("AttackCalculate", "Defend1000_DefendRate", 10000, Defend1000_DefendRate);
  l.Int("AttackCalculate", "Defend1000_value", 4, Defend1000_value);
  l.Flag("AllFight_Test", "FirstForceFight_Test", 0, FirstForceFight_Test);
  l.Int("AllFight_Test", "FirstForceFight_TestKill", 0, FirstForceFight_TestKill);
  l.Flag("AllFight_Test", "UnionFight_Test", 0, UnionFight_Test);
  l.Int("AllFight_Test", "UnionFight_TestKill", 0, UnionFight_TestKill);
  l.Flag("AllFight_Test", "ThirdChange_Test", 0, ThirdChange_Test);
  l.Int("AllFight_Test", "ThirdChange_TestKill", 0, ThirdChange_TestKill);
  l.Flag("Fame_Fight", "FameFight_Test", 0, FameFight_Test);
  l.Int("Fame_Fight", "FameFight_TestKill", 0, FameFight_TestKill);
  l.Flag("SpWugon", "Sp_Wugon_Open", 0, Sp_Wugon_Open);
  l.Seconds("SpWugon", "Sp_Wugon_ProcessTime", Sp_Wugon_ProcessTime);
  l.Flag("DebugServerNetData", "debug", 0, DebugServerNetData_debug);
  l.Int("DebugServerNetData", "count", 0, DebugServerNetData_count);
  l.Flag("ShowLog", "ShowClientLog", 0, ShowClientLog);
  l.Flag("TestLog", "ShowTestServerLog", 0, ShowTestServerLog);
  l.Rate("TestFightSetting", "FightTest_Prevent_InPowerRate", 35, FightTest_Prevent_InPowerRate);
  l.Rate("TestFightSetting", "FightTest_AttPra2_Rate", 80000, FightTest_AttPra2_Rate);
  l.Flag("TestFightSetting", "FightTest_MaxLifeOpen", 0, FightTest_MaxLifeOpen);
  const char* exp = "FightTest_FightExpRate";
  l.Positive(exp, "FightTest_FightExpRate_AttPra", 250, FightTest_FightExpRate_AttPra);
  l.Positive(exp, "FightTest_FightExpRate_AttPra2", 500, FightTest_FightExpRate_AttPra2);
  l.Positive(exp, "FightTest_FightExpRate_PrvPra", 250, FightTest_FightExpRate_PrvPra);
  l.Positive(exp, "FightTest_FightExpRate_PrvPra2", 500, FightTest_FightExpRate_PrvPra2);
  l.Int("KongFuId", "Test_KongFuId", 0, Test_KongFuId);
  l.Int("KongFuFSPLV", "Test_KongFuFSPLV", 0, Test_KongFuFSPLV);
  l.Int("ItemPreserveSetting", "Test_Item_Preserve", 0, Test_Item_Preserve);
  l.Flag("ItemPreserveSetting", "Test_Basic_Wugon_Random", 0, Test_Basic_Wugon_Random);
  l.PositiveRate("TestNewFightSetting", "NewFightTest_AttackCalc_Rate",
                 NewFightTest_AttackCalc_Rate);
  l.PositiveRate("TestNewFightSetting", "NewFightTest_PreventCalc_Rate",
                 NewFightTest_PreventCalc_Rate);
  l.PositiveRate("BeiMingWuGongState", "BeiMingWuGongState_HUAXUE", BeiMingWuGongState_HUAXUE);
  l.PositiveRate("BeiMingWuGongState", "BeiMingWuGongState_HUANEI", BeiMingWuGongState_HUANEI);
}

void ClearSettingIniValues() {
  Defend1000_Open = Defend1000_AttackRate = Defend1000_DefendRate = Defend1000_value = 0;
  FirstForceFight_Test = UnionFight_Test = ThirdChange_Test = FameFight_Test = 0;
  FirstForceFight_TestKill = UnionFight_TestKill = ThirdChange_TestKill = FameFight_TestKill = 0;
  Sp_Wugon_Open = 0;
  Sp_Wugon_ProcessTime = 0;
  DebugServerNetData_debug = ShowClientLog = ShowTestServerLog = FightTest_MaxLifeOpen =
      Test_Basic_Wugon_Random = 0;
  DebugServerNetData_count = Test_KongFuId = Test_KongFuFSPLV = Test_Item_Preserve = 0;
  FightTest_Prevent_InPowerRate = FightTest_AttPra2_Rate = 0;
  FightTest_FightExpRate_AttPra = FightTest_FightExpRate_AttPra2 = 0;
  FightTest_FightExpRate_PrvPra = FightTest_FightExpRate_PrvPra2 = 0;
  NewFightTest_AttackCalc_Rate = NewFightTest_PreventCalc_Rate = 0;
  BeiMingWuGongState_HUAXUE = BeiMingWuGongState_HUANEI = 0;
}

void WriteIniInteger(const std::string& fileName, const std::string& section,
                     const std::string& key, int32_t value) {
  if (!plat::FileExists(fileName)) return;
  plat::IniFile ini(fileName);
  ini.WriteInteger(section, key, value);
}
