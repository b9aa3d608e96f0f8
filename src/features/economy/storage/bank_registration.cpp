// The bank, the backpack, the bag storage and the auction house: their
// server messages, windows, command-panel entries and the game stage's
// start and end.
#include "app/stage_ctrl.h"
#include "features/economy/trade/auction.h"
#include "features/economy/storage/backpack.h"
#include "features/economy/storage/bag_storage.h"
#include "features/economy/storage/bank.h"
#include "features/economy/storage/bank_forms.h"
#include "gui/client_registry.h"
#include "windows/command/command_form.h"

namespace {

template <class T>
Tqel_Form* MakeShown() {
  auto* w = new T();
  w->SetVisible(true);
  return w;
}

}  // namespace

void RegisterBank(TClientRegistry& registry) {
  registry.AddRoute(38, &HandleBankMoneyResult, "HandleBankMoneyResult");
  // The list message's layout: the balance, then 7-byte item records (the
  // store and take results are message 40, the app area's).
  registry.AddRoute(39, &HandleBankList, "HandleBankList");
  registry.AddRoute(136, &HandleBankStorageFee, "HandleBankStorageFee");
  registry.AddSubRoute(180, 10, 12, &HandleCabinetMessage, "HandleCabinetMessage");
  registry.AddSubRoute(93, 1, 1, &HandleBackpackNotice, "HandleBackpackNotice");
  registry.AddRoute(55, &HandleAuctionLot, "HandleAuctionLot");
  registry.AddRoute(56, &HandleAuctionResult, "HandleAuctionResult");
  registry.AddRoute(58, &HandleAuctionBid, "HandleAuctionBid");
  registry.AddRoute(60, &HandleAuctionStatus, "HandleAuctionStatus");
  registry.AddSubRoute(181, 32, 32, &HandleAuctionRanks, "HandleAuctionRanks");

  registry.AddWindowClass("TLorn_BankReciveObjForm", &MakeShown<TLorn_BankReciveObjForm>);
  registry.AddWindowClass("TLorn_BankItemForm", &MakeShown<TLorn_BankItemForm>);
  registry.AddWindowClass("TLorn_BackFormReciveObj", &MakeShown<TLorn_BackFormReciveObj>);
  registry.AddWindowClass("TLorn_SellsMainForm", &MakeShown<TLorn_SellsMainForm>);
  registry.AddWindowClass("TLorn_SellsSelectObjForm", &MakeShown<TLorn_SellsSelectObjForm>);
  registry.AddWindowClass("TMorv_MySellPop", &MakeShown<TMorv_MySellPop>);
  registry.AddWindowClass("TMorv_SuperPiLi", [] {
    auto* w = new TMorv_SuperPiLi(2);
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });

  // The backpack lives for the game stage; the command panel reaches it and
  // the auction house.
  registry.AddGameStageStart([] {
    CreateBackpack();
    CommandWindows().OpenBackpackStorage = [] {
      if (qel_BackHandle) qel_BackHandle->Open();
    };
    CommandWindows().OpenAuction = [] { EnterAuctionHouse(); };
  });
  registry.AddGameStageEnd([] {
    CommandWindows().OpenBackpackStorage = nullptr;
    CommandWindows().OpenAuction = nullptr;
    FreeAuction();
    FreeBagStorage();
    if (qel_StageCtrl) qel_StageCtrl->FAuctionSuspended = 0;
    FreeBackpack();
    FreeBankWindows();
  });
}
