#include "features/economy/trade/player_trade.h"

#include <memory>

#include "features/economy/trade/player_trade_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

TLorn_PlayerTradeHandle* qel_PlayerTrade = nullptr;
TLorn_PlayerTradeItemForm* qel_PlayerTradeForm = nullptr;

namespace {

enum TTradeEndStep : uint8_t { kStepCancel = 0, kStepFinalYes = 3, kStepFinalNo = 4 };

std::unique_ptr<TLorn_PlayerTradeHandle>& TradeOwned() {
  static std::unique_ptr<TLorn_PlayerTradeHandle> owned;
  return owned;
}

std::string TraderName(int32_t id) {
  if (IsTradeGmId(id)) return "GM" + std::to_string(id);
  const Tqel_PlayerManager* players = qel_Players;
  if (!players) return {};
  const int i = players->IndexOfPlayer(id);
  const Tqel_Player* p = i >= 0 ? players->GetPlayer(i) : nullptr;
  return p ? p->GetName() : std::string();
}

bool SameItem(const TradeOfferSlot& s, uint16_t code, uint16_t value, uint8_t grade) {
  return static_cast<uint16_t>(s.ItemCode) == code && static_cast<uint16_t>(s.Value) == value &&
         s.Grade == grade;
}

// The first slot with code 0 (column 0 rows 0..5, then column 1), or null.
TradeOfferSlot* FirstFree(std::array<TradeOfferSlot, TLorn_PlayerTradeHandle::kSlots>& slots) {
  for (TradeOfferSlot& s : slots)
    if (s.ItemCode == 0) return &s;
  return nullptr;
}

TradeOfferSlot* FirstMatch(std::array<TradeOfferSlot, TLorn_PlayerTradeHandle::kSlots>& slots,
                           uint16_t code, uint16_t value, uint8_t grade) {
  for (TradeOfferSlot& s : slots)
    if (s.ItemCode != 0 && SameItem(s, code, value, grade)) return &s;
  return nullptr;
}

void AddToPurse(uint32_t amount) {
  if (Tqel_Role* role = qel_Role1) role->FMoney += amount;
}

// The window leaves the screen and the manager; it is freed after the
// frame, never inside its own click.
void RetireTradeForm() {
  TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm;
  if (!form) return;
  qel_PlayerTradeForm = nullptr;
  DropWindow(form, TCloseModal::Always, TUnmanaged::FreeLater);
}

void FreeTrade() {
  TradeOwned().reset();
  qel_PlayerTrade = nullptr;
}

}  // namespace

bool IsTradeGmId(int32_t roleId) {
  return roleId >= kTradeGmFirst && roleId <= kTradeGmLast;
}

TLorn_PlayerTradeHandle::TLorn_PlayerTradeHandle() {
  auto* form = new TLorn_PlayerTradeItemForm();
  qel_PlayerTradeForm = form;
  form->UpdateScrollRanges();
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(form);
    qel_MenuHandler->SetWindowVisible(form, true);
    qel_MenuHandler->SetModal(true, form);
  } else {
    form->SetVisible(true);
  }
  if (qel_Role1) FOwnName = qel_Role1->GetName();
}

TLorn_PlayerTradeHandle::~TLorn_PlayerTradeHandle() {
  if (qel_PlayerTrade == this) qel_PlayerTrade = nullptr;
}

void TLorn_PlayerTradeHandle::SetTraders(int32_t requesterId, int32_t partnerId) {
  const std::string requester = TraderName(requesterId);
  const std::string partner = TraderName(partnerId);
  FOwnName = qel_Role1 ? qel_Role1->GetName() : std::string();
  // The names decide, not the ids: the other side is the one whose name is
  // not the own.
  FPartnerName = requester != FOwnName ? requester : partner;
}

void TLorn_PlayerTradeHandle::AddOwnItem(uint16_t code, uint16_t value, uint8_t grade) {
  TradeOfferSlot* s = FirstFree(FOwnSlots);
  if (!s) return;
  if (qel_Role1) qel_Role1->RemoveItem(code, value, grade, 0);
  *s = {static_cast<int16_t>(code), static_cast<int16_t>(value), grade, 0};
  ++FOwnSlotCount;
}

void TLorn_PlayerTradeHandle::RemoveOwnItem(uint16_t code, uint16_t value, uint8_t grade) {
  TradeOfferSlot* s = FirstMatch(FOwnSlots, code, value, grade);
  if (!s) return;
  *s = {};
  --FOwnSlotCount;
  if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
}

void TLorn_PlayerTradeHandle::AddPartnerItem(uint16_t code, uint16_t value, uint8_t grade) {
  if (TradeOfferSlot* s = FirstFree(FPartnerSlots))
    *s = {static_cast<int16_t>(code), static_cast<int16_t>(value), grade, 0};
}

void TLorn_PlayerTradeHandle::RemovePartnerItem(uint16_t code, uint16_t value, uint8_t grade) {
  if (TradeOfferSlot* s = FirstMatch(FPartnerSlots, code, value, grade)) *s = {};
}

void TLorn_PlayerTradeHandle::ReturnOwnItems() {
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  for (const TradeOfferSlot& s : FOwnSlots)
    if (s.ItemCode != 0)
      role->AddItem(static_cast<uint16_t>(s.ItemCode), static_cast<uint16_t>(s.Value), s.Grade, 0);
}

void TLorn_PlayerTradeHandle::ReceiveGoods() {
  AddToPurse(FPartnerMoney);
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  for (const TradeOfferSlot& s : FPartnerSlots)
    if (s.ItemCode != 0)
      role->AddItem(static_cast<uint16_t>(s.ItemCode), static_cast<uint16_t>(s.Value), s.Grade, 0);
}

void TLorn_PlayerTradeHandle::AskFinalConfirm() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(kTradeQuestionTag, plat::Utf8ToGbk("你确认要完成此交易吗？"),
                        [](bool ok, int32_t) { AnswerFinalConfirm(ok); });
}

void TLorn_PlayerTradeHandle::RequestCancel() {
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub2(kStepCancel);
}

void OpenPlayerTrade(int32_t requesterId, int32_t partnerId) {
  // An old trade the server replaced gives its offer back before it goes.
  if (qel_PlayerTrade) qel_PlayerTrade->CloseTrade();
  TradeOwned() = std::make_unique<TLorn_PlayerTradeHandle>();
  qel_PlayerTrade = TradeOwned().get();
  qel_PlayerTrade->SetTraders(requesterId, partnerId);
}

void TLorn_PlayerTradeHandle::CloseTrade() {
  AddToPurse(FOwnMoney);
  ReturnOwnItems();
  RetireTradeForm();
  FreeTrade();
}

void FinishPlayerTrade() {
  TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (!trade) return;
  trade->ReceiveGoods();
  FreeTrade();
  TellPlayerUtf8("交易完成");
  RetireTradeForm();
}

void TLorn_PlayerTradeHandle::AnswerFinalConfirm(bool ok) {
  if (ok) {
    if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub2(kStepFinalYes);
    if (TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm; form && qel_MenuHandler)
      qel_MenuHandler->SetModal(true, form);
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub2(kStepFinalNo);
  if (qel_PlayerTrade) qel_PlayerTrade->CloseTrade();
}

void FreePlayerTrade() {
  FreeTrade();
  TLorn_PlayerTradeItemForm* form = qel_PlayerTradeForm;
  if (!form) return;
  qel_PlayerTradeForm = nullptr;
  FreeWindowNow(form);
}
