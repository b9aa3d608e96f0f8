#include "features/economy/storage/porter_storage.h"

#include <algorithm>
#include <string>

#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

namespace {

// The porter keeps this much money back for his own pay.
constexpr int64_t kPorterReserve = 1000;
constexpr uint8_t kToStorage = 1, kToSafeBox = 2;
// Request 34's sub-code for an item put into the storage.
constexpr uint8_t kStoreTransfer = 0;

std::string PorterGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Piece(uint16_t code, uint16_t value, uint8_t grade) {
  std::string s;
  s += PackInt16(code);
  s += PackInt16(value);
  s += static_cast<char>(grade);
  return s;
}

Tquov_HighLevelSkill* Porter() {
  return qel_HighLevelSkill;
}

// The porter is dismissed: no state, no hire time, no goods.
void ResetPorter() {
  if (Tquov_HighLevelSkill* p = Porter()) {
    p->ClearPorter();
    p->FPorterMode = 0;
  }
}

bool PorterSlotsFull() {
  const Tquov_HighLevelSkill* p = Porter();
  if (!p) return false;
  return std::all_of(std::begin(p->FPorterTable), std::end(p->FPorterTable),
                     [](const auto& e) { return e.Item != 0; });
}

bool FirstPorterSlotUsed() {
  return Porter() && Porter()->FPorterTable[0].Item != 0;
}

std::string FeeText(int64_t fee) {
  return PorterGbk("此物品储存的费用共要") + std::to_string(fee) + PorterGbk("元") +
         PorterGbk("请问您愿意储存吗");
}

}  // namespace

Tquov_SaveStuffForm::Tquov_SaveStuffForm() {
  MakeSlots<Tquov_ItemImageForStrongBox>();
  SelectTab(1);
}

Tquov_SaveStuffForm::~Tquov_SaveStuffForm() = default;

void Tquov_SaveStuffForm::OpenWith(const int32_t* values, size_t count) {
  const int32_t mode = count > 0 ? values[0] : kKeeperMode;
  FMode = mode == kPorterMode ? kPorterMode : kKeeperMode;
  RefreshRows();
}

bool Tquov_SaveStuffForm::InPorterMode() const {
  return FMode == kPorterMode && Porter() && Porter()->FPorterMode != 0;
}

void Tquov_SaveStuffForm::StoreOne(int32_t column, int32_t row) {
  if (InPorterMode() && PorterSlotsFull()) {
    TellPlayer(PorterGbk("脚夫要送物品已超过上限3个物品"));
    return;
  }
  if (!ChooseEntry(column, row, true)) return;
  // The porter carries whole stacks only.
  if (InPorterMode() && FTotal > kPorterStack) FTotal -= FTotal % kPorterStack;
  qel_StoreSinglePiece = true;
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub39(FChosenCode, FChosenValue, FChosenGrade);
}

void Tquov_SaveStuffForm::StoreSome(int32_t column, int32_t row) {
  if (InPorterMode()) return;
  if (!ChooseEntry(column, row, false)) return;
  qel_StoreSinglePiece = false;
  GatherItem(FChosenCode, FTab);
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub39(FChosenCode, FChosenValue, FLowestGrade);
}

void Tquov_SaveStuffForm::TakeFee(uint16_t code, int32_t fee) {
  FFee = fee;
  FItemName = GetItemRecord(code).Name.Text();
  const auto store = [this](bool ok, int32_t n) { Store(ok, n); };
  if (InPorterMode()) {
    if (qel_OKCancelForm)
      qel_OKCancelForm->Ask(FTotal, FItemName + PorterGbk("请问您愿意储存吗"), store);
  } else if (qel_StoreSinglePiece) {
    if (qel_OKCancelForm) qel_OKCancelForm->Ask(1, FItemName + " " + FeeText(fee), store);
  } else if (qel_TextInputForm) {
    qel_TextInputForm->AskNumber(
        PorterGbk("您将存入") + FItemName + PorterGbk("  请输入数量 1..") + std::to_string(FTotal),
        FTotal, [this](bool ok, int32_t n) { OnStoreCount(ok, n); });
  }
}

void Tquov_SaveStuffForm::OnStoreCount(bool ok, int32_t n) {
  // The number prompt took the modality: the window gets it back.
  if (qel_MenuHandler && Visible) qel_MenuHandler->SetModal(true, this);
  if (!ok || n <= 0) return;
  if (n > FTotal) {
    TellPlayer(PorterGbk("您没有那么多 ") + FItemName + PorterGbk(" 请重新输入"));
    return;
  }
  // Each group's count travels in one byte.
  if (n > kMostPerStore) {
    TellPlayer(PorterGbk("一次最多储存") + std::to_string(kMostPerStore) +
                 PorterGbk("个 请重新输入"));
    return;
  }
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(n, FItemName + " " + FeeText(int64_t{n} * FFee),
                        [this](bool yes, int32_t count) { Store(yes, count); });
}

