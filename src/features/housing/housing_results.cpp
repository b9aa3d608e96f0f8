#include "features/housing/housing_results.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "features/housing/home_att_form.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/housing_fields.h"
#include "features/housing/quov_home_handle.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kLandAnswerFamily = 188;

// The notice of a result from its table; a result the table has no text
// for still adds a line, an empty one.
template <size_t N>
void LandResultNotice(const std::array<const char*, N>& texts, uint8_t result, uint8_t first = 0) {
  if (result < first || static_cast<size_t>(result - first) >= N)
    return PostNotice(std::string());
  HousingNoticeUtf8(texts[result - first]);
}

void SetLandMoney(int32_t money) {
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
}

// The name of an online player; empty for anyone not online.
std::string LandPlayerName(int32_t roleId) {
  if (!qel_Players) return {};
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->GetName() : std::string();
}

// "... <to you> 两加到你身上 <to the bank> 两加到钱庄".
std::string LandMoneySplitText(const char* head, int32_t toRole, int32_t toBank) {
  return plat::Utf8ToGbk(head) + std::to_string(toRole) + plat::Utf8ToGbk("两加到你身上") +
         std::to_string(toBank) + plat::Utf8ToGbk("两加到钱庄");
}

bool LandOfferInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

}  // namespace

void HandlePlotPurchase(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t lot = 0, result = 0;
  int32_t money = 0;
  if (!f.U16(map) || !f.U8(lot) || !f.U8(result)) return;
  if (result != 1) return HousingNoticeUtf8("买地失败");
  if (!f.I32(money)) return;
  SetLandMoney(money);
  HousingNoticeUtf8("此空地已经被你买起来了");
}

void HandleHouseBuilt(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t lot = 0, style = 0, result = 0;
  int32_t money = 0;
  if (!f.U16(map) || !f.U8(lot) || !f.U8(style) || !f.U8(result)) return;
  if (result == 0) {
    if (!f.I32(money)) return;
    SetLandMoney(money);
  }
  static constexpr std::array<const char*, 5> kTexts = {
      "此空地已经被你建造房屋了", "此空地不属于你的",
      "此房屋款式不能在此空地建造 请注意家的种类及家的方向", "你的金钱不足, 购买失败",
      "房屋已经存在"};
  LandResultNotice(kTexts, result);
}

void HandleHouseSoldToSystem(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t result = 0;
  if (!f.U16(map) || !f.U8(result)) return;
  if (result == 1) return HousingNoticeUtf8("你不是屋主 交易失败");
  if (result == 2) return HousingNoticeUtf8("此屋出租中...... 交易失败");
  if (result != 0) return PostNotice(std::string());
  int32_t toRole = 0, toBank = 0, money = 0;
  if (!f.I32(toRole) || !f.I32(toBank) || !f.I32(money)) return;
  PostNotice(LandMoneySplitText("你的房屋已成功卖给系统  ", toRole, toBank));
  SetLandMoney(money);
  // The house is gone: its window goes with it.
  CloseHouseWindow();
}

namespace {

// A player's furniture rights granted (4) or withdrawn (5), by the
// sub-code at the body's head.
void FurnitureGrantNotice(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t result = 0;
  if (!f.U16(map) || !f.U8(result)) return;
  const std::string name = f.Rest();
  const bool grant = sub == 4;
  switch (result) {
    case 1:
      return PostNotice(plat::Utf8ToGbk(grant ? "授权给" : "取消授权给") + name +
                           plat::Utf8ToGbk("成功"));
    case 2:
      return PostNotice(plat::Utf8ToGbk(grant ? "授权给" : "取消授权给") + name +
                           plat::Utf8ToGbk(grant ? "失败(满额)" : "失败(此人未被授权)"));
    case 3:
      return HousingNoticeUtf8("查无此人或此人不在线上");
    default:
      return PostNotice(std::string());
  }
}

}  // namespace

void HandleFurnitureGrant(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureGrantNotice(body);
}

void HandleFurnitureGrantCancel(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  FurnitureGrantNotice(body);
}

void HandleFurnitureGrantsCleared(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  if (!f.U16(map)) return;
  HousingNoticeUtf8("你已经取消授权给所有人");
}

void HandleOrgFurnitureGrant(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t result = 0;
  if (!f.U16(map) || !f.U8(result)) return;
  static constexpr std::array<const char*, 2> kTexts = {"授权给组织成功", "取消授权给组织成功"};
  LandResultNotice(kTexts, result, 1);
}

void HandleHouseSign(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t sign = 0;
  if (!f.U16(map) || !f.U8(sign)) return;
  static constexpr std::array<const char*, 6> kSigns = {"门派招牌",   "武器店招牌", "杂货店招牌",
                                                        "防具店招牌", "木工所招牌", "食堂招牌"};
  if (sign == 0) return HousingNoticeUtf8("你的家目前没有放置招牌");
  if (sign > kSigns.size()) return PostNotice(std::string());
  PostNotice(plat::Utf8ToGbk("招牌放置成功, 目前的招牌是") + plat::Utf8ToGbk(kSigns[sign - 1]));
}

void HandleRentAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t unused = 0, rent = 0;
  uint8_t result = 0;
  if (!f.I32(unused) || !f.I32(rent) || !f.U8(result)) return;
  if (result != 1) return HousingNoticeUtf8("租贷人已拒绝 此房屋已租贷失败");
  HousingNoticeUtf8("租贷人已同意 此房屋已租贷成功");
  // The rent is added to the purse, held at the purse's top.
  if (qel_Role1) {
    const uint64_t sum = uint64_t{qel_Role1->FMoney} + static_cast<uint32_t>(rent);
    qel_Role1->FMoney = static_cast<uint32_t>(
        sum > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : sum);
  }
}

