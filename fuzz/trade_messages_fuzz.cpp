// The safe trade's messages (opened, items, money, done, steps, points and
// coins) in any order and form, with the role holding a few items, through
// the stage's dispatcher on a scene with its world: a bad body may only end
// its handler with the client's range error; the offers stay within their
// twelve slots, the bags' counts never go negative, and every trade the
// messages leave running is freed with its window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "features/economy/storage/jewel_box.h"
#include "features/economy/trade/player_trade.h"
#include "features/economy/trade/player_trade_form.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kTradeCodes[] = {31, 32, 33, 34, 35, 188, 172};

void CheckTrade() {
  if (qel_Role1 && qel_Role1->FItemTotal < 0) std::abort();
  const TLorn_PlayerTradeHandle* t = qel_PlayerTrade;
  if (!t) return;
  if (t->FOwnSlotCount < 0 || t->FOwnSlotCount > TLorn_PlayerTradeHandle::kSlots) std::abort();
  if ((qel_PlayerTradeForm == nullptr) != (qel_PlayerTrade == nullptr)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_trade_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) {
    qel_Role1->FMoney = 500;
    for (uint16_t code : {1, 2, 3}) qel_Role1->AddItem(code, 0, 0, 0);
  }
  fuzzsupport::DispatchCodedInput(stage, data, size, kTradeCodes, [] {
    CheckTrade();
    // The window, when a trade runs, is painted and has every slot dragged.
    if (TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm) {
      try {
        if (qel_MenuHandler) form->PaintAndHitTest(*qel_MenuHandler);
        for (TLorn_PlayerTradeItemImage* slot : form->FOwnSlots) form->ItemDropped(slot);
        for (TLorn_PlayerTradeItemImage* slot : form->FBagSlots) form->ItemDropped(slot);
      } catch (const EQelError&) {
      }
      CheckTrade();
    }
  });
  FreePlayerTrade();
  // Family 188 reaches the treasure box's window too (188/79).
  FreeJewelBox();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
