#include "features/minigames/morv_paper.h"

#include <algorithm>

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "world/role/role.h"

using namespace minigames;

namespace {

constexpr uint32_t kPaperEndMs = 3000, kPaperSecondMs = 1000, kPaperWaitMs = 220,
                   kPaperKnifeMs = 100, kPaperChipMs = 125;
constexpr uint8_t kPaperRequest = 155, kPaperResultSub = 55;
constexpr int32_t kEventPaperGame = 63;
constexpr int32_t kPaperMarkerX = 77;

}  // namespace

PaperStack PaperStackOf(int32_t n) {
  n = std::clamp(n, 1, 10);
  PaperStack s;
  s.Bottom = (11 - n) * 10 + 87;
  s.Slice = (s.Bottom - 7 - 20) / 10;
  s.BandTop = (221 - (s.Bottom - 7)) / 2 + 127;
  s.BandBottom = s.BandTop + s.Bottom - 7;
  return s;
}

TMorv_Paper::TMorv_Paper(int32_t n, int32_t gameNumber) : FGameNumber(gameNumber) {
  const PaperStack s = PaperStackOf(n);
  FStackBottom = s.Bottom;
  FSlice = static_cast<int16_t>(s.Slice);
  FBandTop = static_cast<int16_t>(s.BandTop);
  FBandBottom = static_cast<int16_t>(s.BandBottom);
  LoadGameBackground(kMorvGB, "CutPaper", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame);
  FFrameUD = LoadGamePic(archive.get(), "UDframe");
  FFrameLR = LoadGamePic(archive.get(), "LRframe");
  FPaper = LoadGamePic(archive.get(), "Cut03");
  FMarker = LoadGamePic(archive.get(), "Cut06");
  FWaiting = LoadGamePic(archive.get(), "WaitCut");
  FKnife = LoadGamePic(archive.get(), "BigCut");
  FChips = LoadGamePic(archive.get(), "Cut05");
  FFailPicture = LoadGamePic(archive.get(), SimplifiedScript() ? "Cut01" : "Cut02");
  FDonePicture = LoadGamePic(archive.get(), "Cut04");
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 364;
  FNumber->FY = 24;
  FSecondTime = FWaitTime = FMarkerStart = qel_NowTime;
}

TMorv_Paper::~TMorv_Paper() = default;

void TMorv_Paper::Press() {
  if (FStarted) FButtonDown = true;
  FMarkerStart = qel_NowTime;
}

void TMorv_Paper::Release() {
  FButtonDown = false;
}

void TMorv_Paper::Lose() {
  FLost = true;
  PlayGameSound("sg01");
  qel_GameResult = 10 - FSheetsLeft;
  FEndTime = qel_NowTime;
}

void TMorv_Paper::Cut() {
  const int32_t h = FMarkerY + 7;
  if (h < FBandTop || h > FBandBottom) {
    Lose();
  } else {
    FAwaitRelease = false;
    FCutting = true;
    FKnifeFrame = FChipFrame = 1;
    FKnifeTime = FChipTime = qel_NowTime;
    FBandTop = static_cast<int16_t>(FBandTop + FSlice);
    FStackBottom -= FSlice;
    if (h < FBandTop) FMarkerY = FBandTop;
    if (--FSheetsLeft == 0) {
      PlayGameSound("sg17");
      qel_GameResult = 10;
      FEndTime = qel_NowTime;
    }
  }
  FMarkerOriginY = FMarkerY;
  FMarkerStart = qel_NowTime;
}

void TMorv_Paper::Finish() {
  FEnded = true;
  if (FGameNumber == 51) {
    if (qel_Role1) {
      const int length = std::min(qel_Role1->FBagLength[3], static_cast<int32_t>(kBagSize));
      const BagEntry* bag = qel_Role1->Bag(3);
      for (int i = 0; i < length; ++i)
        if (bag[i].ItemCode == kPaperItem) {
          qel_Role1->UseBagItem(3, i, 0);
          break;
        }
    }
    const char result = FLost ? 2 : 1;
    if (qel_MsgSender)
      qel_MsgSender->SendPrebuilt(
          std::string{static_cast<char>(kPaperRequest), static_cast<char>(kPaperResultSub), result});
  }
  // The event variant tells the event its outcome itself (in event kind 3
  // only; otherwise it closes like game 26).
  if (FGameNumber == kEventPaperGame) ReportEventGame(!FLost);
  EndRunningGame();
}

