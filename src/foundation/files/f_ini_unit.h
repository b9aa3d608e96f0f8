#pragma once
// The optional tuning file "setting\Setting.ini" (test and balance switches
// for servers under test) and the integer writer used for the client's other
// settings file. Every setting starts at zero and keeps its value when the
// file or a key is missing.
#include <cstdint>
#include <string>

// "AttackCalculate"
extern int32_t Defend1000_Open, Defend1000_AttackRate, Defend1000_DefendRate, Defend1000_value;
// "AllFight_Test"
extern uint8_t FirstForceFight_Test, UnionFight_Test, ThirdChange_Test;
extern int32_t FirstForceFight_TestKill, UnionFight_TestKill, ThirdChange_TestKill;
// "Fame_Fight"
extern uint8_t FameFight_Test;
extern int32_t FameFight_TestKill;
// "SpWugon": when Sp_Wugon_Open is set, the scene's long timed processes last
// Sp_Wugon_ProcessTime milliseconds (the file gives seconds).
extern uint8_t Sp_Wugon_Open;
extern int32_t Sp_Wugon_ProcessTime;
// "DebugServerNetData", "ShowLog", "TestLog"
extern uint8_t DebugServerNetData_debug;
extern int32_t DebugServerNetData_count;
extern uint8_t ShowClientLog, ShowTestServerLog;
// "TestFightSetting"
extern float FightTest_Prevent_InPowerRate, FightTest_AttPra2_Rate;
extern uint8_t FightTest_MaxLifeOpen;
// "FightTest_FightExpRate"
extern float FightTest_FightExpRate_AttPra, FightTest_FightExpRate_AttPra2;
extern float FightTest_FightExpRate_PrvPra, FightTest_FightExpRate_PrvPra2;
// "KongFuId": above 0, the martial-art number the battle view plays for the acting unit.
extern int32_t Test_KongFuId;
// "KongFuFSPLV": 0 or more, the frame-time factor of the martial-art effect player.
extern int32_t Test_KongFuFSPLV;
// "ItemPreserveSetting"
extern int32_t Test_Item_Preserve;
extern uint8_t Test_Basic_Wugon_Random;
// "TestNewFightSetting", "BeiMingWuGongState": stored as the value / 10000.
extern float NewFightTest_AttackCalc_Rate, NewFightTest_PreventCalc_Rate;
extern float BeiMingWuGongState_HUAXUE, BeiMingWuGongState_HUANEI;

// Reads "setting\Setting.ini" in the working folder; nothing when it is missing.
void LoadSettingIni();
// The same from a given file (the working folder's file goes through here).
void LoadSettingIniFrom(const std::string& fileName);
// Puts every setting back to zero (tests).
void ClearSettingIniValues();

// Writes the value as decimal text when the file exists; never creates it.
void WriteIniInteger(const std::string& fileName, const std::string& section,
                     const std::string& key, int32_t value);
