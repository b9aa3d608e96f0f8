#include "features/economy/services/bounty_office.h"

#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TLorn_PrizeHunterHandle* qel_PrizeHunterHandle = nullptr;

TLorn_PrizeHunterHandle::TLorn_PrizeHunterHandle() {
  FAmountDialog = new Tqel_TextInputForm();
  FAmountDialog->SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FAmountDialog);
}

TLorn_PrizeHunterHandle::~TLorn_PrizeHunterHandle() {
  FreeWindowNow(FAmountDialog);
  if (qel_PrizeHunterHandle == this) qel_PrizeHunterHandle = nullptr;
}

void TLorn_PrizeHunterHandle::RequestLicence() {
  const Tqel_Role* role = qel_Role1;
  if (!role) return;
  if (role->FPKValue > 0) return TellPlayerUtf8("您的PK值需为零");
  // A licence in any state (held by a shortcut, offered) counts.
  const int32_t n = role->FBagLength[3] < 0 ? 0 : role->FBagLength[3];
  for (int32_t i = 0; i < n && i < kBagSize; ++i)
    if (role->Bag(3)[i].ItemCode == kBountyLicence) return TellPlayerUtf8("您身上已经有赏金猎人执照了");
  if (qel_MsgSender) qel_MsgSender->SendCode101();
}

void TLorn_PrizeHunterHandle::AskTarget() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入悬赏对象姓名"), [](bool ok, const std::string& text) {
    if (qel_PrizeHunterHandle) qel_PrizeHunterHandle->TargetEntered(ok, text);
  });
}

void TLorn_PrizeHunterHandle::TargetEntered(bool ok, const std::string& text) {
  if (!ok) return;
  FTarget = text;
  FAmountDialog->AskNumber(plat::Utf8ToGbk("请输入悬赏金额"), 0, [](bool ok, int32_t amount) {
    if (qel_PrizeHunterHandle) qel_PrizeHunterHandle->AmountEntered(ok, amount);
  });
}

void TLorn_PrizeHunterHandle::AmountEntered(bool ok, int32_t amount) {
  // The dialog takes digits only and answers -1 for an empty field.
  if (!ok || amount < 0) return;
  FAmount = static_cast<uint32_t>(amount);
  if (!qel_Role1 || int64_t{FAmount} > int64_t{qel_Role1->FMoney}) return TellPlayerUtf8("您的钱不够喔");
  if (qel_MsgSender) qel_MsgSender->SendCode100(FTarget, FAmount);
}

TLorn_PrizeHunterHandle& GetPrizeHunterHandle() {
  if (!qel_PrizeHunterHandle) qel_PrizeHunterHandle = new TLorn_PrizeHunterHandle();
  return *qel_PrizeHunterHandle;
}

void FreePrizeHunterHandle() {
  TLorn_PrizeHunterHandle* h = qel_PrizeHunterHandle;
  qel_PrizeHunterHandle = nullptr;
  delete h;
}

void RunBountyService(int32_t kind) {
  if (kind == 1) GetPrizeHunterHandle().AskTarget();
  if (kind == 2) GetPrizeHunterHandle().RequestLicence();
}

void RegisterBountyOffice(TClientRegistry& registry) {
  // The controller and its dialog go with the game stage's window manager.
  registry.AddGameStageEnd(FreePrizeHunterHandle);
}
