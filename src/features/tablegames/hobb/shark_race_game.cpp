#include "features/tablegames/hobb/shark_race_game.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "features/minigames/game_kit.h"
#include "features/tablegames/hobb/hobb_kit.h"
#include "features/tablegames/hobb/shark_games.h"
#include "features/tablegames/table_common.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/text/qel_chinese.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

using namespace minigames;

namespace {

constexpr const char* kBackgroundNames[THobb_SharkRace::kBackgrounds] = {
    "F_S_Threshold", "F_S_Deep", "F_S_Deep", "F_S_Shoal", "F_S_destination"};
constexpr const char* kOrdinals[5] = {"一", "二", "三", "四", "五"};
constexpr int32_t kOffRight = 838, kOffLeft = -38;
constexpr int32_t kStartLine = 715;
constexpr uint32_t kFinishShownMs = 7000;
// The own shark is stopped here, the middle of the field: 85 + (630 - 123) / 2.
constexpr int32_t kMidScreen = 338;

// A speed as sent; one that is not a finite number of sensible size reads
// as 0, so that no step is taken on it.
double ReadDouble(TNetMsgReader& body) {
  const double v = std::bit_cast<double>(static_cast<uint64_t>(body.ReadInt64()));
  return std::isfinite(v) && std::fabs(v) <= 1e6 ? v : 0;
}

std::string OrdinalOf(int rank) {
  return rank >= 1 && rank <= 5 ? kOrdinals[rank - 1] : "";
}

int32_t TowardOne(int32_t from, int32_t to) {
  return from < to ? from + 1 : from > to ? from - 1 : from;
}

}  // namespace

THobb_SharkRace* RunningSharkRace() {
  return tablegames::RunningGame<THobb_SharkRace>();
}

THobb_SharkRace::THobb_SharkRace() : FArchive(OpenArchiveIfPresent(hobb::kHobbArchive)) {
  FCourse = THobbField{97, 12, 703, 458, THobbField::Race, FArchive.get()};
  FFrame = hobb::HobbPicture(FArchive.get(), "F_S_BF");
  FBiteFrame = hobb::HobbPicture(FArchive.get(), "F_S_AniF");
  FGate = std::make_unique<THobb_GameUnit>("A_S_Paling", 8, &FCourse);
  FGate->Init(407, 95, 148, 296, 0, 7);
  for (size_t i = 0; i < FBuoys.size(); ++i) {
    FBuoys[i] = std::make_unique<THobb_GameUnit>("A_S_EndBall", 8, &FCourse);
    FBuoys[i]->Init(155, 95 + 65 * static_cast<int32_t>(i), 62, 61, 0, 8);
    FBuoys[i]->FrameInterval = 300 + static_cast<uint32_t>(GameRandom(200));
  }
  FBite = hobb::HobbAnimation(FArchive.get(), "A_S_Atk", 16, THobbAniMode::Once);
  for (size_t i = 0; i < FBackgrounds.size(); ++i) {
    FBackgrounds[i] = std::make_unique<THobb_GameUnit>(kBackgroundNames[i], 3, &FCourse);
    const bool scrolls = i >= 1 && i <= 3;
    FBackgrounds[i]->Init(85, 0, 630, 470, scrolls ? 6 : 0, scrolls ? 1 : 0);
  }
  for (auto& b : FBranches) {
    b = std::make_unique<THobb_GameUnit>("F_S_Branch1", 1, &FCourse);
    b->Init(0, 0, 0, 0, 5, 2);
  }
  FCountdown = std::make_unique<THobb_Num>(FArchive.get(), 0);
  FCountdown->SetBounds(400, 235, 55, 55);
  FCountdown->OnExpire = [this] { StartRace(); };
  FCountdown->Start(5);
}

THobb_SharkRace::~THobb_SharkRace() = default;

int32_t THobb_SharkRace::LaneY(int32_t lane, int32_t n) const {
  const int32_t span = FState == kRacing ? 290 : 270;
  return 90 + lane * (span / (n + 1)) - 12;
}

