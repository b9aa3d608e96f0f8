#include "handlers/competition/horse_race.h"

#include <bit>
#include <cmath>

#include "app/stage_ctrl.h"
#include "features/social/competition/npc_role_pick.h"
#include "foundation/util/civil_date.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

THorseRace qel_HorseRace;

namespace {

constexpr uint8_t kCompetitionFamily = 169;
constexpr uint8_t kSubNotYet = 39, kSubNotYetAgain = 71, kSubHorsesResting = 80;
constexpr uint8_t kSubRunners = 81, kSubSprintValue = 82, kSubRaceByte = 83;
constexpr uint8_t kSubSpeed = 84, kSubLeaders = 85, kSubStep = 86;
constexpr size_t kRunnerBytes = 6;
constexpr uint32_t kRaceFee = 300;

std::string RaceGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The man in view with a runner id, null when he is not.
Tqel_Man* RunnerInView(int32_t id) {
  if (!qel_Mans) return nullptr;
  const int index = qel_Mans->IndexOfMan(id);
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

bool IsOwnMan(const Tqel_Man* man) {
  return man && qel_Mans && man == qel_Mans->MyRole;
}

void ChangeRunnerSpeed(Tqel_Man& man, uint8_t speed) {
  man.UpdateWalkClock();
  man.SetMoveSpeed(speed);
}

// 39, 71, 80: the event cannot be started or joined now.
void OpeningTime(uint8_t sub, TNetMsgReader& body) {
  TellPlayer(RaceGbk("启动与加入时间不对"));
  if (body.Remaining() < 8) return;
  const double at = std::bit_cast<double>(static_cast<uint64_t>(body.ReadInt64()));
  const std::string next = RaceGbk("下次开启时间为: ") + HorseRaceDateText(at);
  TellPlayer(sub == kSubHorsesResting ? RaceGbk("马匹正在休息中..") + next : next);
}

void Runners(TNetMsgReader& body) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  for (int n = 1; n <= THorseRace::kRunners; ++n) {
    // A record cut short, a negative id or rank 0 ends the message; the
    // entries written before stay.
    if (body.Remaining() < kRunnerBytes) return;
    const int32_t id = body.ReadInt32();
    const uint8_t speed = body.ReadByte();
    const uint8_t rank = body.ReadByte();
    if (id < 0 || rank == 0) return;
    const size_t slot = static_cast<size_t>(n);
    if (id >= THorseRace::kFirstNpcHorse) {
      role.FRaceRunners[slot] = {n % 2 == 1 ? THorseRace::kOddNpcHorse : THorseRace::kEvenNpcHorse,
                                 speed, static_cast<uint8_t>(rank - 1)};
    } else if (Tqel_Man* man = RunnerInView(id)) {
      role.FRaceRunners[slot] = {id, speed, static_cast<uint8_t>(rank - 1)};
      ChangeRunnerSpeed(*man, speed);
    }
    role.FRaceJoined = 1;
    qel_HorseRace.FRunnersPending = 0;
  }
  if (role.FMoney >= kRaceFee) role.FMoney -= kRaceFee;
}

void SpeedChange(TNetMsgReader& body) {
  if (body.Remaining() < 5 || !qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const int32_t id = body.ReadInt32();
  const uint8_t speed = body.ReadByte();
  Tqel_Man* man = id >= 0 ? RunnerInView(id) : nullptr;
  if (!man) return;
  uint8_t tableSpeed = 0;
  for (int n = 1; n <= THorseRace::kRunners; ++n)
    if (role.FRaceRunners[static_cast<size_t>(n)].Id == id) {
      tableSpeed = role.FRaceRunners[static_cast<size_t>(n)].Speed;
      break;
    }
  if (IsOwnMan(man)) {
    const std::string name = role.GetName();
    if (speed > tableSpeed) {
      role.FRaceSprint = 1;
      qel_HorseRace.FSprintValue = 0;
      TellPlayer(name + RaceGbk("加速冲刺"));
    } else {
      role.FRaceSprint = 0;
      TellPlayer(name + RaceGbk("恢复一般速度"));
    }
  }
  ChangeRunnerSpeed(*man, speed);
}

std::string RunnerName(int place, int32_t id) {
  if (id >= THorseRace::kFirstNpcHorse)
    return DOSK_NpcMartial()[static_cast<size_t>(place - 1)].HeroName;
  const int index = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  const Tqel_Player* player = index >= 0 ? qel_Players->GetPlayer(index) : nullptr;
  return player ? player->GetName() : std::string();
}

void Leaders(TNetMsgReader& body) {
  if (body.Remaining() < 12) return;
  std::string text = RaceGbk("赛马目前领先名次:");
  for (int place = 1; place <= 3; ++place) {
    const int32_t id = body.ReadInt32();
    if (id < 0) return;
    text += " " + std::to_string(place) + "." + RunnerName(place, id);
  }
  TellPlayer(text);
  if (body.AtEnd()) return;
  static const char* const kNumerals[8] = {"", "一", "二", "三", "四", "五", "六", "七"};
  const uint8_t rank = body.ReadByte();
  if (rank >= 1 && rank <= 7) TellPlayer(RaceGbk("您目前排名第") + RaceGbk(kNumerals[rank]), 2);
}

void StepTowards(TNetMsgReader& body) {
  if (body.Remaining() < 12) return;
  const int32_t id = body.ReadInt32();
  int32_t v[4];
  for (int32_t& value : v) value = body.ReadWord();
  if (id < 0 || id >= THorseRace::kFirstNpcHorse) return;
  Tqel_Man* man = RunnerInView(id);
  if (man && !IsOwnMan(man)) man->StepTowards(v[0], v[1], v[2], v[3]);
}

void HandleHorseRace(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kSubNotYet:
    case kSubNotYetAgain:
    case kSubHorsesResting:
      return OpeningTime(sub, body);
    case kSubRunners:
      return Runners(body);
    case kSubSprintValue:
      if (!body.AtEnd()) qel_HorseRace.FSprintValue = body.ReadByte();
      return;
    case kSubRaceByte:
      if (body.AtEnd()) return;
      qel_HorseRace.FRaceByte = body.ReadByte();
      qel_HorseRace.FRaceFlag1 = qel_HorseRace.FRaceFlag2 = 1;
      // The start: the race byte is the own role's route, whose markers the
      // map then shows, and the computer's horses run off the start line.
      if (qel_Role1) {
        qel_Role1->FRaceRoute = qel_HorseRace.FRaceByte;
        qel_Role1->FRaceJoined = qel_Role1->FRaceStarted = 1;
        qel_Role1->FRaceSprint = 0;
      }
      return;
    case kSubSpeed:
      return SpeedChange(body);
    case kSubLeaders:
      return Leaders(body);
    case kSubStep:
      return StepTowards(body);
    default:
      return;
  }
}

}  // namespace