void Tquov_SaveStuffForm::Store(bool ok, int32_t n) {
  const bool porter = InPorterMode();
  Tqel_MsgSender* sender = qel_MsgSender;
  // 1. Declined: a porter that carries nothing yet is not hired.
  if (!ok) {
    if (FirstPorterSlotUsed()) return;
    if (porter) {
      const bool cancelAtServer = Porter()->FPorterCancelAtServer;
      ResetPorter();
      if (cancelAtServer && sender) sender->SendCancelPorter();
    }
    Close();
    return;
  }
  const int64_t money = qel_Role1 ? int64_t{qel_Role1->FMoney} : 0;
  const int64_t cost = int64_t{n} * FFee;
  // 2. Not enough money for the fee.
  if (money < cost) {
    // Only a porter being set up is dismissed: a storage keeper's refusal
    // leaves a porter hired earlier at work.
    if (porter) {
      ResetPorter();
      if (sender) sender->SendCancelPorter();
    }
    Close();
    TellPlayer(PorterGbk("您的钱不够喔"));
    return;
  }
  std::string payload;
  if (porter) {
    // 3. The porter's pay stays in the purse.
    if (money - cost < kPorterReserve) {
      ResetPorter();
      TellPlayer(PorterGbk("您的钱不够喔"));
      if (sender) sender->SendCancelPorter();
      return;
    }
    payload = Piece(FChosenCode, FChosenValue, FChosenGrade);
    payload += PackInt16(FTotal);
    Tquov_HighLevelSkill& p = *Porter();
    p.FPorterStart = qel_NowTime;
    p.FPorterHired = true;
    for (auto& slot : p.FPorterTable)
      if (slot.Item == 0) {
        slot = {FChosenCode, FChosenValue, FChosenGrade};
        break;
      }
  } else if (qel_StoreSinglePiece) {
    // 4. One piece, or the number taken from the grade groups in order.
    payload = Piece(FChosenCode, FChosenValue, FChosenGrade) + static_cast<char>(n & 0xFF);
  } else {
    int32_t rest = std::min(n, kMostPerStore);
    for (const TStoreGroup& g : FGroups) {
      if (rest <= 0) break;
      const int32_t take = std::min(rest, g.Count);
      payload += Piece(g.Code, g.Value, g.Grade) + static_cast<char>(take);
      rest -= take;
    }
    if (payload.empty()) return;
  }
  // 5. Sent: at once to the keeper; by the porter only a full stack now,
  // the rest when his rounds find one.
  if (!sender) return;
  if (!porter) {
    sender->SendPorterStore(payload);
  } else if (FTotal >= kPorterStack) {
    if (Porter()->FPorterMode == kToSafeBox)
      sender->SendPorterStore(payload);
    else if (Porter()->FPorterMode == kToStorage)
      sender->SendStorageTransfer(kStoreTransfer, FChosenCode, FChosenValue, FChosenGrade,
                                  static_cast<uint16_t>(FTotal));
    TellPlayer(PorterGbk("脚夫正在帮你存放东西"));
  }
}

void Tquov_SaveStuffForm::Close() {
  const bool settingUpPorter = InPorterMode();
  qel_StoreSinglePiece = false;
  DropWindow(this);
  if (!settingUpPorter) return;
  if (FirstPorterSlotUsed()) {
    TellPlayer(PorterGbk("脚夫运送物品设定完成 雇用成功"));
    return;
  }
  ResetPorter();
  if (qel_MsgSender) qel_MsgSender->SendCancelPorter();
  TellPlayer(PorterGbk("脚夫运送物品尚未设定完成 雇用失败"));
}

Tquov_SaveStuffForm* PorterStorageWindow() {
  return dynamic_cast<Tquov_SaveStuffForm*>(OpenFeatureWindowOf("Tquov_SaveStuffForm"));
}

void AnswerStorageFee(uint16_t code, int32_t fee) {
  if (Tquov_SaveStuffForm* w = PorterStorageWindow()) w->TakeFee(code, fee);
}

namespace {

// 185/40: the storage keeper opens the storage.
void HandlePorterWindow(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  OpenFeatureWindow("Tquov_SaveStuffForm", {Tquov_SaveStuffForm::kKeeperMode});
}

}  // namespace

void RegisterPorterStorage(TClientRegistry& registry) {
  registry.AddSubRoute(185, 40, 40, &HandlePorterWindow, "HandlePorterWindow");
  registry.AddWindowClass("Tquov_SaveStuffForm", [] {
    auto* w = new Tquov_SaveStuffForm();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
}