int THobb_SharkRace::IndexOfRacer(int32_t roleId) const {
  for (int i = 0; i < FCount; ++i)
    if (FEntrants[static_cast<size_t>(i)].RoleId == roleId) return i;
  return -1;
}

THobb_GameUnit* THobb_SharkRace::OwnRacer() const {
  return FOwnIndex >= 0 ? FRacers[static_cast<size_t>(FOwnIndex)].get() : nullptr;
}

// --- messages

void THobb_SharkRace::HandleMessage(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 28:
      return RaceStart(body);
    case 31: {
      const int i = IndexOfRacer(body.ReadInt32());
      if (i < 0) return;
      TShark_Data& e = FEntrants[static_cast<size_t>(i)];
      e.GaveUp = 1;
      TellPlayer(e.Name + plat::Utf8ToGbk("放弃比赛！"));
      return;
    }
    case 32:
      return Standings(body);
    case 33:
      return Result(body);
    case 36:
      FLeaper = IndexOfRacer(body.ReadInt32());
      return;
    case 37: {
      const int biter = IndexOfRacer(body.ReadInt32());
      const int bitten = IndexOfRacer(body.ReadInt32());
      FBite->Start(230, 75, 100, 0);
      if (biter >= 0 && bitten >= 0)
        TellPlayer(FEntrants[static_cast<size_t>(bitten)].Name + plat::Utf8ToGbk(" 遭 ") +
               FEntrants[static_cast<size_t>(biter)].Name + plat::Utf8ToGbk("咬伤速度减慢"));
      return;
    }
    default:
      return;
  }
}

void THobb_SharkRace::RaceStart(TNetMsgReader& body) {
  std::array<uint8_t, 3> backgrounds{};
  for (uint8_t& b : backgrounds) b = body.ReadByte();
  std::array<TShark_Data, kEntrants> entrants{};
  int n = 0;
  // Groups past the fifth are ignored.
  while (body.Remaining() >= 14 && n < kEntrants) {
    TShark_Data& e = entrants[static_cast<size_t>(n++)];
    e.Stage = backgrounds[0];
    e.Lane = body.ReadByte();
    e.RoleId = body.ReadInt32();
    e.Colour = body.ReadByte();
    e.Speed = ReadDouble(body);
    e.Name = tablegames::PlayerName(e.RoleId);
    if (e.Name.empty() && e.RoleId == tablegames::OwnRoleId() && qel_Role1)
      e.Name = qel_Role1->GetName();
  }
  FStageBackgrounds = backgrounds;
  FEntrants = entrants;
  FCount = n;
  FOwnIndex = IndexOfRacer(tablegames::OwnRoleId());
  std::string name = shark::SharkPictureOfColour(1);
  for (int i = 0; i < n; ++i) {
    const TShark_Data& e = FEntrants[static_cast<size_t>(i)];
    const std::string byColour = shark::SharkPictureOfColour(e.Colour);
    if (!byColour.empty()) name = byColour;
    auto racer = std::make_unique<THobb_GameUnit>(name, 8, &FCourse);
    const int32_t y = LaneY(e.Lane, n);
    racer->Init(580, y, 123, 50, 0, 6);
    racer->RacePace = 100;
    racer->RaceSpeed = 2 * e.Speed;
    racer->TargetY = y;
    FRacers[static_cast<size_t>(i)] = std::move(racer);
    FLeaps[static_cast<size_t>(i)] =
        hobb::HobbAnimation(FArchive.get(), name + "J", 16, THobbAniMode::Once);
  }
  FState = kCountdown;
}

void THobb_SharkRace::StartRace() {
  FState = kDash;
  for (int i = 0; i < FCount; ++i) {
    THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
    r.FrameInterval = 650;
    r.RacePace = 200;
  }
}

void THobb_SharkRace::StopRacers() {
  for (int i = 0; i < FCount; ++i) FRacers[static_cast<size_t>(i)]->Stopped = true;
}

