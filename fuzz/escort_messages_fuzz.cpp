// The escort agency's messages (71, 73, 76, 77 and the results of 26) in
// any order and form, with an agency controller waiting for them and job
// goods in the bags: a bad body may only end its handler with the client's
// range error; the lists never hold more rows than their selection flags,
// and the agency's windows paint after every message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "features/economy/services/escort_forms.h"
#include "features/economy/services/escort_handle.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kEscortCodes[] = {71, 73, 76, 77, 26};

void CheckEscort() {
  if (const TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle) {
    if (h->FWaiting.size() > static_cast<size_t>(kEscortMaxRows)) std::abort();
    if (h->FJobValues.size() > static_cast<size_t>(kEscortMaxRows)) std::abort();
  }
  for (const TLorn_BodyGaurdListBox* list :
       {qel_BodyGaurdReciveObjForm ? qel_BodyGaurdReciveObjForm->FList : nullptr,
        qel_BodyGaurdListCanSendForm ? qel_BodyGaurdListCanSendForm->FList : nullptr})
    if (list && (list->FRowCount > kEscortMaxRows || list->FAnchor >= kEscortMaxRows)) std::abort();
}

void PaintEscort() {
  if (!qel_MenuHandler) return;
  try {
    for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_BodyGaurdReciveObjForm),
                            static_cast<Tqel_GrBasic*>(qel_BodyGaurdListCanSendForm)})
      if (w) w->PaintAndHitTest(*qel_MenuHandler);
  } catch (const EQelError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_escort_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) {
    qel_Role1->FMoney = 500;
    for (uint16_t code : {uint16_t{1}, uint16_t{2}, uint16_t{3}}) qel_Role1->AddItem(code, 0, 0, 0);
  }
  // A controller of the kind the first byte picks waits for the answers.
  GetBodyGaurdHandle(static_cast<uint8_t>(size % 4 + 1));
  fuzzsupport::DispatchCodedInput(stage, data, size, kEscortCodes, [] {
    CheckEscort();
    PaintEscort();
    CheckEscort();
  });
  FreeEscortAll();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
