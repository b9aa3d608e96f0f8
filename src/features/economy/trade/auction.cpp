#include "features/economy/trade/auction.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/economy/amount_entry.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form.h"
#include "world/lists/player_list.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

TLorn_SellsHandle* qel_SellsHandle = nullptr;
TLorn_SellsMainForm* qel_SellsMainForm = nullptr;
TLorn_SellsSelectObjForm* qel_SellsSelectForm = nullptr;

namespace {

std::string AuctionText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

bool AuctionKnownItem(uint16_t code) {
  return GetItemIndex(code) != 0;
}

std::string AuctionItemName(uint16_t code) {
  return AuctionKnownItem(code) ? GetItemRecord(code).Name.Text() : std::string();
}

std::string OnlineName(int32_t id) {
  if (!qel_Players) return {};
  const int i = qel_Players->IndexOfPlayer(id);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  return p ? p->GetName() : std::string();
}

// The results' own forms of the reservation: release gives reserved pieces
// back, remove takes them out of the bags; both stop at the first piece
// the bags do not hold.
void ReleasePieces(uint16_t code, uint16_t value, uint8_t grade, uint8_t pieces) {
  for (uint8_t k = 0; k < pieces; ++k)
    if (ClearItemReservation(code, value, grade) < 0) break;
}

void RemovePieces(uint16_t code, uint16_t value, uint8_t grade, uint8_t pieces) {
  if (!qel_Role1) return;
  for (uint8_t k = 0; k < pieces; ++k)
    if (!qel_Role1->RemoveItem(code, value, grade, kStateOffered)) break;
}

void BattleCleanUp() {
  if (!qel_StageCtrl || qel_StageCtrl->FAuctionSuspended == 0) return;
  qel_StageCtrl->FAuctionSuspended = 0;
  delete qel_SellsHandle;
  qel_SellsHandle = nullptr;
}

}  // namespace

// ---------------------------------------------------------------- controller

TLorn_SellsHandle::TLorn_SellsHandle() {
  if (qel_MsgSender) qel_MsgSender->SendCode52();
  ClearPicks();
  qel_SellsHandle = this;
  if (!qel_SellsMainForm) {
    qel_SellsMainForm = new TLorn_SellsMainForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SellsMainForm);
  }
  qel_SellsMainForm->ShowWindow();
  for (int32_t c = 0; c < kAuctionChannels; ++c) {
    auto* icon = new TLorn_SellsItemImage(nullptr, TLorn_SellsItemImage::kOffer, c, 0);
    icon->SetBounds(c * 167 + 168, 98, 36, 36);
    icon->Visible = true;
    FOfferIcons[static_cast<size_t>(c)] = icon;
  }
}

TLorn_SellsHandle::~TLorn_SellsHandle() {
  for (TLorn_SellsItemImage*& icon : FOfferIcons) {
    if (qel_MenuHandler && icon) {
      if (qel_MenuHandler->Popup == icon) qel_MenuHandler->SetPopup(nullptr);
    }
    delete icon;
    icon = nullptr;
  }
  ReleasePicks();
  if (qel_SellsHandle == this) qel_SellsHandle = nullptr;
}

void TLorn_SellsHandle::AskBid(int32_t channel) {
  if (channel < 0 || channel >= kAuctionChannels) return;
  FCurrentChannel = static_cast<uint8_t>(channel);
  if (FOffers[static_cast<size_t>(channel)].Code == 0) return;
  AskAmount(AuctionText("请输入金额"), [](bool ok, int32_t amount) {
    if (qel_SellsHandle) qel_SellsHandle->BidEntered(ok, amount);
  });
}

void TLorn_SellsHandle::BidEntered(bool ok, int32_t amount) {
  if (!ok) return;
  amount = std::max(amount, 0);
  const AuctionLot& lot = FOffers[FCurrentChannel];
  // The client's own floor; the server decides every bid in any case.
  if (amount <= int32_t{lot.Counter} + kAuctionMinRaise)
    return TellPlayer(AuctionText("您的喊价太低了"));
  if (qel_MsgSender)
    qel_MsgSender->SendCode54(static_cast<uint8_t>(FCurrentChannel + 1),
                              static_cast<uint32_t>(amount));
}