void THobb_SharkRace::LaunchAll(int32_t x, int32_t pace, double speedFactor) {
  for (int i = 0; i < FCount; ++i) {
    THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
    const TShark_Data& e = FEntrants[static_cast<size_t>(i)];
    r.Launch(x, LaneY(e.Lane, FCount), 0);
    if (pace > 0) {
      r.RacePace = pace;
      r.RaceSpeed = speedFactor * e.Speed;
    }
  }
}

void THobb_SharkRace::Standings(TNetMsgReader& body) {
  if (FCount == 0) return;
  // The groups are read before any is kept, so that a short body changes
  // nothing; an unknown id keeps the groups before it and ends the message.
  struct TRow {
    int index;
    double speed;
    uint8_t stage;
    uint16_t distance;
  };
  std::vector<TRow> rows;
  bool unknown = false;
  while (body.Remaining() >= 15) {
    TRow r{};
    r.index = IndexOfRacer(body.ReadInt32());
    r.speed = ReadDouble(body);
    r.stage = body.ReadByte();
    r.distance = body.ReadWord();
    if (r.index < 0) {
      unknown = true;
      break;
    }
    rows.push_back(r);
  }
  for (const TRow& r : rows) {
    TShark_Data& e = FEntrants[static_cast<size_t>(r.index)];
    e.Speed = r.speed;
    e.Stage = std::min<uint8_t>(r.stage, 4);
    e.Distance = r.distance;
    THobb_GameUnit& racer = *FRacers[static_cast<size_t>(r.index)];
    racer.RaceSpeed = r.speed;
    const uint32_t base = r.speed < 30   ? 200
                          : r.speed < 40 ? 175
                          : r.speed < 50 ? 150
                          : r.speed < 60 ? 125
                                         : 100;
    racer.FrameInterval = base - static_cast<uint32_t>(GameRandom(25));
  }
  if (unknown) return;
  const TShark_Data* own = FOwnIndex >= 0 ? &FEntrants[static_cast<size_t>(FOwnIndex)] : nullptr;
  if (own) {
    const int32_t left =
        (4 - own->Stage) * 1000 - static_cast<int32_t>(std::lround(own->Distance * 5.0 / 3.0));
    FRemaining = left - left % 500 + 500;
  }
  for (int i = 0; i < FCount; ++i) {
    TShark_Data& e = FEntrants[static_cast<size_t>(i)];
    int ahead = 0;
    for (int j = 0; j < FCount; ++j) {
      const TShark_Data& o = FEntrants[static_cast<size_t>(j)];
      if (j == i || o.GaveUp) continue;
      if (o.Stage > e.Stage || (o.Stage == e.Stage && o.Distance > e.Distance)) ++ahead;
    }
    e.Rank = static_cast<uint8_t>(1 + ahead);
  }
  if (own) FOwnRank = own->Rank;
  if (FState == kCountdown || FState == kDash) {
    FState = kRacing;
    if (THobb_GameUnit* o = OwnRacer()) o->Stopped = false;
    LaunchAll(kStartLine, 0, 0);
  }
  const uint8_t before = FBackground;
  // Spectators follow the leader's stage.
  uint8_t stage = 0;
  if (own)
    stage = own->Stage;
  else
    for (int i = 0; i < FCount; ++i)
      stage = std::max(stage, FEntrants[static_cast<size_t>(i)].Stage);
  if (stage >= 1 && stage <= 3)
    FBackground = std::min<uint8_t>(FStageBackgrounds[stage - 1], kBackgrounds - 1);
  if (FBackground != before) {
    if (THobb_GameUnit* o = OwnRacer()) o->Stopped = false;
    for (int i = 0; i < FCount; ++i) {
      const TShark_Data& e = FEntrants[static_cast<size_t>(i)];
      int32_t x = kStartLine - e.Distance;
      if (own)
        x = e.Stage == own->Stage  ? kStartLine + own->Distance - e.Distance
            : e.Stage < own->Stage ? kOffRight
                                   : kOffLeft;
      FRacers[static_cast<size_t>(i)]->Launch(x, LaneY(e.Lane, FCount), 0);
    }
    if (FBackground != 1)
      for (auto& b : FBranches) b->Visible = false;
  }
  THobb_GameUnit* ownRacer = OwnRacer();
  const bool camera = ownRacer && ownRacer->Stopped;
  for (int i = 0; i < FCount; ++i) {
    if (i == FOwnIndex) continue;
    THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
    const TShark_Data& e = FEntrants[static_cast<size_t>(i)];
    if (camera) {
      r.TargetX = ownRacer->PosX - (e.Distance - own->Distance);
      const double diff = std::fabs(e.Speed - own->Speed);
      r.RaceSpeed = diff;
      r.RacePace = diff > 10 ? static_cast<int32_t>(10000 / diff) : 10000;
    } else {
      r.TargetX = e.GaveUp ? kOffRight : kStartLine - e.Distance;
      r.RaceSpeed = e.Speed;
      r.RacePace = 90;
    }
    if (own && e.Stage != own->Stage) {
      r.TargetX = e.Stage < own->Stage ? kOffRight : kOffLeft;
      r.RaceSpeed = e.Speed;
      r.RacePace = 90;
    }
  }
  if (ownRacer && !camera) {
    ownRacer->TargetX = own->GaveUp ? kOffRight : kStartLine - own->Distance;
    ownRacer->RaceSpeed = own->Speed;
    ownRacer->RacePace = 90;
  }
}

