#include "features/minigames/quov_find_dirt_doll.h"

#include <algorithm>
#include <exception>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

using namespace minigames;

namespace {

// The closing requests of the lobby's games: 152/190 (table, 3), 152/22 (5, 0).
constexpr uint8_t kDollLeaveTableSub = 190, kDollLeaveTableKind = 3, kDollLobbySub = 22;
// The missed figurines blink at this brightness (64 = unchanged).
constexpr uint16_t kDollDarkFactor = 1;
constexpr int32_t kDollTextWrap = 400, kDollLineHeight = 30;

}  // namespace

Tquov_FindDirtDollGame::Tquov_FindDirtDollGame() : FDecoder(std::make_unique<TIJL_JpgToBmp>()) {
  if (qel_LightMap.FPixels)
    FSavedLight.assign(qel_LightMap.FPixels,
                       qel_LightMap.FPixels + static_cast<size_t>(qel_LightMap.FWidth) *
                                                  static_cast<size_t>(qel_LightMap.FHeight));
  // The pictures and the hiding places of each game come from a generator
  // started at its clock.
  ReseedGameRandom();
  for (uint8_t& n : FBgNumbers) n = static_cast<uint8_t>(GameRandom(kLevelPictures));
  FArchive = OpenGameArchive(kMorvGB3);
  LoadLevelPicture(1);
  auto figures = OpenGameArchive(kMorvGame4);
  for (int k = 0; k < kDollKinds; ++k)
    FDollPics[static_cast<size_t>(k)] = LoadGamePic(figures.get(), "DDoll" + std::to_string(k + 1));
  FLevelOn[1] = 1;
  FIntro = true;
  FPhaseStart = FLevelStart = qel_NowTime;
  PlaceDolls(DollsOfLevel(1));
}

Tquov_FindDirtDollGame::~Tquov_FindDirtDollGame() {
  // No missed figurine stays lit on the map once the game is gone.
  if (!FSavedLight.empty() && qel_LightMap.FPixels &&
      FSavedLight.size() ==
          static_cast<size_t>(qel_LightMap.FWidth) * static_cast<size_t>(qel_LightMap.FHeight))
    std::copy(FSavedLight.begin(), FSavedLight.end(), qel_LightMap.FPixels);
}

void Tquov_FindDirtDollGame::LoadLevelPicture(int level) {
  const std::string entry = "DDBG" + std::to_string(FBgNumbers[static_cast<size_t>(level - 1)] + 1);
  const int32_t index = FArchive ? FArchive->IndexOf(entry) : -1;
  FDecoder->FReady = false;
  if (index >= 0) {
    try {
      FDecoder->LoadFromMrg(index, *FArchive);
    } catch (const std::exception&) {
      FDecoder->FReady = false;  // a damaged entry shows a black level
    }
  }
  FDecoder->DecodeRectToPic(FBackground, TRect{0, 0, 640, 480});
  if (FBackground.FWidth != 640 || FBackground.FHeight != 480) FBackground.SetSize(640, 480);
}

void Tquov_FindDirtDollGame::PlaceDolls(int count) {
  for (int i = 0; i < count && i < kMaxDolls; ++i) {
    const int32_t x = kPlaceX + GameRandom(kPlaceW);
    const int32_t y = kPlaceY + GameRandom(kPlaceH);
    const auto kind = static_cast<uint8_t>(GameRandom(kDollKinds));
    FDolls[static_cast<size_t>(i)] = TDoll{TRect{x, y, x + kSpotW, y + kSpotH}, 0, kind};
  }
}

int Tquov_FindDirtDollGame::CurrentLevel() const {
  for (int l = kLevels; l >= 1; --l)
    if (FLevelOn[static_cast<size_t>(l)]) return l;
  return 1;
}

void Tquov_FindDirtDollGame::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  const int level = CurrentLevel();
  if (FPlaying) {
    for (int i = 0; i < DollsOfLevel(level); ++i) {
      TDoll& d = FDolls[static_cast<size_t>(i)];
      if (!d.FRect.Contains(x, y)) continue;
      d.FRect = TRect{};
      d.FCaught = 1;
      ++FCaughtInLevel;
      ++FTotalCaught;
      break;
    }
  }
  CheckLevel(level);
}

void Tquov_FindDirtDollGame::CheckLevel(int level) {
  if (FCaughtInLevel != DollsOfLevel(level)) return;
  if (level >= kLevels) {
    FSuccess = true;
    FPhaseStart = qel_NowTime;
    FSuccessShown = true;
    return;
  }
  FPlaying = false;
  LoadLevelPicture(level + 1);
  FCaughtInLevel = 0;
  for (TDoll& d : FDolls) {
    d.FKind = 0;
    d.FCaught = 0;
  }
  FLevelOn[static_cast<size_t>(level + 1)] = 1;
  FIntro = true;
  FPhaseStart = FLevelStart = qel_NowTime;
  PlaceDolls(DollsOfLevel(level + 1));
}

