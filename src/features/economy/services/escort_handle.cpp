#include "features/economy/services/escort_handle.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/messages/game_messages.h"
#include "features/economy/services/escort_forms.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/talk_form.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

TLorn_BodyGaurdHandle* qel_BodyGaurdHandle = nullptr;
TEscortBatch qel_EscortBatch;
uint8_t qel_EscortClickMode = 1;

namespace {

constexpr uint16_t kValuableCartGoods = 50522, kValuableDoneGoods = 51321;
constexpr size_t kEscortNameColumn = 25, kEscortSenderBytes = 10;

std::string EscortGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void HideEscortTalk() {
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
}

// The command panel's item-window flag: 0 keeps the inventory shut.
void SetItemWindowFlag(uint8_t value) {
  if (qel_CommandForm) qel_CommandForm->FItemWindowFlag = value;
}

// The agency keeper asks in the NPC dialogue; the dialogue closes itself
// after any answer.
void AskEscortAgency(std::initializer_list<const char*> answers, const std::string& text,
               std::function<void(int32_t)> onAnswer, bool withPortrait = false) {
  Tqel_TalkForm* talk = qel_TalkForm;
  if (!talk) return;
  talk->Clear();
  talk->SetNpcName(EscortGbk("镖局老板"));
  if (withPortrait) talk->SetSpeakerPortrait(kAgencyPortraitNpc);
  std::vector<std::string> rows;
  for (const char* a : answers) rows.push_back(EscortGbk(a));
  talk->SetAnswers(rows);
  talk->SetText(text);
  talk->ShowDialog(std::move(onAnswer));
}

// Calls a controller operation when the controller still exists when the
// answer comes.
template <typename F>
auto OnEscortHandle(F f) {
  return [f](auto... args) {
    if (TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle) (h->*f)(args...);
  };
}

// The first bag 3, then bag 5 entry that satisfies pred; null for none.
template <typename Pred>
const BagEntry* FirstCarriedEscort(Pred pred) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return nullptr;
  for (int bag : {3, 5}) {
    const int32_t n = std::clamp(role->FBagLength[bag], 0, kBagSize);
    for (int32_t i = 0; i < n; ++i)
      if (pred(role->Bag(bag)[i])) return &role->Bag(bag)[i];
  }
  return nullptr;
}

}  // namespace

bool IsWorkGoods(uint16_t code) {
  static constexpr std::pair<uint16_t, uint16_t> kRanges[] = {
      {47001, 47072}, {47085, 47138}, {47147, 47161}, {47163, 47163}, {51019, 51054},
      {51204, 51209}, {51283, 51320}, {51501, 51501}};
  for (const auto& [first, last] : kRanges)
    if (code >= first && code <= last) return true;
  return false;
}

int64_t EscortFee(uint16_t code) {
  const int64_t price = GetItemRecord(code).Price;
  return std::max<int64_t>(price * 5 / 100, 100);
}

std::string EscortJobLine(int32_t pay) {
  return EscortGbk("报酬") + (pay < 1001 ? " " : "") + std::to_string(pay) + " " + EscortGbk("元的工作");
}

std::string EscortGoodsLine(uint16_t code, const std::string& sender) {
  std::string line = GetItemRecord(code).Name.Text();
  if (line.size() < kEscortNameColumn) line.resize(kEscortNameColumn, ' ');
  return line + (sender.size() > kEscortSenderBytes ? sender.substr(0, kEscortSenderBytes) + ".." : sender);
}

// ------------------------------------------------------------- controller

TLorn_BodyGaurdHandle::TLorn_BodyGaurdHandle(uint8_t kind) : FKind(kind) {
  qel_EscortBatch.Clear();
  qel_EscortClickMode = 1;
}

TLorn_BodyGaurdHandle::~TLorn_BodyGaurdHandle() {
  qel_EscortBatch.Clear();
  if (qel_BodyGaurdHandle == this) qel_BodyGaurdHandle = nullptr;
}

void TLorn_BodyGaurdHandle::InsertBatchEntry(uint16_t code, uint16_t value, uint8_t grade) {
  TEscortBatch& b = qel_EscortBatch;
  // Only the first place is kept in order: a piece of a lower grade goes in
  // front, any other right behind it, so pieces of one grade need not lie
  // together and each run of equal grade is a request of its own.
  const size_t at = b.size() == 0 ? 0 : grade < b.Grades.front() ? 0 : 1;
  b.Grades.insert(b.Grades.begin() + static_cast<std::ptrdiff_t>(at), grade);
  b.Codes.insert(b.Codes.begin() + static_cast<std::ptrdiff_t>(at), code);
  b.Values.insert(b.Values.begin() + static_cast<std::ptrdiff_t>(at), value);
}

