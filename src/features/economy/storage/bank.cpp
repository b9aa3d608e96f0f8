#include "features/economy/storage/bank.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "app/shell/game_set.h"
#include "features/economy/amount_entry.h"
#include "features/economy/storage/bank_forms.h"
#include "features/economy/stall/stall_common.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/talk_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

TLorn_BankHandle* qel_BankHandle = nullptr;
TLorn_BankReciveObjForm* qel_BankListForm = nullptr;
TLorn_BankItemForm* qel_BankItemForm = nullptr;
int32_t qel_BankBalance = 0;
int32_t qel_BankHeldUnits = 0;
int32_t qel_BankStorageFee = 0;
uint8_t qel_BankLeftClickStore = 0;
int32_t qel_BankMatchingCount = 0;

namespace {

constexpr uint8_t kBankLineChatKind = 12;
constexpr uint16_t kWaistPouchCode = 40943;
constexpr size_t kCabinetNoticeBytes = 78;

std::string BankText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void BankHideTalk() {
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
}

std::string BankItemName(uint16_t code) {
  return GetItemIndex(code) == 0 ? std::string() : GetItemRecord(code).Name.Text();
}

// Digits only (an optional leading minus); anything else is no number.
bool BankParseDecimal(const std::string& text, int64_t& out) {
  if (text.empty() || text.size() > 18) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = text[0] == '-' ? -v : v;
  return true;
}

Tqel_Man* BankOwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

void BankShowModal(Tqel_GrBasic* window) {
  if (!window || !qel_MenuHandler) return;
  if (!qel_MenuHandler->IsRegistered(window)) qel_MenuHandler->AddWindow(window);
  window->SetVisible(true);
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}

void BankStoreQuestion(const std::string& name, int64_t total, int32_t tag) {
  if (!qel_OKCancelForm) return;
  const std::string prompt = name + " " + BankText("此物品储存的费用共要") + std::to_string(total) +
                             BankText("元") + BankText("请问您愿意储存吗");
  qel_OKCancelForm->Ask(tag, prompt, [](bool ok, int32_t n) {
    if (qel_BankItemForm) qel_BankItemForm->ConfirmStore(ok, n);
  });
}

}  // namespace

// The count step of a right-click store: the answer of the number dialog
// that the storage fee opened.
void OnBankStoreCount(bool ok, int32_t count, const std::string& name) {
  if (qel_BankItemForm) qel_BankItemForm->RegainModality();
  TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank) return;
  if (!ok || count <= 0) return bank->ClearStoreBatch();
  if (count > qel_BankMatchingCount) {
    TellPlayer(BankText("您没有那么多 ") + name + BankText(" 请重新输入"));
    return bank->ClearStoreBatch();
  }
  // The fee of many pieces can pass 32 bits; the question quotes it whole.
  BankStoreQuestion(name, int64_t{count} * qel_BankStorageFee, count);
}

TlornTime& BankTakeOutTimer() {
  static TlornTime timer;
  return timer;
}

// ---------------------------------------------------------------- controller

TLorn_BankHandle::TLorn_BankHandle() {
  // Each controller brings its own windows; the pair of the last one is no
  // longer held by the window manager and goes now.
  FreeBankForms();
  qel_BankListForm = new TLorn_BankReciveObjForm();
  qel_BankItemForm = new TLorn_BankItemForm();
  qel_BankItemForm->SetScrollRanges();
  BankTakeOutTimer() = TlornTime();
  BankTakeOutTimer().Start();
  qel_BankLeftClickStore = 0;
}

TLorn_BankHandle::~TLorn_BankHandle() {
  if (qel_BankHandle == this) qel_BankHandle = nullptr;
}

TLorn_BankHandle& GetBankHandle() {
  if (!qel_BankHandle) qel_BankHandle = new TLorn_BankHandle();
  return *qel_BankHandle;
}

void FreeBankHandle() {
  delete qel_BankHandle;
  qel_BankHandle = nullptr;
}

void FreeBankWindows() {
  FreeBankHandle();
  FreeBankForms();
  FreeVipBankMenu();
}

bool TLorn_BankHandle::HasMoney(int64_t amount) const {
  return qel_Role1 && amount >= 0 && amount <= int64_t{qel_Role1->FMoney};
}

void TLorn_BankHandle::AskDeposit() {
  BankHideTalk();
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(BankText("请输入存款金额"), [](bool ok, const std::string& text) {
    if (qel_BankHandle) qel_BankHandle->DepositAmountEntered(ok, text);
  });
}

