#pragma once
// The player's script choice and the launcher's login strings. Texts and
// pictures exist in a simplified and a traditional variant; about every
// subsystem picks one with IsSimplifiedChinese(false).
#include <cstdint>
#include <string>

// 0 simplified (and the value when nothing else is known), 1 traditional;
// other values count as not simplified.
extern int32_t ChineseType;
// The account and password the launcher passed after "-account" and "-password".
extern std::string LaunchAccount;
extern std::string LaunchPassword;

// system false: is the simplified script selected? system true: is the
// system locale Chinese (PRC)?
bool IsSimplifiedChinese(bool system);

// Module start-up: clears the launch account, sets ChineseType to 0 and reads
// the setting (which creates an empty "GameSetting.ini" when there is none).
void InitCommonIni();
void ReadChineseType();
void SaveChineseType();
// Stores a value without touching ChineseType (used by the text renderer).
void WriteChineseType(int32_t value);

// The system locale read at start-up, as a Windows locale identifier; 1033
// (English, United States) when none is known.
uint32_t SystemLocale();
void SetSystemLocaleForTest(uint32_t lcid);
