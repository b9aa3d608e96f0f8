#include "features/housing/logistics_notices.h"

#include <array>
#include <string>

#include "features/crafting/gold_stove.h"
#include "features/economy/jewel_box.h"
#include "features/housing/housing_fields.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/window_tables.h"
#include "graphics/sound/sound_form.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/weather/b_weather.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kLogisticsFamily = 188;
constexpr uint8_t kBoxStoredSub = 80, kBoxTakenSub = 81;
// Positions of the shared time-unit names.
constexpr int kTokenHourUnit = 2, kTokenMinuteUnit = 3;

}  // namespace

void HandleOwlFlewAway(Tqel_StageCtrl&, int, TNetMsgReader&) {
  HousingNoticeUtf8("你雇用的枭已经飞走了");
  if (qel_Role1) qel_Role1->FOwlFlag = 1;
}

void HandleServantDismissed(Tqel_StageCtrl&, int, TNetMsgReader&) {
  HousingNoticeUtf8("钱不够 仆人已解雇, 需重设炼炉状态");
  if (qel_RoleSkillService) qel_RoleSkillService->SetServantHired(false);
  if (qel_GoldStoveForm) Tquov_GoldStoveForm::StopRefining();
  if (qel_Cursor) {
    qel_Cursor->SetKind(0);
    qel_Cursor->SetActionMode(false);
  }
}

void HandleTreasureBoxDone(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  THousingFields f(body);
  uint16_t item = 0;
  uint8_t count = 0;
  if (!f.U16(item) || !f.U8(count)) return;
  const char* done = sub == kBoxStoredSub ? "已成功放置" : "已成功提领";
  HousingNotice(plat::Utf8ToGbk(done) + std::to_string(count) + plat::Utf8ToGbk("顆") +
                GetItemRecord(item).Name.Text());
  if (qel_JewelBox) qel_JewelBox->Close();
}

void HandleServerWeather(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t kind = 0, strength = 0;
  if (!f.U8(kind) || !f.U8(strength)) return;
  if (ApplyServerWeather(kind, strength)) PlaySoundEffect("lighten", true);
}

void HandleTokenTimeLeft(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t token = 0;
  uint16_t minutes = 0;
  if (!f.U8(token) || token == 0 || token > 2 || !f.U16(minutes)) return;
  static constexpr std::array<const char*, 2> kTokens = {"根骨令牌", "胆识令牌"};
  HousingNotice(plat::Utf8ToGbk(kTokens[token - 1]) + plat::Utf8ToGbk("效果剩余约") +
                std::to_string(minutes / 60) + TimeUnitNames.At(kTokenHourUnit) +
                std::to_string(minutes % 60) + TimeUnitNames.At(kTokenMinuteUnit));
}

void RegisterLogisticsNotices(TClientRegistry& registry) {
  registry.AddSubRoute(kLogisticsFamily, 57, 57, &HandleServantDismissed, "HandleServantDismissed");
  registry.AddSubRoute(kLogisticsFamily, 60, 60, &HandleOwlFlewAway, "HandleOwlFlewAway");
  registry.AddSubRoute(kLogisticsFamily, 64, 64, &HandleServerWeather, "HandleServerWeather");
  registry.AddSubRoute(kLogisticsFamily, kBoxStoredSub, kBoxTakenSub, &HandleTreasureBoxDone,
                       "HandleTreasureBoxDone");
  registry.AddSubRoute(kLogisticsFamily, 99, 99, &HandleTokenTimeLeft, "HandleTokenTimeLeft");
}