void TMorv_Paper::Tick() {
  if (FEnded) return;
  if ((FLost || FSheetsLeft == 0) && MsPassed(FEndTime, kPaperEndMs)) {
    Finish();
    return;
  }
  if (MsPassed(FSecondTime, kPaperSecondMs) && FSecondsLeft >= 0 && !FLost && FSheetsLeft > 0) {
    --FSecondsLeft;
    FSecondTime = qel_NowTime;
    if (FSecondsLeft < 0) Lose();
  }
  if (FSecondsLeft < 61 && !FStarted) {
    FStarted = true;
    FAwaitRelease = false;
  }
  if (FSecondsLeft < 0 || FSheetsLeft == 0 || FLost || !FStarted) return;
  if (FButtonDown) {
    const int64_t t = static_cast<int64_t>(qel_NowTime - FMarkerStart);
    const auto d = static_cast<int32_t>(static_cast<float>(static_cast<double>(t * FMarkerSpeed) * 0.07));
    if (FMarkerUp) {
      FMarkerY = FMarkerOriginY - d;
      if (FMarkerY < kMarkerTop) {
        FMarkerY = FMarkerOriginY = kMarkerTop;
        FMarkerUp = false;
        FMarkerStart = qel_NowTime;
      }
    } else {
      FMarkerY = FMarkerOriginY + d;
      if (FMarkerY > kMarkerBottom) {
        FMarkerY = FMarkerOriginY = kMarkerBottom;
        FMarkerUp = true;
        FMarkerStart = qel_NowTime;
      }
    }
    FAwaitRelease = true;
  } else if (FAwaitRelease) {
    Cut();
  }
}

void TMorv_Paper::DrawWaiting() {
  if (MsPassed(FWaitTime, kPaperWaitMs)) {
    FWaitFrame = FWaitFrame >= 4 ? 1 : static_cast<int16_t>(FWaitFrame + 1);
    FWaitTime = qel_NowTime;
  }
  const int32_t f = FWaitFrame;
  DrawGamePicRect(*FWaiting, 313, 213, TRect{390 * (f - 1), 0, 390 * f, 260});
}

void TMorv_Paper::DrawCut() {
  if (MsPassed(FKnifeTime, kPaperKnifeMs)) {
    if (FKnifeFrame == 1) PlayGameSound("sg03");
    if (FKnifeFrame < 3) ++FKnifeFrame;
  }
  constexpr int32_t kKnifeX[3] = {85, 221, 365};
  const int32_t k = FKnifeFrame;
  DrawGamePicClipped(*FKnife, kKnifeX[k - 1], 173, TRect{360 * (k - 1), 0, 360 * k, 300});
  if (FKnifeFrame <= 1) return;
  if (MsPassed(FChipTime, kPaperChipMs)) {
    ++FChipFrame;
    FChipTime = qel_NowTime;
    if (FChipFrame > 4) {
      FCutting = false;
      FChipFrame = 4;
      return;
    }
  }
  constexpr int32_t kChipX[4] = {313, 419, 493, 511};
  const int32_t c = FChipFrame;
  DrawGamePicRect(*FChips, kChipX[c - 1], 63, TRect{192 * (c - 1), 0, 192 * c, 212});
}

void TMorv_Paper::Draw() {
  if (FEnded) return;
  DrawGamePic(FBackground, 74, 4, Keying::Off);
  DrawGamePicRect(*FPaper, 109, 124, TRect{2, 0, 42, 236});
  if (FSecondsLeft <= 60) FNumber->Draw(FSecondsLeft);
  DrawGamePicRect(*FPaper, 115, FBandTop + 4, TRect{43, 7, 70, FStackBottom});
  DrawGamePicRect(*FMarker, kPaperMarkerX + 74, FMarkerY + 4, TRect{0, 0, 37, 13});
  if (FLost || (FSecondsLeft < 0 && FSheetsLeft > 0)) DrawGamePic(*FFailPicture, 254, 112);
  if (FSheetsLeft == 0) DrawGamePic(*FDonePicture, 254, 112);
  if (FStarted)
    DrawGameTextWithBack(99, 364, kPlain, 0xFFFF, kRed, 300, 20,
                         "材 " + std::to_string(FSheetsLeft) + " 片", false);
  else
    DrawGameTextWithBack(324, 224, kPlain, 0xFFFF, kRed, 300, 20, "狂削十片纸张，预备...", false);
  if (FCutting)
    DrawCut();
  else
    DrawWaiting();
  DrawFrameStrips(*FFrameLR, *FFrameUD);
}