void Tquov_FindDirtDollGame::MarkLight(int kind, int32_t x, int32_t y) {
  if (kind < 1 || kind > 4) return;
  const Tqel_Man* own = OwnMan();
  if (!qel_SceneCtrl || !own || qel_SceneCtrl->FMapNo != own->NowMap) return;
  const Tqel_PlainPic* light = qel_LightMasks[kind - 1][0].get();
  Tqel_PlainPic& map = qel_LightMap;
  if (!light || !light->FPixels || !map.FPixels) return;
  const int32_t left = x - light->FWidth / 2, top = y - light->FHeight / 2;
  TRect dest;
  if (!plat::IntersectRect(dest, TRect{left, top, left + light->FWidth, top + light->FHeight},
                           TRect{0, 0, map.FWidth, map.FHeight}))
    return;
  const TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMaxDoubled16(light->FPixels, map.FPixels, src, dest.Left, dest.Top, light->FPitch,
                   map.FPitch);
}

void Tquov_FindDirtDollGame::DrawLevel(int count) {
  DrawGamePic(FBackground, 80, 0, Keying::Off);
  for (int i = 0; i < count && i < kMaxDolls; ++i) {
    const TDoll& d = FDolls[static_cast<size_t>(i)];
    if (!d.FCaught) DrawGamePic(*FDollPics[d.FKind % kDollKinds], d.FRect.Left, d.FRect.Top);
  }
}

void Tquov_FindDirtDollGame::DrawFailure(int level, uint32_t seconds) {
  FPlaying = false;
  qel_GameResult = 0;
  DrawGameText(250, 250, kOutlined, kYellow, kDollTextWrap, kDollLineHeight, "找 泥 偶 失 败");
  for (int i = 0; i < DollsOfLevel(level); ++i) {
    const TDoll& d = FDolls[static_cast<size_t>(i)];
    if (d.FCaught) continue;
    MarkLight(1, d.FRect.Left, d.FRect.Top);
    const Tqel_Mem8bit& pic = *FDollPics[d.FKind % kDollKinds];
    if (seconds % 2 == 0 && pic.FPixels && qel_FrameBuffer.FPixels)
      qel_FrameBuffer.DrawScaled(d.FRect.Left, d.FRect.Top, pic, kDollDarkFactor, Keying::On);
  }
}

void Tquov_FindDirtDollGame::Draw() {
  const uint32_t t = qel_NowTime;
  if (FSuccess) {
    qel_GameResult = 1;
    DrawGameText(250, 250, kOutlined, kYellow, kDollTextWrap, kDollLineHeight, "终 于 过 关 了!");
    if (FSuccessShown && t - FPhaseStart > kOutcomeMs) return Close();
    return;
  }
  const int level = CurrentLevel();
  const uint32_t limit = LevelLimitMs(level);
  const uint32_t sinceLevel = t - FLevelStart, sincePhase = t - FPhaseStart;
  const uint32_t seconds = sinceLevel / 1000;
  DrawLevel(DollsOfLevel(level));
  if (FIntro) {
    if (level == 1) {
      DrawGameText(240, 180, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                   "游 戏 即 将 开 始 了!");
    } else {
      DrawGameText(240, 150, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                   "眼睛累了吗? 休息一下吧!");
      DrawGameText(240, 180, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                   "下 一 关 即 将 开 始 了");
    }
    if (sincePhase < kIntroMs)
      DrawGameText(360, 250, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                   std::to_string(9 - sincePhase / 1000));
  }
  if (sincePhase > kIntroMs) {
    FIntro = false;
    FPlaying = true;
  }
  if (sinceLevel > kIntroMs && sinceLevel < limit) {
    DrawGameText(380, 2, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                 std::to_string(limit / 1000 - 1 - seconds));
    DrawGameSmallText(550, 2, kOutlined, kYellow, kDollTextWrap, kDollLineHeight,
                      "还剩" + std::to_string(DollsOfLevel(level) - FCaughtInLevel) + "只小泥偶");
  }
  if (sinceLevel > limit) {
    DrawFailure(level, seconds);
    if (sinceLevel > limit + kOutcomeMs) return Close();
  }
}

void Tquov_FindDirtDollGame::Close() {
  if (qel_MsgSender) {
    const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
    qel_MsgSender->SendCode152(kDollLeaveTableSub,
                               {static_cast<char>(table), static_cast<char>(kDollLeaveTableKind)});
    qel_MsgSender->SendCode152(kDollLobbySub, std::string("\x05\x00", 2));
  }
  EndRunningGame();
}
