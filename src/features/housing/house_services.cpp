#include "features/housing/house_services.h"

#include <cstdint>
#include <string>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "features/growth/high_level_skill.h"
#include "features/housing/housing_fields.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kServicesFamily = 188;
constexpr int kMostSoldAtOnce = 12;
constexpr uint16_t kLastItemIndex = 30000;
constexpr uint16_t kPorterHerbs = 28007;
constexpr int32_t kHerbShortcuts = 400;

// How many pieces the porter brings of an item.
int PorterCount(uint16_t code) {
  switch (code) {
    case kPorterHerbs:
      return 5;
    case 45001:
    case 45007:
    case 45010:
    case 45401:
    case 45403:
    case 45421:
    case 45423:
      return 3;
    default:
      return 0;
  }
}

std::string OnlineName(int32_t roleId) {
  if (!qel_Players) return {};
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->GetName() : std::string();
}

}  // namespace

void HandleStallSale(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t buyer = 0, money = 0;
  if (!f.I32(buyer) || !f.I32(money)) return;
  std::string names;
  int sold = 0;
  while (body.Remaining() > 0) {
    uint16_t code = 0, value = 0;
    uint8_t grade = 0;
    if (!f.U16(code) || !f.U16(value) || !f.U8(grade)) return;
    // More than a cart holds, or no item at all: the message is not shown.
    if (++sold > kMostSoldAtOnce || GetItemIndex(code) > kLastItemIndex) return;
    names += GetItemRecord(code).Name.Text() + " ";
  }
  PostNotice(OnlineName(buyer) + plat::Utf8ToGbk("已成功向你买入") + names);
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
}

void HandleBedRestResult(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0;
  int32_t money = 0;
  if (!f.U8(result) || !f.I32(money)) return;
  if (result != 1 && result != 2) return;
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  if (result == 2) return HousingNoticeUtf8("钱不够休息失败");
  // The night's rest as at an inn: the server ends it with the inn's rest
  // message.
  HousingNoticeUtf8("过夜休息...");
  if (qel_MsgSender) qel_MsgSender->SendCode87Sub4();
  if (qel_SceneCtrl) qel_SceneCtrl->FRestStart = qel_NowTime;
  stage.FResting = 1;
  stage.FRestProgress = 1;
  if (qel_Cursor) {
    qel_Cursor->LoadSlot(kRestCursorSlot, kRestCursorFile);
    qel_Cursor->SetKind(kRestCursorSlot);
    qel_Cursor->SetActionMode(true);
  }
  if (qel_ControlForm && qel_ControlForm->FChatEditor && qel_MenuHandler)
    qel_MenuHandler->SetFocus(qel_ControlForm->FChatEditor);
}

void HandleStrongboxOwned(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_HighLevelSkill) qel_HighLevelSkill->FOwnsSafeBox = 1;
}

void HandlePorterDelivery(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t code = 0;
  if (!f.U16(code)) return;
  const int count = PorterCount(code);
  PostNotice(plat::Utf8ToGbk("脚夫帮你送来") + std::to_string(count) + plat::Utf8ToGbk("个") +
                GetItemRecord(code).Name.Text());
  if (count == 0) return;
  if (qel_Role1) qel_Role1->ChangeItemCount(code, count, 0);
  if (code == kPorterHerbs) stage.PutItemIntoShortcuts(kPorterHerbs, kHerbShortcuts);
}

void RegisterHouseServices(TClientRegistry& registry) {
  registry.AddSubRoute(kServicesFamily, 30, &HandleStallSale, "HandleStallSale");
  registry.AddSubRoute(kServicesFamily, 42, &HandleBedRestResult, "HandleBedRestResult");
  registry.AddSubRoute(kServicesFamily, 44, &HandleStrongboxOwned, "HandleStrongboxOwned");
  registry.AddSubRoute(kServicesFamily, 45, &HandlePorterDelivery, "HandlePorterDelivery");
}
