#pragma once
// Writers of "GameSetting.ini" (the script choice) and "setting\Setting.ini"
// (the tuning file).
#include <string>

namespace sampledata {

// root\GameSetting.ini with [ChineseTranslate] ChineseType.
void WriteGameSettingIni(const std::string& root, int chineseType = 0);
// root\setting\Setting.ini with every key at its usual value.
void WriteSettingIni(const std::string& root);

}  // namespace sampledata