void TLorn_BankHandle::DepositAmountEntered(bool ok, const std::string& text) {
  int64_t amount = 0;
  if (!ok || !BankParseDecimal(text, amount)) return;
  if (amount < 0 || amount > std::numeric_limits<int32_t>::max()) return;
  if (!HasMoney(amount)) {
    TellPlayer(BankText("您的钱不够喔"));
    return FreeBankHandle();
  }
  UsePortableBank();
  if (qel_MsgSender) qel_MsgSender->SendCode33(0, static_cast<uint32_t>(amount));
}

void TLorn_BankHandle::AskWithdraw() {
  if (qel_TextInputForm)
    qel_TextInputForm->AskText(BankText("请输入金额 1..") + std::to_string(qel_BankBalance),
                               [](bool ok, const std::string& text) {
                                 if (qel_BankHandle)
                                   qel_BankHandle->WithdrawAmountEntered(ok, text);
                               });
  BankHideTalk();
}

void TLorn_BankHandle::WithdrawAmountEntered(bool ok, const std::string& text) {
  int64_t amount = 0;
  if (!ok || !BankParseDecimal(text, amount)) return;
  if (amount > qel_BankBalance) {
    TellPlayer(BankText("您的存款不足"));
    return FreeBankHandle();
  }
  if (amount < 0) return;
  UsePortableBank();
  if (qel_MsgSender) qel_MsgSender->SendCode33(1, static_cast<uint32_t>(amount));
}

void TLorn_BankHandle::AskRemit() {
  AskDropDownText(TDropDownKind::Friends, BankText("请输入对方姓名"),
                  [](bool ok, const std::string& text) {
                    if (qel_BankHandle) qel_BankHandle->RemitNameEntered(ok, text);
                  });
}

void TLorn_BankHandle::RemitNameEntered(bool ok, const std::string& text) {
  if (!ok) return;
  FRemitName = text;
  if (text.empty()) return TellPlayer(BankText("姓名不可为空白"));
  AskAmount(BankText("请输入汇款金额"), [](bool ok2, int32_t amount) {
    if (qel_BankHandle) qel_BankHandle->RemitAmountEntered(ok2, amount);
  });
}

void TLorn_BankHandle::RemitAmountEntered(bool ok, int32_t amount) {
  if (!ok || amount < 0) return;
  if (!HasMoney(amount)) return TellPlayer(BankText("您的钱不够喔"));
  UsePortableBank();
  if (qel_MsgSender) qel_MsgSender->SendCode33Sub2(static_cast<uint32_t>(amount), FRemitName);
}

void TLorn_BankHandle::OpenStoreWindow() {
  BankShowModal(qel_BankItemForm);
  BankHideTalk();
}

void TLorn_BankHandle::ShowItemList() {
  TLorn_BankReciveObjForm* form = qel_BankListForm;
  if (!form) return;
  form->FList->Clear();
  if (qel_BankHeldUnits == 0) return TellPlayer(BankText("您没有任何物品"));
  for (int32_t i = 0; i < FEntryCount && i < kBankMaxEntries; ++i) {
    const BankEntry& e = FEntries[static_cast<size_t>(i)];
    form->FList->AddLine(BankLineText(static_cast<uint16_t>(e.Code), e.Count));
  }
  BankHideTalk();
  BankShowModal(form);
}

void TLorn_BankHandle::TakeOne(int32_t index) {
  if (index < 0 || index >= kBankMaxEntries) return;
  const BankEntry& e = FEntries[static_cast<size_t>(index)];
  if (e.Code == 0 || !qel_MsgSender) return;
  qel_MsgSender->SendStorageTransfer(1, static_cast<uint16_t>(e.Code),
                                     static_cast<uint16_t>(e.Value), e.Grade, 1);
}

void TLorn_BankHandle::TakeCountEntered(bool ok, int32_t count) {
  if (ok && FSelectedEntry >= 0 && FSelectedEntry < kBankMaxEntries && count > 0 &&
      count <= 65535) {
    const BankEntry& e = FEntries[static_cast<size_t>(FSelectedEntry)];
    if (e.Code != 0) {
      UsePortableBank();
      if (qel_MsgSender)
        qel_MsgSender->SendStorageTransfer(1, static_cast<uint16_t>(e.Code),
                                           static_cast<uint16_t>(e.Value), e.Grade,
                                           static_cast<uint16_t>(count));
    }
  }
  if (TLorn_BankReciveObjForm* form = qel_BankListForm) {
    if (qel_MenuHandler && form->Visible) qel_MenuHandler->SetModal(true, form);
    form->FList->FHoverAllowed = 1;
  }
}

