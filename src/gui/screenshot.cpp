#include "gui/screenshot.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/server_list.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/text_lines.h"

namespace {
constexpr uint16_t kShotLineColor = 0x001F;  // blue
constexpr int32_t kShotLineHeight = 16;
// Battle kind whose screenshots some GM characters keep in dated folders.
constexpr int kWatchedBattleKind = 6;
// What the second line and the folder name say while the link runs
// through its reconnect socket.
constexpr const char* kReconnectServer = "ZER_EVAdaded";

void PutU16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(std::string& s, uint32_t v) {
  PutU16(s, v & 0xFFFF);
  PutU16(s, v >> 16);
}
}  // namespace

TScreenshotStampWriter& ScreenshotStampWriter() {
  static TScreenshotStampWriter writer;
  return writer;
}

std::string FirstFreeShotPath(const std::string& folder, const std::string& prefix) {
  for (int n = 10001; n <= 99999; ++n) {
    std::string path = folder + prefix + std::to_string(n) + ".bmp";
    if (!plat::FileExists(path)) return path;
  }
  return std::string();
}

std::string SafeFolderPart(const std::string& name) {
  std::string out;
  for (char ch : name) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F || ch == '/' || ch == '\\' || ch == ':') continue;
    out.push_back(ch);
  }
  // "..." and longer runs keep no two dots side by side either.
  for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..")) out.erase(at, 1);
  return out;
}

std::string MarkedBitmapBytes(const plat::Surface& frame) {
  const int32_t w = frame.Width(), h = frame.Height();
  const uint32_t rowBytes = static_cast<uint32_t>((w * 3 + 3) & ~3);
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
  std::string s;
  s.reserve(54 + imageBytes);
  s += "BM";
  PutU32(s, 54 + imageBytes);
  PutU32(s, 0);
  PutU32(s, 54);
  PutU32(s, 40);
  PutU32(s, static_cast<uint32_t>(w));
  PutU32(s, static_cast<uint32_t>(h));
  PutU16(s, 1);
  PutU16(s, 24);
  PutU32(s, 0);
  PutU32(s, imageBytes);
  PutU32(s, 0);
  PutU32(s, 0);
  PutU32(s, 0);
  PutU32(s, 0);
  const size_t start = s.size();
  s.resize(start + imageBytes, '\0');
  char* out = s.data() + start;
  for (int32_t row = 0; row < h; ++row) {
    const int32_t y = h - 1 - row;  // bottom-up
    char* p = out + static_cast<size_t>(row) * rowBytes;
    for (int32_t x = 0; x < w; ++x) {
      const uint16_t c = frame.PixelAt(x, y);
      const uint32_t r5 = c >> 11, g6 = (c >> 5) & 0x3F, b5 = c & 0x1F;
      const uint8_t mark = static_cast<uint8_t>(x & 1);
      *p++ = static_cast<char>((((b5 << 3) | (b5 >> 2)) & 0xFE) | mark);
      *p++ = static_cast<char>((((g6 << 2) | (g6 >> 4)) & 0xFE) | mark);
      *p++ = static_cast<char>((((r5 << 3) | (r5 >> 2)) & 0xFE) | mark);
    }
  }
  return s;
}

bool SaveMarkedScreenshot(const plat::Surface& frame, const std::string& line1,
                          const std::string& line2, const std::string& path) {
  plat::Surface copy(frame.Width(), frame.Height());
  copy.Draw(0, 0, frame, plat::KeyUse::Ignore);
  if (qel_Chinese) {
    qel_Chinese->DrawText(0, 0, 0, kShotLineColor, 0, copy.Width(), kShotLineHeight, line1, copy,
                          true);
    qel_Chinese->DrawText(0, kShotLineHeight, 0, kShotLineColor, 0, copy.Width(), kShotLineHeight,
                          line2, copy, true);
  }
  // The file is written under a temporary name and renamed, so a failed
  // save leaves nothing behind.
  if (plat::WriteWholeFile(path, MarkedBitmapBytes(copy))) return true;
  WriteErrorLogLine("screenshot not saved: " + path);
  return false;
}

void Tqel_MenuHandler::ServerNameByAddress(const std::string& address, std::string& result) const {
  std::string text;
  if (!plat::ReadWholeFile(qel_VevivPath + "server.ini", text)) return;
  plat::ForEachLine(text, [&](std::string_view line) {
    TServerEntry entry;
    if (!ParseServerLine(line, entry) || entry.Key != address) return true;
    result = entry.Name;
    return false;
  });
}

void Tqel_MenuHandler::Screenshot() {
  if (!qel_BackSurface || !Host) return;
  const plat::LocalTimeRec now = plat::LocalTime();
  const int64_t captureTime = LocalTimeMs64();
  const bool reconnect = qel_Commute && qel_Commute->FUseReconnectSocket;
  std::string address;
  if (qel_Commute && !reconnect) qel_Commute->GetRemoteAddress(address);
  const std::string server = reconnect ? std::string(kReconnectServer) : address;

  std::string path;
  const bool battle = Input.Battle().InBattle();
  if (battle && Host->GmFlag() && Input.Battle().BattleKind() == kWatchedBattleKind &&
      kGmKeyRanges.BattleShots.Holds(Host->OwnRoleId())) {
    std::string serverName = reconnect ? std::string(kReconnectServer) : std::string();
    if (!reconnect) ServerNameByAddress(address, serverName);
    const std::string folderName = std::to_string(now.month) + "-" + std::to_string(now.day) + "-" +
                                   SafeFolderPart(serverName) + "-" +
                                   std::to_string(Input.Battle().BattleNumber());
    const std::string folder = qel_SharePath + folderName;
    if (!plat::DirectoryExists(folder)) plat::CreateDir(folder);
    path = FirstFreeShotPath(folder + "/", folderName + "_");
  } else {
    path = FirstFreeShotPath(qel_SharePath, "bmp");
  }
  if (path.empty()) return;  // every number is taken

  const std::string timeText = DateTimeToGBStr(captureTime);
  if (const TScreenshotStampWriter& stamp = ScreenshotStampWriter())
    stamp(path.substr(0, path.size() - 4) + ".psf", battle ? 2 : 1, captureTime);
  SaveMarkedScreenshot(*qel_BackSurface, timeText, server, path);
}
