#include "net/link_services.h"

#include "foundation/files/program_logs.h"
#include "net/wire_constants.h"
#include "platform/clock.h"

namespace {
void InstallDefaults(TLinkServices& s) {
  // A reset starts from empty hooks, so that none a main form already gone
  // installed is left calling into freed memory.
  s = TLinkServices{};
  s.NowTime = [] { return plat::TickMs(); };
  s.BattleRunning = [] { return false; };
  s.AboardBoat = [] { return false; };
  s.OwnPixelX = [] { return 0; };
  s.OwnPixelY = [] { return 0; };
  s.MapNumber = [] { return uint16_t{0}; };
  s.OwnRoleId = [] { return 0u; };
  s.RaceCourse = [] { return 0; };
  s.RaceCheckpoint = [] { return 0; };
  s.SetRaceCheckpoint = [](int) {};
  s.RaceFinishFlag = [] { return false; };
  s.RaceRecord = [](int, int, int32_t&, int32_t&, uint8_t&) { return false; };
  s.ClearRaceFinishFlag = [] {};
  s.AddNotice = [](const std::string& text, int) { WriteLogLine(text); };
  s.DropPendingWalk = [] {};
  s.AccountPrefix = [] { return std::string(); };
  s.ReconnectToken = [] { return wire::kNoReconnectToken; };
  s.SetReconnectToken = [](int32_t) {};
  s.SetActivityFlag = [] {};
  s.ActivityFlagOn = [] { return false; };
  s.MoneyLocked = [] { return false; };
  s.MarkedOnlineFriends = [] { return std::vector<uint32_t>(); };
  s.OwnMoney = [] { return 0u; };
  s.CarriedItemCount = [](uint16_t) { return 0; };
  s.MarkGameEndOnDisconnect = [] {};
  s.CloseLink = [] {};
  s.TrainingWindowOffline = [] { return false; };
  s.FreeTrainingWindow = [] {};
  s.StudyWindowExists = [] { return false; };
  s.RecordUsedItemKind = [](uint16_t) {};
  s.SpecialArtSlot = [](uint8_t slot, int16_t) { return slot; };
  s.GameModeFlag = [] { return false; };
  s.SceneKind = [] { return 0; };
  s.RememberGmCommand = [](const TGmMemo&) {};
  s.MapSpecialFlag = [] { return false; };
  s.MarkGmHqRequest = [] {};
  s.ClearBattleQueryFlag = [](uint8_t) {};
  s.SetPetBankText = [](int, const std::string&) {};
  s.SetPetLifeSkillText = [](const std::string&) {};
  s.PendingMemorySlot = [] { return uint8_t{0}; };
  s.ClearPendingMemorySlot = [] {};
  s.DropCurrentEffect = [] {};
  s.SiegeFlag = [] { return false; };
  s.SetLottoDrawNumber = [](uint16_t) {};
  // The main window installs its own for its lifetime; once it is gone
  // the server's flag has no window to mark.
}
}  // namespace

TLinkServices& LinkServices() {
  static TLinkServices s = [] {
    TLinkServices t;
    InstallDefaults(t);
    return t;
  }();
  return s;
}

void ResetLinkServices() {
  InstallDefaults(LinkServices());
}

const TRoleIdRanges kRoleIdRanges = {
    .Staff = {1, 1000},
    .Protected = {1, 1000},
    .ExtendedStaffLimit = 2000,
    .RecruitExempt = {1, 1000},
};

const TGmKeyRanges kGmKeyRanges = {
    .Repeat = {1, 1000},
    .RepeatItems = {1, 100},
    .RepeatHidden = {1, 100},
    .Window = {40, 470},
    .BattleDebug = {1001, 1002},
    .Teleport = {1, 1000},
    .Headquarters = {1, 200},
    .BattleShots = {1, 10},
};

bool IsGmRoleId(uint32_t roleId) {
  return IsStaffRoleId(roleId);
}
bool IsStaffRoleId(int64_t roleId) {
  return kRoleIdRanges.Staff.Holds(roleId);
}
bool IsProtectedRoleId(int64_t roleId) {
  return kRoleIdRanges.Protected.Holds(roleId);
}
bool IsBelowExtendedStaffLimit(int64_t roleId) {
  return roleId < kRoleIdRanges.ExtendedStaffLimit;
}
bool IsRecruitExemptRoleId(int64_t roleId) {
  return kRoleIdRanges.RecruitExempt.Holds(roleId);
}
