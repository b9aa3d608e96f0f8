#include "app/qel_game.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "foundation/files/program_logs.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/text/common_ini.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/civil_date.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/ini.h"

std::string qel_ServerAddress;
int32_t qel_ServerPort = 0;
std::string qel_LoginServerName;
std::string qel_GameServerName;
std::string& qel_Account = LaunchAccount;
std::string& qel_Password = LaunchPassword;
bool qel_ShowContract = false;
bool qel_ShowLog = false;
int32_t qel_LanguageType = 0;
std::string qel_ClientVersion;
bool qel_FullScreen = false;
bool qel_DisplayChanged = false;
bool qel_WatchDisplay = true;
TDisplayModeRec qel_SavedDisplayMode;
double qel_StartTime = 0;
double qel_ServerTime = 0;
uint32_t qel_ServerTimeStamp = 0;
bool qel_GMMode = false;
TPing* qel_Ping = nullptr;

const char* const kUpdaterPictureNames[12] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                              "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Decimal 0..65535; false for anything else.
bool ParsePort(const std::string& text, int32_t& port) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > 65535) return false;
  port = static_cast<int32_t>(v);
  return true;
}

}  // namespace

void ParseCommandLine(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string name = Lower(args[i]);
    const bool hasValue = i + 1 < args.size();
    if (name == "-gwsip" && hasValue) {
      qel_ServerAddress = args[++i];
    } else if (name == "-gwsport" && hasValue) {
      if (!ParsePort(args[++i], qel_ServerPort)) qel_ServerPort = 0;
    } else if (name == "-lsname" && hasValue) {
      qel_LoginServerName = args[++i];
    } else if (name == "-gwsname" && hasValue) {
      qel_GameServerName = args[++i];
    } else if (name == "-account" && hasValue) {
      qel_Account = args[++i];
    } else if (name == "-password" && hasValue) {
      qel_Password = args[++i];
    } else if (name == "-showcontract") {
      qel_ShowContract = true;
    } else if (name == "-showlog") {
      qel_ShowLog = true;
    }
  }
}

void ScrubLaunchPassword() {
  // Overwrite before release so the text does not linger in freed memory.
  for (char& c : qel_Password) c = '\0';
  qel_Password.clear();
  qel_Password.shrink_to_fit();
}

void ReadLanguageType() {
  const std::string path = qel_SharePath + "version\\PlombVer.ini";
  if (!plat::FileExists(path)) return;
  plat::IniFile ini(path);
  qel_LanguageType = ini.ReadInteger("LanguageType", "Type", 0);
}

TOtherDat ReadOtherDat() {
  TOtherDat other;
  std::string bytes;
  if (!plat::ReadWholeFile(plat::ExeFolder() + "Other.dat", bytes) || bytes.empty()) return other;
  other.Exists = true;
  other.FullScreen = static_cast<uint8_t>(bytes[0]);
  if (bytes.size() > 1) other.AutoSwitch = static_cast<uint8_t>(bytes[1]);
  return other;
}

void ApplyOtherDat(const TOtherDat& other) {
  if (!other.Exists) return;
  if (other.FullScreen == 0) qel_FullScreen = false;
  if (other.FullScreen == 1) qel_FullScreen = true;
}

bool WriteOtherDat(bool fullScreen, bool autoSwitch) {
  std::string bytes(2, '\0');
  bytes[0] = fullScreen ? 1 : 0;
  bytes[1] = autoSwitch ? 1 : 0;
  return plat::WriteWholeFile(plat::ExeFolder() + "Other.dat", bytes);
}

bool HasExpansionData() {
  // The archives live with the other resources. (Cutting a fixed six
  // characters off the program folder only finds them in a split
  // installation; the resource folder is right for both layouts.)
  if (plat::FileSize(qel_SharePath + "role\\npc31.mrg") < kExpansionMinSize31) return false;
  if (plat::FileSize(qel_SharePath + "role\\npc32.mrg") < kExpansionMinSize32) return false;
  return true;
}

std::string ExpansionMessage() {
  return plat::Utf8ToGbk(IsSimplifiedChinese(false)
                             ? "版本错误，请安装「沧溟风起」资料片再进行游戏！"
                             : "版本错误，请安装「霜岚云阙」资料片再进行游戏！");
}

void InstallDownloadedUpdater() {
  try {
    const std::string folder = qel_VevivPath + "ftp\\";
    for (const char* name : kUpdaterPictureNames)
      if (!plat::FileExists(folder + name + ".bmp")) return;
    const std::string pending = folder + "Update.b97";
    if (!plat::FileExists(pending)) return;
    const std::string target = folder + "Update.exe";
    if (plat::FileExists(target) && !plat::DeleteFileAt(target)) return;
    std::error_code ec;
    std::filesystem::rename(plat::ResolvePath(pending), plat::ResolvePath(target), ec);
  } catch (const std::exception&) {
    // The next start tries again.
  }
}

void StartGameClock() {
  qel_StartTime = DateTimeOf(plat::LocalTime()) - 0.005;
  MarkProgramStart();
}

uint32_t GetGameClock() {
  const double ms = (DateTimeOf(plat::LocalTime()) - qel_StartTime) * 86400000.0;
  // A clock set back below the start still gives a running game time, so
  // timers that compare against it never see a zero.
  if (ms <= 0) return 1000;
  return static_cast<uint32_t>(static_cast<uint64_t>(ms + 0.5));
}

void AdvanceServerTime(uint32_t now) {
  if (qel_ServerTime == 0) return;
  const uint32_t seconds = (now - qel_ServerTimeStamp) / 1000;
  if (seconds < 1) return;
  qel_ServerTimeStamp = now;
  qel_ServerTime = AddSecondsToDateTime(seconds, qel_ServerTime);
}

void TPing::Start() {
  FLastSend = plat::TickMs();
  FStart = FLastSend;
  FCount = 0;
}

bool TPing::Tick() {
  if (!FEnabled) return false;
  const uint32_t now = plat::TickMs();
  if (now - FLastSend < kInterval) return false;
  FLastSend = now;
  if (qel_Commute) qel_Commute->Send(std::string(1, '\xAA'));
  return true;
}

void QelGameStartup() {
  qel_ServerAddress.clear();
  qel_LoginServerName.clear();
  qel_GameServerName.clear();
  qel_ServerPort = 0;
  if (!qel_DirtyWord) qel_DirtyWord = new DGL_DirtyWord();
  CreateProgramLogs();
  if (!qel_Ping) qel_Ping = new TPing();
}

void QelGameFinalize() {
  delete qel_DirtyWord;
  qel_DirtyWord = nullptr;
  FreeProgramLogs();
  delete qel_Ping;
  qel_Ping = nullptr;
}
