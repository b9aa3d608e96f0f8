#include "features/minigames/game_kit.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/caches/surface_copy.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"

namespace minigames {

namespace {

// The games draw the same few texts every frame: each is converted once.
// Plain ASCII (scores, clocks) needs no conversion; the cache is emptied
// when it grows past a bound, so texts with changing numbers cannot make
// it grow for ever.
const std::string& GameGbk(const std::string& utf8) {
  static std::unordered_map<std::string, std::string> converted;
  constexpr size_t kMaxTexts = 256;
  if (const auto it = converted.find(utf8); it != converted.end()) return it->second;
  if (converted.size() >= kMaxTexts) converted.clear();
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return converted.emplace(utf8, ascii ? utf8 : plat::Utf8ToGbk(utf8)).first->second;
}

}  // namespace

std::unique_ptr<Tqel_MrgFile> OpenGameArchive(const char* path) {
  return OpenArchiveIfPresent(path);
}

std::unique_ptr<Tqel_Mem8bit> LoadGamePic(Tqel_MrgFile* archive, const std::string& entry) {
  if (archive) return LoadPalettePicture(*archive, entry);
  auto empty = std::make_unique<Tqel_Mem8bit>();
  empty->SetTransparent(true);
  empty->SetKeyColor(0);
  return empty;
}

void LoadGameBackground(const char* archivePath, const std::string& entry, int32_t width,
                        int32_t height, Tqel_PlainPic& picture) {
  TIJL_JpgToBmp decoder;
  if (std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(archivePath)) {
    const int32_t index = archive->IndexOf(entry);
    try {
      if (index >= 0) decoder.LoadFromMrg(index, *archive);
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string(archivePath) + " " + entry + ": " + e.what());
    }
  }
  decoder.DecodeRectToPic(picture, TRect{0, 0, width, height});
  if (picture.FWidth != width || picture.FHeight != height) picture.SetSize(width, height);
}

void DrawGamePic(const Tqel_MemSur& picture, int32_t x, int32_t y, Keying keyed) {
  DrawSourceRect(qel_FrameBuffer, x, y, picture, picture.Bounds(), keyed);
}

void DrawGamePicRect(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect,
                     Keying keyed) {
  DrawSourceRect(qel_FrameBuffer, x, y, picture, rect, keyed);
}

void DrawGamePicClipped(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect,
                        Keying keyed) {
  constexpr TRect kArea{74, 4, 714, 484};
  const TRect dst{x, y, x + rect.Width(), y + rect.Height()};
  TRect cut;
  if (!plat::IntersectRect(cut, dst, kArea)) return;
  const TRect src{rect.Left + cut.Left - x, rect.Top + cut.Top - y, rect.Left + cut.Right - x,
                  rect.Top + cut.Bottom - y};
  DrawSourceRect(qel_FrameBuffer, cut.Left, cut.Top, picture, src, keyed);
}

void DrawFrameStrips(const Tqel_MemSur& leftRight, const Tqel_MemSur& upDown) {
  DrawGamePicRect(leftRight, 74, 4, TRect{0, 0, 11, 480});
  DrawGamePicRect(leftRight, 703, 4, TRect{11, 0, 22, 480});
  DrawGamePicRect(upDown, 85, 4, TRect{0, 0, 618, 11});
  DrawGamePicRect(upDown, 85, 473, TRect{0, 11, 618, 22});
}

void DrawBackgroundBorder(const Tqel_MemSur& background) {
  DrawGamePicRect(background, 74, 4, TRect{0, 0, 11, 480});
  DrawGamePicRect(background, 85, 4, TRect{11, 0, 629, 11});
  DrawGamePicRect(background, 703, 4, TRect{629, 0, 640, 480});
  DrawGamePicRect(background, 85, 473, TRect{11, 469, 629, 480});
}

void DrawGamePicAdditive(const Tqel_MemSur& picture, int32_t x, int32_t y, const TRect& rect) {
  if (!picture.FPixels || !qel_FrameBuffer.FPixels) return;
  TRect part;
  if (!plat::IntersectRect(part, rect, picture.Bounds())) return;
  qel_FrameBuffer.DrawAdditiveRect(x + part.Left - rect.Left, y + part.Top - rect.Top, picture,
                                   part, Keying::On);
}

void DrawGameText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrapWidth,
                  int32_t lineHeight, const std::string& utf8) {
  if (!qel_Chinese || !qel_FrameBuffer.FPixels) return;
  qel_Chinese->DrawLargeTextToPic(x, y, style, colour, 0, wrapWidth, lineHeight,
                                  GameGbk(utf8), qel_FrameBuffer, true);
}

void DrawGameSmallText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrapWidth,
                       int32_t lineHeight, const std::string& utf8) {
  if (!qel_Chinese || !qel_FrameBuffer.FPixels) return;
  qel_Chinese->DrawTextToPic(x, y, style, colour, 0, wrapWidth, lineHeight, GameGbk(utf8),
                             qel_FrameBuffer, true);
}

void DrawGameTextWithBack(int32_t x, int32_t y, uint8_t style, uint16_t colour, uint16_t back,
                          int32_t wrapWidth, int32_t lineHeight, const std::string& utf8,
                          bool large) {
  if (!qel_Chinese || !qel_FrameBuffer.FPixels) return;
  if (large)
    qel_Chinese->DrawLargeTextToPic(x, y, style, colour, back, wrapWidth, lineHeight,
                                    GameGbk(utf8), qel_FrameBuffer, true);
  else
    qel_Chinese->DrawTextToPic(x, y, style, colour, back, wrapWidth, lineHeight, GameGbk(utf8),
                               qel_FrameBuffer, true);
}

void DrawGameTextOn(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrapWidth,
                    int32_t lineHeight, const std::string& utf8) {
  if (!qel_Chinese || !qel_FrameBuffer.FPixels) return;
  qel_Chinese->DrawLargeTextToPic(x, y, kPlain, colour, back, wrapWidth, lineHeight,
                                  GameGbk(utf8), qel_FrameBuffer, false);
}

void MouseOnScreen(int32_t& x, int32_t& y) {
  x = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  y = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
}

uint16_t DisplayColour(uint8_t r, uint8_t g, uint8_t b) {
  if (DisplayFormat() == PixelFormat::Rgb555)
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}

bool MsPassed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since > ms;
}

int32_t GameRandom(uint32_t n) {
  return static_cast<int32_t>(wire::Random(n));
}

void ReseedGameRandom() {
  wire::RandSeed = qel_NowTime;
}

void PlayGameSound(const std::string& name) {
  PlaySoundEffect(name, true);
}

bool SimplifiedScript() {
  return IsSimplifiedChinese(false);
}

void EndRunningGame() {
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

bool ReportEventGame(bool succeeded) {
  constexpr uint8_t kReportingEventKind = 3;
  if (!qel_ControlForm || qel_ControlForm->FEventKind != kReportingEventKind) return false;
  std::string body = "1|";
  for (uint16_t v : qel_ControlForm->FEventScores) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>(v >> 8);
  }
  body += static_cast<char>(succeeded ? 0 : 1);
  if (qel_Commute) qel_Commute->Send(body);
  return true;
}

}  // namespace minigames