void HandleRentRefused(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t reason = 0;
  if (!f.U16(map) || !f.U8(reason)) return;
  static constexpr std::array<const char*, 4> kTexts = {
      "你不是屋主 无法出租此屋", "此屋已经出租 无法出租此屋", "屋主尚未清空家俱 无法出租此屋",
      "屋主尚未缴清房贷 无法出租此屋"};
  LandResultNotice(kTexts, reason, 1);
}

void HandleHouseTaxPaid(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t result = 0;
  if (!f.U16(map) || !f.U8(result)) return;
  if (result == 3) {
    // The game clock's fields count from 0; the player reads them from 1.
    const Tqel_SceneCtrl* s = qel_SceneCtrl;
    auto n = [](int v) { return std::to_string(v + 1); };
    return PostNotice(plat::Utf8ToGbk("今天日期: ") + n(s ? s->FYear : 0) +
                         plat::Utf8ToGbk("年") + n(s ? s->FMonth : 0) + plat::Utf8ToGbk("月") +
                         n(s ? s->FDay : 0) + plat::Utf8ToGbk("日") + n(s ? s->FPeriod : 0) +
                         plat::Utf8ToGbk("时") + n(s ? s->FPhase : 0) + plat::Utf8ToGbk("刻") +
                         plat::Utf8ToGbk(" 无法提前付款 交易失败"));
  }
  static constexpr std::array<const char*, 5> kTexts = {
      "你的房税贷已成功缴纳", "你不是屋主 交易失败", "你的金钱不足, 缴贷失败", "",
      "房贷尚未缴完前 不用缴税"};
  LandResultNotice(kTexts, result);
}

void HandlePlotSoldToSystem(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t lot = 0, result = 0;
  if (!f.U16(map) || !f.U8(lot) || !f.U8(result)) return;
  if (result == 2) return HousingNoticeUtf8("你的空地卖给系统失败");
  if (result != 1) return PostNotice(std::string());
  // Here the money comes first, before the two amounts.
  int32_t money = 0, toRole = 0, toBank = 0;
  if (!f.I32(money) || !f.I32(toRole) || !f.I32(toBank)) return;
  PostNotice(LandMoneySplitText("你的空地已成功卖给系统  ", toRole, toBank));
  SetLandMoney(money);
}

void HandlePlotSaleOffer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t lot = 0;
  int32_t seller = 0, price = 0;
  if (!f.U16(map) || !f.U8(lot) || !f.I32(seller) || !f.I32(price)) return;
  // An offer made while a battle runs is dropped, not shown later.
  if (LandOfferInBattle()) return;
  EnsureHomeHandle().FOfferKind = 1;
  EnsureHomeTradeAnsForm().ShowOffer(static_cast<int16_t>(map), seller, lot, price);
}

void HandlePlotSaleAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t buyer = 0, money = 0;
  uint8_t result = 0;
  if (!f.I32(buyer) || !f.I32(money) || !f.U8(result)) return;
  const std::string name = LandPlayerName(buyer);
  if (result != 1) return PostNotice(name + plat::Utf8ToGbk("对方已拒绝 此空地卖出失败"));
  PostNotice(name + plat::Utf8ToGbk("已同意 此空地已成功卖出"));
  SetLandMoney(money);
}

void HandleLandTaxPaid(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t map = 0;
  uint8_t unused = 0, result = 0;
  if (!f.U16(map) || !f.U8(unused) || !f.U8(result)) return;
  static constexpr std::array<const char*, 4> kTexts = {
      "你已成功缴纳地税", "非地主 缴纳地税失败", "你的金钱不足 缴纳地税失败", "无法提前预缴"};
  LandResultNotice(kTexts, result);
}

void RegisterHousingResults(TClientRegistry& registry) {
  registry.AddSubRoute(kLandAnswerFamily, 1, &HandlePlotPurchase, "HandlePlotPurchase");
  registry.AddSubRoute(kLandAnswerFamily, 2, &HandleHouseBuilt, "HandleHouseBuilt");
  registry.AddSubRoute(kLandAnswerFamily, 3, &HandleHouseSoldToSystem, "HandleHouseSoldToSystem");
  registry.AddSubRoute(kLandAnswerFamily, 4, &HandleFurnitureGrant, "HandleFurnitureGrant");
  registry.AddSubRoute(kLandAnswerFamily, 5, &HandleFurnitureGrantCancel,
                       "HandleFurnitureGrantCancel");
  registry.AddSubRoute(kLandAnswerFamily, 6, &HandleFurnitureGrantsCleared,
                       "HandleFurnitureGrantsCleared");
  registry.AddSubRoute(kLandAnswerFamily, 8, &HandleOrgFurnitureGrant, "HandleOrgFurnitureGrant");
  registry.AddSubRoute(kLandAnswerFamily, 9, &HandleHouseSign, "HandleHouseSign");
  registry.AddSubRoute(kLandAnswerFamily, 12, &HandleRentAnswer, "HandleRentAnswer");
  registry.AddSubRoute(kLandAnswerFamily, 13, &HandleRentRefused, "HandleRentRefused");
  registry.AddSubRoute(kLandAnswerFamily, 15, &HandleHouseTaxPaid, "HandleHouseTaxPaid");
  registry.AddSubRoute(kLandAnswerFamily, 32, &HandlePlotSoldToSystem, "HandlePlotSoldToSystem");
  registry.AddSubRoute(kLandAnswerFamily, 35, &HandlePlotSaleOffer, "HandlePlotSaleOffer");
  registry.AddSubRoute(kLandAnswerFamily, 36, &HandlePlotSaleAnswer, "HandlePlotSaleAnswer");
  registry.AddSubRoute(kLandAnswerFamily, 37, &HandleLandTaxPaid, "HandleLandTaxPaid");
}
