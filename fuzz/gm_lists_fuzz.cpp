// The GM lists' messages (156, 154/4, 172/1, 140/5) in any order and form:
// a bad body may only end its handler with the client's range error, every
// list row stays within the window's rows, and a player record of any
// bytes gives its sheet and its monitor block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/gmtools/gm_form.h"
#include "features/gmtools/gm_list_form.h"
#include "features/gmtools/gm_messages.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"

namespace {

constexpr int kGmListCodes[] = {156, 154, 172, 140};

void CheckLists() {
  for (const TLorn_GMListForm* w :
       {static_cast<const TLorn_GMListForm*>(Lorn_LockForm),
        static_cast<const TLorn_GMListForm*>(Lorn_ShowAtrForm)}) {
    if (!w) continue;
    // A stopped list of 154/4 keeps the count it had while its lines are
    // new, so only the drawn window of rows is held to its bounds.
    if (w->FRowCount < 0 || w->FFirstRow < 0) std::abort();
    if (w->FVisibleRows < 0 || w->FVisibleRows > TLorn_GMListForm::kRows) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_gm_lists_fuzz");
  fuzzsupport::DispatchCodedInput(stage, data, size, kGmListCodes, [] { CheckLists(); });
  // The whole record, repeated from the input, as one dump.
  if (size > 0) {
    std::string record(kPlayerDumpSize, '\0');
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>(data[i % size]);
    (void)PlayerDumpRows(record);
    (void)PlayerDumpMonitorLines(record, TDumpStamp{});
  }
  FreeGmWindows();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  return 0;
}
