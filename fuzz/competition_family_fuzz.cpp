// The competitions family's champion-king, spar, storage-box bodies (169)
// and the top-ten board (57) in any order and form, through the stage's
// dispatcher with an own role, each followed by a frame of the windows
// they open. A bad body may only end its step with the client's range
// error; the king table's scroll stays within its rows, the prize box's
// top within its list, the storage table sorted and within its hundred
// entries, and a board's names within the body that brought them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "app/standard_windows.h"
#include "features/social/competition/champion_king.h"
#include "features/social/competition/ranking_boards.h"
#include "features/social/competition/spar_messages.h"
#include "features/social/competition/storage_box.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "platform/errors.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr uint8_t kSubCodes[] = {170, 171, 172, 175, 176, 33,  34,  35,
                                 36,  90,  91,  92,  93,  177, 178, 179};
constexpr size_t kSubCount = sizeof(kSubCodes);

// A game stage with its windows and an own role of id 7, kept for the run.
Tqel_StageCtrl& CompetitionStage() {
  static Tqel_StageCtrl* stage = [] {
    const auto folder = std::filesystem::temp_directory_path() / "qel_competition_family_fuzz";
    std::filesystem::create_directories(folder);
    qel_SharePath = folder.string() + "/";
    qel_VevivPath = qel_SharePath;
    CreateStandardWindows();
    static Tqel_GameSet gameSet;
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

void CheckCompetitionState() {
  if (const TTarn_KingForm* w = Tarn_KingForm1)
    if (w->FTopRow < 0 || w->FTopRow > TChampionKingState::kTeams - TTarn_KingForm::kShownRows)
      std::abort();
  const TChampionKingState& king = ChampionKing();
  if (king.PrizeCount < 0 || king.PrizeCount > TChampionKingState::kMaxPrizes) std::abort();
  if (const TTarn_KingBox* b = Tarn_KingBox1)
    if (b->FTopRow < 0 || (b->FTotal > TTarn_KingBox::kShownRows &&
                           b->FTopRow > b->FTotal - TTarn_KingBox::kShownRows))
      std::abort();
  const TStorageTable& box = StorageTable();
  if (box.EntryCount < 0 || box.EntryCount > static_cast<int32_t>(TStorageTable::kEntries))
    std::abort();
  for (int32_t i = 1; i < box.EntryCount; ++i)
    if (box.Entries[static_cast<size_t>(i - 1)].Code > box.Entries[static_cast<size_t>(i)].Code)
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = CompetitionStage();
  qel_NowTime = 100000;
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. The selectors past the
  // sub-codes are message 57, a minute passing, and the open question
  // answered yes.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kSubCount + 3);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 4096;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kSubCount + 1) {
      qel_NowTime += 60000;
    } else if (selector == kSubCount + 2) {
      if (qel_MorvOKCancelForm && qel_MorvOKCancelForm->FAsking) qel_MorvOKCancelForm->OkClick();
      if (qel_OKCancelForm && qel_OKCancelForm->FAsking) qel_OKCancelForm->OkClick();
      if (Tarn_KingForm1) Tarn_KingForm1->LineDown();
      if (Tarn_KingBox1) Tarn_KingBox1->LineDown();
    } else {
      try {
        if (selector == kSubCount)
          stage.DispatchMessage(57, bytes);
        else
          stage.DispatchMessage(169,
                                std::string(1, static_cast<char>(kSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
      if (const TMorv_TenBoard* b = Morv_TenBoard1)
        for (const std::string& name : b->FNames)
          if (name.size() > 255) std::abort();
    }
    if (qel_MenuHandler) {
      qel_MenuHandler->PaintAll();
      qel_MenuHandler->ProcessQueues();
    }
    CheckCompetitionState();
  }
  FreeChampionKing();
  FreeRankingBoards();
  FreeStorageBox();
  if (qel_MorvForm && qel_MorvForm->FShown) qel_MorvForm->CloseForm();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  return 0;
}
