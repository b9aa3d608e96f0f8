#include "features/housing/logistics_notices.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "features/crafting/gold_stove.h"
#include "features/economy/storage/jewel_box.h"
#include "features/growth/high_level_skill.h"
#include "features/housing/housing_fields.h"
#include "features/lifeskills/storage_dialogs.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/window_tables.h"
#include "graphics/sound/sound_form.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_menus.h"
#include "windows/lists/logistics_lists.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "scene/weather/b_weather.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kLogisticsFamily = 188;
constexpr uint8_t kBoxStoredSub = 80, kBoxTakenSub = 81;
// Positions of the shared time-unit names.
constexpr int kTokenHourUnit = 2, kTokenMinuteUnit = 3;

Tqel_Man* LogisticsManInView(int32_t id) {
  const int at = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
  return at >= 0 ? qel_Mans->GetMan(at) : nullptr;
}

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
  PostNotice(plat::Utf8ToGbk(done) + std::to_string(count) + plat::Utf8ToGbk("顆") +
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
  PostNotice(plat::Utf8ToGbk(kTokens[token - 1]) + plat::Utf8ToGbk("效果剩余约") +
                std::to_string(minutes / 60) + TimeUnitNames.At(kTokenHourUnit) +
                std::to_string(minutes % 60) + TimeUnitNames.At(kTokenMinuteUnit));
}

namespace {

constexpr size_t kCentreViewMost = 500;
constexpr size_t kAuthoriserBytes = 17, kAuthoriserNameMost = 16;

}  // namespace

void HandleCentreContents(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t n = 0;
  if (!f.U16(n)) return;
  if (n == 0) return HousingNoticeUtf8("物流中心没有任何物品");
  if (!qel_MorvForm) return;
  TMorv_Form& list = *qel_MorvForm;
  SetUpLogisticsList(list, "物流中心所有物品");
  // For viewing only: no line is chosen, the mouse shows the item.
  TMorv_Form* shown = &list;
  list.OnLineHover = [shown](int32_t index) { ShowStoredItemInfo(*shown, index); };
  // An entry cut short drops the rest of the message: the list is not
  // shown.
  const size_t most = std::min<size_t>(n, kCentreViewMost);
  for (size_t i = 0; i < most; ++i) {
    uint16_t code = 0, value = 0, count = 0;
    if (!f.U16(code) || !f.U16(value) || !f.U16(count)) return;
    list.AddLine(LogisticsLine(GetItemRecord(code).Name.Text(), count));
    list.FLineTags.push_back(code);
  }
  list.ShowForm(2);
}

void HandleAuthoriseResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0;
  if (!f.U8(result)) return;
  if (result != 1) return HousingNoticeUtf8("设定失败");
  HousingNoticeUtf8(StorageLists().PendingCollector == 1 ? "已成功授权物流中心使用人员"
                                                         : "已成功取消授权物流中心使用人员");
}

void HandleAuthorisers(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t n = 0;
  if (!f.U16(n)) return;
  auto& names = ItemMenuData().AuthorisedNames;
  names = {};
  if (n == 0) return HousingNoticeUtf8("没有任何人授权给你");
  // A name cut short drops the rest of the message: the names before it
  // are kept, the list is not shown.
  size_t stored = 0;
  for (; stored < std::min<size_t>(n, names.size()); ++stored) {
    if (body.Remaining() < kAuthoriserBytes) return;
    const std::string field = body.ReadBytes(kAuthoriserBytes);
    const size_t length = std::min<size_t>(static_cast<uint8_t>(field[0]), kAuthoriserNameMost);
    names[stored] = field.substr(1, length);
  }
  if (!qel_MorvForm) return;
  TMorv_Form& list = *qel_MorvForm;
  list.Reset();
  list.SetBounds(280, 140, 326, 295);
  list.FPicName = "cwugon2";
  list.FTitle = plat::Utf8ToGbk("玩家名单");
  list.FTitleColor = 2113;
  list.FTitleY = 42;
  list.FLineColor = 31;
  TMorv_Form* shown = &list;
  // A name's menu: collect from that player or drop him.
  list.OnLineClick = [shown](int32_t line) {
    shown->Reset();
    shown->ShowTwoChoice(line);
  };
  for (const std::string& name : names) {
    if (name.empty()) break;
    list.AddLine(name);
  }
  list.ShowForm(2);
  list.SetPageLines(20);
  list.SetTextTop(58);
}

void HandleNameMarks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  // The second mark's back colour wins over the first's where both are set.
  constexpr uint8_t kSecondMarkSub = 96;
  while (body.Remaining() >= 4) {
    const int32_t id = body.ReadInt32();
    const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
    Tqel_Player* player = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
    if (!player) continue;
    if (sub == kSecondMarkSub)
      player->FNameColourA = 1;
    else
      player->FNameColourB = 1;
    // The own player's marks are also role flags: the first is the state
    // the art costs read, the second the one the appearance windows read.
    if (!qel_Role1 || player->FRoleId != qel_Role1->FRoleId) continue;
    if (sub == kSecondMarkSub)
      qel_Role1->FThirdTurnDone = 1;
    else
      qel_Role1->FMeridianFlow = 1;
  }
}

