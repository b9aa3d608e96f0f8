#include "features/minigames/quov_pass_river.h"

#include <algorithm>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

namespace {

// The closing requests of the lobby's games: 152/190 (table, 3), 152/22 (5, 0).
constexpr uint8_t kRiverLeaveTableSub = 190, kRiverLeaveTableKind = 3, kRiverLobbySub = 22;
constexpr uint16_t kRiverMagenta = 0xF81F;

// The punishment strips: the two frames of each rule and where its victim
// stands.
struct TRiverPunishRow {
  int strip;  // index into the strips (0 = "Hit1")
  TRect even, odd;
  int32_t victimY;
};
constexpr TRiverPunishRow kRiverPunishRows[3] = {
    {0, {0, 0, 74, 111}, {74, 0, 148, 111}, 330},
    {2, {0, 0, 80, 116}, {78, 0, 160, 116}, 345},
    {1, {0, 0, 78, 128}, {80, 0, 156, 128}, 340},
};

}  // namespace

void Tquov_PassRiver::TPerson::MoveTo(int32_t x, int32_t y) {
  FX = x;
  FY = y;
  FHitRect = TRect{x, y, x + 50, y + 100};
}

Tquov_PassRiver::Tquov_PassRiver() {
  LoadGameBackground(kMorvGB3, "RBG", 800, 600, FBackground);
  LoadGameBackground(kMorvGB3, "GMIST", 640, 480, FIntroPic);
  auto archive = OpenGameArchive(kMorvGame4);
  for (int i = 0; i < kPeople; ++i) {
    TPerson& p = FPeople[static_cast<size_t>(i)];
    p.MoveTo(kLeftBank[static_cast<size_t>(i)].X, kLeftBank[static_cast<size_t>(i)].Y);
    p.FLeftPic = LoadGamePic(archive.get(), "LRole" + std::to_string(i + 1));
    FRightPics[static_cast<size_t>(i)] =
        LoadGamePic(archive.get(), "RRole" + std::to_string(i + 1));
  }
  for (int i = 0; i < 3; ++i)
    FPunishPics[static_cast<size_t>(i)] = LoadGamePic(archive.get(), "Hit" + std::to_string(i + 1));
  FFightPic = LoadGamePic(archive.get(), "RFight");
  FRaftPic = LoadGamePic(archive.get(), "RBoat");
  FButtonPic = LoadGamePic(archive.get(), "RPButton");
  if (SimplifiedScript()) FButtonUiPic = UiPicIndex("RPBtns");
  PlaceSeats();
}

Tquov_PassRiver::~Tquov_PassRiver() = default;

void Tquov_PassRiver::PlaceSeats() {
  FSeat1 = {FRaftX + 25, FRaftY + 55};
  FSeat2 = {FRaftX + 110, FRaftY + 55};
}

bool Tquov_PassRiver::CanRow() const {
  if (!FSeat1Taken && !FSeat2Taken) return false;
  for (int i : {kHero, kMaster, kMistress})
    if (FPeople[static_cast<size_t>(i)].FOnRaft) return true;
  return false;
}

int Tquov_PassRiver::BrokenRule(const std::array<uint8_t, kPeople>& onLeft) {
  const auto side = [&](int i) { return onLeft[static_cast<size_t>(i)]; };
  bool banditHasCompany = false;
  for (int i = 2; i < kPeople; ++i)
    if (side(i) == side(kBandit)) banditHasCompany = true;
  if (side(kHero) != side(kBandit) && banditHasCompany) return 1;
  const bool mistressAway = side(kMistress) != side(kMaster);
  if (mistressAway && (side(6) == side(kMaster) || side(7) == side(kMaster))) return 2;
  if (mistressAway && (side(3) == side(kMistress) || side(4) == side(kMistress))) return 3;
  return 0;
}

