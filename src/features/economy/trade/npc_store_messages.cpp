#include "features/economy/trade/npc_store_messages.h"

#include "features/economy/trade/npc_store.h"
#include "features/economy/trade/npc_store_form.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kPricesChanging = 1, kStandingDoesNotFit = 2;
constexpr uint8_t kResultPricesChanged = 2, kResultShort = 3;
constexpr uint8_t kBusy = 2;
constexpr size_t kGoodsRowBytes = 8, kPriceRecordBytes = 9, kBuyResultBytes = 9,
                 kSellResultBytes = 10;

uint8_t StandardGradeOf(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).StandardGrade;
}

}  // namespace

void HandleShopGoods(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (result == kPricesChanging) return TellPlayerUtf8("物价更改中,无法交易");
  if (result == kStandingDoesNotFit) return TellPlayerUtf8("善恶度不符,无法交易");
  // Goods that come after the shop was closed have no list to go to.
  TPelk_Store* store = qel_NpcStore;
  while (store && body.Remaining() >= kGoodsRowBytes) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const int32_t price = body.ReadInt32();
    if (!store->AddGoodsRow(code, value, price)) break;
  }
  body.ReadRest();
}

void HandleShopPrices(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  if (role) role->ClearPricedMarks();
  while (body.Remaining() >= kPriceRecordBytes) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const int32_t price = body.ReadInt32();
    if (role) role->SetEntryPrice(code, value, price, grade);
  }
  body.ReadRest();
  // The window shows the record; prices without a shop only mark the bags.
  if (qel_NpcStore && !qel_NpcStoreForm) OpenNpcStoreForm();
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(kBusyOption, kBusy);
  if (qel_NpcStore) qel_NpcStore->FClosable = 1;
}

void HandleShopBuyResults(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  const size_t records = body.Remaining() / kBuyResultBytes;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t result = body.ReadByte();
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint32_t money = body.ReadUInt32();
    if (result == kResultPricesChanged) {
      TellPlayerUtf8("物价更改中,无法交易");
    } else if (result == kResultShort) {
      TellPlayerUtf8("钱不够");
    } else if (role) {
      role->AddItem(code, value, StandardGradeOf(code), 0);
      role->FMoney = money;
    }
  }
  body.ReadRest();
  if (TPelk_Store* store = qel_NpcStore) {
    store->FReady = 1;
    store->ClearBuyPicks();
    if (qel_MsgSender) qel_MsgSender->SendCode43();
  }
  if (qel_NpcStoreForm) qel_NpcStoreForm->RecountBagRows();
}

void HandleShopSellResults(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  bool pricesChanged = false;
  const size_t records = body.Remaining() / kSellResultBytes;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t result = body.ReadByte();
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const uint32_t money = body.ReadUInt32();
    if (result == kResultPricesChanged) {
      TellPlayerUtf8("物价更改中,无法交易");
      pricesChanged = true;
    } else if (result == kResultShort) {
      TellPlayerUtf8("东西不足,无法交易");
    } else if (role && role->RemoveItem(code, value, grade, kStoreOfferedState)) {
      role->FMoney = money;
    }
  }
  body.ReadRest();
  if (pricesChanged && qel_MsgSender) qel_MsgSender->SendCode43();
  // A sale result after the shop was closed changes the bags alone.
  if (TPelk_Store* store = qel_NpcStore) {
    store->FReady = 1;
    store->ClearSellPicks();
    store->SendBuyPicks();
  }
}

void RegisterShopMessages(TClientRegistry& registry) {
  registry.AddRoute(9, &HandleShopGoods, "HandleShopGoods");
  registry.AddRoute(10, &HandleShopBuyResults, "HandleShopBuyResults");
  registry.AddRoute(27, &HandleShopPrices, "HandleShopPrices");
  registry.AddRoute(52, &HandleShopSellResults, "HandleShopSellResults");
}