void HandleHiredMasters(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kRecordBytes = 8;
  while (body.Remaining() >= kRecordBytes) {
    const int32_t id = body.ReadInt32();
    const uint16_t kind = static_cast<uint16_t>(body.ReadInt32() & 0xFFFF);
    Tqel_Man* man = LogisticsManInView(id);
    if (!man) continue;
    // Kinds 59000..59999 take the fourth place, the others the third.
    if (kind >= 59000 && kind <= 59999) {
      man->AttachFourthCar(kind);
      continue;
    }
    if (kind != 0) {
      man->AttachThirdCar(kind);
      continue;
    }
    if (man->IsOwnMan) HousingNoticeUtf8("高手已离开, 从此要自食其力练功了");
    man->DetachThirdCar();
    man->DetachFourthCar();
  }
}

void HandleOwlMarks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  constexpr uint8_t kOwlsOutSub = 58;
  const bool on = sub != kOwlsOutSub;
  while (body.Remaining() >= 4) {
    Tqel_Man* man = LogisticsManInView(body.ReadInt32());
    if (!man) continue;
    man->FOverlayFlag = on;
    if (on && qel_Role1) qel_Role1->FOwlFlag = 1;
  }
}

void HandleEffectFrames(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t id = 0;
  if (!f.I32(id)) return;
  Tqel_Man* man = LogisticsManInView(id);
  if (!man) return;
  man->FOverlayOn = true;
  man->StartOverlay();
}

void HandleExchangeAllowance(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t allowance = 0;
  if (f.U16(allowance) && qel_Role1) qel_Role1->FExchangePoints = allowance;
}

void HandleLifePracticeStep(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t skill = 0, level = 0;
  int32_t exp = 0;
  uint16_t jing = 0;
  if (!f.U8(skill) || !f.U8(level) || !f.I32(exp) || !f.U16(jing) || !qel_Role1) return;
  constexpr size_t kLifeSkills = 11;
  if (skill >= kLifeSkills) return;
  Tqel_Role& role = *qel_Role1;
  role.FLifeSkills[skill] = LifeSkillRecord{level, exp};
  constexpr uint16_t kJingAttribute = 22;
  role.SetAttribute(kJingAttribute, jing);
  if (qel_Cursor && qel_Cursor->Kind != 0) HousingNoticeUtf8("生活技能 修练中...");
  auto stop = [](const char* utf8) {
    if (qel_HighLevelSkill) {
      qel_HighLevelSkill->FPracticeTime = 0;
      qel_HighLevelSkill->FState = 0;
    }
    HousingNoticeUtf8(utf8);
  };
  int sum = 0;
  for (const LifeSkillRecord& s : role.FLifeSkills) sum += s.Level;
  constexpr int kLevelSumMost = 400;
  const int cap = qel_HighLevelSkill && qel_HighLevelSkill->FHighCap ? 99 : 70;
  if (sum >= kLevelSumMost)
    stop("已超过技能修练等级");
  else if (level > cap)
    stop("修练技能等级不符");
  constexpr uint16_t kJingLeast = 40;
  if (jing < kJingLeast) stop("精不足 无法修炼");
}

void RegisterLogisticsNotices(TClientRegistry& registry) {
  registry.AddSubRoute(kLogisticsFamily, 58, 59, &HandleOwlMarks, "HandleOwlMarks");
  registry.AddSubRoute(kLogisticsFamily, 62, 62, &HandleHiredMasters, "HandleHiredMasters");
  registry.AddSubRoute(kLogisticsFamily, 63, 63, &HandleNameMarks, "HandleNameMarks");
  registry.AddSubRoute(kLogisticsFamily, 96, 96, &HandleNameMarks, "HandleNameMarks");
  registry.AddSubRoute(kLogisticsFamily, 46, 46, &HandleCentreContents, "HandleCentreContents");
  registry.AddSubRoute(kLogisticsFamily, 49, 49, &HandleAuthoriseResult, "HandleAuthoriseResult");
  registry.AddSubRoute(kLogisticsFamily, 50, 50, &HandleAuthorisers, "HandleAuthorisers");
  registry.AddSubRoute(kLogisticsFamily, 57, 57, &HandleServantDismissed, "HandleServantDismissed");
  registry.AddSubRoute(kLogisticsFamily, 60, 60, &HandleOwlFlewAway, "HandleOwlFlewAway");
  registry.AddSubRoute(kLogisticsFamily, 64, 64, &HandleServerWeather, "HandleServerWeather");
  registry.AddSubRoute(kLogisticsFamily, kBoxStoredSub, kBoxTakenSub, &HandleTreasureBoxDone,
                       "HandleTreasureBoxDone");
  registry.AddSubRoute(kLogisticsFamily, 99, 99, &HandleTokenTimeLeft, "HandleTokenTimeLeft");
  registry.AddSubRoute(kLogisticsFamily, 54, 54, &HandleLifePracticeStep, "HandleLifePracticeStep");
  registry.AddSubRoute(kLogisticsFamily, 65, 65, &HandleEffectFrames, "HandleEffectFrames");
  registry.AddSubRoute(kLogisticsFamily, 92, 92, &HandleExchangeAllowance, "HandleExchangeAllowance");
}