void TLorn_BankHandle::RequestStore(uint16_t code, uint16_t value, uint8_t grade) {
  const uint8_t transferClass = GetItemRecord(code).DropClass;
  if ((qel_GameSet && qel_GameSet->IsItemUnstorable(false, code)) || transferClass == 10 ||
      transferClass == 11 || !IsItemTransferable(code, TTransferMode::Storage)) {
    TellPlayer(BankText("此物品不可储存"));
    return ClearStoreBatch();
  }
  FPendingCode = code;
  FPendingValue = value;
  FPendingGrade = grade;
  if (qel_MsgSender) qel_MsgSender->SendCode113(code, value, grade);
}

void TLorn_BankHandle::ClearStoreBatch() {
  FStoreCodes.clear();
  FStoreValues.clear();
  FStoreGrades.clear();
}

void TLorn_BankHandle::AddToBatch(uint16_t code, uint16_t value, uint8_t grade) {
  // Only the front is kept in order: a lower grade than the front's goes
  // before it, anything else right after it, so the front always holds the
  // lowest grade added so far.
  size_t at = 0;
  if (!FStoreGrades.empty()) at = grade < FStoreGrades.front() ? 0 : 1;
  FStoreGrades.insert(FStoreGrades.begin() + static_cast<std::ptrdiff_t>(at), grade);
  FStoreCodes.insert(FStoreCodes.begin() + static_cast<std::ptrdiff_t>(at), code);
  FStoreValues.insert(FStoreValues.begin() + static_cast<std::ptrdiff_t>(at), value);
}

// ------------------------------------------------------------ module state

bool HasPortableBankItem() {
  const Tqel_Role* role = qel_Role1;
  if (!role) return false;
  const BagEntry* bag = role->Bag(3);
  const int32_t n = std::min(role->FBagLength[3], 515);
  for (int32_t i = 0; i < n; ++i)
    if (bag[i].ItemCode == kPortableBank1 || bag[i].ItemCode == kPortableBank2) return true;
  return false;
}

void UsePortableBank() {
  Tqel_Man* own = BankOwnMan();
  if (!own || !own->FPortableBank || !qel_Role1) return;
  const int32_t index = own->FBankItemIndex;
  if (index < 0 || index >= qel_Role1->FBagLength[3]) return;
  qel_Role1->UseBagItem(3, index, 0);
}

void CloseBank() {
  if (qel_BankListForm && qel_MenuHandler) {
    if (qel_MenuHandler->IsRegistered(qel_BankListForm))
      qel_MenuHandler->RemoveWindow(qel_BankListForm);
    qel_MenuHandler->QueueHide(qel_BankListForm);
    qel_MenuHandler->SetModal(false, nullptr);
  }
  if (qel_BankItemForm && qel_MenuHandler) {
    if (qel_MenuHandler->IsRegistered(qel_BankItemForm))
      qel_MenuHandler->RemoveWindow(qel_BankItemForm);
    qel_MenuHandler->QueueHide(qel_BankItemForm);
    if (qel_MenuHandler->ModalWindow == qel_BankItemForm) qel_MenuHandler->SetModal(false, nullptr);
  }
  FreeBankHandle();
  BankHideTalk();
}

std::string BankLineText(uint16_t code, int64_t count) {
  char name[64];
  std::snprintf(name, sizeof name, "%-15s", BankItemName(code).c_str());
  return std::string(name) + " X " + std::to_string(count);
}

// ------------------------------------------------------------------ messages

void HandleBankMoneyResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t operation = body.ReadByte();
  const int32_t amount = body.ReadInt32();
  const int32_t money = body.ReadInt32();
  const std::string name = operation == 2 || operation == 3 ? body.ReadRest() : std::string();
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  const std::string a = std::to_string(amount);
  switch (operation) {
    case 0:
      TellPlayer(BankText("您已经成功存入") + a + BankText("元"));
      break;
    case 1:
      TellPlayer(BankText("您已经成功提出") + a + BankText("元"));
      break;
    case 2:
      TellPlayer(BankText("你已成功汇款给") + name + "  " + a + BankText("元，目前余额：") +
                 std::to_string(money));
      break;
    case 3:
      if (qel_NoteForm)
        qel_NoteForm->AddChatLine(
            BankText("你收到") + name + BankText("汇给你") + " " + a + BankText("元"),
            kBankLineChatKind, 1, -1);
      break;
    default:
      break;
  }
  FreeBankHandle();
}

