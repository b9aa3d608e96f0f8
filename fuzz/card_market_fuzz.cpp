// Message 169's card-market sub-codes (105 the offers, 107 and 108 the
// results) in any form: the market holds one entry per whole 37-byte
// record, no seller name longer than its 16 bytes, and paints after every
// message; buying and withdrawing on what arrived send or refuse only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/trade/card_market.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_card_market_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) qel_Role1->FMoney = 500;
  // The sub-code comes from the first byte; the rest is the body.
  const uint8_t subs[] = {105, 107, 108};
  std::string body;
  if (size > 0) body.push_back(static_cast<char>(subs[data[0] % 3]));
  if (size > 1) body.append(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    stage.DispatchMessage(169, body);
  } catch (const EQelError&) {
  }
  if (Tdosk_MonthCard_info_type* w = qel_MonthCardMarket) {
    if (static_cast<size_t>(w->FCount) != w->FEntries.size()) std::abort();
    if (body.size() > 1 && static_cast<uint8_t>(body[0]) == 105 &&
        w->FEntries.size() != (body.size() - 1) / CardMarketEntry::kSize)
      std::abort();
    for (const CardMarketEntry& e : w->FEntries)
      if (e.Name.size() > CardMarketEntry::kMaxName) std::abort();
    if (w->FPageRows < 0 || w->FPageRows > Tdosk_MonthCard_info_type::kPageRows) std::abort();
    if (qel_MenuHandler) w->PaintAndHitTest(*qel_MenuHandler);
    w->ScrollDown();
    w->MouseDown(0, w->Left + 50, w->Top + 83);
    if (size % 2) w->Buy();
    else w->CancelListing();
  }
  FreeCardMarket();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
