// Message 185's sub-codes (carts, strongbox, antidotes, member lists, expel
// results, prompt lists) and 188's express names, wish lantern and treasure
// box in any order and form: a bad body may only end its handler with the
// client's range error; the treasure box keeps at most its 30 kinds, the
// express its 5 names, and the opened windows paint after every message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "features/economy/storage/jewel_box.h"
#include "features/economy/storage/porter_storage.h"
#include "features/economy/storage/safe_box_dialog.h"
#include "features/economy/services/service_messages.h"
#include "features/economy/services/wish_editor.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kServiceCodes[] = {185, 188};

void CheckServices() {
  if (const Tquov_JewelBox* box = qel_JewelBox)
    if (box->FEntries < 0 || box->FEntries > Tquov_JewelBox::kKinds ||
        box->FShownRows > Tquov_JewelBox::kVisibleRows)
      std::abort();
  if (ExpressAuthorised().size() != kExpressAuthorised) std::abort();
}

void PaintServices() {
  if (!qel_MenuHandler) return;
  try {
    for (Tqel_GrBasic* w :
         {static_cast<Tqel_GrBasic*>(qel_JewelBox), static_cast<Tqel_GrBasic*>(qel_ApplyStrongBox),
          static_cast<Tqel_GrBasic*>(qel_EditWishMsg),
          static_cast<Tqel_GrBasic*>(PorterStorageWindow())})
      if (w) w->PaintAndHitTest(*qel_MenuHandler);
  } catch (const EQelError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_service_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) {
    qel_Role1->FMoney = 3000000;
    qel_Role1->AddItem(59201, 0, 0, 0);
  }
  fuzzsupport::DispatchCodedInput(stage, data, size, kServiceCodes, [] {
    CheckServices();
    PaintServices();
    CheckServices();
  });
  FreeJewelBox();
  FreeSafeBoxCode();
  FreeWishEditor();
  if (Tquov_SaveStuffForm* w = PorterStorageWindow()) w->Close();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