namespace {

// The list of 39 or of the cabinet is in the controller; the expanded count
// of single pieces (bounded by the number of entries) says whether the bank
// holds anything at all.
void BankFinishList(TLorn_BankHandle& bank) {
  int64_t expanded = 0;
  for (int32_t i = 0; i < bank.FEntryCount && expanded < bank.FEntryCount; ++i)
    expanded += std::max<int64_t>(0, std::min<int64_t>(bank.FEntries[static_cast<size_t>(i)].Count,
                                                       bank.FEntryCount - expanded));
  qel_BankHeldUnits = static_cast<int32_t>(expanded);
}

void BankShowByMode(TLorn_BankHandle& bank) {
  if (bank.FMode == 0) {
    if (qel_BankBalance != 0) return bank.AskWithdraw();
    TellPlayer(BankText("您在钱庄没有任何存款"));
    FreeBankHandle();
    return BankHideTalk();
  }
  if (bank.FMode != 1) return;
  if (qel_BankHeldUnits != 0) return bank.ShowItemList();
  TellPlayer(BankText("您没有任何物品"));
  if (TLorn_BankReciveObjForm* form = qel_BankListForm) {
    if (qel_MenuHandler && qel_MenuHandler->IsRegistered(form)) qel_MenuHandler->RemoveWindow(form);
    form->SetVisible(false);
    form->FList->Clear();
  }
}

}  // namespace

void HandleBankList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TLorn_BankHandle* bank = qel_BankHandle;
  if (!bank) return;
  if (qel_BankListForm) qel_BankListForm->FList->Clear();
  qel_BankHeldUnits = 0;
  const int32_t balance = body.ReadInt32();
  qel_BankBalance = balance;
  if (balance < 0) return;
  // Sorted by the text key (plain text order), equal keys once.
  std::vector<std::pair<std::string, BankEntry>> keyed;
  // Every record of the body is sorted; the table then keeps the first
  // 1001 of that order.
  while (body.Remaining() >= 7) {
    BankEntry e;
    e.Code = static_cast<int16_t>(body.ReadWord());
    e.Value = static_cast<int16_t>(body.ReadWord());
    e.Grade = body.ReadByte();
    e.Count = body.ReadWord();
    const std::string key = std::to_string(static_cast<uint16_t>(e.Code)) + "@" +
                            std::to_string(static_cast<uint16_t>(e.Value)) + "@@" +
                            std::to_string(e.Grade) + "@@@" + std::to_string(e.Count);
    keyed.emplace_back(key, e);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  keyed.erase(std::unique(keyed.begin(), keyed.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              keyed.end());
  bank->FEntries = {};
  bank->FEntryCount = 0;
  for (const auto& [key, e] : keyed) {
    if (bank->FEntryCount >= kBankMaxEntries) break;
    bank->FEntries[static_cast<size_t>(bank->FEntryCount++)] = e;
  }
  BankFinishList(*bank);
  BankShowByMode(*bank);
}

void HandleBankStorageFee(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const int32_t fee = body.ReadInt32();
  TLorn_BankHandle& bank = GetBankHandle();
  bank.FPendingCode = code;
  bank.FPendingValue = value;
  bank.FPendingGrade = grade;
  qel_BankStorageFee = fee;
  const std::string name = BankItemName(code);
  if (qel_BankLeftClickStore == 1) return BankStoreQuestion(name, fee, 1);
  const std::string prompt = BankText("您将存入") + name + BankText("  请输入数量 1..") +
                             std::to_string(qel_BankMatchingCount);
  AskAmount(prompt, [name](bool ok, int32_t count) { OnBankStoreCount(ok, count, name); });
}

void HandleCabinetMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 10) {
    body.ReadByte();
    const uint8_t denied = body.ReadByte();
    if (denied == 1) TellPlayer(BankText("你无权使用此柜"));
    TLorn_BankHandle* bank = qel_BankHandle;
    if (!bank) return;
    if (qel_BankListForm) qel_BankListForm->FList->Clear();
    bank->FEntries = {};
    bank->FEntryCount = 0;
    while (body.Remaining() >= 6 && bank->FEntryCount < kBankMaxEntries) {
      BankEntry& e = bank->FEntries[static_cast<size_t>(bank->FEntryCount++)];
      e.Code = static_cast<int16_t>(body.ReadWord());
      e.Value = static_cast<int16_t>(body.ReadWord());
      e.Grade = body.ReadByte();
      e.Count = body.ReadByte();
    }
    BankFinishList(*bank);
    bank->FMode = 1;
    return BankShowByMode(*bank);
  }
  if (sub == 11) {
    // The message names no item: only a pending store of a live bank use
    // says what left the bags.
    TLorn_BankHandle* bank = qel_BankHandle;
    if (!bank || bank->FPendingCode == 0) return;
    TellPlayer(CutGbkName(BankText("您已经成功存入") + BankItemName(bank->FPendingCode),
                          kCabinetNoticeBytes));
    if (qel_Role1)
      qel_Role1->RemoveItem(bank->FPendingCode, bank->FPendingValue, bank->FPendingGrade,
                            kStateIdle);
    bank->FPendingCode = 0;
    return;
  }
  if (sub == 12) TellPlayer(BankText("您已经成功提出"));
}

// ------------------------------------------------------------- the VIP menu