bool TLorn_BodyGaurdHandle::FindWorkGoods() {
  const BagEntry* e = FirstCarriedEscort([](const BagEntry& b) { return IsWorkGoods(b.ItemCode); });
  if (!e) return false;
  FGoodsCode = static_cast<int16_t>(e->ItemCode);
  FGoodsValue = static_cast<int16_t>(e->Value);
  FGoodsGrade = e->Grade;
  return true;
}

bool TLorn_BodyGaurdHandle::HasCombatExp(uint32_t n) {
  return qel_Role1 && qel_Role1->FCombatExp >= n;
}

bool TLorn_BodyGaurdHandle::HasFame(uint32_t n) {
  return qel_Role1 && qel_Role1->FFame >= n;
}

bool TLorn_BodyGaurdHandle::HasJianghuExp(uint32_t n) {
  return qel_Role1 && qel_Role1->FJianghuExp >= n;
}

int32_t TLorn_BodyGaurdHandle::ValuableGoodsState() {
  const BagEntry* e = FirstCarriedEscort([](const BagEntry& b) {
    return b.ItemCode == kValuableCartGoods || b.ItemCode == kValuableDoneGoods;
  });
  if (!e) return 0;
  return e->ItemCode == kValuableCartGoods ? 2 : 1;
}

bool TLorn_BodyGaurdHandle::CheckValuableEscort() {
  if (!HasCombatExp(kValuableCombatExp)) {
    TellPlayerUtf8("实战经验不足100000,无法运送贵重镖");
    return false;
  }
  if (!HasFame(kValuableFame)) {
    TellPlayerUtf8("名声不足100,无法运送贵重镖");
    return false;
  }
  if (!HasJianghuExp(kValuableJianghuExp)) {
    TellPlayerUtf8("江湖历练不足100,无法运送贵重镖");
    return false;
  }
  if (ValuableGoodsState() == 1) {
    TellPlayerUtf8("目前没有贵重镖可供运送...");
    return false;
  }
  return true;
}

void TLorn_BodyGaurdHandle::ShowJobMenu() {
  if (FindWorkGoods()) {
    TellPlayerUtf8("您的身上已经有打工物品");
    CloseAll();
    return;
  }
  AskEscortAgency({"镖局包裹", "镖局镖车", "镖局护卫", "取消"}, EscortGbk("请问您要从事甚么类型的工作"),
            OnEscortHandle(&TLorn_BodyGaurdHandle::JobChosen));
}

void TLorn_BodyGaurdHandle::ShowValuableJobMenu() {
  if (FindWorkGoods()) return TellPlayerUtf8("您的身上已经有打工物品");
  AskEscortAgency({"镖局镖车", "镖局护卫", "取消"}, EscortGbk("请问您要从事甚么类型的工作"),
            OnEscortHandle(&TLorn_BodyGaurdHandle::ValuableJobChosen));
}

void TLorn_BodyGaurdHandle::JobChosen(int32_t answer) {
  if (answer == 0) return ChooseParcelJob();
  if (answer == 1) return ChooseCartJob();
  if (answer == 2) return ChooseGuardJob();
}

void TLorn_BodyGaurdHandle::ValuableJobChosen(int32_t answer) {
  if (answer == 0) return ChooseValuableCartJob();
  if (answer == 1) return ChooseValuableGuardJob();
  if (answer == 2) FreeBodyGaurdHandle();
}

void TLorn_BodyGaurdHandle::ChooseParcelJob() { ChooseJob(kJobParcel); }
void TLorn_BodyGaurdHandle::ChooseCartJob() { ChooseJob(kJobCart); }
void TLorn_BodyGaurdHandle::ChooseGuardJob() { ChooseJob(kJobGuard); }
void TLorn_BodyGaurdHandle::ChooseValuableGuardJob() { ChooseJob(kJobValuableGuard); }
void TLorn_BodyGaurdHandle::ChooseValuableCartJob() { ChooseJob(kJobValuableCart); }

void TLorn_BodyGaurdHandle::ChooseJob(uint8_t jobKind) {
  FJobKind = jobKind;
  if (qel_MsgSender) qel_MsgSender->SendCode64(jobKind);
}

