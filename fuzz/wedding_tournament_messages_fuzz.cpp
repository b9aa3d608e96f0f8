// The wedding family (174), the couples' family (190) and the tournament
// replies (169) in any order and form, through the stage's dispatcher with
// an own role, each followed by a frame of the windows they open. A bad
// body may only end its step with the client's range error; the result
// list's position stays within its rows, the role pick's page within 1..4,
// the gift window's view counts within their 310 entries and the query
// windows' lines within their bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "app/standard_windows.h"
#include "foundation/files/resource_paths.h"
#include "features/social/competition/npc_role_pick.h"
#include "features/social/competition/tournament_forms.h"
#include "features/social/competition/tournament_prize_form.h"
#include "features/social/wedding/wedding_forms.h"
#include "features/social/wedding/wedding_gift_form.h"
#include "features/social/wedding/wedding_invitations.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "platform/errors.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kCodes[] = {174, 190, 169};

// A game stage with its windows and an own role of id 7, kept for the run.
Tqel_StageCtrl& WeddingStage() {
  static Tqel_StageCtrl* stage = [] {
    const auto folder = std::filesystem::temp_directory_path() / "qel_wedding_tournament_fuzz";
    std::filesystem::create_directories(folder);
    qel_SharePath = folder.string() + "/";
    qel_VevivPath = qel_SharePath;
    CreateStandardWindows();
    static Tqel_GameSet gameSet;
    gameSet.FFriendNames = {"Ann", "Bob"};
    qel_GameSet = &gameSet;
    auto* s = new Tqel_StageCtrl();
    qel_StageCtrl = s;
    s->OnCloseMainWindow = [] {};
    s->LeaveNewsStage();
    s->FOwnRoleId = 7;
    s->FNextStage = kStageGame;
    s->LeaveStage();
    std::atexit([] {
      delete qel_StageCtrl;
      qel_StageCtrl = nullptr;
      qel_GameSet = nullptr;
      FreeStandardWindows();
    });
    return s;
  }();
  return *stage;
}

void CheckWeddingWindows() {
  if (const TMorv_RcvInvit* w = Morv_RcvInvit1) {
    if (w->FCount != static_cast<int32_t>(w->FNames.size())) std::abort();
    if (w->FPosition < 0 || (w->FCount > 12 && w->FPosition > w->FCount - 12)) std::abort();
  }
  if (const TMorv_WedGift* w = Morv_WedGift1)
    for (int16_t n : w->FViewCount)
      if (n < 0 || n > TMorv_WedGift::kViewEntries) std::abort();
  if (const Tdosk_SelectNpcRole* w = Dosk_SelectNpcRole1)
    if (w->FPage < 1 || w->FPage > 4 || w->FChosen < 0 || w->FChosen > kNpcRoleCount) std::abort();
  for (const Tqel_RaceFormBase* w : {static_cast<const Tqel_RaceFormBase*>(qel_WugonRaceForm),
                                     static_cast<const Tqel_RaceFormBase*>(qel_FactionRaceForm),
                                     static_cast<const Tqel_RaceFormBase*>(qel_WugonHistoryForm),
                                     static_cast<const Tqel_RaceFormBase*>(Dosk_NpcRaceForm1)})
    if (w && w->FLines.size() > Tqel_RaceFormBase::kMaxLines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = WeddingStage();
  qel_NowTime = 100000;
  OpenWugonRaceForm(1);
  OpenNpcRaceForm();
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input; a selector past the codes lets time pass.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 4;
    const size_t len = data[i + 1] % 96;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == 3) {
      qel_NowTime += 1000u * (n + 1);
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], bytes);
      } catch (const EQelError&) {
      }
    }
    if (qel_MenuHandler) {
      qel_MenuHandler->PaintAll();
      qel_MenuHandler->ProcessQueues();
    }
    CheckWeddingWindows();
  }
  FreeNpcRolePick();
  FreeTournamentForms();
  FreeWeddingInvitations();
  FreeWeddingGiftForm();
  FreeWeddingForms();
  FreeTournamentPrizeForm();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  return 0;
}