std::string HorseRaceDateText(double dateTime) {
  // Days 0 .. 2958465 are 1899-12-30 .. 9999-12-31.
  if (!std::isfinite(dateTime) || dateTime < 0 || dateTime >= 2958466) return std::string();
  const auto seconds = static_cast<int64_t>(std::floor(dateTime * 86400.0 + 1e-4));
  const TCivilDate date = CivilDateOfDay(seconds / 86400);
  const int64_t second = seconds % 86400;
  const auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" +
         std::to_string(date.Day) + " , " + two(second / 3600) + ":" + two(second / 60 % 60) +
         ":" + two(second % 60);
}

void RegisterHorseRace(TClientRegistry& registry) {
  registry.AddSubRoute(kCompetitionFamily, kSubNotYet, kSubNotYet, &HandleHorseRace,
                       "HandleHorseRace");
  registry.AddSubRoute(kCompetitionFamily, kSubNotYetAgain, kSubNotYetAgain, &HandleHorseRace,
                       "HandleHorseRace");
  registry.AddSubRoute(kCompetitionFamily, kSubHorsesResting, kSubStep, &HandleHorseRace,
                       "HandleHorseRace");
  // The race table lasts for one game stage.
  registry.AddGameStageEnd([] { qel_HorseRace = THorseRace{}; });
}
