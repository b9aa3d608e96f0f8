#include "features/economy/trade/player_trade_messages.h"

#include <algorithm>

#include "app/shell/game_set.h"
#include "features/crafting/inlay_form.h"
#include "features/crafting/recipe_form.h"
#include "features/economy/trade/npc_store_form.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/study_wugon.h"
#include "features/economy/trade/player_trade.h"
#include "features/economy/trade/player_trade_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/growth_service.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

// The game options' switch "安全交易" (special option 8).
constexpr int kSafeTradeSwitch = 8;
constexpr uint8_t kItemOffered = 1, kItemTakenBack = 2;
constexpr uint8_t kSubTradePoints = 93, kSubTradeCoins = 51;
// The game option that lets the trade counters through.
constexpr int kTradeCounterOption = 67;

int32_t TradeOwnId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

bool AcceptsTrades() {
  return !qel_GameSet || qel_GameSet->Option(SpecialOptionByte(kSafeTradeSwitch)) != 0;
}

// The windows that keep the player too busy to trade: the generic list
// dialog, the martial-arts training window, the NPC shop and the recipe
// window. A trade that would open also waits for the inlay window.
bool BusyForTrade() {
  return (qel_MorvForm && qel_MorvForm->Visible) ||
         (qel_GrowthService && qel_GrowthService->TrainingWindow()) || qel_NpcStoreForm ||
         (qel_ComChooseForm2 && qel_ComChooseForm2->Visible);
}

bool TradeMessagesHeard() {
  return AcceptsTrades() && !BusyForTrade();
}

std::string OnlineName(int32_t id, bool& found) {
  const Tqel_PlayerManager* players = qel_Players;
  const int i = players ? players->IndexOfPlayer(id) : -1;
  const Tqel_Player* p = i >= 0 ? players->GetPlayer(i) : nullptr;
  found = p != nullptr;
  return p ? p->GetName() : std::string();
}

}  // namespace

void HandleTradeRequest(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t requester = body.ReadInt32();
  const int32_t partner = body.ReadInt32();
  if (TradeMessagesHeard() && !qel_Inlay) return OpenPlayerTrade(requester, partner);
  const int32_t own = TradeOwnId();
  if (own == partner) {
    bool online = false;
    const std::string name = OnlineName(requester, online);
    if (online)
      TellPlayer(name + plat::Utf8ToGbk("要求进行安全交易"));
  }
  if (own == requester) TellPlayerUtf8("对方没空进行安全交易");
}

void HandleTradeItem(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t first = body.ReadByte();
  const uint8_t second = body.ReadByte();
  const int32_t owner = body.ReadInt32();
  const uint8_t op = body.ReadByte();
  const std::string item = body.ReadString();
  const uint8_t grade = body.ReadByte();
  body.ReadByte();
  // The item is two words; a shorter one names no item.
  if (first != 1 || second != 1 || item.size() < 4) return;
  TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (!trade || !TradeMessagesHeard()) return;
  TNetMsgReader words(item);
  const uint16_t code = words.ReadWord();
  const uint16_t value = words.ReadWord();
  const bool own = owner == TradeOwnId();
  if (op == kItemOffered) {
    if (own)
      trade->AddOwnItem(code, value, grade);
    else
      trade->AddPartnerItem(code, value, grade);
  } else if (op == kItemTakenBack) {
    if (own)
      trade->RemoveOwnItem(code, value, grade);
    else
      trade->RemovePartnerItem(code, value, grade);
  }
}

void HandleTradeMoney(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t owner = body.ReadInt32();
  const auto amount = static_cast<uint32_t>(body.ReadInt32());
  TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (!trade || !TradeMessagesHeard()) return;
  if (owner != TradeOwnId()) {
    trade->FPartnerMoney = amount;
    return;
  }
  // The confirmed amount leaves the purse; what goes back at a cancel is
  // exactly what left it.
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  const uint32_t taken = std::min(amount, role->FMoney);
  role->FMoney -= taken;
  trade->FOwnMoney = taken;
}

void HandleTradeDone(Tqel_StageCtrl&, int, TNetMsgReader&) {
  // A running trade always ends here, whatever window is open: the goods
  // must reach the bags.
  FinishPlayerTrade();
}

void TradeStatusMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t step = body.ReadByte();
  const int32_t id = step <= 3 ? body.ReadInt32() : 0;
  const bool running = qel_PlayerTrade != nullptr;
  // The ends of a running trade are never dropped: the offer must come back.
  if (!TradeMessagesHeard() && !(running && (step == 0 || step == 2))) return;
  const bool other = id != TradeOwnId();
  switch (step) {
    case 0:
      TellPlayerUtf8("交易取消");
      if (!running) return;
      qel_PlayerTrade->CloseTrade();
      TellPlayerUtf8("交易取消");
      if (qel_OKCancelForm && qel_OKCancelForm->FAsking &&
          qel_OKCancelForm->FTag == kTradeQuestionTag)
        qel_OKCancelForm->CancelClick();
      return;
    case 1:
      if (running && other) TellPlayerUtf8("对方已经确认交易");
      return;
    case 2:
      if (!running) return;
      qel_PlayerTrade->CloseTrade();
      TellPlayerUtf8("Server取消交易");
      return;
    case 3:
      if (other) TellPlayerUtf8("对方已经取消确认交易");
      return;
    case 4:
      TLorn_PlayerTradeHandle::AskFinalConfirm();
      return;
    case 5:
      if (running) qel_PlayerTrade->FStatusText = plat::Utf8ToGbk("对方已经再度确认了");
      return;
    default:
      return;
  }
}

void HandleTradePoints(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t owner = body.ReadInt32();
  const uint16_t points = body.ReadWord();
  // The counters are heard only with their game option on and while no
  // martial-arts study or training, NPC shop or recipe window is open.
  if (!qel_GameSet || qel_GameSet->Option(kTradeCounterOption) == 0) return;
  if (Morv_StudyWugon1 || Morv_DrillWugon1 || qel_NpcStoreForm || qel_ComChooseForm2) return;
  TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm;
  if (!form) return;
  (owner == TradeOwnId() ? form->FOwnPoints : form->FPartnerPoints) = points;
}

void HandleTradeCoins(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t owner = body.ReadInt32();
  const int32_t coins = body.ReadInt32();
  TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm;
  // The coin counts are heard under the same switch and busy windows as
  // the trade's own messages.
  if (!form || !TradeMessagesHeard()) return;
  (owner == TradeOwnId() ? form->FOwnCoins : form->FPartnerCoins) = coins;
}

void RegisterTradeMessages(TClientRegistry& registry) {
  registry.AddRoute(31, &HandleTradeRequest, "HandleTradeRequest");
  registry.AddRoute(32, &HandleTradeItem, "HandleTradeItem");
  registry.AddRoute(33, &HandleTradeMoney, "HandleTradeMoney");
  registry.AddRoute(34, &HandleTradeDone, "HandleTradeDone");
  registry.AddRoute(35, &TradeStatusMessage, "TradeStatusMessage");
  registry.AddSubRoute(188, kSubTradePoints, kSubTradePoints, &HandleTradePoints,
                       "HandleTradePoints");
  registry.AddSubRoute(172, kSubTradeCoins, kSubTradeCoins, &HandleTradeCoins,
                       "HandleTradeCoins");
}