void TLorn_BodyGaurdHandle::ShowJobList() {
  if (!qel_BodyGaurdListCanSendForm) qel_BodyGaurdListCanSendForm = new TLorn_BodyGaurdListCanSendForm();
  TLorn_BodyGaurdListCanSendForm& w = *qel_BodyGaurdListCanSendForm;
  w.FList->Clear();
  w.FList->FRowCount = 0;
  HideEscortTalk();
  ShowEscortWindow(&w);
  for (int32_t v : FJobValues) w.FList->AddRow(EscortJobLine(v));
}

void TLorn_BodyGaurdHandle::DeliverGoods() {
  if (FindWorkGoods()) {
    if (qel_MsgSender)
      qel_MsgSender->SendCode65(static_cast<uint16_t>(FGoodsCode), static_cast<uint16_t>(FGoodsValue),
                                FGoodsGrade);
    return;
  }
  TellPlayerUtf8("您的身上没有打工物品");
  FreeBodyGaurdHandle();
}

void TLorn_BodyGaurdHandle::RequestReceivedList() {
  if (qel_MsgSender) qel_MsgSender->SendCode62();
  FKind = kEscortCollect;
}

void TLorn_BodyGaurdHandle::OpenEntrustWindow() {
  qel_EscortBatch.Clear();
  if (!qel_BodyGaurdItemForm) qel_BodyGaurdItemForm = new TLorn_BodyGaurdItemForm();
  ShowEscortWindow(qel_BodyGaurdItemForm);
  qel_BodyGaurdItemForm->UpdateScrollRanges();
}

void TLorn_BodyGaurdHandle::SelectItem(int32_t bag, uint16_t code, uint8_t grade, uint16_t value) {
  if (!IsItemTransferable(code, TTransferMode::Trade)) return TellPlayerUtf8("此物品不可托送");
  FItemCode = code;
  FItemValue = value;
  FItemGrade = grade;
  if (RejectActivatedItem(code, value, grade)) return;
  // Every pick starts a batch of its own: what an earlier pick left (a
  // count prompt answered with nothing, a fee the money did not cover)
  // is never sent with it.
  qel_EscortBatch.Clear();
  if (qel_EscortClickMode == 2) {
    CollectMatching(bag);
    if (FCount == 0) return;
    const std::string prompt = EscortGbk("请输入要托") + GetItemRecord(code).Name.Text() + EscortGbk("的数量") +
                               "1-" + std::to_string(FCount);
    if (qel_TextInputForm)
      qel_TextInputForm->AskNumber(prompt, FCount, OnEscortHandle(&TLorn_BodyGaurdHandle::CountEntered));
    return;
  }
  FCount = 1;
  InsertBatchEntry(code, value, grade);
  ShowFee();
}

void TLorn_BodyGaurdHandle::CollectMatching(int32_t bag) {
  const Tqel_Role* role = qel_Role1;
  int32_t n = 0;
  if (role && bag >= 1 && bag <= 5) {
    const int32_t length = std::clamp(role->FBagLength[bag], 0, kBagSize);
    for (int32_t i = 0; i < length; ++i) {
      const BagEntry& e = role->Bag(bag)[i];
      // Pieces held by a shortcut or offered elsewhere stay out.
      if (e.ItemCode != FItemCode || e.Value != FItemValue || !role->IsBagEntryUsable(bag, i)) continue;
      if (n == 255) break;
      InsertBatchEntry(e.ItemCode, e.Value, e.Grade);
      ++n;
    }
  }
  FCount = static_cast<uint8_t>(n);
}

void TLorn_BodyGaurdHandle::CountEntered(bool ok, int32_t n) {
  if (TLorn_BodyGaurdItemForm* w = qel_BodyGaurdItemForm; w && qel_MenuHandler)
    qel_MenuHandler->SetModal(true, w);
  if (!ok) return qel_EscortBatch.Clear();
  if (n <= 0) return;
  if (n < FCount) FCount = static_cast<uint8_t>(n);
  ShowFee();
}

void TLorn_BodyGaurdHandle::ShowFee() {
  const int64_t fee = EscortFee(FItemCode);
  if (!qel_Role1 || int64_t{qel_Role1->FMoney} < fee) return TellPlayerUtf8("您的钱不够喔");
  if (TLorn_BodyGaurdItemForm* w = qel_BodyGaurdItemForm) {
    qel_BodyGaurdItemForm = nullptr;
    DropWindow(w, TCloseModal::IfHeld, TUnmanaged::Free);
  }
  AskEscortAgency({"是", "否"},
            EscortGbk("总共要") + std::to_string(fee * FCount) + EscortGbk("元") + EscortGbk("请问您愿意托镖吗?"),
            OnEscortHandle(&TLorn_BodyGaurdHandle::FeeAnswered), true);
}

