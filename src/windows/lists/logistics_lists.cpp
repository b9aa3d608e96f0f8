#include "windows/lists/logistics_lists.h"

#include <cstdio>

#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace lc = listchoice;

namespace {

constexpr int32_t kItemInfoLeft = -100;
constexpr int32_t kWithdrawMode = 1, kWithdrawCountMode = 2;
constexpr int32_t kMostPerWithdrawal = 255;
// Item classes the centre does not take.
constexpr uint8_t kBoundClass = 9, kQuestClass = 12;

const TStoredRecord* RecordOfLine(int32_t line) {
  const auto& records = LogisticsState().Records;
  if (line < 1 || static_cast<size_t>(line) > records.size() ||
      static_cast<size_t>(line) > TLogisticsState::kMaxRecords)
    return nullptr;
  return &records[static_cast<size_t>(line - 1)];
}

void ListAgain(TMorv_Form& form) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &form);
  form.FHighlight = true;
}

void AskDeposit(TMorv_Form& form, int32_t line, int32_t table) {
  const TLogisticsHooks& hooks = LogisticsHooks();
  TDepositCandidate c;
  if (!hooks.DepositCandidate || !hooks.DepositCandidate(table, line, c) || !qel_TextInputForm)
    return;
  LogisticsState().PendingLine = line;
  form.FHighlight = false;
  qel_TextInputForm->AskNumber(lc::Gbk("您将存入") + c.Name + lc::Gbk("  请输入数量 1..") +
                                   std::to_string(c.Count),
                               0, [table](bool ok, int32_t n) {
                                 const TLogisticsHooks& h = LogisticsHooks();
                                 if (h.DepositAnswer) h.DepositAnswer(table, ok, n);
                               });
}

}  // namespace

TLogisticsState& LogisticsState() {
  static TLogisticsState state;
  return state;
}

TLogisticsHooks& LogisticsHooks() {
  static TLogisticsHooks hooks;
  return hooks;
}

void SetUpLogisticsList(TMorv_Form& f, const char* utf8Title) {
  f.Reset();
  f.SetBounds(280, 85, 324, 382);
  f.FPicName = "get003";
  f.FTitle = lc::Gbk(utf8Title);
  f.FTitleColor = 1397;
  f.FLargeTitle = true;
  f.FTitleY = 18;
  f.FLineColor = 0xFFFF;
  f.FLineIndent = 45;
}

std::string LogisticsLine(const std::string& name, uint16_t count) {
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-24s", name.c_str());
  return padded + lc::Gbk("x ") + std::to_string(count);
}

void ShowStoredItemInfo(TMorv_Form& form, int32_t index) {
  if (index < 0) return;
  const int32_t x = form.Left + kItemInfoLeft, y = form.Top;
  // The item lists show the item at its best; the withdraw list the
  // stored piece itself.
  for (const char* title : {"物流中心所有物品", "请选择欲存放物品", "请选择欲提领物品"})
    if (form.FTitle == lc::Gbk(title)) {
      if (static_cast<size_t>(index) >= form.FLineTags.size()) return;
      const auto code = static_cast<uint16_t>(lc::Code(form, index));
      ShowItemPopupOfLine(form, index, code, 0, GetItemRecord(code).StandardGrade, x, y);
      return;
    }
  if (const TStoredRecord* r = RecordOfLine(index + 1))
    ShowItemPopupOfLine(form, index, r->ItemNo, r->Value, r->Grade, x, y);
}

void OpenStrongBox(TMorv_Form& form, int32_t line) {
  if (!RecordOfLine(line)) return;
  LogisticsState().PendingLine = line;
  form.FHighlight = false;
  if (LogisticsHooks().ShowStrongBox) LogisticsHooks().ShowStrongBox(kWithdrawMode);
}

void AskWithdrawCount(TMorv_Form& form, int32_t line) {
  const TStoredRecord* r = RecordOfLine(line);
  if (!r || !qel_TextInputForm) return;
  LogisticsState().PendingLine = line;
  form.FHighlight = false;
  TMorv_Form* list = &form;
  qel_TextInputForm->AskNumber(
      lc::Gbk("您将提领") + r->Name + lc::Gbk("  请输入数量 1..") + std::to_string(r->Count), 0,
      [list](bool ok, int32_t n) { WithdrawCountEntered(*list, ok, n); });
}

void WithdrawCountEntered(TMorv_Form& form, bool ok, int32_t count) {
  TLogisticsState& s = LogisticsState();
  s.CountEntered = count;
  const TStoredRecord* r = RecordOfLine(s.PendingLine);
  if (!ok || count <= 0 || !r) return ListAgain(form);
  if (r->Count < count) {
    TellPlayer(lc::Gbk("您没有那么多 ") + r->Name + lc::Gbk(" 请重新输入"));
    return ListAgain(form);
  }
  // The withdrawal request carries the count in one byte.
  if (count > kMostPerWithdrawal) {
    TellPlayer(lc::Gbk("一次最多提领") + std::to_string(kMostPerWithdrawal) +
                                  lc::Gbk("个 请重新输入"));
    return ListAgain(form);
  }
  if (LogisticsHooks().ShowStrongBox) LogisticsHooks().ShowStrongBox(kWithdrawCountMode);
}

void AskDepositCount(TMorv_Form& form, int32_t line) {
  const auto code = static_cast<uint16_t>(lc::Code(form, line - 1));
  const uint8_t itemClass = GetItemRecord(code).DropClass;
  if (itemClass == kBoundClass || itemClass == kQuestClass)
    return TellPlayerUtf8("此物品不能放入物流中心");
  AskDeposit(form, line, 1);
}

void AskDepositCount2(TMorv_Form& form, int32_t line) {
  AskDeposit(form, line, 2);
}