bool Tquov_PassRiver::CheckRules() {
  std::array<uint8_t, kPeople> onLeft{};
  for (size_t i = 0; i < onLeft.size(); ++i) onLeft[i] = FPeople[i].FOnLeft;
  const int rule = BrokenRule(onLeft);
  if (rule == 0) return false;
  (rule == 1 ? FPunish1 : rule == 2 ? FPunish2 : FPunish3) = true;
  FRuleBroken = true;
  qel_GameResult = 0;
  return true;
}

bool Tquov_PassRiver::AllAcross() {
  for (const TPerson& p : FPeople)
    if (!p.FOnRight) return false;
  qel_GameResult = 1;
  return true;
}

void Tquov_PassRiver::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  FStarted = true;
  if (AllAcross() || CheckRules() || FFailed) return;
  if (FRaftMoving) return;
  const bool atRight = FRaftAtRight == 1;
  for (int i = 0; i < kPeople; ++i) {
    TPerson& p = FPeople[static_cast<size_t>(i)];
    if (!p.FHitRect.Contains(x, y)) continue;
    const bool onRaftSide = atRight ? p.FOnRight == 1 : p.FOnLeft == 1;
    if (!onRaftSide) continue;
    if (p.FOnRaft) {
      const TRiverPoint bank = (atRight ? kRightBank : kLeftBank)[static_cast<size_t>(i)];
      p.MoveTo(bank.X, bank.Y);
      p.FOnRaft = 0;
      p.FFacesLeft = atRight ? 1 : 0;
      (p.FSeat == 1 ? FSeat1Taken : FSeat2Taken) = false;
      p.FSeat = 0;
    } else if (!SeatsFull()) {
      const bool second = FSeat1Taken;
      const TRiverPoint seat = second ? FSeat2 : FSeat1;
      p.MoveTo(seat.X, seat.Y);
      p.FOnRaft = 1;
      p.FSeat = second ? 2 : 1;
      (second ? FSeat2Taken : FSeat1Taken) = true;
    }
  }
  if (kButtonRect.Contains(x, y)) {
    if (CanRow()) {
      FNoRower = false;
      FRaftMoving = true;
      FRaftAtRight ^= 1;
    } else {
      FNoRower = true;
    }
  }
}

void Tquov_PassRiver::MoveRaft() {
  const bool toRight = FRaftAtRight == 1;
  if (toRight ? FRaftX > kRaftRightStop : FRaftX < kRaftLeftX) {
    FRaftMoving = false;
    return;
  }
  FRaftTimer.Start();
  if (!FRaftTimer.IsTimeUp(kRaftStepMs)) return;
  FRaftX += toRight ? kRaftStep : -kRaftStep;
  PlaceSeats();
  for (TPerson& p : FPeople) {
    if (!p.FOnRaft || p.FSeat == 0) continue;
    const TRiverPoint seat = p.FSeat == 1 ? FSeat1 : FSeat2;
    p.MoveTo(seat.X, seat.Y);
    p.FOnLeft = toRight ? 0 : 1;
    p.FOnRight = toRight ? 1 : 0;
  }
}

void Tquov_PassRiver::DrawIntro() {
  DrawGamePic(FIntroPic, 80, 0, Keying::Off);
  const auto line = [](int32_t x, int32_t y, uint16_t colour, const char* utf8) {
    DrawGameSmallText(x, y, kOutlined, colour, 520, 30, utf8);
  };
  line(340, 120, kCyan, "游戏说明");
  line(
      150, 150, kCyan,
      "河边有一个木筏，一次可以上去两个人，但是只有师父、师母、大侠可以移动木筏，游戏目的只有一个，"
      "就是将所有人都带到对岸去，不过有三点需要注意。");
  line(150, 240, kCyan, "1.当大侠跟大盗不在同一边时，大盗会伤害与他同一边的任何人。");
  line(150, 270, kCyan, "2.当师父看见师母不在的时候，会趁机教训男弟子。");
  line(150, 300, kCyan, "3.当师母看见师父不在的时候，会趁机教训女弟子。");
  line(280, 330, kRiverMagenta, "请点选滑鼠开始游戏……");
}

