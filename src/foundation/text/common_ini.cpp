#include "foundation/text/common_ini.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/f_ini_unit.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/ini.h"

int32_t ChineseType = 0;
std::string LaunchAccount;
std::string LaunchPassword;

namespace {

constexpr const char* kFileName = "GameSetting.ini";
constexpr const char* kSection = "ChineseTranslate";
constexpr const char* kKey = "ChineseType";

uint32_t ReadLocale() {
  const uint32_t lcid = plat::SystemLocaleId();
  return lcid == 0 ? 1033 : lcid;
}

// Read once, when the program starts.
uint32_t systemLocale = ReadLocale();

std::string SettingPath() {
  return qel_VevivPath + kFileName;
}

void ReportNoFile() {
  WriteErrorLogLine(std::string(kFileName) + " is not exist!");
}

}  // namespace

uint32_t SystemLocale() {
  return systemLocale;
}
void SetSystemLocaleForTest(uint32_t lcid) {
  systemLocale = lcid == 0 ? 1033 : lcid;
}

bool IsSimplifiedChinese(bool system) {
  if (system) return (systemLocale & 0x3FF) == 0x04 && ((systemLocale >> 10) & 0x3F) == 0x02;
  return ChineseType == 0;
}

void InitCommonIni() {
  LaunchAccount.clear();
  ChineseType = 0;
  ReadChineseType();
}

void ReadChineseType() {
  const std::string path = SettingPath();
  if (!plat::FileExists(path)) {
    // A first start: an empty file, so that later saves have somewhere to go.
    if (!plat::WriteWholeFile(path, "")) ReportNoFile();
    return;
  }
  std::string text;
  if (!plat::ReadWholeFile(path, text)) return ReportNoFile();
  const plat::IniFile ini(path, text);
  ChineseType = ini.ReadInteger(kSection, kKey, 0);
}

void SaveChineseType() {
  const std::string path = SettingPath();
  if (!plat::FileExists(path)) return;
  try {
    plat::IniFile ini(path);
    ini.WriteInteger(kSection, kKey, ChineseType);
  } catch (const EQelError&) {
    ReportNoFile();
  }
}

void WriteChineseType(int32_t value) {
  try {
    WriteIniInteger(SettingPath(), kSection, kKey, value);
  } catch (const EQelError&) {
    ReportNoFile();
  }
}