void THobb_SharkRace::Result(TNetMsgReader& body) {
  FState = kFinished;
  LaunchAll(kStartLine, 100, 5);
  FBackground = 4;
  FEndTime = qel_NowTime;
  FResultLines.assign(static_cast<size_t>(FCount + 2), std::string());
  int listed = 0;
  while (body.Remaining() >= 8) {
    const int i = IndexOfRacer(body.ReadInt32());
    const uint16_t wins = body.ReadWord(), losses = body.ReadWord();
    if (i < 0) continue;
    if (listed == 0) FRacers[static_cast<size_t>(i)]->RaceSpeed += 20;
    if (static_cast<size_t>(listed) < FResultLines.size())
      FResultLines[static_cast<size_t>(listed)] =
          plat::Utf8ToGbk("第" + OrdinalOf(listed + 1) + "名") + "  " +
          tablegames::PadGbk(FEntrants[static_cast<size_t>(i)].Name, 17) + "  " +
          std::to_string(wins) + plat::Utf8ToGbk("胜") + std::to_string(losses) +
          plat::Utf8ToGbk("负");
    ++listed;
  }
  if (FCurrency == 1 || FCurrency == 2)
    FResultLines.back() =
        plat::Utf8ToGbk(std::string("恭喜第一名获得") + (FCurrency == 1 ? "苍澜币" : "娱乐币")) +
        "  " + std::to_string(static_cast<int64_t>(listed) * FStake) + plat::Utf8ToGbk("两");
}

// --- the frame

void THobb_SharkRace::SpawnBranches() {
  for (auto& branch : FBranches) {
    THobb_GameUnit& b = *branch;
    if (b.Visible || GameRandom(6) != 0) continue;
    const int32_t roll = 1 + GameRandom(12);
    if (roll == 7 || roll == 9) {
      b.Spawn(97, 45 + GameRandom(315), "F_S_Branch2", 1, 113, 40);
      b.Kind = 2;
    } else if (roll == 8 || roll == 10) {
      b.Spawn(97, 45 + GameRandom(242), "F_S_Branch3", 1, 40, 113);
      b.Kind = 3;
    } else {
      break;
    }
  }
  for (auto& b : FBranches) b->Update();
}