void TLorn_SellsHandle::OpenSelection(int32_t channel) {
  if (channel < 0 || channel >= kAuctionChannels) return;
  FCurrentChannel = static_cast<uint8_t>(channel);
  TLorn_SellsSelectObjForm* form = qel_SellsSelectForm;
  if (!form || !qel_MenuHandler) return;
  form->SetScrollRanges();
  form->SetVisible(true);
  qel_MenuHandler->SetFocus(form);
  qel_MenuHandler->SetModal(true, form);
}

void TLorn_SellsHandle::ReleasePicks() {
  for (auto& column : FPicks)
    for (AuctionPick& p : column) {
      if (p.Code != 0)
        ClearItemReservation(static_cast<uint16_t>(p.Code), static_cast<uint16_t>(p.Value),
                             p.Grade);
      p = {};
    }
  FPicked = 0;
}

void TLorn_SellsHandle::ClearPicks() {
  for (auto& column : FPicks)
    for (AuctionPick& p : column) p = {};
  FPicked = 0;
}

bool TLorn_SellsHandle::IsSameBatch(uint16_t code, uint16_t value, uint8_t grade) const {
  const AuctionPick& first = FPicks[0][0];
  return first.Code == 0 || (static_cast<uint16_t>(first.Code) == code &&
                             static_cast<uint16_t>(first.Value) == value && first.Grade == grade);
}

bool TLorn_SellsHandle::IsBagSlotShown(int32_t bag, int32_t index) {
  return ::IsBagSlotShown(bag, index);
}

void TLorn_SellsHandle::PriceEntered(bool ok, int32_t price) {
  if (!ok) return CancelPicks();
  price = std::max(price, 0);
  if (price == 0 || price >= kAuctionMaxPrice) {
    TellPlayer(AuctionText("数目不能太大或零"));
    return CancelPicks();
  }
  // Only the picks of one item go out: the listing names one item and a
  // count, so a pick that differs from the last one is given back.
  const AuctionPick* last = nullptr;
  for (auto& column : FPicks)
    for (AuctionPick& p : column)
      if (p.Code != 0) last = &p;
  if (!last) return;
  const AuctionPick item = *last;
  int32_t count = 0;
  for (auto& column : FPicks)
    for (AuctionPick& p : column) {
      if (p.Code == 0) continue;
      if (p.Code == item.Code && p.Value == item.Value && p.Grade == item.Grade)
        ++count;
      else
        ClearItemReservation(static_cast<uint16_t>(p.Code), static_cast<uint16_t>(p.Value),
                             p.Grade);
      p = {};
    }
  FListingCode = item.Code;
  FListingValue = item.Value;
  FListingGrade = item.Grade;
  FListingCount = static_cast<uint8_t>(count);
  FPicked = 0;
  if (qel_MsgSender)
    qel_MsgSender->SendCode53(static_cast<uint8_t>(FCurrentChannel + 1),
                              static_cast<uint16_t>(item.Code), static_cast<uint16_t>(item.Value),
                              item.Grade, FListingCount, static_cast<uint32_t>(price));
}

// ------------------------------------------------------------- module calls

void EnterAuctionHouse() {
  if (!qel_SellsHandle) new TLorn_SellsHandle();
}

namespace {

// The windows go from the window manager at once; a close from one of
// their own buttons frees them on the manager's next tick, never inside the
// button's handler.
void DropAuctionWindows(bool deferred) {
  for (Tqel_Form* form : {static_cast<Tqel_Form*>(std::exchange(qel_SellsSelectForm, nullptr)),
                          static_cast<Tqel_Form*>(std::exchange(qel_SellsMainForm, nullptr))}) {
    if (!form) continue;
    if (deferred)
      DropWindow(form, TCloseModal::IfHeld, TUnmanaged::Free);
    else
      FreeWindowNow(form);
  }
}

}  // namespace