void TLorn_BodyGaurdHandle::FeeAnswered(int32_t answer) {
  // A name dialog still open for another window asks nothing: the business
  // then ends as with a no, rather than keep the inventory shut with no
  // question left to end it.
  if (answer == 0 && AskDropDownText(TDropDownKind::Friends, EscortGbk("请输入对方姓名"),
                                     OnEscortHandle(&TLorn_BodyGaurdHandle::NameEntered))) {
    HideEscortTalk();
    return;
  }
  SetItemWindowFlag(1);
  HideEscortTalk();
  FreeBodyGaurdHandle();
}

void TLorn_BodyGaurdHandle::NameEntered(bool ok, const std::string& name) {
  SetItemWindowFlag(1);
  if (!ok) return FreeBodyGaurdHandle();
  Consign(name);
}

void TLorn_BodyGaurdHandle::Consign(const std::string& name) {
  if (name.empty()) {
    TellPlayerUtf8("姓名不可为空白");
    return FreeBodyGaurdHandle();
  }
  const TEscortBatch& b = qel_EscortBatch;
  if (b.size() == 0) return FreeBodyGaurdHandle();
  if (qel_TalkForm && qel_TalkForm->Visible) HideEscortTalk();
  const size_t count = std::min<size_t>(FCount, b.size());
  for (size_t i = 0; i < count;) {
    size_t j = i;
    while (j < count && b.Grades[j] == b.Grades[i]) ++j;
    if (qel_MsgSender)
      qel_MsgSender->SendCode61(name, b.Codes[i], b.Values[i], b.Grades[i], static_cast<uint8_t>(j - i));
    i = j;
  }
  CloseAll();
}

// ------------------------------------------------------------- module

TLorn_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t kind) {
  if (!qel_BodyGaurdHandle) qel_BodyGaurdHandle = new TLorn_BodyGaurdHandle(kind);
  return *qel_BodyGaurdHandle;
}

TLorn_BodyGaurdHandle& NewBodyGaurdHandle(uint8_t kind) {
  FreeBodyGaurdHandle();
  return GetBodyGaurdHandle(kind);
}

void FreeBodyGaurdHandle() {
  TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
  qel_BodyGaurdHandle = nullptr;
  delete h;
}

namespace {

template <typename W>
void CloseEscortWindow(W*& global) {
  W* w = global;
  global = nullptr;
  if (w) DropWindow(w, TCloseModal::IfHeld, TUnmanaged::Free);
}

}  // namespace

void TLorn_BodyGaurdHandle::CloseAll() {
  if (qel_BodyGaurdReciveObjForm) qel_BodyGaurdReciveObjForm->FMultiSelectHelp = 0;
  // Every end of a consignment lets the inventory open again.
  SetItemWindowFlag(1);
  switch (FKind) {
    case kEscortConsign:
      qel_EscortBatch.Clear();
      CloseEscortWindow(qel_BodyGaurdItemForm);
      break;
    case kEscortCollect:
      CloseEscortWindow(qel_BodyGaurdReciveObjForm);
      break;
    case kEscortJobs:
      CloseEscortWindow(qel_BodyGaurdListCanSendForm);
      break;
    default:
      // A delivery controller stays.
      return;
  }
  if (qel_BodyGaurdHandle == this) FreeBodyGaurdHandle();
}

void CloseEscortAll() {
  if (TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle) h->CloseAll();
  if (qel_BodyGaurdReciveObjForm) qel_BodyGaurdReciveObjForm->FMultiSelectHelp = 0;
  SetItemWindowFlag(1);
  // The controller closes only the window of its own kind, and one made for
  // another business (a goods query never answered, a delivery, which
  // stays) may be what a later window runs on: the window whose button
  // ended the business closes all the same, as does one left without its
  // controller.
  CloseEscortWindow(qel_BodyGaurdItemForm);
  CloseEscortWindow(qel_BodyGaurdReciveObjForm);
  CloseEscortWindow(qel_BodyGaurdListCanSendForm);
}

void FreeEscortAll() {
  FreeBodyGaurdHandle();
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(qel_BodyGaurdItemForm),
                       static_cast<Tqel_Form*>(qel_BodyGaurdReciveObjForm),
                       static_cast<Tqel_Form*>(qel_BodyGaurdListCanSendForm)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  qel_BodyGaurdItemForm = nullptr;
  qel_BodyGaurdReciveObjForm = nullptr;
  qel_BodyGaurdListCanSendForm = nullptr;
}

