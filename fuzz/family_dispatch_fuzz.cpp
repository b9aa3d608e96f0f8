// The message families in any order and form, through the frame's queue
// on a game stage with its windows: each input is (code selector, length,
// body) triples, the last body cut short by the end of the input. A bad
// body may only end its own message with the client's range error, which
// the frame's guard drops; the queue is empty after every frame, the stage
// stays in the game, and the shared list dialog's per-line tables never
// outgrow its lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/game_set.h"
#include "app/standard_windows.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "net/qel_commute.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr int kFamilyCodes[] = {50,  115, 121, 133, 144, 151, 158, 169, 172, 173, 174, 175,
                                181, 183, 184, 185, 186, 187, 188, 189, 190, 191, 194, 199};

Tqel_StageCtrl& GameStage() {
  static Tqel_StageCtrl* stage = [] {
    const auto folder = std::filesystem::temp_directory_path() / "qel_family_dispatch_fuzz";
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
    // Torn down before the window manager's own static goes, in the order
    // the program's shutdown takes.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = GameStage();
  if (stage.Stage() != kStageGame) std::abort();
  Tqel_Commute& link = *qel_Commute;
  size_t i = 0;
  while (i + 2 <= size) {
    const int code = kFamilyCodes[data[i] % std::size(kFamilyCodes)];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    link.FRecvCodes.push_back(code);
    link.FRecvBodies.emplace_back(reinterpret_cast<const char*>(data + i), n);
    i += n;
  }
  stage.Tick();
  if (link.ReceivedCount() != 0 || stage.Stage() != kStageGame) std::abort();
  if (TMorv_Form* list = qel_MorvForm) {
    if (list->FLineTags.size() > list->FLines.size() + 1 ||
        list->FLineData.size() > list->FLines.size() + 1)
      std::abort();
    list->CloseForm();
  }
  SharedMessageForm().Clear();
  link.FNormalQueue.clear();
  link.FPriorityQueue.clear();
  link.FSendBuffer.clear();
  return 0;
}