void Tquov_PassRiver::DrawPunishment() {
  const int rule = FPunish1 ? 0 : FPunish2 ? 1 : FPunish3 ? 2 : -1;
  if (rule < 0) return;
  const TRiverPunishRow& row = kRiverPunishRows[rule];
  const bool odd = (qel_NowTime & 1) != 0;
  DrawGamePicRect(*FPunishPics[static_cast<size_t>(row.strip)], 600, 250, odd ? row.odd : row.even);
  if (odd) DrawGamePic(*FFightPic, 600, 305);
  const auto side = [this](int i) { return FPeople[static_cast<size_t>(i)].FOnLeft; };
  int victim = -1;
  if (rule == 0) {
    for (int i = 2; i < kPeople && victim < 0; ++i)
      if (side(i) == side(kBandit)) victim = i;
  } else if (rule == 1) {
    victim = side(6) == side(kMaster) ? 6 : side(7) == side(kMaster) ? 7 : -1;
  } else {
    victim = side(3) == side(kMistress) ? 3 : side(4) == side(kMistress) ? 4 : -1;
  }
  if (victim >= 0) DrawGamePic(*FRightPics[static_cast<size_t>(victim)], 570, row.victimY);
}

void Tquov_PassRiver::Draw() {
  const uint32_t t = qel_NowTime;
  if (!FStarted) {
    DrawIntro();
    FStartTime = t;
    return;
  }
  if (FRaftMoving) MoveRaft();

  DrawGamePic(FBackground, 80, 0, Keying::Off);
  DrawGamePic(*FRaftPic, FRaftX, FRaftY);
  if (FButtonUiPic >= 0 && qel_CachePicDB && qel_FrameBuffer.FPixels)
    qel_CachePicDB->DrawToPic(FButtonUiPic, qel_FrameBuffer, kButtonRect.Left, kButtonRect.Top,
                              PicKeying::Transparent);
  else
    DrawGamePic(*FButtonPic, kButtonRect.Left, kButtonRect.Top);
  for (size_t i = 0; i < FPeople.size(); ++i) {
    const TPerson& p = FPeople[i];
    DrawGamePic(p.FFacesLeft ? *FRightPics[i] : *p.FLeftPic, p.FX, p.FY);
  }
  if (FNoRower) DrawGameSmallText(450, 10, kPlain, kYellow, 300, 30, "船上没有人会开船");

  if (!FRuleBroken && CheckRules()) {
    FFailed = true;
    FFailTime = t;
  }
  // The clock runs on while a win is shown: a crossing finished in the last
  // seconds also shows the failure once the 120 s are up and closes 3 s
  // later, with the win as its result, since only a broken rule sets a loss.
  if (!FFailed && t - FStartTime > kTimeLimitMs) {
    FFailed = true;
    FFailTime = t;
  }
  const uint32_t seconds = std::min<uint32_t>(120, (t - FStartTime) / 1000);
  DrawGameText(380, 10, kPlain, kYellow, 300, 30, std::to_string(120 - seconds));

  if (FFailed) {
    DrawGameText(325, 250, kPlain, kYellow, 300, 30, "闯关失败");
    if (t - FFailTime > kFailShowMs) return Close();
  }
  if (FRuleBroken) DrawPunishment();
  if (AllAcross()) {
    DrawGameText(325, 250, kPlain, kYellow, 300, 30, "闯关成功");
    FWinTimer.Start();
    if (FWinTimer.IsTimeUp(kWinShowMs)) return Close();
  }
}

void Tquov_PassRiver::Close() {
  if (qel_MsgSender) {
    const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
    qel_MsgSender->SendCode152(kRiverLeaveTableSub,
                               {static_cast<char>(table), static_cast<char>(kRiverLeaveTableKind)});
    qel_MsgSender->SendCode152(kRiverLobbySub, std::string("\x05\x00", 2));
  }
  EndRunningGame();
}
