// Message 183's mercenary lists (sub-codes 3 and 7) in any form on a game
// stage: each input is (selector, length, body) triples, the last body cut
// short by the end of the input. A bad body may only end its message with
// the client's range error and leaves the list it found; a kept list holds
// at most four entries, each of a hire-table kind or none, its name within
// ten bytes, and the role's records stay the four places.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/mercenary/mercenary_form.h"
#include "gui/qel_menu_handler.h"
#include "small_family_stage.h"
#include "world/role/role.h"

namespace {

void CheckMercenaryList() {
  // A list closing the window hides it on the next frame.
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  if (!Zuvy_MercenaryForm1) return;
  const auto& entries = Zuvy_MercenaryForm1->FEntries;
  if (entries.size() > 4) std::abort();
  for (const Tzuvy_Mercenary& m : entries) {
    if (m.Name.size() > 10) std::abort();
    if (m.Kind != 0 && MercenaryHireNumberOfKind(m.Kind) == 0) std::abort();
  }
  const int32_t shown = Zuvy_MercenaryForm1->FShownIndex;
  if (Zuvy_MercenaryForm1->Visible && (shown < 0 || shown >= static_cast<int32_t>(entries.size())))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::SmallFamilyStage("qel_mercenary_list_fuzz");
  // After each message the window's list is checked.
  fuzzsupport::DispatchSubCodeTriples(stage, 183, data, size, 96, [](uint8_t pick) {
    CheckMercenaryList();
    return static_cast<uint8_t>(pick % 2 == 0 ? 3 : 7);
  });
  CheckMercenaryList();
  if (qel_Role1 && qel_Role1->FMercenaryIndex > 4) std::abort();
  fuzzsupport::ClearSmallFamilyStage();
  return 0;
}