void RunEscortService(int32_t kind, int32_t valuable) {
  switch (kind) {
    case kEscortConsign:
      // The inventory stays shut while the consignment window shows the bags.
      SetItemWindowFlag(0);
      GetBodyGaurdHandle(kEscortConsign).OpenEntrustWindow();
      break;
    case kEscortCollect:
      GetBodyGaurdHandle(kEscortCollect).RequestReceivedList();
      break;
    case kEscortJobs:
      if (valuable == 1) {
        // A valuable escort always starts a controller of its own.
        TLorn_BodyGaurdHandle& h = NewBodyGaurdHandle(kEscortJobs);
        if (h.CheckValuableEscort()) h.ShowValuableJobMenu();
      } else {
        GetBodyGaurdHandle(kEscortJobs).ShowJobMenu();
      }
      break;
    case kEscortDeliver:
      GetBodyGaurdHandle(kEscortDeliver).DeliverGoods();
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------- messages

namespace {

void EscortJobItemArrived(uint16_t code, uint16_t value, uint8_t grade) {
  if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
  TellPlayer(EscortGbk("获得打工物品") + GetItemRecord(code).Description.Text());
}

}  // namespace

void HandleJobItem(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  EscortJobItemArrived(code, value, grade);
}

void HandleJobItemPaid(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  // Every field is read before anything changes.
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const uint32_t money = body.ReadUInt32();
  if (qel_Role1) qel_Role1->FMoney = money;
  FreeEscortAll();
  EscortJobItemArrived(code, value, grade);
}

void HandleJobOffers(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the job kind the offers are for
  TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
  // The offers answer a job kind chosen at the agency; none is waiting.
  if (!h) return;
  h->FJobValues.clear();
  // Whole values only, and no more than the list can show and select.
  while (body.Remaining() >= 4 && h->FJobValues.size() < static_cast<size_t>(kEscortMaxRows))
    h->FJobValues.push_back(body.ReadInt32());
  h->ShowJobList();
}

void HandleAgencyGoods(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  TLorn_BodyGaurdHandle* h = qel_BodyGaurdHandle;
  if (!h) return;
  std::vector<TLorn_BodyGaurdSelfBoj> goods;
  // A record cut short by the body's end ends the list.
  while (!body.AtEnd() && goods.size() < static_cast<size_t>(kEscortMaxRows)) {
    const size_t n = static_cast<uint8_t>(body.ReadByte());
    if (body.Remaining() < n + 5) break;
    TLorn_BodyGaurdSelfBoj g;
    g.Sender = body.ReadBytes(n);
    g.ItemCode = body.ReadWord();
    g.ItemValue = body.ReadWord();
    g.Grade = body.ReadByte();
    goods.push_back(std::move(g));
  }
  // A new window each time; an earlier one goes.
  if (TLorn_BodyGaurdReciveObjForm* old = qel_BodyGaurdReciveObjForm) {
    qel_BodyGaurdReciveObjForm = nullptr;
    DropWindow(old, TCloseModal::IfHeld, TUnmanaged::Free);
  }
  auto* w = new TLorn_BodyGaurdReciveObjForm();
  qel_BodyGaurdReciveObjForm = w;
  w->FMultiSelectHelp = 1;
  w->FList->Clear();
  w->FList->FRowCount = 0;
  h->FWaiting = std::move(goods);
  // The window closes with the controller's collection.
  h->FKind = kEscortCollect;
  for (const TLorn_BodyGaurdSelfBoj& g : h->FWaiting) w->FList->AddRow(EscortGoodsLine(g.ItemCode, g.Sender));
  HideEscortTalk();
  ShowEscortWindow(w);
}

void RegisterEscort(TClientRegistry& registry) {
  registry.AddRoute(71, &HandleJobItem, "HandleJobItem");
  registry.AddRoute(73, &HandleAgencyGoods, "HandleAgencyGoods");
  registry.AddRoute(76, &HandleJobItemPaid, "HandleJobItemPaid");
  registry.AddSubRoute(77, 2, 6, &HandleJobOffers, "HandleJobOffers");
  registry.AddWindowClass("TLorn_BodyGaurdItemForm", [] {
    auto* w = new TLorn_BodyGaurdItemForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TLorn_BodyGaurdReciveObjForm", [] {
    auto* w = new TLorn_BodyGaurdReciveObjForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TLorn_BodyGaurdListCanSendForm", [] {
    auto* w = new TLorn_BodyGaurdListCanSendForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageEnd(FreeEscortAll);
  // Results 11, 12, 15..22 of the agency end its business.
  FreeEscortJob = [] {
    const bool held = qel_BodyGaurdHandle != nullptr;
    FreeBodyGaurdHandle();
    return held;
  };
}
