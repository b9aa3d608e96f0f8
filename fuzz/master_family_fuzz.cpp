// Message 185's safe-box, porter and master-and-apprentice answers in any
// order and form, through the stage's dispatcher, with the list dialog and
// the own role in place (art values, sect arts, states of men and the
// remembered place included): a bad body may only end its step with the
// client's range error; the safe box's list holds at most 5000 kinds, each
// with items left or emptied in its place, and the list dialog shows a
// line per entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/storage/porter_storage.h"
#include "features/housing/safe_box_messages.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/logistics_lists.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubCodes[] = {13, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                  28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 40};

void CheckSafeBox() {
  const auto& records = LogisticsState().Records;
  if (records.size() > kSafeBoxEntries) std::abort();
  for (const TStoredRecord& r : records)
    if ((r.ItemNo != 0) != (r.Count != 0)) std::abort();
  if (qel_MorvForm && qel_MorvForm->FTitle.size() > 0 && qel_MorvForm->FPicName == "get003" &&
      qel_MorvForm->FLines.size() != records.size())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_master_family_fuzz");
  std::unique_ptr<Tqel_MenuHandler> menu;
  if (!qel_MenuHandler) {
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
  }
  std::unique_ptr<TMorv_Form> list;
  if (!qel_MorvForm) {
    list = std::make_unique<TMorv_Form>();
    qel_MorvForm = list.get();
  }
  auto role = std::make_unique<Tqel_Role>();
  qel_Role1 = role.get();
  LogisticsState() = {};
  // Input: repeated (selector, length low, length high, body bytes).
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t sub = kSubCodes[data[i] % sizeof(kSubCodes)];
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 4096;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string body = std::string(1, static_cast<char>(sub)) +
                             std::string(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(185, body);
    } catch (const EQelError&) {
    }
    CheckSafeBox();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  // The keeper's window 40 opens is the window manager's to free.
  if (Tquov_SaveStuffForm* w = PorterStorageWindow()) w->Close();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  LogisticsState() = {};
  qel_Role1 = nullptr;
  role.reset();
  if (list) {
    if (qel_MenuHandler && qel_MenuHandler->IsRegistered(list.get()))
      qel_MenuHandler->RemoveWindow(list.get());
    qel_MorvForm = nullptr;
    list.reset();
  }
  if (menu) {
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    menu.reset();
    qel_MenuHandler = nullptr;
  }
  return 0;
}
