#include "features/housing/housing_messages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/housing_fields.h"
#include "features/housing/plot_scene.h"
#include "features/housing/home_lists.h"
#include "features/housing/home_stall_forms.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/quov_home_handle.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "windows/command/command_form.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kHousingFamily = 188;
constexpr size_t kOwnLotRoom = 6;

void MessageNotice(const std::string& gbk) { PostNotice(gbk); }
void MessageNoticeUtf8(const char* utf8) { HousingNoticeUtf8(utf8); }

// The lot entries after the land map: whole 30-byte records only. A
// negative id ends the list there and clears `whole`.
std::vector<PlotRecord> ReadLotEntries(TNetMsgReader& body, size_t limit, bool& whole) {
  std::vector<PlotRecord> entries;
  whole = true;
  while (entries.size() < limit && body.Remaining() >= kRawLotEntryBytes) {
    const std::string raw = body.ReadBytes(kRawLotEntryBytes);
    const PlotRecord e = ParseRawLotEntry(reinterpret_cast<const uint8_t*>(raw.data()));
    if (e.OwnerId < 0 || e.RenterId < 0) {
      whole = false;
      break;
    }
    entries.push_back(e);
  }
  return entries;
}

}  // namespace

void HandleHouseDoor(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t unused = 0;
  uint8_t state = 0;
  if (!f.U16(unused) || !f.U8(state)) return;
  Tquov_homeHandle& h = EnsureHomeHandle();
  const bool floor1 = Tquov_homeHandle::CurrentMap() % 2 == 1;
  // The current house is the entry the last house entered chose; a list
  // that changed since may no longer hold it.
  if (h.FLotIndex < h.FLots.size()) {
    Rquov_EmptySpace& lot = h.FLots[h.FLotIndex];
    (floor1 ? lot.Door1 : lot.Door2) = state;
  }
  if (state == 1)
    MessageNoticeUtf8(floor1 ? "你已经把1楼房子的门打开" : "你已经把2楼房子的门打开");
  else if (state == 2)
    MessageNoticeUtf8(floor1 ? "你已经把1楼房子的门关闭" : "你已经把2楼房子的门关闭");
  h.SelectHouseByMap();
  // The house view draws the corridor by the upper floor's door.
  if (qel_HomeDraw) qel_HomeDraw->FDoorState = h.FDoor2;
}

void HandleLoanInstalment(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t unused = 0;
  uint8_t result = 0, left = 0;
  if (!f.U16(unused) || !f.U8(result) || !f.U8(left)) return;
  EnsureHomeHandle().SetInstalmentsLeft(left);
  switch (result) {
    case 0:
      return MessageNotice(plat::Utf8ToGbk("你的房税贷已成功缴纳贷款期数剩") +
                           std::to_string(left) + plat::Utf8ToGbk("期"));
    case 1:
      return MessageNoticeUtf8("你不是屋主 交易失败");
    case 2:
      return MessageNoticeUtf8("你的金钱不足, 缴税失败");
    case 3:
      return MessageNoticeUtf8(" 无法提前付款 交易失败");
    case 4:
      return MessageNoticeUtf8("已经付清");
    default:
      return MessageNotice(std::string());
  }
}

void HandleRentOffer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t houseMap = 0;
  int32_t owner = 0, price = 0;
  if (!f.U16(houseMap) || !f.I32(owner) || !f.I32(price)) return;
  // An offer made while a battle runs is dropped, not shown later.
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) return;
  EnsureHomeHandle().FOfferKind = 0;
  EnsureHomeTradeAnsForm().ShowOffer(static_cast<int16_t>(houseMap), owner, 0, price);
}

void HandleFurniturePermitList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint16_t unused = 0;
  uint8_t org = 0;
  if (!f.U16(unused) || !f.U8(org)) return;
  Tquov_PermitFriListForm& list = EnsurePermitList();
  if (org == 1) list.FOrgGranted = 1;
  // Names to the end of the body; a name cut short by the end is no name.
  uint8_t n = 0;
  while (f.U8(n) && body.Remaining() >= n) list.FRows.push_back(body.ReadBytes(n));
  list.ShowList();
}

void HandleGameBoardResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0;
  int32_t money = 0;
  if (!f.U8(result) || !f.I32(money)) return;
  if (result != 1 && result != 2) return;
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  if (result == 2) return MessageNoticeUtf8("钱不够,不能使用");
  OpenGameBoard();
  MarkHouseBoardOpened();
}

namespace {

// The owner's price for the game board or the bed, set or refused.
void ReportFurniturePrice(bool board, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t price = 0;
  uint8_t result = 0;
  if (!f.I32(price) || !f.U8(result)) return;
  if (result == 1)
    return MessageNotice(plat::Utf8ToGbk(board ? "设定棋盘价格成功 一次" : "设定床的价格成功 一次") +
                         std::to_string(price) + plat::Utf8ToGbk(" 两"));
  if (result == 2) MessageNoticeUtf8(board ? "设定棋盘价格失败" : "设定床的价格失败");
}

}  // namespace