void TLorn_SellsMainForm::CloseAuction() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
  if (qel_TextInputForm && qel_TextInputForm->Visible) qel_TextInputForm->SetVisible(false);
  if (qel_MsgSender) qel_MsgSender->SendCode36Sub2();
  DropAuctionWindows(true);
  delete qel_SellsHandle;
  qel_SellsHandle = nullptr;
}

void FreeAuction() {
  DropAuctionWindows(false);
  delete qel_SellsHandle;
  qel_SellsHandle = nullptr;
}

void CloseAuctionForBattle(bool battle) {
  if (!qel_SellsMainForm) return;
  if (qel_StageCtrl) qel_StageCtrl->FAuctionSuspended = 1;
  if (battle) TellPlayer(AuctionText("PK中..玩家拍卖物品不会遗失.."));
  // The controller stays for the results; the windows and the picks go.
  TLorn_SellsHandle* keep = std::exchange(qel_SellsHandle, nullptr);
  if (keep) keep->ReleasePicks();
  TLorn_SellsMainForm::CloseAuction();
  qel_SellsHandle = keep;
  if (keep) {
    for (TLorn_SellsItemImage*& icon : keep->FOfferIcons) {
      delete icon;
      icon = nullptr;
    }
  }
}

std::string AuctionRankLine(const std::string& name, int32_t rank) {
  char line[64];
  std::snprintf(line, sizeof line, "%-22s%3s", name.c_str(), std::to_string(rank).c_str());
  return line;
}

// ------------------------------------------------------------------ messages

void HandleAuctionLot(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells) return;
  const uint8_t channel = body.ReadByte();
  if (channel < 1 || channel > kAuctionChannels) return;
  AuctionLot& lot = sells->FOffers[channel - 1];
  lot = {};
  // Field by field: a field that breaks its rule (or is cut short) ends the
  // handler, and what was stored before it stays.
  if (body.Remaining() < 2) return;
  const uint16_t code = body.ReadWord();
  if (!AuctionKnownItem(code)) return;
  lot.Code = static_cast<int16_t>(code);
  if (body.Remaining() < 2) return;
  lot.Value = static_cast<int16_t>(body.ReadWord());
  if (body.Remaining() < 1) return;
  lot.Grade = body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t flag = body.ReadByte();
  lot.Flag = flag;
  if (body.Remaining() < 4) return;
  const int32_t seller = body.ReadInt32();
  if (seller < 0) return;
  if (body.Remaining() < 1) return;
  lot.Counter = body.ReadByte();
  if (body.Remaining() < 4) return;
  const int32_t price = body.ReadInt32();
  if (price < 0) return;
  lot.Price = price;
  lot.Name = AuctionItemName(code);
  lot.PlayerName = OnlineName(seller);
  for (size_t k = 0; !body.AtEnd(); ++k) {
    if (k >= lot.More.size() || body.Remaining() < 6) return;
    AuctionLotItem& more = lot.More[k];
    const uint16_t c = body.ReadWord();
    const uint16_t v = body.ReadWord();
    const uint8_t g = body.ReadByte();
    const uint8_t b = body.ReadByte();
    if (!AuctionKnownItem(c)) return;
    more.Code = static_cast<int16_t>(c);
    more.Value = static_cast<int16_t>(v);
    more.Grade = g;
    more.Flag = b;
    more.Name = AuctionItemName(c);
  }
  TLorn_SellsMainForm* form = qel_SellsMainForm;
  if (form && form->FRankPop && form->FRankPop->Visible && flag == 0)
    form->UpdateRanks(channel, nullptr);
}

void HandleAuctionResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint8_t channel = body.ReadByte();
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const uint8_t pieces = body.ReadByte();
  const int32_t amount = body.ReadInt32();
  const bool checked = (sub >= 1 && sub <= 3) || (sub >= 5 && sub <= 8);
  if (checked && amount < 0) return;
  const bool named = sub == 1 || sub == 4 || sub == 8 || sub == 9 || sub == 10;
  if (named && !AuctionKnownItem(code)) return;
  const std::string name = AuctionItemName(code);
  const std::string ch = std::to_string(channel);
  switch (sub) {
    case 1:
      return TellPlayer(AuctionText("您的") + name + AuctionText("已经列入") +
                           AuctionText("第") + ch + AuctionText("拍卖") + AuctionText("频道"));
    case 2:
      TellPlayer(AuctionText("该频道的拍卖物品已满"));
      return ReleasePieces(code, value, grade, pieces);
    case 3:
      ReleasePieces(code, value, grade, pieces);
      return TellPlayer(AuctionText("您的钱不够喔"));
    case 4:
      TellPlayer(AuctionText("您的") + name + AuctionText("已经") + AuctionText("拍卖成功"));
      if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(amount);
      RemovePieces(code, value, grade, pieces);
      return BattleCleanUp();
    case 5:
      TellPlayer(AuctionText("拍卖失败"));
      ReleasePieces(code, value, grade, pieces);
      // The waist pouch comes back from the auction: the inventory takes its
      // enlarged layout with the pouch slots.
      if (code == kWaistPackItem && qel_ItemForm1) qel_ItemForm1->UseWaistPouchLayout();
      return BattleCleanUp();
    case 6:
      TellPlayer(AuctionText("拍卖失败您的物品将存放于镖局"));
      RemovePieces(code, value, grade, pieces);
      return BattleCleanUp();
    case 7:
      TellPlayer(AuctionText("拍卖失败"));
      RemovePieces(code, value, grade, pieces);
      return BattleCleanUp();
    case 8:
      TellPlayer(AuctionText("您的") + name + AuctionText("将在") + AuctionText("第") + ch +
                    AuctionText("频道") + AuctionText("拍卖"));
      if (qel_SellsMainForm && qel_SellsMainForm->FRankPop && qel_SellsMainForm->FRankPop->Visible)
        qel_SellsMainForm->UpdateRanks(channel, &name);
      return;
    case 9:
      if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(amount);
      TellPlayer(AuctionText("您已经成功买到") + name);
      if (qel_Role1)
        for (uint8_t k = 0; k < pieces; ++k)
          if (!qel_Role1->AddItem(code, value, grade, kStateIdle)) break;
      return;
    case 10:
      if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(amount);
      return TellPlayer(AuctionText("您已经成功买到") + name +
                           AuctionText("您的物品将存放于镖局"));
    case 11:
      if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(amount);
      return TellPlayer(AuctionText("您已经成功买到"));
    default:
      return;
  }
}

void HandleAuctionBid(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t bidder = body.ReadInt32();
  const uint8_t channel = body.ReadByte();
  const int32_t price = body.ReadInt32();
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells || channel < 1 || channel > kAuctionChannels) return;
  AuctionLot& lot = sells->FOffers[channel - 1];
  lot.PlayerName = OnlineName(bidder);
  lot.Price = price;
  lot.Counter = 0;
}

void HandleAuctionStatus(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t channel = body.ReadByte();
  const uint8_t status = body.ReadByte();
  if (qel_StageCtrl && qel_StageCtrl->FAuctionSuspended != 0) return;
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells || channel < 1 || channel > kAuctionChannels) return;
  sells->FOffers[channel - 1].Counter = status;
}

void HandleAuctionRanks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  std::vector<std::array<int32_t, 3>> records;
  while (body.Remaining() >= 4) {
    const uint8_t channel = body.ReadByte();
    const uint16_t code = body.ReadWord();
    const uint8_t rank = body.ReadByte();
    if (channel < 1 || channel > kAuctionChannels) break;
    records.push_back({channel, code, rank});
  }
  if (qel_SellsMainForm) qel_SellsMainForm->LoadRanks(records);
}