void THobb_SharkRace::Tick() {
  if (FBackground != 0) FBackgrounds[FBackground]->Update();
  switch (FState) {
    case kCountdown:
      FCountdown->Tick();
      for (int i = 0; i < FCount; ++i) FRacers[static_cast<size_t>(i)]->Update();
      break;
    case kDash:
      for (int i = 0; i < FCount; ++i) {
        THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
        r.TargetX -= 5;
        if (r.X > 385) r.TargetY = TowardOne(r.TargetY, 210);
        r.Update();
        if (r.X < 97) StopRacers();
      }
      FGate->Update();
      break;
    case kRacing: {
      if (THobb_GameUnit* own = OwnRacer(); own && own->X < kMidScreen) own->Stopped = true;
      if (FLeaper >= 0 && FLeaper < FCount) {
        THobb_GameUnit& r = *FRacers[static_cast<size_t>(FLeaper)];
        if (r.X < 375) {
          THobb_Ani& leap = *FLeaps[static_cast<size_t>(FLeaper)];
          leap.Start(r.X - leap.FrameWidth / 2, r.Y - leap.FrameHeight / 2, 100, 0);
          FLeaper = -1;
        }
      }
      for (int i = 0; i < FCount; ++i) FRacers[static_cast<size_t>(i)]->Update();
      if (FBackground == 1) SpawnBranches();
      break;
    }
    case kFinished: {
      if (qel_NowTime - FEndTime > kFinishShownMs) return EndRunningGame();
      for (int i = 0; i < FCount; ++i) {
        THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
        r.TargetX -= 5;
        if (r.X > 185) r.TargetY = TowardOne(r.TargetY, 210);
        r.Update();
        if (r.X < 97) StopRacers();
        if (r.X < FBuoys[0]->X + FBuoys[0]->Width) FBuoysMoving = true;
      }
      for (size_t b = 0; b < FBuoys.size(); ++b) {
        if (FBuoysMoving) FBuoys[b]->TargetX -= b == 1 || b == 2 ? 2 : 1;
        FBuoys[b]->Update();
      }
      break;
    }
    default:
      break;
  }
}

void THobb_SharkRace::Draw() {
  FBackgrounds[FBackground]->Draw();
  switch (FState) {
    case kCountdown:
      FCountdown->Paint();
      for (int i = 0; i < FCount; ++i) FRacers[static_cast<size_t>(i)]->Draw();
      FGate->Draw();
      break;
    case kDash:
      for (int i = 0; i < FCount; ++i) FRacers[static_cast<size_t>(i)]->Draw();
      FGate->Draw();
      break;
    case kRacing:
      for (int i = 0; i < FCount; ++i) {
        const THobb_GameUnit& r = *FRacers[static_cast<size_t>(i)];
        THobb_Ani& leap = *FLeaps[static_cast<size_t>(i)];
        if (leap.Running && r.Visible)
          leap.Animate();
        else
          r.Draw();
        const int32_t x = r.PosX - 24, y = r.PosY - 12;
        if (x >= FCourse.L && x < FCourse.R && y >= FCourse.T && y < FCourse.B)
          DrawGameText(x, y, kPlain, i == FOwnIndex ? kRed : 0xFE04, 640, 20,
                       std::to_string(FEntrants[static_cast<size_t>(i)].Rank));
      }
      if (FBackground == 1)
        for (const auto& b : FBranches) b->Draw();
      if (FOwnIndex >= 0)
        DrawGameText(
            208, 420, kPlain, kRed, 640, 20,
            "目前名次：第" + OrdinalOf(FOwnRank) + "名  距离终点：" + std::to_string(FRemaining));
      if (FBite->Running) {
        FBite->Animate();
        hobb::DrawHobbPicture(FBiteFrame.get(), 225, 70);
      }
      break;
    case kFinished:
      for (int i = 0; i < FCount; ++i)
        if (!FEntrants[static_cast<size_t>(i)].GaveUp) FRacers[static_cast<size_t>(i)]->Draw();
      for (const auto& b : FBuoys) b->Draw();
      for (size_t k = 0; k < FResultLines.size(); ++k)
        if (qel_Chinese && qel_FrameBuffer.FPixels)
          qel_Chinese->DrawLargeTextToPic(164, 90 + 30 * static_cast<int32_t>(k), kPlain, kCyan, 0,
                                          512, 20, FResultLines[k], qel_FrameBuffer, true);
      break;
    default:
      break;
  }
  hobb::DrawHobbPicture(FFrame.get(), 85, 0);
}