void HandleGameBoardPriceSet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReportFurniturePrice(true, body);
}

void HandleBedPriceSet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReportFurniturePrice(false, body);
}

// Someone else works the stall (20 for a buying stall, 25 for a selling
// stall).
void HandleStallBusy(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  int32_t user = 0;
  if (!f.I32(user)) return;
  const Tqel_Player* p =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(user)) : nullptr;
  MessageNotice((p ? p->GetName() : std::string()) +
                plat::Utf8ToGbk("正在使用此摊位, 其他人不能使用"));
}

namespace {

std::string SaleItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text();
}

}  // namespace

void HandleSellingStallList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  Tquov_homeHandle& h = EnsureHomeHandle();
  // The occupant works his stall; anyone else buys from it.
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  const bool occupant = own != 0 && own == (h.FRenterId != 0 ? h.FRenterId : h.FOwnerId);
  if (occupant) {
    if (!qel_ChandleryForm) qel_ChandleryForm = new Tquov_ChandleryForm();
    // The hidden one a visit left behind was never handed over.
    if (qel_MenuHandler && qel_MenuHandler->Windows.IndexOf(qel_ChandleryForm) < 0)
      qel_MenuHandler->AddWindow(qel_ChandleryForm);
  }
  if (!occupant && !qel_ChandleryBuyerForm) {
    qel_ChandleryBuyerForm = new Tquov_Chandlery_BuyerForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChandleryBuyerForm);
  }
  std::array<TSaleEntry, kStallEntries>& entries =
      occupant ? qel_ChandleryForm->FEntries : qel_ChandleryBuyerForm->FEntries;
  entries = {};
  h.FSaleCount = 0;
  // A record cut short or a negative price ends the handling: the rows
  // before it stay, the window is not shown.
  while (h.FSaleCount < kStallEntries && !body.AtEnd()) {
    uint16_t code = 0, value = 0;
    uint8_t grade = 0;
    int32_t price = 0;
    if (!f.U16(code) || !f.U16(value) || !f.U8(grade) || !f.I32(price)) return;
    entries[h.FSaleCount] =
        TSaleEntry{SaleItemName(code).substr(0, 10), code, value, grade, 0, price, 1, 0,
                   static_cast<uint8_t>(h.FSaleCount + 1)};
    ++h.FSaleCount;
  }
  if (occupant) return qel_ChandleryForm->ShowStall();
  qel_ChandleryBuyerForm->FCartTotal = 0;
  qel_ChandleryBuyerForm->RebuildCart();
  return qel_ChandleryBuyerForm->ShowStall();
}

void HandleSellingItemSet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0, unused = 0, grade = 0;
  uint16_t code = 0, value = 0;
  int32_t price = 0;
  if (!f.U8(result)) return;
  if (result != 1) return MessageNoticeUtf8("设置贩卖物品失败");
  if (!f.U8(unused) || !f.U16(code) || !f.U16(value) || !f.U8(grade) || !f.I32(price)) return;
  if (!qel_ChandleryForm) return;
  qel_ChandleryForm->AddSaleEntry(SaleItemName(code), code, price, GetItemRecord(code).Price, grade,
                                  value);
  return qel_ChandleryForm->RecountRows();
}

void HandleSellingItemCancelled(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_ChandleryForm) qel_ChandleryForm->RemoveTakenBack();
}

void HandleStallPurchaseDone(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!qel_ChandleryBuyerForm) return;
  qel_ChandleryBuyerForm->CloseClick();
  MessageNoticeUtf8("你已成功买入点选物品");
}

void HandleStallPurchaseRefused(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  uint8_t result = 0;
  if (!f.U8(result)) return;
  // Whole records naming rows 1..30. A row outside ends the handling
  // before the notice; the marks of the rows before it are cleared.
  std::string records;
  bool inRange = true;
  while (body.Remaining() >= 6) {
    const std::string r = body.ReadBytes(6);
    const uint8_t row = static_cast<uint8_t>(r[0]);
    if (row < 1 || row > kStallEntries) {
      inRange = false;
      break;
    }
    records += r;
  }
  if (qel_ChandleryBuyerForm) qel_ChandleryBuyerForm->PurchaseAnswered(records);
  if (!inRange) return;
  if (result == 1) MessageNoticeUtf8("你的金钱不足, 购买失败");
  if (result == 2) MessageNoticeUtf8("你的物品太多放不下 交易失败");
}

