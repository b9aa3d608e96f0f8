// The bank's, the backpack's, the bag storage's and the auction house's
// messages (38, 39, 136, 180, 93, 184, 55, 56, 58, 60, 181) in any order and
// form, with the bank, the backpack and the auction house open and a few
// items in the bags: a bad body may only end its handler with the client's
// range error; the bank keeps at most its 1001 entries, the backpack its 50
// places, the auction its 24 picks, and the windows paint after every
// message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "features/economy/trade/auction.h"
#include "features/economy/storage/backpack.h"
#include "features/economy/storage/bag_storage.h"
#include "features/economy/storage/bank.h"
#include "features/economy/storage/bank_forms.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr int kBankAuctionCodes[] = {38, 39, 136, 180, 93, 184, 55, 56, 58, 60, 181};

void CheckBankAuction() {
  if (qel_Role1 && qel_Role1->FItemTotal < 0) std::abort();
  if (const TLorn_BankHandle* bank = qel_BankHandle)
    if (bank->FEntryCount < 0 || bank->FEntryCount > kBankMaxEntries) std::abort();
  if (const TLorn_BackHandle* back = qel_BackHandle)
    if (back->FHeld < 0 || back->FHeld > kBackpackPlaces) std::abort();
  if (const TLorn_SellsHandle* sells = qel_SellsHandle)
    if (sells->FPicked < 0 || sells->FPicked > kAuctionMaxPicks) std::abort();
  if (const TMorv_SuperPiLi* bag = qel_SuperPiLi)
    if (bag->FStorage.size() > static_cast<size_t>(kHundredBagPlaces)) std::abort();
}

void PaintBankAuction() {
  if (!qel_MenuHandler) return;
  try {
    for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_BankListForm),
                            static_cast<Tqel_GrBasic*>(qel_BankItemForm),
                            static_cast<Tqel_GrBasic*>(qel_BackForm),
                            static_cast<Tqel_GrBasic*>(qel_SellsMainForm),
                            static_cast<Tqel_GrBasic*>(qel_SuperPiLi)})
      if (w) w->PaintAndHitTest(*qel_MenuHandler);
  } catch (const EQelError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_bank_auction_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  if (qel_Role1) {
    qel_Role1->FMoney = 500;
    for (uint16_t code : {uint16_t{1}, uint16_t{2}, uint16_t{3}, kHundredBagItem}) qel_Role1->AddItem(code, 0, 0, 0);
    qel_Role1->AddItem(2, 0, 0, kStateOffered);
  }
  GetBankHandle().FMode = static_cast<int32_t>(size % 2);
  CreateBackpack();
  EnterAuctionHouse();
  fuzzsupport::DispatchCodedInput(stage, data, size, kBankAuctionCodes, [] {
    CheckBankAuction();
    PaintBankAuction();
    CheckBankAuction();
  });
  FreeAuction();
  stage.FAuctionSuspended = 0;
  FreeBagStorage();
  FreeBackpack();
  FreeBankWindows();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