void HandlePlotList(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  // The lot list, then the scene, each from the same rest.
  const std::string rest = body.ReadRest();
  TNetMsgReader list(rest);
  THousingFields f(list);
  uint16_t landMap = 0;
  if (!f.U16(landMap)) return;
  // Whole records only: a tail shorter than a record is no lot. A negative
  // id ends the handling: the lots before it stay, the scene is not built.
  bool whole = true;
  const std::vector<PlotRecord> entries = ReadLotEntries(list, SIZE_MAX, whole);
  EnsureHomeHandle().SetLots(landMap, entries);
  if (!whole) return;
  ShowPlotScene(stage, rest);
}

void HandlePlotUpdate(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string rest = body.ReadRest();
  TNetMsgReader list(rest);
  THousingFields f(list);
  uint16_t landMap = 0;
  if (!f.U16(landMap)) return;
  bool whole = true;
  const std::vector<PlotRecord> entries = ReadLotEntries(list, 1, whole);
  if (entries.empty()) return;
  EnsureHomeHandle().UpdateLot(landMap, entries[0]);
  UpdatePlotScene(stage, rest);
}

void HandleOwnedPlots(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THousingFields f(body);
  std::vector<Tquov_homeHandle::TOwnLot> lots;
  // The table has room for six; a seventh entry, like an entry cut short,
  // ends the handling with the entries before it in the table.
  bool whole = true;
  while (body.Remaining() > 0) {
    Tquov_homeHandle::TOwnLot lot;
    if (lots.size() == kOwnLotRoom || !f.U16(lot.LandMap) || !f.U8(lot.LotNo) ||
        !f.U8(lot.Style)) {
      whole = false;
      break;
    }
    lots.push_back(lot);
  }
  Tquov_homeHandle& h = EnsureHomeHandle();
  h.SetOwnLots(lots);
  if (!whole) return;
  h.FChoiceKind = 4;
  if (!qel_HomeChoiceForm) qel_HomeChoiceForm = new Tquov_PickUpForm();
  qel_HomeChoiceForm->FLotCount = static_cast<uint8_t>(h.OwnLotCount());
  qel_HomeChoiceForm->FHouseCount = static_cast<uint8_t>(h.OwnHouseCount());
  if (h.OwnHouseCount() == 0) {
    if (h.FTaxListPending) {
      if (qel_CommandForm) qel_CommandForm->FTaxItemFlag = 0;
      MessageNoticeUtf8("目前你没有任何房子 无法使用此指令");
      h.FTaxListPending = 0;
    }
    return DropHomeChoice();
  }
  // Unasked (the answer to a click on a lot for sale) the dialog waits,
  // made and counted; the next opener hands it to the window manager.
  if (!h.FTaxListPending) return;
  h.FTaxListPending = 0;
  OpenHomeChoice();
}

void RegisterHousingMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kHousingFamily, 7, &HandleFurniturePermitList, "HandleFurniturePermitList");
  registry.AddSubRoute(kHousingFamily, 43, &HandleGameBoardResult, "HandleGameBoardResult");
  registry.AddSubRoute(kHousingFamily, 10, &HandleHouseDoor, "HandleHouseDoor");
  registry.AddSubRoute(kHousingFamily, 11, &HandleRentOffer, "HandleRentOffer");
  registry.AddSubRoute(kHousingFamily, 14, &HandleLoanInstalment, "HandleLoanInstalment");
  registry.AddSubRoute(kHousingFamily, 16, &HandlePlotList, "HandlePlotList");
  registry.AddSubRoute(kHousingFamily, 20, &HandleStallBusy, "HandleStallBusy");
  registry.AddSubRoute(kHousingFamily, 24, &HandleSellingStallList, "HandleSellingStallList");
  registry.AddSubRoute(kHousingFamily, 25, &HandleStallBusy, "HandleStallBusy");
  registry.AddSubRoute(kHousingFamily, 26, &HandleSellingItemSet, "HandleSellingItemSet");
  registry.AddSubRoute(kHousingFamily, 27, &HandleSellingItemCancelled, "HandleSellingItemCancelled");
  registry.AddSubRoute(kHousingFamily, 28, &HandleStallPurchaseDone, "HandleStallPurchaseDone");
  registry.AddSubRoute(kHousingFamily, 29, &HandleStallPurchaseRefused, "HandleStallPurchaseRefused");
  registry.AddSubRoute(kHousingFamily, 31, &HandleOwnedPlots, "HandleOwnedPlots");
  registry.AddSubRoute(kHousingFamily, 34, &HandlePlotUpdate, "HandlePlotUpdate");
  registry.AddSubRoute(kHousingFamily, 40, &HandleGameBoardPriceSet, "HandleGameBoardPriceSet");
  registry.AddSubRoute(kHousingFamily, 41, &HandleBedPriceSet, "HandleBedPriceSet");
}
